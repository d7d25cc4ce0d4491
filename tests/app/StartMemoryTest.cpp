// The drawing context's set-up without memory for its fonts: at the start the
// memory message is said and the program ends with a failing status; when a
// context is made again later, the message is said and the window goes on
// without drawing until a context gets its fonts.
#include "app/GlFont.h"
#include "app/ProgramStart.h"
#include "app/frmF1.h"
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "core/Errors.h"
#include "core/ShellService.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "platform/GlDrawingArea.h"
#include "platform/GlFormat.h"
#include "platform/QtShell.h"
#include "render/GlText.h"
#include "render/ScreenText.h"
#include "scene/Cls3.h"
#include "scene/ListElements.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/AreaElsewhere.h"
#include "tests/support/GlRenderer.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/ScopedVariable.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QImage>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

void ExpectTheMemoryMessage(const RecordingMessageBox& box) {
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, OutOfMemoryText());
    EXPECT_EQ(box.Last().title, ErrorTitle);
    EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
}

bool AllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xffffff) != 0xffffff) return false;
    return true;
}

// A test's own memory service in place while it lives, the one before put
// back after.
class InPlace {
public:
    explicit InPlace(AvailableMemoryService& memory) : previous_(&AvailableMemory()) {
        SetAvailableMemoryService(&memory);
    }
    ~InPlace() { SetAvailableMemoryService(previous_); }
    InPlace(const InPlace&) = delete;
    InPlace& operator=(const InPlace&) = delete;

private:
    AvailableMemoryService* previous_;
};

class StartMemory : public SceneFixture {};

TEST_F(StartMemory, AStartWithoutMemoryForTheFontsSaysSoAndEndsFailing) {
    RecordingMessageBox box;
    // Nothing left for graphs: the fonts' lists do not fit.
    std::optional<FakeAvailableMemory> memory(std::in_place, FakeAvailableMemory::AvailableFor(0));
    // As the program starts: the window shown, then the event loop, which
    // ends at once with a failing status (a guard ends it otherwise; the
    // guard ends with the window, so that it never stops a later test's
    // event loops).
    frmF1 window;
    window.show();
    QTimer::singleShot(10000, &window, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), EXIT_FAILURE);
    ExpectTheMemoryMessage(box);
    EXPECT_EQ(Gl::RecordingList(), 0u);
    // The drawing area paints white, no second message.
    memory.reset();
    EXPECT_TRUE(AllWhite(window.picDraw()->grabFramebuffer()));
    EXPECT_EQ(box.Count(), 1u);
}

// The start keeps StartFontBytes for its fonts (app/main.cpp, StartFits): on
// the least memory the start lets in beyond its window and context, filled by
// what the lists charge, the window's context makes both its fonts and says
// nothing; and the two fonts' lists, as the start makes them, charge no more
// than StartFontBytes.
// The least memory a start fits in, by halving.
std::int64_t LeastStart(const std::function<bool(std::int64_t)>& fits) {
    std::int64_t least = 0, most = std::int64_t{64} << 30;
    while (least < most) {
        const std::int64_t middle = least + (most - least) / 2;
        if (fits(middle)) most = middle;
        else least = middle + 1;
    }
    return least;
}

