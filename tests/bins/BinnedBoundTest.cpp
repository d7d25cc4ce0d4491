// What llvmpipe bins as a picture paints, against what the program bounds it
// by (core/DriverMemory.h, BinnedBytes; render/PicturePaint.h, PaintPicture),
// row by row: pictures recorded to break the bound (a fragment state changed
// before every primitive, smooth lines between triangles, primitives covering
// the view, wide lines and large points, polygons drawn as lines, quadrics,
// screen texts, the frame's own clear) and the program's own pictures (point
// markers, a table's, many points in a plane and in space, a folded surface,
// curves crossing the view, an animation frame), each painted into
// framebuffers of 320 x 200 up to 3840 x 2160, every paint in a new context
// that shares the shown window's lists; and the window's own frame.
// llvmpipe's bin data blocks are counted through the program's own malloc
// (tests/support/AllocationWatch.h). Without rasteriser threads
// (LP_NUM_THREADS=0) every block a paint makes is a block it bins into: all
// of them must lie within the paint's bound. With threads, the paint is paced
// by the least budget (no room for graphs), and the blocks alive at once must
// lie within that budget and the scene llvmpipe rounds up to (a paint the
// reserve holds whole: its bound and the scene). The program runs three
// times (tests/CMakeLists.txt: test_bins_threads_N); each row prints its
// figures.
#include "app/DisplayLists.h"
#include "core/DriverMemory.h"
#include "core/MemoryJudge.h"
#include "graph/Cls9.h"
#include "render/GlText.h"
#include "render/PicturePaint.h"
#include "render/ScreenText.h"
#include "scene/Cls10.h"
#include "scene/ListElements.h"
#include "tests/app/ShownWindowFixture.h"
#include "tests/support/FoldedSurface.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/GlRenderer.h"
#include "tests/support/frmF1Access.h"
#include "tools/mksamples/DialogBoxes.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t BlockBytes = std::int64_t(SceneBlocks::BlockBytes);

constexpr DrawableSize Small{320, 200}, Medium{640, 480}, Large{1280, 1024}, Huge{3840, 2160};
const std::vector<DrawableSize> EverySize{Small, Medium, Large, Huge};

// What one paint bounded and what llvmpipe made of it.
struct Measured {
    std::int64_t bound = 0;  // what the paint can bin at most
    std::int64_t budget = 0; // a paced paint's budget (0: whole)
    std::int64_t waits = 0;
    std::int64_t made = 0;   // the blocks binned into, all of them
    std::int64_t held = 0;   // the most alive at once beyond those alive before
    double seconds = 0;
    std::int64_t liveBefore = 0;
};

// How a picture is framed: a plain view of -1..1 (the rows recorded here), or
// the program's camera, light and model rotation (the window's pictures).
enum class Frame { Plain, Camera };

double Mb(std::int64_t bytes) { return double(bytes) / 1e6; }

// A coordinate of the k-th of n places spread over -0.95..0.95, on a grid of
// `side` a row.
float GridX(int k, int side) { return -0.95f + 1.9f * float(k % side) / float(side); }
float GridY(int k, int side) { return -0.95f + 1.9f * float(k / side % side) / float(side); }

// A triangle a few pixels wide at the k-th place of a grid of 64 x 64.
void TinyTriangle(int k) {
    const float x = GridX(k, 64), y = GridY(k, 64);
    Gl::Begin(GL_TRIANGLES);
    Gl::Vertex3f(x, y, 0);
    Gl::Vertex3f(x + 0.01f, y, 0);
    Gl::Vertex3f(x, y + 0.01f, 0);
    Gl::End();
}
// A triangle covering the whole view.
void ViewTriangle() {
    Gl::Begin(GL_TRIANGLES);
    Gl::Vertex3f(-1, -1, 0);
    Gl::Vertex3f(3, -1, 0);
    Gl::Vertex3f(-1, 3, 0);
    Gl::End();
}

