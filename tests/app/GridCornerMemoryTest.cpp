// What a display list keeps of a surface's grid corner (Gl::BeginGrid) against
// what the drawing budget charges for it, in the shown main window's context,
// measured as bench/drawing_memory measures it: a grid of a million corners
// with a normal, a colour and a texture coordinate each, in rows of 100 quads
// (the row before within the driver's reach). The charge a corner must not be
// below what the list keeps of one, its room included.
#include "platform/GlDrawingArea.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/GlRenderer.h"
#include "tests/support/ListMemory.h"

#include <cstdio>

namespace {

class GridCornerMemory : public MainWindowFixture {
protected:
    // The figures are llvmpipe's; the address sanitizer's quarantine and
    // redzones change the resident sizes.
    void SetUp() override {
        MainWindowFixture::SetUp();
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "resident sizes do not hold under the address sanitizer";
#endif
        if (const auto missing = MeasuredRendererMissing()) GTEST_SKIP() << *missing;
    }
};

TEST_F(GridCornerMemory, CornerChargedAtOrAboveWhatTheListKeeps) {
    constexpr long Corners = 1'000'000;
    Start(QString(), QSize(640, 480));
    W().picDraw()->makeCurrent();
    const ListMeasured m = RecordMeasured([] { RecordGridCorners(Corners, 100); });
    W().picDraw()->doneCurrent();
    const double kept = double(m.kept) / Corners, charged = double(m.charged) / Corners;
    std::printf("grid corner: kept %.2f bytes, charged %.2f\n", kept, charged);
    EXPECT_GE(m.charged, m.kept) << "kept " << kept << " bytes a corner, charged " << charged;
}

} // namespace
