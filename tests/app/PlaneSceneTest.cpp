// A plane document in the shown main window: graphs with the background,
// grid and coordinate system compiled into the scene list, read back as
// pixels with grabFramebuffer.
#include "app/frmF1.h"
#include "core/BusyWork.h"
#include "core/ColorService.h"
#include "core/Errors.h"
#include "core/Globals.h"
#include "core/MessageService.h"
#include "core/ResultPane.h"
#include "graph/Cls9.h"
#include "platform/GlDrawingArea.h"
#include "scene/Cls3.h"
#include "scene/Cls4.h"
#include "scene/Cls8.h"
#include "tests/app/ShownWindowFixture.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/ScriptedFaults.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/RunFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <new>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fails the compile for the view `at` with out-of-memory while `failing`
// holds, and records every view compiled for.
struct FailingViewCompile {
    explicit FailingViewCompile(const ViewMagnification& view) : at(view) {
        scripted.viewCompile = [this](double least, double most) {
            compiled.emplace_back(least, most);
            if (!failing || least != at.least || most != at.most) return;
            ++faults;
            throw std::bad_alloc();
        };
    }
    bool CompiledFor(const ViewMagnification& view) const {
        return std::find(compiled.begin(), compiled.end(), std::pair{view.least, view.most}) != compiled.end();
    }

    ViewMagnification at;
    bool failing = true;
    int faults = 0;
    std::vector<std::pair<double, double>> compiled;
    ScriptedFaults scripted;
};

class PlaneSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        RecordingMessageBox box;
        window_ = std::make_unique<frmF1>();
        window_->resize(800, 800);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->picDraw()->HasContext(); }, 5000));
        ASSERT_EQ(box.Count(), 0u);
        DocumentKind = 1;
        // A new plane document's coordinate system, with both grids.
        Axes.Show = true;
        Axes.BetterFonts = false;
        Axes.ShowprimaryGrid = true;
        Axes.ShowSecondaryGrid = true;
        Axes.PriGridColor = RGB(0, 200, 0);
        Axes.SecGridColor = RGB(190, 235, 190);
    }
    void TearDown() override { window_.reset(); }

    // Compiles the visible scene and reads the shown picture back.
    QImage Build() {
        window_->BuildDisplayLists();
        window_->Display(CurrentFrame);
        return window_->picDraw()->grabFramebuffer();
    }
    // The colour at drawing coordinates (x, y) of the plane z = 0.
    static QRgb At(const QImage& img, double x, double y) {
        const int px = int(std::lround((x / Camera.VolWidth + 0.5) * img.width()));
        const int py = int(std::lround((0.5 - y / Camera.VolHeight) * img.height()));
        return img.pixel(px, py);
    }

    // Whether a pixel within two of the one at (x, y) is like `colour`.
    template <class Like>
    static bool Near(const QImage& img, double x, double y, Like&& like) {
        return NearDrawingPoint(img, x, y, like);
    }
    static bool Near(const QImage& img, double x, double y, QRgb colour) {
        return Near(img, x, y, [&](QRgb c) { return c == colour; });
    }

    // y = f(x) sampled over minX..maxX.
    static std::shared_ptr<Cls9> Function(std::int32_t id, const std::string& f, float minX, float maxX,
                                          std::int32_t segments, std::int32_t colour, std::int32_t width) {
        std::shared_ptr<Cls9> g = Cls9::Init(id, "y=" + f, GraphType::Function2D, CoordType::PlaneCartesian, "0",
                                             "x", f, 1, segments, 0, 0, minX, maxX, FillStyle::OneColor, 0, 0,
                                             colour, width, 1, Show::FilledSurface, Smoothness::Smooth);
        g->FunForm = FunForm::Explicit;
        g->Show2DCurve = true;
        EXPECT_TRUE(g->GetPoints());
        Add(VisibleScene, g);
        return g;
    }

    // Shows the lists as they are (a paint, no rebuild) and reads them back.
    QImage Shown() {
        window_->Display(CurrentFrame);
        return window_->picDraw()->grabFramebuffer();
    }
    // The ink of a picture on white: the sum of every pixel's darkness, 1
    // for black.
    static double Ink(const QImage& img) {
        double ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                ink += (765 - qRed(c) - qGreen(c) - qBlue(c)) / 765.0;
            }
        return ink;
    }
    // The largest distance in pixels of a pixel darker than 0.1 from the
    // segment (x1, y1)-(x2, y2) in drawing coordinates of the plane z = 0.
    static double FarthestInk(const QImage& img, double x1, double y1, double x2, double y2) {
        const auto toPixel = [&](double x, double y) {
            return std::pair<double, double>{(x / Camera.VolWidth + 0.5) * img.width(),
                                             (0.5 - y / Camera.VolHeight) * img.height()};
        };
        const auto [ax, ay] = toPixel(x1, y1);
        const auto [bx, by] = toPixel(x2, y2);
        const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
        double farthest = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (765 - qRed(c) - qGreen(c) - qBlue(c) < 0.1 * 765) continue;
                const double px = x + 0.5, py = y + 0.5;
                const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / length2, 0.0, 1.0);
                farthest = std::max(farthest, std::hypot(px - ax - t * dx, py - ay - t * dy));
            }
        return farthest;
    }
    // The lists compiled in an 800 x 800 window for a volume twice as wide as
    // the area's aspect: one magnification across, another up.
    void BuildAtAWideView() {
        window_->resize(800, 800);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_->size() == QSize(800, 800); }, 5000));
        QCoreApplication::processEvents();
        Camera.ResetView();
        Camera.VolWidth = 2 * Camera.VolHeight * Camera.ScreenWidth / Camera.ScreenHeight;
        Build();
    }
    // Shows the view `fail` fails at: the compile fails once and the failure
    // is said once (the box cleared again afterwards).
    void ShowTheFailingView(const FailingViewCompile& fail, RecordingMessageBox& box) {
        box.Clear();
        Shown();
        QCoreApplication::processEvents();
        ASSERT_EQ(fail.faults, 1);
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, OutOfMemoryText());
        box.Clear();
    }
    // Resizes the window to `size` and waits until the view's magnifications
    // are the failed view's (`back`) or differ from them in one at least.
    void ResizeFromTheFailedView(QSize size, const ViewMagnification& failing, bool back = false) {
        window_->resize(size);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                const ViewMagnification m = CameraMagnification(Camera);
                return (m.least == failing.least && m.most == failing.most) == back;
            },
            5000));
    }
    frmF1& Window() { return *window_; }