// y = 50 cos(kx) over -10..10 in `segments` segments, half a period a
// segment: nearly every segment runs from above the view to below it.
std::shared_ptr<Cls9> CrossingCurve(int segments) {
    PlaneFunctionBoxes b;
    b.f = "50*cos(" + std::to_string(std::lround(3.14159265 * segments / 20)) + "*x)";
    b.from = std::string("-10");
    b.to = std::string("10");
    b.segments = std::to_string(segments);
    return BuildGraph(b);
}

class BinnedBound : public ShownWindowFixture {
protected:
    void SetUp() override {
        ShownWindowFixture::SetUp();
        if (const auto missing = MeasuredRendererMissing()) GTEST_SKIP() << *missing;
        if (!SceneBlocks::Available()) GTEST_SKIP() << "the address sanitizer owns malloc";
        Area()->makeCurrent();
    }
    void TearDown() override {
        if (Area()->HasContext()) {
            Area()->makeCurrent();
            for (auto& p : pictures_) p->Delete();
            for (const GLuint t : textures_) glDeleteTextures(1, &t);
            Area()->doneCurrent();
        }
        pictures_.clear();
        ShownWindowFixture::TearDown();
    }

    // A picture recorded in parts by `draw` (Gl:: commands, counted by the
    // recorder), in the window's context within a judged work.
    const Gl::Parts& Recorded(const std::function<void()>& draw) {
        Area()->makeCurrent();
        pictures_.push_back(std::make_unique<Gl::Parts>(glGenLists(1)));
        MemoryJudge judge;
        Gl::RecordParts(*pictures_.back(), draw);
        return *pictures_.back();
    }
    // A texture of 4 x 4 texels of one colour (made outside any list).
    GLuint Texture(GLubyte shade) {
        Area()->makeCurrent();
        GLuint t = 0;
        glGenTextures(1, &t);
        textures_.push_back(t);
        std::vector<GLubyte> texels(4 * 4 * 4, shade);
        GlNow::BindTexture(GL_TEXTURE_2D, t);
        GlNow::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        GlNow::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        GlNow::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        GlNow::BindTexture(GL_TEXTURE_2D, 0);
        return t;
    }

    // Paints `picture` (its texts those filed under `texts`) into a
    // framebuffer of `size` as a frame does: the clear, then the paint. In a
    // context of its own that shares the window's lists and textures:
    // llvmpipe keeps the bins of a rasterised scene until it takes the scene
    // again, so the scenes of a context that painted before would free
    // blocks while this paint bins into new ones. A new context starts with
    // no scene; the window's, idle meanwhile, holds its own as it is.
    Measured Paint(const Gl::Parts& picture, std::uint32_t texts, const DrawableSize& size, Frame frame) {
        QOpenGLContext* shown = Area()->context();
        QOffscreenSurface surface;
        surface.setFormat(shown->format());
        surface.create();
        QOpenGLContext context;
        context.setFormat(shown->format());
        context.setShareContext(shown);
        Measured m;
        if (!context.create() || !context.makeCurrent(&surface)) {
            ADD_FAILURE() << "no context sharing the window's";
            return m;
        }
        {
            QOpenGLFramebufferObject fbo(int(size.width), int(size.height), QOpenGLFramebufferObject::Depth);
            EXPECT_TRUE(fbo.isValid() && fbo.bind());
            GlNow::Viewport(0, 0, GLsizei(size.width), GLsizei(size.height));
            // The state the window's context starts with (app/frmF1.cpp).
            GlNow::ClearColor(1, 1, 1, 1);
            GlNow::Enable(GL_DITHER);
            GlNow::DepthFunc(GL_LEQUAL);
            GlNow::ClearDepth(1);
            GlNow::Enable(GL_DEPTH_TEST);
            if (frame == Frame::Camera) {
                GlNow::ShadeModel(GL_SMOOTH);
                Camera.Projection();
                Light.SetLight();
            } else {
                GlNow::MatrixMode(GL_PROJECTION);
                GlNow::LoadIdentity();
                GlNow::Ortho(-1, 1, -1, 1, -1, 1);
                GlNow::MatrixMode(GL_MODELVIEW);
                GlNow::LoadIdentity();
                // A depth test that passes nothing: llvmpipe bins every
                // primitive as it would (it tests depth as it rasterises)
                // and fills no pixel, which would take minutes at these sizes.
                GlNow::DepthFunc(GL_NEVER);
            }
            GlNow::Finish();
            const DriverMemory driver = DriverNeed(GlRendererName(), DrawingThreads(), Huge);
            const std::int64_t madeBefore = SceneBlocks::MadeEver();
            const std::int64_t liveBefore = SceneBlocks::Live();
            SceneBlocks::Restart();
            const auto start = std::chrono::steady_clock::now();
            GlNow::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            GlNow::PushMatrix();
            if (frame == Frame::Camera) Window().ApplyModelRotation();
            // No room for graphs: a paint beyond the reserve is paced by the
            // least budget.
            const PaintRecord r = PaintPicture(picture, texts, size, driver, [] { return std::int64_t{0}; });
            GlNow::PopMatrix();
            GlNow::Finish();
            m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            m.made = SceneBlocks::MadeEver() - madeBefore;
            m.held = SceneBlocks::MostSinceRestart() - liveBefore;
            m.liveBefore = liveBefore;
            m.bound = r.bytes;
            m.budget = r.budget;
            m.waits = r.waits;
            fbo.release();
        }
        context.doneCurrent();
        return m;
    }

