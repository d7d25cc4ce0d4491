/*
 * Drives the light dialog frmF8 through its widgets and checks what it reads from, and writes back
 * to, the global Light. Each test opens the dialog with Open (frmF8::Get, then show, without
 * blocking). It then fills the TextN boxes and CheckN boxes and clicks Command1 (OK) or Command2
 * (Cancel). Boxes map to fields by number: Text1 to Text3 and Text16 are Position(0) to
 * Position(3), Text4 to Text7 are Diffuse, Text8 to Text11 are Amission, and Text12 to Text15 are
 * Specular. OK and Cancel unload the dialog, so tests flush deferred deletes before opening it
 * again.
 */
#include "core/MessageService.h"
#include "dialogs/frmF8.h"
#include "scene/Cls10.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingServices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

class LightDialog : public ProgramStateTest {
protected:
    // Unloads a dialog that a test left loaded, then delivers the posted DeferredDelete events so
    // the widget is destroyed before the next test calls frmF8::Get and gets a new one.
    void TearDown() override {
        if (frmF8::Loaded()) frmF8::Get().Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Loads the dialog and shows it as the light command does, without blocking.
    frmF8& Open() {
        frmF8& f = frmF8::Get();
        f.show();
        return f;
    }
    // Finds box TextN by object name: n = 4 looks for "Text4". Returns null when there is no such
    // child, so a caller that dereferences the result must know the box exists.
    static QLineEdit* Box(frmF8& f, int n) {
        return f.findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n));
    }
    // Same lookup for the check boxes: n = 2 finds "Check2".
    static QCheckBox* Check(frmF8& f, int n) {
        return f.findChild<QCheckBox*>(QStringLiteral("Check%1").arg(n));
    }
    // Clicks the named button with the mouse, so the dialog's own clicked handler runs. A failed
    // ASSERT here returns only from this helper, not from the calling test.
    static void Click(frmF8& f, const char* name) {
        QPushButton* b = f.findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

} // namespace

// Opening reads the light into the controls. Diffuse(2) = 0.25 shows in Text6, and TwoSides(0) = 0
// leaves Check2 unticked.
TEST_F(LightDialog, LoadShowsTheLightAsText) {
    Light.Diffuse(2) = 0.25f;
    Light.TwoSides(0) = 0;
    frmF8& f = Open();
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("光照属性"));
    EXPECT_EQ(f.Command1->text(), QString::fromUtf8("确定"));
    EXPECT_EQ(f.Command2->text(), QString::fromUtf8("取消"));
    EXPECT_TRUE(Check(f, 1)->isChecked());
    EXPECT_FALSE(Check(f, 2)->isChecked());
    EXPECT_TRUE(Check(f, 3)->isChecked());
    // Index 0 is unused so that expected[n] lines up with TextN. Text1 to Text3 start at 100, and
    // Text16 (Position(3)) starts at 1.
    const char* expected[17] = {"", "100", "100", "100", "1", "1", "0.25", "1", "1",
                                "1", "1", "1", "1", "1", "1", "1", "1"};
    for (int n = 1; n <= 16; ++n) {
        ASSERT_NE(Box(f, n), nullptr) << n;
        EXPECT_EQ(Box(f, n)->text().toStdString(), expected[n]) << "Text" << n;
    }
    EXPECT_EQ(Check(f, 1)->text(), QString::fromUtf8("使用光照"));
}

// OK stores each box's leading number and never refuses a box for lacking one. "0.5x" gives 0.5,
// "abc" and "" give 0, and "2E-1" gives 0.2.
TEST_F(LightDialog, OkStoresTheLeadingNumbersAndUnloads) {
    frmF8& f = Open();
    // A QPointer turns null once its widget is deleted, which lets the test see that OK destroyed
    // this instance rather than just hiding it.
    QPointer<frmF8> first(&f);
    Box(f, 1)->setText("-20");
    Box(f, 16)->setText("0");
    Box(f, 4)->setText("0.5x");
    Box(f, 5)->setText("abc");
    Box(f, 9)->setText("");
    Box(f, 15)->setText("2E-1");
    // All three switches unticked: Enabled becomes false, and TwoSides(0) and GlobalAmbient(0)
    // become 0.
    Check(f, 1)->setChecked(false);
    Check(f, 2)->setChecked(false);
    Check(f, 3)->setChecked(false);
    Click(f, "Command1");

    EXPECT_FALSE(frmF8::Loaded());
    EXPECT_FALSE(Light.Enabled);
    EXPECT_EQ(Light.TwoSides(0), 0);
    EXPECT_EQ(Light.GlobalAmbient(0), 0);
    EXPECT_EQ(Light.Position(0), -20);
    // Text2 was left untouched, so Position(1) keeps its 100.
    EXPECT_EQ(Light.Position(1), 100);
    EXPECT_EQ(Light.Position(3), 0);
    EXPECT_EQ(Light.Diffuse(0), 0.5f);
    EXPECT_EQ(Light.Diffuse(1), 0);
    EXPECT_EQ(Light.Amission(1), 0);
    EXPECT_EQ(Light.Specular(3), 0.2f);

    // The next use is a fresh dialog showing the stored values.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    frmF8& again = Open();
    EXPECT_EQ(Box(again, 1)->text(), "-20");
    EXPECT_EQ(Box(again, 2)->text(), "100");
    // The reopened box shows the stored number, "0.5", not the typed "0.5x". The "abc" stored as 0
    // comes back as "0".
    EXPECT_EQ(Box(again, 4)->text(), "0.5");
    EXPECT_EQ(Box(again, 5)->text(), "0");
    EXPECT_EQ(Box(again, 7)->text(), "1");
    EXPECT_FALSE(Check(again, 1)->isChecked());
    EXPECT_FALSE(Check(again, 3)->isChecked());
}