// The program's start counts, beside its window and fonts, the buffers of the
// largest drawable the desktop shows and the stacks of the driver's threads:
// it needs at least that much more than a start with no screen to count or
// with no threads.
TEST_F(StartMemory, TheStartCountsTheDrawableAndTheThreadsStacks) {
    const DrawableSize largest = LargestDrawable();
    ASSERT_GT(largest.Pixels(), 0);
    // Under an address-space limit, the stacks count whole.
    const auto fits = [](std::int64_t m, int threads) { return ProgramStartFits(m, m, threads); };
    for (const int threads : {0, 8}) {
        SCOPED_TRACE(threads);
        const std::int64_t least = LeastStart([&](std::int64_t m) { return fits(m, threads); });
        EXPECT_TRUE(fits(least, threads));
        EXPECT_FALSE(fits(least - 1, threads));
        const std::int64_t noScreen = LeastStart([threads](std::int64_t m) {
            return StartFits(m, StartNeed(threads, DefaultThreadStackBytes()), StartFontBytes,
                             DriverNeed("llvmpipe", threads, DrawableSize()));
        });
        EXPECT_GE(least - noScreen, largest.Pixels() * DrawableBytesPerPixel);
    }
    const std::int64_t eight = LeastStart([&](std::int64_t m) { return fits(m, 8); });
    EXPECT_GE(eight - LeastStart([&](std::int64_t m) { return fits(m, 0); }), 16 * DefaultThreadStackBytes());
    // Without one, what they touch; the threads given are those that fit.
    const std::int64_t least = LeastStart([](std::int64_t m) { return ProgramStartFits(m, std::nullopt, 8); });
    EXPECT_EQ(ProgramStartThreads(least, std::nullopt, 8), 8);
    EXPECT_EQ(ProgramStartThreads(least - 1, std::nullopt, 8), 4);
    // The same room under an address-space limit holds no thread's stacks.
    EXPECT_EQ(ProgramStartThreads(least - 1, least - 1, 8), 0);
    EXPECT_LT(least + 8 * DefaultThreadStackBytes(), eight);
}

// Threads given for the start (fewer than the user's LP_NUM_THREADS) are set
// for the driver until the window's first context is made; from then on the
// programs the program starts through the shell service (the help pages'
// viewer) see the user's variable, or none where the user set none. A handler
// of the test's own stands in for the desktop's and writes what it sees.
TEST_F(StartMemory, ProgramsStartedAfterTheFirstContextSeeTheUsersThreads) {
    struct Again {
        ~Again() { PrepareDrawingThreads(); }
    } again;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString seen = folder.filePath("seen"), handler = folder.filePath("xdg-open");
    {
        QFile script(handler);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\necho \"${LP_NUM_THREADS-unset}\" > '%1.part' && mv '%1.part' '%1'\n")
                         .arg(seen)
                         .toUtf8());
        script.close();
        ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const std::string path = folder.path().toStdString() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : "");
    const ScopedVariable searched("PATH", path.c_str());
    QtShell shell;
    SetShellService(&shell);
    for (const char* user : {"32", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(user ? user : "unset");
        const ScopedVariable asked("LP_NUM_THREADS", user);
        PrepareDrawingThreads();
        UseDrawingThreads(1);
        ASSERT_STREQ(std::getenv("LP_NUM_THREADS"), "1");
        {
            frmF1 window;
            window.show();
            ASSERT_TRUE(QTest::qWaitFor([&] { return window.picDraw()->HasContext(); }, 5000));
            EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), user);
            EXPECT_EQ(DrawingThreads(), 1);
            QFile::remove(seen);
            ASSERT_TRUE(Shell().Open(folder.filePath("index.html").toStdString()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(seen); }, 10000));
        }
        QFile file(seen);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().trimmed().toStdString(), user ? user : "unset");
    }
    SetShellService(nullptr);
}

TEST_F(StartMemory, AStartLetInWithItsFontBytesMakesBothFonts) {
    RecordingMessageBox box;
    const DriverMemory driver = DriverNeed(GlRendererName(), DrawingThreads(), LargestDrawable());
    std::int64_t least = 0, most = std::int64_t{64} << 30;
    while (least < most) {
        const std::int64_t middle = least + (most - least) / 2;
        if (StartFits(middle, 0, StartFontBytes, driver)) most = middle;
        else least = middle + 1;
    }
    ASSERT_TRUE(StartFits(least, 0, StartFontBytes, driver));
    // That memory less what has been charged since; what was charged once
    // the title font, the second, has its pixel glyphs.
    struct StartMachine : AvailableMemoryService {
        std::int64_t available = 0;
        std::int64_t chargedAtStart = MemoryJudge::TotalCharged();
        std::optional<std::int64_t> fontsCharged;
        std::int64_t AvailableBytes() override {
            const std::int64_t charged = MemoryJudge::TotalCharged() - chargedAtStart;
            if (!fontsCharged && TitleFontBase != 0 && ScreenFontMetrics(TitleFontBase) != nullptr)
                fontsCharged = charged;
            return std::max<std::int64_t>(available - charged, 0);
        }
    } memory;
    memory.available = least;
    const InPlace inPlace(memory);
    frmF1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.picDraw()->HasContext(); }, 5000));
    // A start without its fonts would say so from its event loop.
    QTest::qWait(100);
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_NE(LabelFontBase, 0);
    EXPECT_NE(TitleFontBase, 0);
    ASSERT_TRUE(memory.fontsCharged);
    std::printf("the start's fonts charge %lld bytes\n", static_cast<long long>(*memory.fontsCharged));
    EXPECT_GT(*memory.fontsCharged, 2'000'000);
    EXPECT_LE(*memory.fontsCharged, StartFontBytes);
}