private:
    std::unique_ptr<frmF1> window_;
};

TEST_F(PlaneSceneTest, SineWithAxesAndGrid) {
    RecordingResultPane pane;
    auto sine = Function(1, "sin(x)", -6.3f, 6.3f, 200, RGB(0, 0, 255), 2);
    sine->ShowRoot = true;
    sine->RootColor = RGB(255, 0, 0);
    sine->RootSize = 2;
    sine->RootSymbol = Symbol::FilledCircle;
    const QImage img = Build();
    img.save(RunFile("vexilon_plane_sine_scene.png"));

    // The box x -7..7, y -2..2 (snapped to the step 2 of unit 0.634).
    const double unit = Scale2D;
    EXPECT_NEAR(unit, 0.634, 1e-3);
    // The curve where sin is; the grid at whole and half steps; the axes.
    for (double x : {-5.0, -2.0, 1.5, 4.0})
        EXPECT_TRUE(Near(img, x / unit, std::sin(x) / unit, [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }))
            << x;
    EXPECT_TRUE(Near(img, 4 / unit, 1.3 / unit, qRgb(0, 200, 0)));       // x = 4 is a whole step
    EXPECT_TRUE(Near(img, 3 / unit, -1.3 / unit, qRgb(190, 235, 190)));  // x = 3 a half step
    EXPECT_FALSE(Near(img, 3 / unit, -1.3 / unit, qRgb(0, 200, 0)));
    EXPECT_TRUE(Near(img, -3.5 / unit, 0, qRgb(0, 0, 0))); // the X axis, between two ticks
    EXPECT_TRUE(Near(img, 0, 1.3 / unit, qRgb(0, 0, 0)));  // the Y axis
    EXPECT_EQ(At(img, -17, 17), qRgb(255, 255, 255));      // outside everything
    // A root marker at pi, on the axis.
    EXPECT_TRUE(Near(img, 3.1416 / unit, 0, qRgb(255, 0, 0)));
    EXPECT_FALSE(Near(img, 2.5 / unit, 0, qRgb(255, 0, 0)));

    EXPECT_EQ(pane.Text().substr(0, std::string("函数 y=sin(x)\r\n    根: x=-6.28").size()),
              "函数 y=sin(x)\r\n    根: x=-6.28");
}