    // Paints the picture at each size and holds llvmpipe's blocks to the
    // bound (without threads) or to the budget (with them).
    void Check(const char* row, const Gl::Parts& picture, std::uint32_t texts,
               const std::vector<DrawableSize>& sizes = EverySize, Frame frame = Frame::Plain) {
        const int threads = DrawingThreads();
        for (const DrawableSize& size : sizes) {
            const Measured m = Paint(picture, texts, size, frame);
            const std::int64_t binned = m.made * BlockBytes;
            const std::int64_t held = m.held * BlockBytes;
            // What the paint let llvmpipe's scenes hold: a paced paint its
            // budget, one whole its bound (at most llvmpipe's cap), and the
            // scene llvmpipe rounds up to.
            const std::int64_t allowed =
                (m.budget > 0 ? m.budget : std::min(m.bound, LlvmpipeMostBins)) + LlvmpipeScene;
            std::printf("row %-34s %4lldx%-4lld threads %2d: bound %9.2f MB, binned %9.2f MB (%.3f of the bound), "
                        "held %8.2f MB of %8.2f MB allowed, %lld waits, %.2f s, live before %lld, after %lld\n",
                        row, static_cast<long long>(size.width), static_cast<long long>(size.height), threads,
                        Mb(m.bound), Mb(binned), m.bound > 0 ? double(binned) / double(m.bound) : 0.0, Mb(held),
                        Mb(allowed), static_cast<long long>(m.waits), m.seconds,
                        static_cast<long long>(m.liveBefore), static_cast<long long>(SceneBlocks::Live()));
            std::fflush(stdout);
            if (threads == 0) {
                EXPECT_LE(binned, m.bound) << row << " at " << size.width << "x" << size.height;
            } else {
                EXPECT_LE(held, allowed) << row << " at " << size.width << "x" << size.height;
            }
        }
    }

