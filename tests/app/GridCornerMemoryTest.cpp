// What the lists of a picture keep of a surface's grid corner (Gl::BeginGrid)
// against what the drawing budget charges for it, in the shown main window's
// context, measured as bench/drawing_memory measures it: a grid of a million
// corners with a normal, a colour and a texture coordinate each, recorded in
// parts as the window records a scene, in rows of 100 quads (several rows a
// part), of Gl::GridPartRowNodes nodes (the longest priced so, two rows a
// part at the most: 23.5 bytes kept, 27 charged), of one node more (28.8
// kept, 31 charged) and of 1,825 nodes (a surface at the point cap). The
// charge a corner must not be below what the lists keep of one, their room
// included, whatever the rows' length.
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
    for (const long rowQuads : {100L, Gl::GridPartRowNodes - 1, Gl::GridPartRowNodes, 1824L}) {
        W().picDraw()->makeCurrent();
        const ListMeasured m = RecordMeasured([rowQuads] { RecordGridCorners(Corners, rowQuads); });
        W().picDraw()->doneCurrent();
        const double kept = double(m.kept) / Corners, charged = double(m.charged) / Corners;
        std::printf("grid corner, rows of %ld nodes: kept %.2f bytes, charged %.2f\n", rowQuads + 1, kept, charged);
        EXPECT_GE(m.charged, m.kept) << "rows of " << rowQuads + 1 << " nodes: kept " << kept
                                     << " bytes a corner, charged " << charged;
    }
}

} // namespace