TEST_F(PlaneSceneTest, PictureDoesNotDependOnWhatWasDrawnBefore) {
    Axes.ShowBackground = true;
    Axes.BackStyle = 2;
    auto sine = Function(1, "sin(x)", -6.3f, 6.3f, 100, RGB(0, 0, 255), 1);
    const QImage first = Build();

    // A scene whose list ends with a line width of 8 (no axes after the graph).
    VisibleScene = Cls8();
    Function(2, "x", -5, 5, 4, RGB(255, 0, 0), 8);
    Axes.Show = false;
    const QImage wide = Build();
    EXPECT_NE(wide, first);

    VisibleScene = Cls8();
    Add(VisibleScene, sine);
    Axes.Show = true;
    EXPECT_EQ(Build(), first);
}

TEST_F(PlaneSceneTest, AnalysesOfAParabola) {
    RecordingResultPane pane;
    auto g = Function(1, "x^2-1", -2, 2, 40, RGB(0, 0, 255), 2);
    g->ShowDev = true;
    g->DevColor = RGB(0, 160, 0);
    g->DevWidth = 2;
    g->ShowMin = true;
    g->MinColor = RGB(255, 0, 0);
    g->MinSize = 3;
    g->MinSymbol = Symbol::FilledCircle;
    g->ShowQie = true;
    g->QieNum = 1;
    g->QieX(1) = 1;
    g->QieColor = RGB(255, 0, 255);
    g->QieWidth = 2;
    g->ShowCurv = true;
    g->CurvNum = 1;
    g->CurvX(1) = 0;
    g->CurvColor = RGB(255, 128, 0);
    g->CurvWidth = 2;
    ASSERT_TRUE(g->GetPoints());
    const QImage img = Build();
    img.save(RunFile("vexilon_plane_analyses.png"));

    const double unit = Scale2D;
    const auto like = [](int r, int gr, int b) {
        return [=](QRgb c) { return std::abs(qRed(c) - r) < 60 && std::abs(qGreen(c) - gr) < 60 && std::abs(qBlue(c) - b) < 60; };
    };
    // The derivative 2x, the minimum marker at (0, -1), the tangent through
    // (1, 0) of slope 2, the circle of radius 0.5 about (0, -0.5).
    EXPECT_TRUE(Near(img, 1.5 / unit, 3 / unit, like(0, 160, 0)));
    EXPECT_TRUE(Near(img, 0, -1 / unit, like(255, 0, 0)));
    EXPECT_TRUE(Near(img, 1.3 / unit, 0.6 / unit, like(255, 0, 255)));
    EXPECT_TRUE(Near(img, 0.5 / unit, -0.5 / unit, like(255, 128, 0)));
    EXPECT_TRUE(Near(img, -0.5 / unit, -0.5 / unit, like(255, 128, 0)));
    EXPECT_EQ(pane.Text(), "函数 y=x^2-1\r\n    极小值点: x=0,y=-1\r\n\r\n    切点: x=1, y=0\r\n      斜率: 2\r\n\r\n"
                           "    曲率圆:\r\n      位置: x=0, y=-1\r\n        曲率: 2\r\n        曲率半径: 0.5\r\n"
                           "        曲率圆的圆心: x=0, y=-0.5\r\n");
}

TEST_F(PlaneSceneTest, ARefusedDerivativeIsReportedOncePerBuild) {
    auto g = Function(1, "abs(x)", -2, 2, 40, RGB(0, 0, 255), 2);
    g->ShowDev = g->ShowMax = g->ShowGuai = true;
    RecordingMessageBox box;
    ASSERT_TRUE(g->GetPoints()); // the sampling's own message
    box.Clear();
    const QImage img = Build();
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, "不能计算ABS的导数。");
    // The curve is drawn.
    EXPECT_TRUE(Near(img, 1 / Scale2D, 1 / Scale2D, [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }));
}