    // The window's picture as it shows it now: the still scene's, or the
    // frame's with the frames' axis texts.
    void CheckShown(const char* row, const std::vector<DrawableSize>& sizes = EverySize) {
        const std::uint32_t texts = VisibleScene.Animation() ? FrameAxesList : Window().ShownList();
        Check(row, Window().ShownPicture(), texts, sizes, Frame::Camera);
    }
    // Shows `graphs` as a document of kind `kind` (1 plane, 3 space).
    void ShowDocument(std::int32_t kind, const std::vector<std::shared_ptr<Cls9>>& graphs) {
        DocumentKind = kind;
        for (std::size_t k = 0; k < graphs.size(); ++k) {
            graphs[k]->ID = std::int32_t(k + 1);
            ASSERT_TRUE(graphs[k]->GetPoints()) << k;
            Add(VisibleScene, graphs[k]);
            Add(DocumentScene, graphs[k]);
        }
        Window().BuildDisplayLists();
        Area()->makeCurrent();
    }

private:
    std::vector<std::unique_ptr<Gl::Parts>> pictures_;
    std::vector<GLuint> textures_;
};

// A fragment state changed before every primitive: each costs the driver a
// block of its own.
TEST_F(BinnedBound, FragmentStateChangedBeforeEveryPrimitive) {
    const GLuint textures[2] = {Texture(40), Texture(200)};
    Check("textured tiny triangles", Recorded([&] {
              Gl::Enable(GL_TEXTURE_2D);
              for (int k = 0; k < 2048; ++k) {
                  Gl::BindTexture(GL_TEXTURE_2D, textures[k % 2]);
                  TinyTriangle(k);
              }
              Gl::Disable(GL_TEXTURE_2D);
          }),
          0);
    Check("blending switched, tiny triangles", Recorded([] {
              Gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
              for (int k = 0; k < 2048; ++k) {
                  if (k % 2 == 0) Gl::Enable(GL_BLEND);
                  else Gl::Disable(GL_BLEND);
                  TinyTriangle(k);
              }
              Gl::Disable(GL_BLEND);
          }),
          0);
    Check("colours between tiny triangles", Recorded([] {
              for (int k = 0; k < 2048; ++k) {
                  Gl::Color3f(float(k % 2), 0, 1);
                  TinyTriangle(k);
              }
          }),
          0);
    // Fewer where they fill more tiles, for the test's time (their blocks
    // and their commands in every tile break the bound as well).
    const auto viewSized = [&](int count) {
        return [&textures, count] {
            Gl::Enable(GL_TEXTURE_2D);
            for (int k = 0; k < count; ++k) {
                Gl::BindTexture(GL_TEXTURE_2D, textures[k % 2]);
                ViewTriangle();
            }
            Gl::Disable(GL_TEXTURE_2D);
        };
    };
    Check("8,000 view-sized textured triangles", Recorded(viewSized(8000)), 0, {Small, Medium});
    Check("4,000 view-sized textured triangles", Recorded(viewSized(4000)), 0, {Large});
    Check("750 view-sized textured triangles", Recorded(viewSized(750)), 0, {Huge});
}

// Smooth lines alternating with triangles, with no state command between:
// the driver switches its fragment shader at every one.
TEST_F(BinnedBound, SmoothLinesBetweenTriangles) {
    const auto alternating = [](int pairs) {
        return [pairs] {
            Gl::Enable(GL_LINE_SMOOTH);
            for (int k = 0; k < pairs; ++k) {
                const float x = GridX(k, 64), y = GridY(k, 64);
                Gl::Begin(GL_LINES);
                Gl::Vertex3f(x, y, 0);
                Gl::Vertex3f(x + 0.02f, y + 0.01f, 0);
                Gl::End();
                TinyTriangle(k);
            }
            Gl::Disable(GL_LINE_SMOOTH);
        };
    };
    Check("1,000 smooth lines and triangles", Recorded(alternating(1000)), 0);
    Check("20,000 smooth lines and triangles", Recorded(alternating(20000)), 0, {Small, Large});
}

