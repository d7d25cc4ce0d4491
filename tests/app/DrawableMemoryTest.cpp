// The drawable the reserve holds (core/DriverMemory.h): the largest the
// desktop shows, or the drawing area where it is larger. A drawing area that
// grows past it is judged: memory that takes its buffers and a paint's bins
// there grows the reserve; memory that does not keeps the area at the size it
// had and says so once. The screens changing, the largest drawable is read
// again (a reserve grown past them given back). What the shown area holds is
// counted once: the margin keeps the largest drawable's buffers beyond it.
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "core/Errors.h"
#include "platform/GlDrawingArea.h"
#include "platform/GlFormat.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/GlRenderer.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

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

} // namespace