// Each switch goes to its own value: one box ticked alone, then one left
// alone unticked, against the light's values set the other way round; the
// dialog opened again shows each box as stored.
TEST_F(LightDialog, EachCheckBoxSetsItsOwnSwitch) {
    // In each row one switch differs from the other two, and the rows cover both senses. So every
    // check box is tried against a light whose other switches hold the opposite value.
    const struct {
        bool lighting, twoSides, globalAmbient;
    } rows[] = {
        {true, false, false}, {false, true, false}, {false, false, true},
        {false, true, true},  {true, false, true},  {true, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << int(r.lighting) << int(r.twoSides) << int(r.globalAmbient));
        // The light starts opposite to the row. The dialog must therefore show the opposite ticks
        // first, and every setChecked below really changes its box.
        Light.Enabled = !r.lighting;
        // TwoSides(0) and GlobalAmbient(0) are floats used as switches: 1 shows as ticked, 0 as
        // unticked.
        Light.TwoSides(0) = r.twoSides ? 0.0f : 1.0f;
        Light.GlobalAmbient(0) = r.globalAmbient ? 0.0f : 1.0f;
        frmF8& f = Open();
        EXPECT_EQ(Check(f, 1)->isChecked(), !r.lighting);
        EXPECT_EQ(Check(f, 2)->isChecked(), !r.twoSides);
        EXPECT_EQ(Check(f, 3)->isChecked(), !r.globalAmbient);
        Check(f, 1)->setChecked(r.lighting);
        Check(f, 2)->setChecked(r.twoSides);
        Check(f, 3)->setChecked(r.globalAmbient);
        Click(f, "Command1");
        ASSERT_FALSE(frmF8::Loaded());
        EXPECT_EQ(Light.Enabled, r.lighting);
        EXPECT_EQ(Light.TwoSides(0), r.twoSides ? 1.0f : 0.0f);
        EXPECT_EQ(Light.GlobalAmbient(0), r.globalAmbient ? 1.0f : 0.0f);
        // Flushed so that Open builds a new dialog, which must show the switches just stored.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmF8& again = Open();
        EXPECT_EQ(Check(again, 1)->isChecked(), r.lighting);
        EXPECT_EQ(Check(again, 2)->isChecked(), r.twoSides);
        EXPECT_EQ(Check(again, 3)->isChecked(), r.globalAmbient);
        // Cancel unloads the second dialog, so the next row starts with none loaded.
        Click(again, "Command2");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(LightDialog, BoxesAreReadByTheirNumericValue) {
    // Blanks anywhere, D exponents and &H / &O numbers, as every count and
    // size box of the dialogs reads them.
    frmF8& f = Open();
    // Blanks inside a number are dropped, so " 1 2 " reads 12. "1D2" reads 1 × 10², that is 100.
    Box(f, 1)->setText(" 1 2 ");
    Box(f, 2)->setText("1D2");
    // "&H10" is hexadecimal 16, and "&o10" (lower-case o) is octal 8, which lands in Position(3)
    // through Text16.
    Box(f, 3)->setText("&H10");
    Box(f, 16)->setText("&o10");
    // A leading tab and no zero before the point still read as -0.5.
    Box(f, 4)->setText("\t-.5");
    Click(f, "Command1");
    EXPECT_FALSE(frmF8::Loaded());
    EXPECT_EQ(Light.Position(0), 12);
    EXPECT_EQ(Light.Position(1), 100);
    EXPECT_EQ(Light.Position(2), 16);
    EXPECT_EQ(Light.Position(3), 8);
    EXPECT_EQ(Light.Diffuse(0), -0.5f);
}

// Cancel (how 0), the close box (how 1) and Escape (how 2) each unload the dialog and leave Light
// as it was. The reopened dialog therefore shows 100 again, not the typed 5.
TEST_F(LightDialog, CancelCloseBoxAndEscapeChangeNothing) {
    const auto tryClose = [&](int how) {
        frmF8& f = Open();
        Box(f, 1)->setText("5");
        Check(f, 1)->setChecked(false);
        if (how == 0) Click(f, "Command2");
        if (how == 1) f.close();
        if (how == 2) QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(frmF8::Loaded()) << how;
        EXPECT_TRUE(Light.Enabled) << how;
        EXPECT_EQ(Light.Position(0), 100) << how;
        // Reopened, it starts again from the light's values.
        EXPECT_EQ(Box(frmF8::Get(), 1)->text(), "100") << how;
        // Unloads the reopened dialog so the next try starts with none loaded.
        frmF8::Get().Unload();
    };
    tryClose(0);
    tryClose(1);
    tryClose(2);
}

// Get alone loads the dialog without showing it. A second Get returns the same instance while it
// stays loaded, and a value typed before show is the one OK stores.
TEST_F(LightDialog, CallerMaySetControlsBeforeShowing) {
    frmF8& f = frmF8::Get();
    EXPECT_FALSE(f.isVisible());
    Box(f, 2)->setText("42");
    EXPECT_EQ(&frmF8::Get(), &f);
    f.show();
    Click(f, "Command1");
    EXPECT_EQ(Light.Position(1), 42);
}

// A value outside the float range refuses the whole OK. One exclamation message appears, the
// dialog stays loaded and visible, and no field of Light changes, not even the unticked switches.
TEST_F(LightDialog, NumberBeyondSingleRangeRefusesOk) {
    // Every value of the light, switches first, against the light at start.
    const auto expectWholeLightAsAtStart = [](const char* when) {
        // A default-constructed Cls10 is the reference; every field of Light is compared with it.
        Cls10 start;
        EXPECT_EQ(Light.Enabled, start.Enabled) << when;
        EXPECT_EQ(Light.TwoSides(0), start.TwoSides(0)) << when;
        EXPECT_EQ(Light.GlobalAmbient(0), start.GlobalAmbient(0)) << when;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Light.Position(i), start.Position(i)) << when << " " << i;
            EXPECT_EQ(Light.Diffuse(i), start.Diffuse(i)) << when << " " << i;
            EXPECT_EQ(Light.Amission(i), start.Amission(i)) << when << " " << i;
            EXPECT_EQ(Light.Specular(i), start.Specular(i)) << when << " " << i;
        }
    };
    // box records each message box raised, read back through Count, Last and Clear.
    RecordingMessageBox box;
    frmF8& f = Open();
    Box(f, 1)->setText("7");
    Box(f, 8)->setText("0.25");
    Box(f, 15)->setText("0");
    for (int n = 1; n <= 3; ++n) Check(f, n)->setChecked(false);
    // Beyond the range in the first box read, then in the last.
    for (int overflowing : {1, 15}) {
        const QString kept = Box(f, overflowing)->text();
        Box(f, overflowing)->setText(overflowing == 1 ? "1E+40" : "-1E+39");
        Click(f, "Command1");
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, "溢出");
        EXPECT_EQ(box.Last().title, "出错");
        EXPECT_EQ(box.Last().icon, MsgIcon::Exclamation);
        EXPECT_TRUE(frmF8::Loaded());
        EXPECT_TRUE(f.isVisible());
        expectWholeLightAsAtStart(overflowing == 1 ? "first box" : "last box");
        // The dialog keeps what was typed.
        EXPECT_FALSE(Check(f, 1)->isChecked());
        // Restoring the typed text and clearing the record lets the second pass, and the final OK,
        // start from valid input.
        Box(f, overflowing)->setText(kept);
        box.Clear();
    }

    // The final OK stores everything typed: Text12 gives Specular(0) = 0.5, and Text15 (restored
    // to "0") gives Specular(3) = 0.
    Box(f, 12)->setText("0.5");
    Click(f, "Command1");
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_FALSE(frmF8::Loaded());
    EXPECT_FALSE(Light.Enabled);
    EXPECT_EQ(Light.TwoSides(0), 0);
    EXPECT_EQ(Light.GlobalAmbient(0), 0);
    EXPECT_EQ(Light.Position(0), 7);
    EXPECT_EQ(Light.Amission(0), 0.25f);
    EXPECT_EQ(Light.Specular(0), 0.5f);
    EXPECT_EQ(Light.Specular(3), 0);
}

// ShowModal blocks in its own event loop. The zero-delay timer fires inside that loop, sets
// Text[3] and calls Command1_Click directly. ShowModal has to return because OK unloaded the
// dialog, and Position(2) gets the 3.
TEST_F(LightDialog, ModalShowReturnsWhenOkUnloads) {
    frmF8& f = frmF8::Get();
    QTimer::singleShot(0, [&f] {
        f.Text[3]->setText("3");
        f.Command1_Click();
    });
    f.ShowModal();
    EXPECT_FALSE(frmF8::Loaded());
    EXPECT_EQ(Light.Position(2), 3);
}
