// A plane line sets its colour and width before its first run and again only
// after another state command: its picture is, pixel for pixel, that of the
// same segments each drawn after its own colour and width, also where other
// drawings set their state between its runs; and the display list of a curve
// whose segments never merge keeps far less than one with the colour and
// width set before every run.
#include "core/Globals.h"
#include "graph/Cls2.h"
#include "graph/GraphEnums.h"
#include "render/CurveView.h"
#include "render/DrawingState.h"
#include "render/PlaneDrawing.h"
#include "render/PlaneLine.h"
#include "scene/Cls8.h"
#include "scene/ListElements.h"

#include "tests/support/GlTestContext.h"
#include "tests/support/ProgramState.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <malloc.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int Side = 400;
constexpr double Range = 10; // the view shows -10..10 on x and y: 20 pixels a unit

constexpr std::int32_t LineColour = 0x0080FF; // orange
constexpr double LineWidth = 2;
constexpr std::int32_t OtherColour = 0xFF0000; // blue

// The long curves' segments. Under the address sanitizer the driver's list
// of segments each drawn after its own state asks for blocks of 1 MiB again
// and again, which the sanitizer's allocator maps and clears each time (more
// than the test's 25 minutes for 100,000): the long curves are shorter there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int LongCurve = 5'000;
#else
constexpr int LongCurve = 100'000;
#endif

struct Segment {
    double x1, y1, x2, y2;
};

// y = sin(150000 x) over -10..10: every sample lands far from the last, so no
// two segments merge.
std::vector<Segment> FastSine(int segments) {
    std::vector<Segment> out;
    const auto point = [&](int k) {
        const double x = -Range + 2 * Range * k / segments;
        return std::pair{x, 5 * std::sin(150000 * x)};
    };
    for (int k = 0; k < segments; ++k) {
        const auto [x1, y1] = point(k);
        const auto [x2, y2] = point(k + 1);
        out.push_back({x1, y1, x2, y2});
    }
    return out;
}

// A zigzag between y = -4 and 4, each segment 160 pixels and more long and
// turning back at the next: every segment is a run of its own in any view.
std::vector<Segment> Zigzag(int segments) {
    std::vector<Segment> out;
    const auto point = [&](int k) { return std::pair{-Range + 2 * Range * k / segments, k % 2 == 0 ? -4.0 : 4.0}; };
    for (int k = 0; k < segments; ++k) {
        const auto [x1, y1] = point(k);
        const auto [x2, y2] = point(k + 1);
        out.push_back({x1, y1, x2, y2});
    }
    return out;
}

// What another drawing does between the line's runs, every so many segments.
enum class Between { Nothing, Colour, Width, RootMarker };

void OtherDrawing(Between between, const Segment& s) {
    switch (between) {
    case Between::Nothing:
        break;
    case Between::Colour:
        SetColor(OtherColour);
        break;
    case Between::Width:
        SetLineWidth(7);
        break;
    case Between::RootMarker: {
        Cls2 marker;
        DrawPlaneMarker(s.x1, 0, OtherColour, 3, Symbol::FilledTriangle, marker);
        break;
    }
    }
}

// The segments through a PlaneLine for `view` (none: every segment as sampled).
void ThroughPlaneLine(const std::vector<Segment>& segments, CurveView* view, Between between = Between::Nothing,
                      std::size_t every = 1) {
    PlaneLine line(view, ColorToRGB(LineColour), LineWidth);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const Segment& s = segments[k];
        if (k > 0 && k % every == 0) OtherDrawing(between, s);
        line.AddSegment(s.x1, s.y1, 0, s.x2, s.y2, 0);
    }
}

// The same segments with the colour and width set before every one of them,
// in plain GL.
void EachWithItsState(const std::vector<Segment>& segments, Between between, std::size_t every) {
    const ColorTriple rgb = ColorToRGB(LineColour);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const Segment& s = segments[k];
        if (k > 0 && k % every == 0) OtherDrawing(between, s);
        glColor3d(rgb.red, rgb.green, rgb.blue);
        glLineWidth(GLfloat(LineWidth));
        glBegin(GL_LINES);
        glVertex3f(float(s.x1 / Scale2D), float(s.y1 / Scale2D), 0);
        glVertex3f(float(s.x2 / Scale2D), float(s.y2 / Scale2D), 0);
        glEnd();
    }
}

// The bytes the allocator has handed out and not had back (the driver's
// lists among them). The address sanitizer serves every allocation from its
// own heap, where the C library's counts stay at 0; it keeps a count of its
// own.
#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
std::int64_t HeldBytes() { return std::int64_t(__sanitizer_get_current_allocated_bytes()); }
#else
std::int64_t HeldBytes() {
    const struct mallinfo2 m = mallinfo2();
    return std::int64_t(m.uordblks) + std::int64_t(m.hblkhd);
}
#endif