// A line looks the same whatever its segment count: y = x + 3 over -10..10,
// alone and black, has within 10 % the ink it has in 300 segments (about a
// pixel each) in the same view, and every dark pixel lies on it. The lists
// are compiled in a new document's view, or in one stretched across or up
// as a resize leaves it (the volume kept, the area changed); a zoom in or
// out only shows them again, and then shows what lists built in its view
// show.
TEST_F(PlaneSceneTest, ALineHasTheSameInkWhateverItsSegmentCount) {
    Axes.Show = Axes.ShowprimaryGrid = Axes.ShowSecondaryGrid = false;
    std::map<std::int32_t, std::shared_ptr<Cls9>> lines;
    for (std::int32_t segments : {30, 300, 10'000, 100'000, 1'000'000})
        lines[segments] = Function(std::int32_t(lines.size()) + 1, "x+3", -10, 10, segments, RGB(0, 0, 0), 1);
    struct Row {
        std::int32_t segments;
        std::int32_t width;
        float zoom;          // the view volume's factor after the lists are built
        float stretch = 1;   // the volume's width over its height, against the new document's
    };
    const Row rows[] = {{30, 1, 1},          {10'000, 1, 1},         {100'000, 1, 1},
                        {1'000'000, 1, 1},   {1'000'000, 2, 1},      {1'000'000, 1, 0.25f},
                        {1'000'000, 1, 4},   {1'000'000, 1, 1, 2},   {1'000'000, 1, 1, 0.5f},
                        {1'000'000, 1, 1.5f, 2}, {1'000'000, 1, 1.8f, 0.5f}};
    const auto picture = [&](std::int32_t segments, const Row& row) {
        VisibleScene = Cls8();
        std::shared_ptr<Cls9> g = lines[segments];
        g->LineWidth = row.width;
        Add(VisibleScene, g);
        Camera.ResetView();
        Camera.VolWidth *= std::sqrt(row.stretch);
        Camera.VolHeight /= std::sqrt(row.stretch);
        Build();
        Camera.Zoom(row.zoom);
        return Shown();
    };
    for (const Row& row : rows) {
        const QImage reference = picture(300, row);
        const QImage img = picture(row.segments, row);
        if (row.segments == 1'000'000 && row.width == 1 && row.zoom == 1)
            img.save(RunFile("vexilon_line_million_segments.png"));
        const double ink = Ink(img), expected = Ink(reference);
        ASSERT_GT(expected, 0) << row.segments;
        EXPECT_NEAR(ink / expected, 1, 0.1) << row.segments << " segments, width " << row.width << ", zoom "
                                            << row.zoom << ", stretch " << row.stretch << ": ink " << ink
                                            << " against " << expected;
        EXPECT_LE(FarthestInk(img, -10 / Scale2D, -7 / Scale2D, 10 / Scale2D, 13 / Scale2D), row.width + 1.5)
            << row.segments << " segments, zoom " << row.zoom << ", stretch " << row.stretch;
        if (row.zoom != 1) {
            EXPECT_EQ(img, Build()) << row.segments << " segments, zoom " << row.zoom << ", stretch " << row.stretch;
        }
    }
}

// Lists whose curves were drawn for another view are compiled again when
// they are shown (here after a zoom into abs(x) in 100,000 segments), or by
// a fit after the zoom: the same picture as lists built in the view, with
// neither the build's message (its derivative is refused) nor its result
// lines again.
TEST_F(PlaneSceneTest, ListsDrawnAgainForTheViewSayAndWriteNothing) {
    RecordingResultPane pane;
    auto g = Function(1, "abs(x)", -2, 2, 100'000, RGB(0, 0, 255), 2);
    g->ShowDev = true;
    RecordingMessageBox box;
    Build();
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, "不能计算ABS的导数。");
    pane.SetText("kept");
    Camera.Zoom(0.25f);
    const QImage zoomed = Shown();
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_EQ(pane.Text(), "kept");
    EXPECT_EQ(Build(), zoomed);
    EXPECT_EQ(box.Count(), 2u);
    EXPECT_EQ(pane.Text(), "函数 y=abs(x)\r\n");

    // The fit's view is five times wider than the zoomed one.
    pane.SetText("kept");
    const float zoomedHeight = Camera.VolHeight;
    Window().mnuViewFit_Click();
    ASSERT_GT(Camera.VolHeight, 4 * zoomedHeight);
    EXPECT_EQ(box.Count(), 2u);
    EXPECT_EQ(pane.Text(), "kept");
    const QImage fitted = Shown();
    EXPECT_EQ(box.Count(), 2u);
    EXPECT_EQ(pane.Text(), "kept");
    EXPECT_EQ(Build(), fitted);
}