// Primitives binned into every tile of the view, or wider than a pixel.
TEST_F(BinnedBound, PrimitivesAcrossTheView) {
    // Half as many at the largest drawable, for the test's time.
    const auto covering = [](int count) {
        return [count] {
            for (int k = 0; k < count; ++k) ViewTriangle();
        };
    };
    Check("2,048 view-covering triangles", Recorded(covering(2048)), 0, {Small, Medium, Large});
    Check("1,024 view-covering triangles", Recorded(covering(1024)), 0, {Huge});
    // Lines across the view, thin or wide, plain or smoothed (a smooth line
    // is two triangles): each bins into the tiles its band crosses.
    struct Lines {
        float width;
        bool smooth;
    };
    for (const Lines l : {Lines{1, true}, Lines{10, false}, Lines{10, true}, Lines{100, false}, Lines{100, true}}) {
        const std::string row = std::string(l.smooth ? "smooth " : "") + "lines " + std::to_string(int(l.width)) +
                                " px wide across the view";
        Check(row.c_str(), Recorded([l] {
                  if (l.smooth) Gl::Enable(GL_LINE_SMOOTH);
                  Gl::LineWidth(l.width);
                  Gl::Begin(GL_LINES);
                  for (int k = 0; k < 4000; ++k) {
                      const float y = -1 + 2 * float(k) / 4000;
                      Gl::Vertex3f(-1, y, 0);
                      Gl::Vertex3f(1, -y, 0);
                  }
                  Gl::End();
                  Gl::LineWidth(1);
                  if (l.smooth) Gl::Disable(GL_LINE_SMOOTH);
              }),
              0);
    }
    Check("smooth points 64 px", Recorded([] {
              Gl::Enable(GL_POINT_SMOOTH);
              Gl::PointSize(64);
              Gl::Begin(GL_POINTS);
              for (int k = 0; k < 2048; ++k) Gl::Vertex3f(GridX(k, 64), GridY(k, 64), 0);
              Gl::End();
              Gl::PointSize(1);
              Gl::Disable(GL_POINT_SMOOTH);
          }),
          0);
    // Drawn as lines, the edges of a triangle within the view cross it.
    Check("view-wide triangles as lines", Recorded([] {
              Gl::PolygonMode(GL_FRONT_AND_BACK, GL_LINE);
              for (int k = 0; k < 2048; ++k) {
                  Gl::Begin(GL_TRIANGLES);
                  Gl::Vertex3f(-0.9f, -0.9f, 0);
                  Gl::Vertex3f(0.9f, -0.8f, 0);
                  Gl::Vertex3f(-0.8f, 0.9f, 0);
                  Gl::End();
              }
              Gl::PolygonMode(GL_FRONT_AND_BACK, GL_FILL);
          }),
          0);
    GLUquadric* quadric = gluNewQuadric();
    Check("quadrics", Recorded([quadric] {
              for (int k = 0; k < 16; ++k) {
                  Gl::PushMatrix();
                  Gl::Translatef(GridX(k, 4) + 0.2f, GridY(k, 4) + 0.2f, 0);
                  Gl::Color3f(float(k % 2), 0.5f, 0);
                  if (k % 2 == 0) Gl::Sphere(quadric, 0.3, 32, 32);
                  else Gl::Cylinder(quadric, 0.3, 0.1, 0.5, 32, 16);
                  Gl::PopMatrix();
              }
          }),
          0);
    gluDeleteQuadric(quadric);
}

// The axis texts a frame draws over its picture, and a frame's own clear
// (the recorder records no clear: the paint counts it with its frame).
TEST_F(BinnedBound, TextsAndTheFramesClear) {
    const Gl::Parts& texts = Recorded([] {
        for (int k = 0; k < 2000; ++k) {
            ScreenText t;
            t.text = "12.345";
            t.font = LabelFontBase;
            t.anchor = {GridX(k, 40), GridY(k, 40), 0};
            t.away = {1, 0, 0};
            t.smooth = k % 2 == 0;
            AddScreenText(t);
        }
    });
    Check("texts", texts, texts.Key());
    Check("the frame's clear alone", Recorded([] {}), 0);
}