// The label font made, then no memory for the title font: the label font's
// lists and its pixel glyphs are given back with the rest.
TEST_F(StartMemory, AStartWhoseSecondFontFindsNoMemoryGivesBackTheFirst) {
    RecordingMessageBox box;
    // Plenty until the label font's pixel glyphs are in, nothing after.
    struct AfterTheLabelFont : AvailableMemoryService {
        std::int32_t labelBase = 0;
        std::int64_t AvailableBytes() override {
            if (labelBase == 0 && LabelFontBase != 0 && ScreenFontMetrics(LabelFontBase) != nullptr)
                labelBase = LabelFontBase;
            return labelBase == 0 ? std::int64_t{64} << 30 : FakeAvailableMemory::AvailableFor(0);
        }
    } memory;
    const InPlace inPlace(memory);
    frmF1 window;
    window.show();
    QTimer::singleShot(10000, &window, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QCoreApplication::exec(), EXIT_FAILURE);
    ExpectTheMemoryMessage(box);
    ASSERT_NE(memory.labelBase, 0);
    EXPECT_EQ(LabelFontBase, 0);
    EXPECT_EQ(TitleFontBase, 0);
    EXPECT_EQ(ScreenFontMetrics(memory.labelBase), nullptr);
    window.picDraw()->makeCurrent();
    for (int code = 0; code < OutlineFontGlyphCount; ++code) EXPECT_FALSE(glIsList(GLuint(memory.labelBase + code)));
    window.picDraw()->doneCurrent();
    EXPECT_EQ(Gl::RecordingList(), 0u);
}

TEST_F(StartMemory, ALaterContextWithoutMemoryForTheFontsSaysSoAndTheWindowGoesOn) {
    RecordingMessageBox box;
    frmF1 window;
    window.resize(800, 800);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    GlDrawingArea* area = window.picDraw();
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->HasContext(); }, 5000));
    // A plane document's curve with its coordinate system is drawn.
    DocumentKind = 1;
    Axes.Show = true;
    std::shared_ptr<Cls9> sine = Cls9::Init(1, "y=sin(x)", GraphType::Function2D, CoordType::PlaneCartesian, "0",
                                            "x", "sin(x)", 1, 100, 0, 0, -5, 5, FillStyle::OneColor, 0, 0,
                                            RGB(255, 0, 0), 2, 1, Show::FilledSurface, Smoothness::Smooth);
    sine->FunForm = FunForm::Explicit;
    sine->Show2DCurve = true;
    ASSERT_TRUE(sine->GetPoints());
    Add(VisibleScene, sine);
    window.BuildDisplayLists();
    window.Display(CurrentFrame);
    ASSERT_FALSE(AllWhite(area->grabFramebuffer()));
    ASSERT_EQ(box.Count(), 0u);

    // Moved into another window, the area gets a new context: no memory
    // for its fonts.
    QWidget other;
    other.resize(400, 400);
    AreaElsewhere elsewhere(window, other);
    {
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(0));
        elsewhere.Move();
        other.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
        ASSERT_TRUE(QTest::qWaitFor([&] { return box.Count() > 0; }, 5000));
        ExpectTheMemoryMessage(box);
        EXPECT_TRUE(AllWhite(area->grabFramebuffer()));
        EXPECT_EQ(Gl::RecordingList(), 0u);
    }
    // Back into the main window with memory: the fonts and the scene again.
    box.Clear();
    window.setCentralWidget(area);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !AllWhite(area->grabFramebuffer()); }, 5000));
    EXPECT_EQ(box.Count(), 0u);
}

} // namespace
