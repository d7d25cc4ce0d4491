// The drawable the reserve holds (core/DriverMemory.h): the largest the
// desktop shows, or the drawing area where it is larger. A drawing area that
// grows past it is judged: memory that takes its buffers and a paint's bins
// there grows the reserve; memory that does not keeps the area at the size it
// had and says so once; so does a window grown past it (its backing store is
// as large as it), which keeps its size and is never shown larger than memory
// holds. The screens changing, the largest drawable is read again (a reserve
// grown past them given back). What the shown area holds is counted once: the
// margin keeps the largest drawable's buffers beyond it, and is forgotten
// with its window.
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "core/Errors.h"
#include "platform/GlDrawingArea.h"
#include "platform/GlFormat.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/GlRenderer.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>
#include <functional>

namespace {

class DrawableMemory : public MainWindowFixture {
protected:
    // The drawing area's size in device pixels.
    DrawableSize Area() {
        const double ratio = W().picDraw()->devicePixelRatioF();
        const QSize s = W().picDraw()->size();
        return {std::int64_t(std::ceil(s.width() * ratio)), std::int64_t(std::ceil(s.height() * ratio))};
    }
    void ResizeTo(QSize size) {
        W().resize(size);
        for (int k = 0; k < 10; ++k) QCoreApplication::processEvents();
    }
    static bool Within(const DrawableSize& a, const DrawableSize& b) { return a.width <= b.width && a.height <= b.height; }
    // The window's size at `size`, in device pixels.
    DrawableSize Device(QSize size) {
        const double ratio = W().devicePixelRatioF();
        return {std::int64_t(std::ceil(size.width() * ratio)), std::int64_t(std::ceil(size.height() * ratio))};
    }
    // A logical size whose device pixels are `device`'s.
    QSize Logical(const DrawableSize& device) {
        const double ratio = W().devicePixelRatioF();
        return {int(std::floor(double(device.width) / ratio)), int(std::floor(double(device.height) / ratio))};
    }
    // What the reserve grows by to hold `grown`, the shown area as it is.
    static std::int64_t Growth(const DrawableSize& reserved, const DrawableSize& grown) {
        const int threads = DrawingThreads();
        return DriverReserve(DriverNeed(GlRendererName(), threads, grown), ShownDrawable()) -
               DriverReserve(DriverNeed(GlRendererName(), threads, reserved), ShownDrawable());
    }
    // The screens read again: the reserve back at the desktop's largest drawable.
    static void ScreensChanged() {
        QScreen* screen = QGuiApplication::primaryScreen();
        ASSERT_NE(screen, nullptr);
        emit screen->virtualGeometryChanged(screen->virtualGeometry());
    }
};

TEST_F(DrawableMemory, AnAreaGrownPastTheReserveIsJudged) {
    RecordingMessageBox box;
    Start(QString(), QSize(800, 600));
    const DrawableSize largest = LargestDrawable();
    // The reserve holds the desktop's largest drawable, and the area shown
    // is counted once.
    EXPECT_EQ(W().ReservedDrawable(), largest);
    EXPECT_EQ(InstalledDriverMemory().drawable, largest);
    EXPECT_EQ(ShownDrawable(), Area());
    EXPECT_EQ(DriverReserve(InstalledDriverMemory(), ShownDrawable()),
              InstalledDriverMemory().fixed + (largest.Pixels() - Area().Pixels()) * DrawableBytesPerPixel);

    // Grown within the reserve with no room for graphs: nothing to judge.
    {
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(0));
        ResizeTo(QSize(1000, 700));
        EXPECT_EQ(box.Count(), 0u);
        EXPECT_TRUE(Within(Area(), largest));
        EXPECT_EQ(ShownDrawable(), Area());
    }
    const QSize within = W().picDraw()->size();

    // Past the reserve with a megabyte for graphs: the area keeps its size,
    // the memory message once for the sizes asked before it is said, the
    // reserve as it was.
    {
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(std::int64_t{1} << 20));
        W().resize(QSize(int(largest.width) + 400, int(largest.height) + 350));
        ResizeTo(QSize(int(largest.width) + 300, int(largest.height) + 300));
        EXPECT_EQ(W().picDraw()->size(), within);
        EXPECT_EQ(W().ReservedDrawable(), largest);
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, OutOfMemoryText());
        EXPECT_EQ(box.Last().title, ErrorTitle);
    }

    // With room, the area grows and the reserve with it, every work's
    // margin then holding its buffers and bins.
    box.Clear();
    ResizeTo(QSize(int(largest.width) + 320, int(largest.height) + 320));
    EXPECT_EQ(box.Count(), 0u);
    const DrawableSize grown = Area();
    EXPECT_FALSE(Within(grown, largest));
    EXPECT_TRUE(Within(grown, W().ReservedDrawable()));
    EXPECT_EQ(InstalledDriverMemory().drawable, W().ReservedDrawable());
    EXPECT_EQ(InstalledDriverMemory().fixed,
              DriverNeed(GlRendererName(), DrawingThreads(), W().ReservedDrawable()).fixed);

    // Back within the desktop: the reserve stays until the screens are read
    // again, which gives back what it held beyond them.
    ResizeTo(QSize(800, 600));
    EXPECT_TRUE(Within(grown, W().ReservedDrawable()));
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    emit screen->virtualGeometryChanged(screen->virtualGeometry());
    EXPECT_EQ(W().ReservedDrawable(), largest);
    EXPECT_EQ(InstalledDriverMemory().drawable, largest);
    EXPECT_EQ(box.Count(), 0u);
}