// The program's own pictures, as the window compiles them.
TEST_F(BinnedBound, PointMarkers) {
    std::vector<std::shared_ptr<Cls9>> graphs;
    for (int k = 0; k < 2000; ++k) {
        PointBoxes b;
        b.x = std::to_string(k % 50 - 25);
        b.y = std::to_string(k / 50 - 20);
        b.size = std::string("6");
        b.hollow = k % 2 == 0;
        graphs.push_back(BuildGraph(b, 1));
    }
    ShowDocument(1, graphs);
    CheckShown("hollow and filled point markers");
}

TEST_F(BinnedBound, PlaneTableMarkers) {
    // Ten tables of 200 rows (a table holds at most 201).
    std::vector<std::shared_ptr<Cls9>> tables;
    for (int t = 0; t < 10; ++t) {
        PlaneTableBoxes b;
        for (int k = 0; k < 200; ++k) b.rows.push_back({std::to_string(k % 20 - 10), std::to_string(k / 20 + t - 10), ""});
        b.scatter = true;
        b.scatterSize = std::string("6");
        tables.push_back(BuildGraph(b));
    }
    ShowDocument(1, tables);
    CheckShown("plane tables with markers");
}

TEST_F(BinnedBound, ManyPlanePoints) {
    std::vector<std::shared_ptr<Cls9>> graphs;
    for (int k = 1; k <= 20000; ++k) {
        PointBoxes b;
        b.x = std::to_string(k % 100);
        b.y = std::to_string(k / 100);
        graphs.push_back(BuildGraph(b, 1));
    }
    ShowDocument(1, graphs);
    CheckShown("20,000 plane points");
}

TEST_F(BinnedBound, SpacePoints) {
    std::vector<std::shared_ptr<Cls9>> graphs;
    for (int k = 1; k <= 2000; ++k) {
        PointBoxes b;
        b.x = std::to_string(k % 10);
        b.y = std::to_string(k / 10 % 10);
        b.z = std::to_string(k / 100);
        graphs.push_back(BuildGraph(b, 3));
    }
    ShowDocument(3, graphs);
    CheckShown("2,000 space points (spheres)");
}

TEST_F(BinnedBound, FoldedSurface) {
    ShowDocument(3, {FoldedSurface(40)});
    CheckShown("folded surface 40 x 40");
}

TEST_F(BinnedBound, CrossingCurves) {
    ShowDocument(1, {CrossingCurve(20000), CrossingCurve(20000), CrossingCurve(20000)});
    CheckShown("three curves crossing the view");
}

TEST_F(BinnedBound, AnimationFrame) {
    ShowDocument(1, {MovingPointGraph(1), CrossingCurve(2000)});
    ASSERT_TRUE(VisibleScene.Animation());
    Window().Display(FrameCount / 2);
    Area()->makeCurrent();
    CheckShown("an animation frame");
}

// The window's own frame (app/frmF1.cpp, PaintFrame), as it paints its
// drawing area: what it binned against the bound its paint kept. Only
// without threads: the window's context keeps the scenes of its paints
// before, so what it holds at once is not measured here.
TEST_F(BinnedBound, TheWindowsOwnFrame) {
    ShowDocument(1, {CrossingCurve(20000), CrossingCurve(2000)});
    Area()->grabFramebuffer();
    const std::int64_t madeBefore = SceneBlocks::MadeEver();
    Area()->grabFramebuffer();
    const std::int64_t binned = (SceneBlocks::MadeEver() - madeBefore) * BlockBytes;
    const PaintRecord& paint = frmF1Access::LastPaint(Window());
    std::printf("row %-34s %4dx%-4d threads %2d: bound %9.2f MB, binned %9.2f MB (%.3f of the bound)\n",
                "the window's own frame", Area()->width(), Area()->height(), DrawingThreads(), Mb(paint.bytes),
                Mb(binned), paint.bytes > 0 ? double(binned) / double(paint.bytes) : 0.0);
    ASSERT_GT(paint.bytes, 0);
    if (DrawingThreads() == 0) {
        EXPECT_LE(binned, paint.bytes);
    }
}

} // namespace
