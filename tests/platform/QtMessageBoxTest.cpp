// The message box as the program shows it: the service's title, text, icon
// and buttons as Qt's, the button clicked as the answer, and a refused save's
// cause on a line of its own under the message.
#include "core/FileErrorText.h"
#include "core/MessageService.h"
#include "platform/QtMessageBox.h"
#include "tests/support/RunFolder.h"
#include "tests/support/WhenShown.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

namespace {

// Each icon of the service is Qt's icon of its kind.
TEST(QtMessageBox, ShowsTheTitleTextAndIconItIsGiven) {
    // Exclamation is the one service icon whose Qt counterpart has another name: it is shown as
    // Qt's Warning icon.
    const struct {
        const char* what;
        MsgIcon icon;
        QMessageBox::Icon shown;
    } cases[] = {
        {"none", MsgIcon::None, QMessageBox::NoIcon},
        {"critical", MsgIcon::Critical, QMessageBox::Critical},
        {"question", MsgIcon::Question, QMessageBox::Question},
        {"exclamation", MsgIcon::Exclamation, QMessageBox::Warning},
        {"information", MsgIcon::Information, QMessageBox::Information},
    };
    QtMessageBox messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool shown = false;
        // The callback ends by clicking Ok, which is how Show gets its answer; `shown` proves the
        // callback ran at all, so the checks inside it were really made.
        WhenShown<QMessageBox>([&](QMessageBox* m) {
            shown = true;
            EXPECT_EQ(m->icon(), c.shown);
            EXPECT_EQ(m->windowTitle(), QStringLiteral("标题"));
            EXPECT_EQ(m->text(), QStringLiteral("消息文本"));
            m->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(messages.Show({"标题", "消息文本", c.icon, MsgButtons::OK}), MsgAnswer::OK);
        EXPECT_TRUE(shown);
    }
}

// Each set of buttons shows those and no others, and each button clicked is
// its answer.
TEST(QtMessageBox, ShowsItsButtonsAndAnswersTheOneClicked) {
    // One expected click: the Qt standard button to press and the answer Show must return for it.
    struct Click {
        QMessageBox::StandardButton button;
        MsgAnswer answer;
    };
    const struct {
        const char* what;
        MsgButtons buttons;
        std::vector<Click> clicks;
    } cases[] = {
        {"OK", MsgButtons::OK, {{QMessageBox::Ok, MsgAnswer::OK}}},
        {"OK, Cancel",
         MsgButtons::OKCancel,
         {{QMessageBox::Ok, MsgAnswer::OK}, {QMessageBox::Cancel, MsgAnswer::Cancel}}},
        {"Yes, No", MsgButtons::YesNo, {{QMessageBox::Yes, MsgAnswer::Yes}, {QMessageBox::No, MsgAnswer::No}}},
        {"Yes, No, Cancel",
         MsgButtons::YesNoCancel,
         {{QMessageBox::Yes, MsgAnswer::Yes},
          {QMessageBox::No, MsgAnswer::No},
          {QMessageBox::Cancel, MsgAnswer::Cancel}}},
        {"Retry, Cancel",
         MsgButtons::RetryCancel,
         {{QMessageBox::Retry, MsgAnswer::Retry}, {QMessageBox::Cancel, MsgAnswer::Cancel}}},
    };
    QtMessageBox messages;
    for (const auto& c : cases) {
        // Buttons are compared as sets of their int codes, so their order in the box does not
        // matter; the box is shown once for each click of the case.
        std::set<int> expected;
        for (const Click& click : c.clicks) expected.insert(int(click.button));
        for (const Click& click : c.clicks) {
            SCOPED_TRACE(std::string(c.what) + ": " + std::to_string(int(click.answer)));
            std::set<int> shown;
            WhenShown<QMessageBox>([&](QMessageBox* m) {
                // Every button the box shows is gathered, so a box with an extra or a missing
                // button fails the comparison below.
                for (QAbstractButton* b : m->buttons()) shown.insert(int(m->standardButton(b)));
                QAbstractButton* b = m->button(click.button);
                // If the wanted button is not there, the box is closed instead, so the callback
                // still ends it and the missing button shows up in `shown`.
                if (b != nullptr) b->click();
                else m->close();
            });
            EXPECT_EQ(messages.Show({"标题", "文本", MsgIcon::Question, c.buttons}), click.answer);
            EXPECT_EQ(shown, expected);
        }
    }
}

// The cause must add exactly one line: with a line spacing of 17, the plain message stays under 34
// pixels and the one with its cause lies from 34 up to 50.
TEST(QtMessageBox, ARefusedSaveShowsItsCauseOnALineOfItsOwn) {
    const std::string message = "无法保存文件：/home/用户/文档/图形.pgp";
    QtMessageBox messages;
    // The height of the text, and of one line of it, as shown.
    auto shownHeight = [&messages](const std::string& text, const QString& picture) {
        int height = 0, line = 0;
        WhenShown<QMessageBox>([&](QMessageBox* m) {
            // If this label is not found, height and line stay 0, and the first call's zero line
            // stops the test at the assertion below.
            const auto* label = m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                height = label->height();
                line = label->fontMetrics().lineSpacing();
            }
            // Only the call that names a picture saves a screenshot of the box; the first call
            // passes an empty name.
            if (!picture.isEmpty()) m->grab().save(RunFile(picture));
            m->button(QMessageBox::Ok)->click();
        });
        messages.Show({"出错", text, MsgIcon::Critical, MsgButtons::OK});
        return std::pair{height, line};
    };
    const auto [alone, line] = shownHeight(message, {});
    const auto [withCause, sameLine] = shownHeight(WithFileErrorCause(message, ENOSPC),
                                                   QStringLiteral("refused_save_message.png"));
    ASSERT_GT(line, 0);
    // A height under two line spacings means the plain message, path included, was not wrapped.
    EXPECT_LT(alone, 2 * line);
    EXPECT_GE(withCause, 2 * line);
    EXPECT_LT(withCause, 3 * line);
}

} // namespace
