// What the lists of a picture keep of a grid's corner (Gl::BeginGrid)
// against what the drawing budget charges for it, in the shown main window's
// context, measured as bench/drawing_memory measures it: a million corners
// recorded in parts as the window records a scene. Quads of a surface (a
// normal, a colour and a texture coordinate a corner) in rows of 101 nodes
// (several rows a part), of Gl::GridPartRowNodes nodes (the longest priced
// so, two rows a part at the most), of one node more and of 1,825 nodes (a
// surface at the point cap); triangles fanned about points as a field's
// dots, priced at the same row lengths. The charge a corner must stand
// clear of what the lists keep of one, their room included, whatever the
// rows' length.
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

TEST_F(GridCornerMemory, CornerChargedClearOfWhatTheListsKeep) {
    constexpr long Corners = 1'000'000;
    // What the lists keep of a corner moves by some hundredths of a byte
    // from run to run here, and by two per cent between the figures measured
    // on llvmpipe so far (17.6 to 17.95 bytes in rows of 101 nodes): the
    // charge stands clear of it by six per cent. A grid of quads in rows of
    // 512 nodes keeps 23.2 bytes a corner: charged 27.2 (24.2 at the fanned
    // triangles' price of a corner, 4 per cent above); fanned triangles keep
    // 8.5, charged 9.1 (7 per cent above).
    constexpr double Margin = 0.06;
    const struct {
        const char* what;
        GLenum mode;
        long rowNodes;
    } rows[] = {
        {"quads", GL_QUADS, 101},
        {"quads", GL_QUADS, Gl::GridPartRowNodes},
        {"quads", GL_QUADS, Gl::GridPartRowNodes + 1},
        {"quads", GL_QUADS, 1825},
        {"fanned triangles", GL_TRIANGLES, 101},
        {"fanned triangles", GL_TRIANGLES, Gl::GridPartRowNodes},
        {"fanned triangles", GL_TRIANGLES, 1825},
    };
    Start(QString(), QSize(640, 480));
    for (const auto& r : rows) {
        W().picDraw()->makeCurrent();
        const ListMeasured m = RecordMeasured([&r] {
            if (r.mode == GL_QUADS) RecordGridCorners(Corners, r.rowNodes - 1);
            else RecordFanCorners(Corners, r.rowNodes);
        });
        W().picDraw()->doneCurrent();
        const double kept = double(m.kept) / Corners, charged = double(m.charged) / Corners;
        std::printf("grid corner of %s, rows of %ld nodes: kept %.2f bytes, charged %.2f\n", r.what, r.rowNodes,
                    kept, charged);
        EXPECT_GE(charged, kept * (1 + Margin))
            << r.what << ", rows of " << r.rowNodes << " nodes: kept " << kept << " bytes a corner, charged "
            << charged;
    }
}

} // namespace