// An animated plane scene (a wave moving right through four steps) on a
// solid coloured background with both grids: every frame shows the
// background and the grid behind its step of the curve; frames differ only
// where the curves are.
TEST_F(PlaneSceneTest, EveryFrameOfAnAnimatedPlaneSceneShowsTheBackgroundAndTheGrid) {
    RecordingResultPane pane;
    Axes.ShowBackground = true;
    Axes.BackStyle = 1;
    Axes.BackColor = RGB(255, 230, 190);
    FrameCount = 3;
    std::shared_ptr<Cls9> wave = Cls9::Init(1, "y=sin(x-t)", GraphType::Function2DAnimation,
                                            CoordType::PlaneCartesian, "0", "x", "sin(x-t)", 1, 200, 0, 0, -6.3f,
                                            6.3f, FillStyle::OneColor, 0, 0, RGB(0, 0, 255), 2, 1,
                                            Show::FilledSurface, Smoothness::Smooth);
    wave->FunForm = FunForm::Explicit;
    wave->Show2DCurve = true;
    wave->Animation = true;
    wave->MinT = 0;
    wave->MaxT = 3;
    ASSERT_TRUE(wave->GetPoints());
    Add(VisibleScene, wave);
    Window().BuildDisplayLists();
    ASSERT_EQ(Window().FrameListsHeld(), 4);

    // The box x -11..11, y -5..5 at the unit of a still sine; the grid at
    // whole (even) and half (odd) steps of 2.
    const double unit = Scale2D;
    ASSERT_NEAR(unit, 0.634, 1e-3);
    const QRgb back = qRgb(255, 230, 190), primary = qRgb(0, 200, 0), secondary = qRgb(190, 235, 190);
    QImage first;
    for (std::int32_t frame = 1; frame <= 4; ++frame) {
        SCOPED_TRACE(frame);
        CurrentFrame = frame;
        const QImage img = Shown();
        // The curve of its step: sin(x - t) at t = frame - 1.
        for (double x : {-4.5, 0.5, 3.5})
            EXPECT_TRUE(Near(img, x / unit, std::sin(x - (frame - 1)) / unit,
                             [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 60; }))
                << x;
        // The background within the grid's cells, above and below the curve.
        for (const auto& [x, y] : {std::pair{4.5, 3.5}, {-6.5, -2.5}, {8.5, 4.5}, {-9.5, 1.5}})
            EXPECT_EQ(At(img, x / unit, y / unit), back) << x << " " << y;
        EXPECT_TRUE(Near(img, 4 / unit, 3.5 / unit, primary));
        EXPECT_TRUE(Near(img, -6 / unit, -2.5 / unit, primary));
        EXPECT_TRUE(Near(img, 3 / unit, -3.5 / unit, secondary));
        EXPECT_FALSE(Near(img, 3 / unit, -3.5 / unit, primary));
        EXPECT_TRUE(Near(img, 8.5 / unit, 3 / unit, secondary)); // y = 3, a half step
        EXPECT_EQ(At(img, -17, 17), qRgb(255, 255, 255));        // outside the background
        // Away from the curves (|y| > 1.5) every frame shows what the first shows.
        if (frame == 1) {
            first = img;
            continue;
        }
        ASSERT_EQ(img.size(), first.size());
        int differing = 0;
        for (int py = 0; py < img.height(); ++py) {
            const double y = (0.5 - (py + 0.5) / img.height()) * Camera.VolHeight * unit;
            if (std::abs(y) <= 1.5) continue;
            for (int px = 0; px < img.width(); ++px) differing += img.pixel(px, py) != first.pixel(px, py);
        }
        EXPECT_EQ(differing, 0);
    }
    EXPECT_EQ(pane.Text(), "函数 y=sin(x-t)\r\n");
}

