// The axes' fonts at the screen's device pixel ratio, in the shown main
// window: made when the drawing area's context is set up, at twice their
// height times the ratio (12 and 16 pixels to the em on an ordinary screen,
// 24 and 32 on a screen of ratio 2: the ctest entry test_app_scale_2 runs
// this suite under QT_SCALE_FACTOR=2), without a message, and a space
// document's axis labels drawn with their ink at that size.
#include "app/GlFont.h"
#include "core/AvailableMemory.h"
#include "platform/GlFormat.h"
#include "core/Globals.h"
#include "document/GraphLabels.h"
#include "render/GlText.h"
#include "render/ScreenText.h"
#include "tests/app/MainWindowFixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

class ScreenFontRatio : public MainWindowFixture {};

// The largest drawable is the desktop in device pixels (a quarter of them at
// a ratio of 2 would leave the buffers of a maximised window out of the
// reserve), and the window's reserve holds it.
TEST_F(ScreenFontRatio, TheLargestDrawableIsTheDesktopInDevicePixels) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const double ratio = screen->devicePixelRatio();
    const QSize desktop = screen->virtualSize();
    const DrawableSize largest = LargestDrawable();
    EXPECT_EQ(largest.width, std::int64_t(std::ceil(desktop.width() * ratio)));
    EXPECT_EQ(largest.height, std::int64_t(std::ceil(desktop.height() * ratio)));
    Start(QString(), QSize(640, 480));
    EXPECT_EQ(W().ReservedDrawable(), largest);
    EXPECT_EQ(InstalledDriverMemory().drawable, largest);
}

TEST_F(ScreenFontRatio, TheAxesFontsAreMadeAndDrawnAtTheScreensPixels) {
    const double ratio = qGuiApp->devicePixelRatio();
    // Run under a scale factor, the screen has that ratio.
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    if (!scale.isEmpty()) {
        EXPECT_EQ(ratio, scale.toDouble());
    }
    Start(QString(), QSize(640, 480));
    W().mnuFileNew3D_Click();
    // A surface over -3..3, turned as a space document's new graph turns it.
    auto g = Cls9::Init(1, "s", GraphType::Surface3D, CoordType::Cartesian, "x", "y", "sin(x)*cos(y)", 10, 10, -3, 3,
                        -3, 3, FillStyle::TopToBottom, 255, 0xFF0000, 0, 1, 1, Show::FilledSurface,
                        Smoothness::Smooth);
    g->FunForm = FunForm::Explicit;
    Add(DocumentScene, g);
    VisibleScene.RotPitch = -15;
    VisibleScene.RotYaw = 45;
    W().AddTickedRow(DocumentRowLabel(3, *g));
    const QImage drawn = W().picDraw()->grabFramebuffer();
    // No "无法创建字体。", and both fonts made at the screen's pixels.
    EXPECT_EQ(box.Count(), 0u) << box.Last().text;
    EXPECT_EQ(ScreenFontPixels(-6), std::lround(12 * ratio));
    EXPECT_EQ(ScreenFontPixels(-8), std::lround(16 * ratio));
    for (const std::int32_t font : {LabelFontBase, TitleFontBase}) {
        const GlyphAtlas* glyphs = ScreenFontMetrics(font);
        ASSERT_NE(glyphs, nullptr) << "font " << font;
        EXPECT_GE(glyphs->capHeight, 8 * ratio);
    }

    // The labels are laid out at the glyphs' height and drawn in blue.
    const DrawnScreenTexts& texts = LastDrawnScreenTexts();
    const std::vector<ScreenText>& recorded = ScreenTextsOf(texts.list);
    int labels = 0;
    for (const PlacedText& p : texts.layout.placed) {
        if (recorded[p.index].font != LabelFontBase) continue;
        ++labels;
        EXPECT_EQ(p.height, ScreenFontMetrics(LabelFontBase)->capHeight);
        // The box in the picture's rows (top row first).
        int ink = 0;
        for (int y = drawn.height() - p.bottom - p.height; y < drawn.height() - p.bottom; ++y)
            for (int x = p.left; x < p.left + p.width; ++x) {
                if (x < 0 || y < 0 || x >= drawn.width() || y >= drawn.height()) continue;
                const QRgb c = drawn.pixel(x, y);
                if (qBlue(c) > 150 && qRed(c) < 100 && qGreen(c) < 100) ++ink;
            }
        EXPECT_GT(ink, 0) << recorded[p.index].text;
    }
    EXPECT_GE(labels, 3);
}

} // namespace