class PlaneLineTest : public ProgramStateTest {
protected:
    void SetUp() override {
        gl_ = std::make_unique<GlTestContext>(Side);
        ASSERT_TRUE(gl_->Ok());
        DocumentKind = 1;
        Scale2D = 1;
        list_ = glGenLists(1);
        ASSERT_NE(list_, 0u);
    }
    void TearDown() override {
        glDeleteLists(list_, 1);
        gl_.reset();
    }

    // Compiles `draw` into the test's list in the line state, as a graph's
    // drawing runs; the bytes the list keeps.
    std::int64_t Compile(const std::function<void()>& draw) {
        glNewList(list_, GL_COMPILE);
        glEndList();
        glFinish();
        const std::int64_t before = HeldBytes();
        Gl::RecordList(list_, [&] {
            BeginLineState();
            draw();
            EndLineState();
        });
        glFinish();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return HeldBytes() - before;
    }
    // The picture of the list compiled from `draw`, on white.
    QImage Picture(const std::function<void()>& draw) {
        Compile(draw);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-Range, Range, -Range, Range, -100, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glCallList(list_);
        return gl_->Image();
    }

private:
    std::unique_ptr<GlTestContext> gl_;
    GLuint list_ = 0;
};

// How many pixels of a picture are exactly of a colour Long.
int PixelsOf(const QImage& img, std::int32_t colour) {
    const QRgb want = qRgb(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF) ? 1 : 0;
    return n;
}

// The picture of 100,000 segments that never merge is that of the same
// segments each drawn after its colour and width, pixel for pixel: drawn as
// sampled and drawn for a view, alone and with another drawing setting its
// colour, its width or drawing a root marker of another colour between the
// line's runs (after which the line sets its own again); and so is a zigzag
// of 60 segments, whose smoothed lines show apart.
TEST_F(PlaneLineTest, APictureIdenticalToTheSegmentsEachDrawnWithItsColourAndWidth) {
    struct Row {
        const char* what;
        std::vector<Segment> (*segments)(int);
        int count;
        bool view;
        Between between;
        std::size_t every; // the other drawing comes before every so many segments
    };
    const Row rows[] = {
        {"sin(150000 x) as sampled", FastSine, LongCurve, false, Between::Nothing, 1},
        {"a zigzag for a view", Zigzag, LongCurve, true, Between::Nothing, 1},
        {"a colour between runs", FastSine, LongCurve, false, Between::Colour, 997},
        {"a width between runs", Zigzag, LongCurve, false, Between::Width, 997},
        {"a width between runs, for a view", Zigzag, LongCurve, true, Between::Width, 997},
        {"a root marker of another colour between runs", FastSine, LongCurve, false, Between::RootMarker, 997},
        {"a root marker between runs, for a view", Zigzag, LongCurve, true, Between::RootMarker, 997},
        {"60 segments", Zigzag, 60, false, Between::Nothing, 1},
        {"60 segments, a colour between runs, for a view", Zigzag, 60, true, Between::Colour, 7},
        {"60 segments, a width between runs", Zigzag, 60, false, Between::Width, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const std::vector<Segment> segments = row.segments(row.count);
        CurveView view({Side / (2 * Range), Side / (2 * Range)});
        const QImage drawn =
            Picture([&] { ThroughPlaneLine(segments, row.view ? &view : nullptr, row.between, row.every); });
        const QImage expected = Picture([&] { EachWithItsState(segments, row.between, row.every); });
        ASSERT_EQ(drawn.size(), expected.size());
        // The line is there, in its colour.
        EXPECT_GT(PixelsOf(expected, LineColour), row.count < 100 ? 1000 : Side * Side / 20);
        if (row.between == Between::RootMarker) {
            EXPECT_GT(PixelsOf(expected, OtherColour), 0);
        }
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x) differing += drawn.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0);
    }
}

// The list of a curve of 200,000 segments that never merge keeps some 60
// bytes a segment: far less than the 260 and more it took with the colour
// and width set before every run (each a node that starts a new run of
// vertices), and more than its vertices alone, so that the measure sees the
// list.
TEST_F(PlaneLineTest, TheListOfACurveThatNeverMergesKeepsFarLessThanOneWithTheStateAtEveryRun) {
    constexpr int Segments = 200'000;
    const std::vector<Segment> segments = FastSine(Segments);
    CurveView view({Side / (2 * Range), Side / (2 * Range)});
    for (CurveView* v : {static_cast<CurveView*>(nullptr), &view}) {
        SCOPED_TRACE(v ? "for a view" : "as sampled");
        const std::int64_t bytes = Compile([&] { ThroughPlaneLine(segments, v); });
        const double perSegment = double(bytes) / Segments;
        EXPECT_LT(perSegment, 130) << bytes << " bytes";
        EXPECT_GT(perSegment, 12) << bytes << " bytes";
    }
}

} // namespace