// The main window made so small that the drawing area has no room (no width,
// or no height), then as large as before: the area shows its picture again
// at once, on the screen as it did before (what the window system shows is
// read from the screen: the area's own framebuffer held the picture all
// along), without a compile, the view unchanged.
TEST_F(PlaneSceneTest, TheDrawingAreaShowsItsPictureAgainAtOnceAfterAWindowThatLeftItNoRoom) {
    RecordingResultPane pane;
    Function(1, "sin(x)", -6.3f, 6.3f, 200, RGB(0, 0, 255), 2);
    RecordingMessageBox box;
    // The area's pixels as the screen shows them.
    const auto onScreen = [&] {
        GlDrawingArea* area = Window().picDraw();
        const QPoint at = area->mapToGlobal(QPoint(0, 0));
        return area->screen()->grabWindow(0, at.x(), at.y(), area->width(), area->height()).toImage();
    };
    const auto same = [](const QImage& a, const QImage& b) {
        if (a.size() != b.size()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (qRgb(qRed(a.pixel(x, y)), qGreen(a.pixel(x, y)), qBlue(a.pixel(x, y))) !=
                    qRgb(qRed(b.pixel(x, y)), qGreen(b.pixel(x, y)), qBlue(b.pixel(x, y))))
                    return false;
        return true;
    };
    const auto meanGrey = [](const QImage& img) {
        double sum = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) sum += qGray(img.pixel(x, y)) / 255.0;
        return img.isNull() ? 0 : sum / (double(img.width()) * img.height());
    };
    const struct {
        const char* what;
        QSize small;
    } rows[] = {{"no width", {350, 250}}, {"no height", {1200, 80}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Window().resize(1200, 900);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Window().size() == QSize(1200, 900); }, 5000));
        const QImage before = Build();
        ASSERT_TRUE(QTest::qWaitFor([&] { return same(onScreen(), before); }, 5000));
        const ViewMagnification view = CameraMagnification(Camera);

        Window().resize(row.small);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Window().size() == row.small; }, 5000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(Window().picDraw()->visibleRegion().isEmpty());

        int compiles = 0;
        ScriptedFaults scripted;
        scripted.viewCompile = [&](double, double) { ++compiles; };
        Window().resize(1200, 900);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Window().size() == QSize(1200, 900); }, 5000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&] { return same(onScreen(), before); }, 2000))
            << "mean grey " << meanGrey(before) << " before, " << meanGrey(onScreen()) << " after";
        if (&row == &rows[0]) {
            const QPoint at = Window().mapToGlobal(QPoint(0, 0));
            Window().screen()->grabWindow(0, at.x(), at.y(), Window().width(), Window().height())
                .save(RunFile("vexilon_area_after_no_room.png"));
        }
        EXPECT_EQ(Window().picDraw()->grabFramebuffer(), before);
        EXPECT_EQ(CameraMagnification(Camera).least, view.least);
        EXPECT_EQ(CameraMagnification(Camera).most, view.most);
        EXPECT_EQ(compiles, 0);
    }
    EXPECT_EQ(box.Count(), 0u);
}

