// The paint of a picture in parts (core/DriverMemory.h, PaintPacer), in the
// shown window: with llvmpipe's rasteriser threads, a paint whose parts may
// bin more than memory holds waits for the driver between groups of them,
// and one that memory holds whole (a byte either side of its bound) or that
// fills no more than the reserve never waits; without threads, none does.
// The picture is the same paced or whole, and a paced paint holds its scenes
// within its budget (llvmpipe's bin blocks counted through the program's own
// malloc).
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "graph/Cls9.h"
#include "platform/GlFormat.h"
#include "scene/ListElements.h"
#include "tests/app/ShownWindowFixture.h"
#include "tests/support/FoldedSurface.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/GlRenderer.h"
#include "tests/support/frmF1Access.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

class PacedPaintMemory : public ShownWindowFixture {
protected:
    void SetUp() override {
        ShownWindowFixture::SetUp();
        if (const auto missing = MeasuredRendererMissing()) GTEST_SKIP() << *missing;
        if (DrawingThreads() == 0) GTEST_SKIP() << "llvmpipe rasterises without threads here (LP_NUM_THREADS)";
        DocumentKind = 3;
        auto g = FoldedSurface(600);
        ASSERT_TRUE(g->GetPoints());
        Add(VisibleScene, g);
        Add(DocumentScene, g);
        Window().BuildDisplayLists();
        ASSERT_GT(Window().ShownPicture().Steps().size(), 1u);
    }
    // The shown picture painted again.
    QImage Painted() { return Area()->grabFramebuffer(); }
    const PaintRecord& LastPaint() { return frmF1Access::LastPaint(Window()); }
};

// Paced only where memory does not hold the paint whole: a byte either side
// of the room that holds it; the same picture either way; without threads,
// never.
TEST_F(PacedPaintMemory, APaintWaitsOnlyWhereMemoryDoesNotHoldItWhole) {
    const QImage whole = Painted();
    EXPECT_EQ(LastPaint().waits, 0);
    EXPECT_EQ(LastPaint().budget, 0);
    const std::int64_t bound = LastPaint().bytes;
    const std::int64_t reserved = ReservedPaintBytes(Gl::BinAreaOf(ShownDrawable()));
    ASSERT_GT(bound, 4 * reserved);

    {
        // Room for graphs of the bound less the reserve's part: held whole.
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(bound - reserved));
        EXPECT_TRUE(Painted() == whole);
        EXPECT_EQ(LastPaint().waits, 0);
        EXPECT_EQ(LastPaint().budget, 0);
        EXPECT_GE(MemoryForGraphs(), bound - reserved);
        // A byte or two less: paced by all it has (which the parts, the
        // texts laid out among all the texts recorded, may not reach).
        memory.Leave(bound - reserved - 2);
        const std::int64_t room = MemoryForGraphs();
        ASSERT_LT(room, bound - reserved);
        EXPECT_TRUE(Painted() == whole);
        EXPECT_EQ(LastPaint().budget, reserved + room);
        // No room for graphs: paced by the reserve's part alone, many waits.
        memory.Leave(0);
        EXPECT_TRUE(Painted() == whole);
        EXPECT_EQ(LastPaint().budget, reserved);
        EXPECT_GE(LastPaint().waits, bound / reserved - 1);
        std::printf("paint of %.0f MB at most: %lld waits with %.0f MB\n", double(bound) / 1e6,
                    static_cast<long long>(LastPaint().waits), double(reserved) / 1e6);
    }
    // Without rasteriser threads a paint holds one scene: never paced.
    const DriverMemory threaded = InstalledDriverMemory();
    SetDriverMemory(DriverNeed(GlRendererName(), 0, threaded.drawable));
    {
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(0));
        EXPECT_TRUE(Painted() == whole);
        EXPECT_EQ(LastPaint().waits, 0);
        EXPECT_EQ(LastPaint().budget, 0);
    }
    SetDriverMemory(threaded);
}

// What llvmpipe holds of its scenes while a paced paint runs stays within the
// paint's budget and the scene it rounds up to, however much the paint bins
// whole.
TEST_F(PacedPaintMemory, APacedPaintHoldsItsScenesWithinItsBudget) {
    if (!SceneBlocks::Available()) GTEST_SKIP() << "the address sanitizer owns malloc";
    Painted();
    const std::int64_t bound = LastPaint().bytes;
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(0));
    for (int paint = 0; paint < 3; ++paint) {
        const std::int64_t before = SceneBlocks::Live();
        SceneBlocks::Restart();
        Painted();
        const std::int64_t budget = LastPaint().budget;
        ASSERT_GT(budget, 0);
        const std::int64_t held = (SceneBlocks::MostSinceRestart() - before) * std::int64_t(SceneBlocks::BlockBytes);
        std::printf("paced paint of %.0f MB at most, budget %.0f MB: scenes held %.0f MB beyond the %.0f MB held "
                    "before, %lld waits\n",
                    double(bound) / 1e6, double(budget) / 1e6, double(held) / 1e6,
                    double(before * std::int64_t(SceneBlocks::BlockBytes)) / 1e6,
                    static_cast<long long>(LastPaint().waits));
        EXPECT_LE(held, budget + LlvmpipeScene) << paint;
    }
}

} // namespace