// The window's own growth is judged with its area's: its backing store is as
// large as it. Past what memory holds, by a byte, the window keeps the size it
// had, the window system's window too (nothing of it is shown unpainted), with
// the one memory message; room just enough lets it grow. One dimension alone
// grown is judged as both.
TEST_F(DrawableMemory, AWindowGrownPastMemoryKeepsItsSize) {
    RecordingMessageBox box;
    Start(QString(), QSize(800, 600));
    const DrawableSize largest = LargestDrawable();
    const QSize start = W().size();
    const QSize area = W().picDraw()->size();
    struct Case {
        const char* what;
        DrawableSize window;
    };
    for (const Case& c : {Case{"wider", {largest.width + 300, 600}}, Case{"taller", {800, largest.height + 228}},
                          Case{"both", {largest.width + 64, largest.height + 64}}}) {
        SCOPED_TRACE(c.what);
        const QSize wanted = Logical(c.window);
        const DrawableSize reserved = W().ReservedDrawable();
        ASSERT_EQ(reserved, largest);
        const DrawableSize grown = largest.Covering(Device(wanted));
        const std::int64_t more = Growth(reserved, grown);
        ASSERT_GT(more, 0);
        {
            FakeAvailableMemory memory(FakeAvailableMemory::Leaving(more - 1));
            ResizeTo(wanted);
            EXPECT_EQ(W().size(), start);
            ASSERT_NE(W().windowHandle(), nullptr);
            EXPECT_EQ(W().windowHandle()->size(), start);
            EXPECT_EQ(W().picDraw()->size(), area);
            EXPECT_EQ(W().ReservedDrawable(), reserved);
            EXPECT_EQ(ShownDrawable(), Area());
            ASSERT_EQ(box.Count(), 1u);
            EXPECT_EQ(box.Last().text, OutOfMemoryText());
            EXPECT_EQ(box.Last().title, ErrorTitle);
        }
        box.Clear();
        {
            FakeAvailableMemory memory(FakeAvailableMemory::Leaving(more));
            ResizeTo(wanted);
            EXPECT_EQ(W().size(), wanted);
            EXPECT_EQ(W().ReservedDrawable(), grown);
            EXPECT_EQ(InstalledDriverMemory().drawable, grown);
            EXPECT_EQ(ShownDrawable(), Area());
            EXPECT_EQ(box.Count(), 0u);
        }
        ResizeTo(start);
        ScreensChanged();
        EXPECT_EQ(W().ReservedDrawable(), largest);
    }
}

// Every change of the screens reads the largest drawable again: a reserve
// grown past the desktop by a window taller than it (the width as it was) is
// given back once the window is within the desktop and a screen's virtual
// geometry, geometry or dots per inch change, or a screen comes or goes.
TEST_F(DrawableMemory, EveryScreenChangeReadsTheLargestDrawableAgain) {
    Start(QString(), QSize(800, 600));
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const DrawableSize largest = LargestDrawable();
    const DrawableSize taller{largest.width, largest.height + 228};
    struct Change {
        const char* what;
        std::function<void()> tell;
    };
    const Change changes[] = {
        {"virtual geometry", [screen] { emit screen->virtualGeometryChanged(screen->virtualGeometry()); }},
        {"geometry", [screen] { emit screen->geometryChanged(screen->geometry()); }},
        {"logical dots per inch", [screen] { emit screen->logicalDotsPerInchChanged(screen->logicalDotsPerInch()); }},
        {"screen added", [screen] { emit qApp->screenAdded(screen); }},
        {"screen removed", [screen] { emit qApp->screenRemoved(screen); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        ResizeTo(Logical(DrawableSize{800, taller.height}));
        ASSERT_EQ(W().ReservedDrawable(), taller);
        ResizeTo(QSize(800, 600));
        ASSERT_EQ(W().ReservedDrawable(), taller);
        change.tell();
        EXPECT_EQ(W().ReservedDrawable(), largest);
        EXPECT_EQ(InstalledDriverMemory().drawable, largest);
    }
}

// The shown area is forgotten when its window goes: no margin counts the
// buffers of an area no longer there.
TEST_F(DrawableMemory, TheShownAreaGoesWithItsWindow) {
    Start(QString(), QSize(800, 600));
    EXPECT_EQ(ShownDrawable(), Area());
    EXPECT_GT(ShownDrawable().Pixels(), 0);
    window_.reset();
    EXPECT_EQ(ShownDrawable(), DrawableSize());
}

} // namespace