// A compile of the lists for a new view that fails (a failure injected into
// it, after the graphs of the list and before its axes) keeps the lists
// compiled before: their picture comes back unchanged at their own view. It
// says what failed once, after the paint ("出错", the critical icon: for an
// out-of-memory the text of graphs too large for the memory, else the
// error's own text; the normal cursor stays), is not tried
// again by the paints at the same view, nor after a pan, and is tried again
// at the next zoom, or by a fit (which says it at once); once the failure is
// gone, that compile shows what a build in the view shows.
TEST_F(PlaneSceneTest, AFailedCompileForANewViewKeepsTheListsBeforeAndIsTriedAgainAtTheNextView) {
    RecordingResultPane pane;
    Function(1, "sin(x)", -10, 10, 100'000, RGB(0, 0, 255), 1);
    RecordingMessageBox box;
    struct Row {
        const char* name;
        std::function<void()> fault;
        std::string text;
    };
    const Row rows[] = {
        {"out of memory", [] { throw std::bad_alloc(); }, OutOfMemoryText()},
        {"an overflow", [] { RaiseOverflowError(); }, "溢出"},
        {"a division by zero", [] { throw MathFault(MathFault::Kind::DivisionByZero); }, "除数为零。"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The lists compiled for a view of 10 units.
        Camera.ResetView();
        Camera.Zoom(0.25f);
        const QImage before = Build();
        const ViewMagnification own = CameraMagnification(Camera);
        // The failure is in the compile for a new view only: the lists' own
        // view compiles again.
        int faults = 0;
        ScriptedFaults faults_;
        faults_.viewCompile = [&](double least, double most) {
            if (least == own.least && most == own.most) return;
            ++faults;
            row.fault();
        };
        box.Clear();
        // A paint, which says nothing, and the events after it, where its
        // message waits.
        const auto shown = [&] {
            const std::size_t said = box.Count();
            const QImage img = Shown();
            EXPECT_EQ(box.Count(), said);
            QCoreApplication::processEvents();
            return img;
        };
        const auto saidOnce = [&] {
            ASSERT_EQ(box.Count(), 1u);
            EXPECT_EQ(box.Last().text, row.text);
            EXPECT_EQ(box.Last().title, "出错");
            EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_FALSE(IsBusy());
            box.Clear();
        };

        Camera.Zoom(4);
        const QImage kept = shown();
        EXPECT_EQ(faults, 1);
        saidOnce();
        if (&row == &rows[0]) kept.save(RunFile("vexilon_failed_view_compile.png"));
        // The same view again, and panned: neither tried nor said again.
        shown();
        const Cls2 eye = Camera.EyePos, ref = Camera.RefPos;
        Camera.MoveView(0.1f, 0.05f);
        shown();
        Camera.EyePos = eye;
        Camera.RefPos = ref;
        EXPECT_EQ(faults, 1);
        EXPECT_EQ(box.Count(), 0u);
        // The lists before, whole: at their own view they show what they did.
        Camera.Zoom(0.25f);
        EXPECT_EQ(shown(), before);
        EXPECT_EQ(faults, 1);

        // Tried at the next zoom, and by a fit.
        Camera.Zoom(3);
        shown();
        EXPECT_EQ(faults, 2);
        saidOnce();
        Window().mnuViewFit_Click();
        EXPECT_EQ(faults, 3);
        saidOnce();
        shown();
        EXPECT_EQ(faults, 3);
        EXPECT_EQ(box.Count(), 0u);

        // Without the failure the next zoom compiles the lists for its view.
        faults_.viewCompile = nullptr;
        Camera.Zoom(0.5f);
        const QImage zoomed = shown();
        EXPECT_EQ(box.Count(), 0u);
        EXPECT_EQ(Build(), zoomed);
    }
    EXPECT_EQ(pane.Text(), "函数 y=sin(x)\r\n");
}

// A view whose volume is wider than the area's aspect magnifies less across
// than up, and a resize changes only one of the two: a taller area only the
// larger, a wider one only the smaller. After a compile for a view four times
// more magnified than the lists' own failed (there only), such a resize is a
// new view: the lists are compiled for it, and show what a build in it shows.
TEST_F(PlaneSceneTest, AFailedViewIsTriedAgainAfterAResizeThatChangesOneMagnification) {
    RecordingResultPane pane;
    Function(1, "sin(x)", -10, 10, 100'000, RGB(0, 0, 255), 1);
    RecordingMessageBox box;
    struct Row {
        const char* what;
        int wider, taller; // pixels the window grows by
        bool leastChanges;
    };
    const Row rows[] = {
        {"a taller area: only the larger magnification changes", 0, 120, false},
        {"a wider area: only the smaller magnification changes", 120, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The lists' own view: the volume twice as wide as the area's aspect.
        ASSERT_NO_FATAL_FAILURE(BuildAtAWideView());
        // A view four times more magnified, where the compile fails.
        Camera.Zoom(0.25f);
        const ViewMagnification failing = CameraMagnification(Camera);
        ASSERT_LT(failing.least * 1.5, failing.most);
        FailingViewCompile fail(failing);
        ASSERT_NO_FATAL_FAILURE(ShowTheFailingView(fail, box));

        // The resize: one magnification changes, the other stays.
        fail.compiled.clear();
        const QSize size = Window().size();
        ASSERT_NO_FATAL_FAILURE(
            ResizeFromTheFailedView(QSize(size.width() + row.wider, size.height() + row.taller), failing));
        const ViewMagnification now = CameraMagnification(Camera);
        EXPECT_EQ(now.least != failing.least, row.leastChanges);
        EXPECT_EQ(now.most != failing.most, !row.leastChanges);
        const QImage resized = Shown();
        QCoreApplication::processEvents();
        EXPECT_EQ(fail.faults, 1);
        EXPECT_EQ(box.Count(), 0u);
        EXPECT_TRUE(fail.CompiledFor(now)) << "no compile for the resized view";
        fail.scripted.viewCompile = nullptr;
        EXPECT_EQ(Build(), resized);
    }
    EXPECT_EQ(pane.Text(), "函数 y=sin(x)\r\n");
}

// A view a compile failed at is forgotten as soon as the view differs from it
// in either magnification, also when that view needs no compile of its own
// (the lists hold it): back at the failed view, the compile is tried again.
// Here the lists are compiled for a volume twice as wide as the area's
// aspect (they hold the view down to 0.75 times its smaller magnification
// and up to twice its larger one). The compile fails at a view zoomed in
// (its larger magnification beyond what the lists hold) or out (its smaller
// one below); a resize that brings that one magnification back within the
// lists', the other kept, is painted without a compile; resized back, the
// failed view is compiled for again, now without the failure, and shows
// what a build in it shows.
TEST_F(PlaneSceneTest, AFailedViewIsForgottenAtAViewThatDiffersInOneMagnificationAndTriedAgainOnItsReturn) {
    RecordingResultPane pane;
    Function(1, "sin(x)", -10, 10, 100'000, RGB(0, 0, 255), 1);
    RecordingMessageBox box;
    struct Row {
        const char* what;
        float zoom;           // from the lists' view to the failing one
        double wider, taller; // the resize, as parts of the area's width and height
        bool leastChanges;
    };
    const Row rows[] = {
        {"zoomed in; a lower area lowers only the larger magnification", 0.4f, 0, -0.3, false},
        {"zoomed out; a wider area raises only the smaller magnification", 1.6f, 0.4, 0, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_NO_FATAL_FAILURE(BuildAtAWideView());
        const ViewMagnification own = CameraMagnification(Camera);
        Camera.Zoom(row.zoom);
        const ViewMagnification failing = CameraMagnification(Camera);
        FailingViewCompile fail(failing);
        ASSERT_NO_FATAL_FAILURE(ShowTheFailingView(fail, box));

        // The resize: one magnification comes back within the lists'.
        const QSize size = Window().size();
        const QSize area = Window().picDraw()->size();
        ASSERT_NO_FATAL_FAILURE(ResizeFromTheFailedView(
            QSize(size.width() + int(row.wider * area.width()), size.height() + int(row.taller * area.height())),
            failing));
        const ViewMagnification resized = CameraMagnification(Camera);
        ASSERT_EQ(resized.least != failing.least, row.leastChanges);
        ASSERT_EQ(resized.most != failing.most, !row.leastChanges);
        ASSERT_GE(resized.least, 0.75 * own.least);
        ASSERT_LE(resized.most, 2 * own.most);
        fail.compiled.clear();
        Shown();
        QCoreApplication::processEvents();
        EXPECT_TRUE(fail.compiled.empty()) << "the lists hold the resized view";
        EXPECT_EQ(box.Count(), 0u);

        // Back at the failed view, the failure gone: compiled for it.
        fail.failing = false;
        ASSERT_NO_FATAL_FAILURE(ResizeFromTheFailedView(size, failing, true));
        const QImage back = Shown();
        QCoreApplication::processEvents();
        EXPECT_EQ(fail.faults, 1);
        EXPECT_EQ(box.Count(), 0u);
        EXPECT_TRUE(fail.CompiledFor(failing)) << "no compile for the failed view on its return";
        fail.scripted.viewCompile = nullptr;
        EXPECT_EQ(Build(), back);
    }
    EXPECT_EQ(pane.Text(), "函数 y=sin(x)\r\n");
}

// When the lists cannot be compiled again for their own view either (here
// out of memory in every compile for a view), what that compile left is
// shown and the failure said once, after the paint; paints at other views
// before it is said add no second message. The next change of view compiles
// the lists again, also back at their own view, where they then show what
// they showed before.
TEST_F(PlaneSceneTest, ListsLeftPartByAFailedCompileAreCompiledAgainAtTheNextView) {
    RecordingResultPane pane;
    Function(1, "sin(x)", -10, 10, 100'000, RGB(0, 0, 255), 1);
    RecordingMessageBox box;
    Camera.ResetView();
    Camera.Zoom(0.25f);
    const QImage before = Build();
    int faults = 0;
    ScriptedFaults scripted;
    scripted.viewCompile = [&](double, double) {
        ++faults;
        throw std::bad_alloc();
    };

    // Two paints at two new views, then the events.
    Camera.Zoom(4);
    Shown();
    EXPECT_EQ(faults, 2);
    Camera.Zoom(1.5f);
    Shown();
    EXPECT_EQ(faults, 4);
    EXPECT_EQ(box.Count(), 0u);
    QCoreApplication::processEvents();
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, OutOfMemoryText());
    EXPECT_EQ(box.Last().title, "出错");
    EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(IsBusy());
    box.Clear();
    // The same view again: neither tried nor said again.
    Shown();
    QCoreApplication::processEvents();
    EXPECT_EQ(faults, 4);
    EXPECT_EQ(box.Count(), 0u);

    // Back at the lists' own view, the failure gone: compiled again whole.
    scripted.viewCompile = nullptr;
    Camera.ResetView();
    Camera.Zoom(0.25f);
    EXPECT_EQ(Shown(), before);
    QCoreApplication::processEvents();
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_EQ(pane.Text(), "函数 y=sin(x)\r\n");
}

} // namespace
