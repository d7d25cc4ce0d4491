// What a paint counts it may bin (render/PicturePaint.h): the picture's parts
// (each at the tiles it reaches), each of the axes' texts (two triangles a
// character, after a change of fragment state) and the frame's own commands,
// at the tiles across and down the area shown. Counted here apart from the paint's own counting, on a
// tall, narrow area with the axes' texts, where tiles taken from a square of
// the area's width, texts left out or a character counted as one triangle
// each fall well short.
#include "core/DriverMemory.h"
#include "render/PicturePaint.h"
#include "render/ScreenText.h"
#include "scene/Cls4.h"
#include "scene/ListElements.h"
#include "tests/app/ShownWindowFixture.h"
#include "tests/support/frmF1Access.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class PaintCount : public ShownWindowFixture {};

// A key no list files texts under.
constexpr std::uint32_t NoTexts = 0xFFFFFFF0u;

TEST_F(PaintCount, APaintCountsThePictureTheTextsAndTheFrameAtTheAreasTiles) {
    DocumentKind = 1;
    Axes.Show = true;
    auto g = Cls9::Init(1, "y=sin(x)", GraphType::Function2D, CoordType::PlaneCartesian, "0", "x", "sin(x)", 1, 200, 0,
                        0, -10, 10, FillStyle::OneColor, 0, 0, 0xFF0000, 2, 1, Show::FilledSurface,
                        Smoothness::Smooth);
    g->FunForm = FunForm::Explicit;
    g->Show2DCurve = true;
    ASSERT_TRUE(g->GetPoints());
    Add(VisibleScene, g);
    Add(DocumentScene, g);
    Window().resize(400, 1000);
    Area()->setFixedSize(44, 908);
    QApplication::processEvents();
    Window().BuildDisplayLists();
    Area()->grabFramebuffer();
    const std::int64_t w = std::lround(Area()->width() * Area()->devicePixelRatioF());
    const std::int64_t h = std::lround(Area()->height() * Area()->devicePixelRatioF());
    ASSERT_GT(h, 8 * w);

    const std::vector<ScreenText>& texts = ScreenTextsOf(Window().ShownList());
    ASSERT_GE(texts.size(), 5u);
    std::int64_t characters = 0;
    for (const ScreenText& t : texts) characters += std::int64_t(t.text.size());
    // The texts: each its glyphs' quads after its texture and colour.
    const BinnedCount textCount{2 * characters, 0, 0, 2 * std::int64_t(texts.size()), std::int64_t(texts.size())};
    // The frame: its clear in every tile, and a change before its first primitive.
    const BinnedCount frameCount{1, 0, 0, 0, 1};
    const BinArea area = Gl::BinAreaOf(DrawableSize{w, h});
    ASSERT_EQ(area.Tiles(), ((w + 63) / 64) * ((h + 63) / 64));
    // The picture's parts, each at the tiles it reaches, as the paint frames
    // them (the bound of a paint with no texts, less the frame's and the
    // scene's last blocks: it bins far less than a scene).
    const std::int64_t sceneEnds = area.Tiles() * TileBlockBytes + BinBlockBytes;
    const std::int64_t parts = WithContext([&] {
        Camera.Projection();
        GlNow::PushMatrix();
        Window().ApplyModelRotation();
        const std::int64_t bins =
            PaintBytes(Window().ShownPicture(), NoTexts, DrawableSize{w, h}) - sceneEnds - Bins(frameCount, area);
        GlNow::PopMatrix();
        return bins;
    });
    ASSERT_GT(parts, 0);
    EXPECT_EQ(frmF1Access::LastPaint(Window()).bytes,
              parts + Bins(textCount, area) + Bins(frameCount, area) + sceneEnds);
}

} // namespace
