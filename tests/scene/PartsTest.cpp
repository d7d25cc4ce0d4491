// A picture recorded in parts (scene/ListElements.h, Gl::RecordParts): its
// parts hold at most PartUnits primitives and state commands each (state
// commands PartSlack beyond, a called list whole), count what they hold, and
// paint, one after another, the very picture one list paints: a primitive
// split between two parts (a line strip starting again with its last vertex
// and that vertex's attributes), a call of several lists split between two of
// them. A picture calls another as that one is when painted. A stopped
// picture leaves the stacks as it found them; what is not allowed says why.
#include "core/DriverMemory.h"
#include "core/MemoryJudge.h"
#include "scene/ListElements.h"

#include "tests/support/GlTestContext.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/ScriptedFaults.h"

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int Side = 96;

GLint Depth(GLenum stack) {
    GLint depth = -1;
    glGetIntegerv(stack, &depth);
    return depth;
}

// A coordinate of the k-th of n points spread over the view.
float Along(long k, long n) { return -0.95f + 1.9f * float(k) / float(n); }
float Wave(long k) { return 0.9f * std::sin(float(k) * 0.37f); }

class Parts : public ProgramStateTest {
protected:
    void SetUp() override {
        gl_ = std::make_unique<GlTestContext>(Side);
        ASSERT_TRUE(gl_->Ok());
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1, 1, -1, 1, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glShadeModel(GL_SMOOTH);
    }
    void TearDown() override { gl_.reset(); }

    // The picture `lists` paint, one after another, on white.
    QImage Painted(const std::function<void()>& lists) {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        lists();
        glFinish();
        return gl_->Image();
    }
    static void PaintParts(const Gl::Parts& parts) {
        parts.ForEachList([](GLuint list, const BinnedCount&) { glCallList(list); });
    }

    std::unique_ptr<GlTestContext> gl_;
};

// The pixels a picture covers.
int Inked(const QImage& image) {
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) inked += (image.pixel(x, y) & 0xffffff) != 0xffffff;
    return inked;
}

// A list the recorder records, called by the drawings below.
GLuint RecordCalled(const std::function<void()>& draw) {
    const GLuint list = glGenLists(1);
    Gl::RecordList(list, draw);
    return list;
}

void Sphere() {
    GLUquadric* q = gluNewQuadric();
    Gl::Sphere(q, 0.1, 32, 32);
    gluDeleteQuadric(q);
}

void Cylinder() {
    GLUquadric* q = gluNewQuadric();
    Gl::Cylinder(q, 0.1, 0.05, 0.2, 32, 32);
    gluDeleteQuadric(q);
}

void Triangles(long n) {
    Gl::Begin(GL_TRIANGLES);
    for (long k = 0; k < n; ++k) {
        Gl::Color3f(float(k % 7) / 7, 0.2f, float(k % 3) / 3);
        Gl::Vertex3f(Along(k, n), Wave(k), 0);
        Gl::Vertex3f(Along(k, n) + 0.01f, Wave(k + 1), 0);
        Gl::Vertex3f(Along(k, n), Wave(k) + 0.05f, 0);
    }
    Gl::End();
}

// Every drawing painted the same from one list and from its parts; each part
// within its bounds, and the parts holding all that was recorded.
TEST_F(Parts, APictureInPartsPaintsWhatOneListPaints) {
    struct Case {
        const char* what;
        std::function<void()> draw;
        BinnedCount holds;     // what the picture holds
        std::size_t leastParts; // the parts it takes at the least
    };
    // Lists the drawings call, recorded outside them.
    const GLuint sphere = RecordCalled(Sphere);
    const GLuint firstGlyph = glGenLists(3);
    for (GLuint k = 0; k < 3; ++k) Gl::RecordList(firstGlyph + k, [k] { Triangles(1500 + 100 * long(k)); });
    const GLuint cylinder = RecordCalled(Cylinder);
    // A quadric's quads, two triangles each, after a change of fragment state.
    ASSERT_EQ(Gl::Recorded(sphere), (BinnedCount{2048, 0, 0, 1, 1}));
    ASSERT_EQ(Gl::Recorded(cylinder), (BinnedCount{2048, 0, 0, 1, 1}));
    ASSERT_EQ(Gl::Recorded(firstGlyph + 2), (BinnedCount{1700, 0, 0, 0, 1}));

    const std::vector<Case> cases = {
        {"a line strip of 5,000 vertices, each with a colour and a normal",
         [] {
             Gl::Begin(GL_LINE_STRIP);
             for (long k = 0; k < 5000; ++k) {
                 Gl::Color3f(float(k % 11) / 11, float(k % 5) / 5, 0.5f);
                 Gl::Normal3f(0, 0, 1);
                 Gl::Vertex3f(Along(k, 5000), Wave(k), 0);
             }
             Gl::End();
         },
         {0, 4999, 0, 0, 1}, 5},
        {"a line strip of 5,000 vertices, its colour set before it",
         [] {
             Gl::Color3f(0.8f, 0.1f, 0.3f);
             Gl::Begin(GL_LINE_STRIP);
             for (long k = 0; k < 5000; ++k) Gl::Vertex3f(Along(k, 5000), Wave(k), 0);
             Gl::End();
         },
         {0, 4999, 0, 1, 1}, 5},
        {"separate triangles, 3,000, a colour each", [] { Triangles(3000); }, {3000, 0, 0, 0, 1}, 2},
        {"separate lines, 3,000",
         [] {
             Gl::LineWidth(2);
             Gl::Begin(GL_LINES);
             for (long k = 0; k < 3000; ++k) {
                 Gl::Color3f(0, float(k % 9) / 9, 1);
                 Gl::Vertex3f(Along(k, 3000), -0.9f, 0);
                 Gl::Vertex3f(Along(k, 3000) + 0.02f, Wave(k), 0);
             }
             Gl::End();
         },
         {0, 3000, 0, 1, 1}, 3},
        {"separate lines, 3,000, begun in a part half full of colours",
         [] {
             for (long k = 0; k < 1000; ++k) Gl::Color3f(float(k % 9) / 9, 0, 1);
             Gl::Begin(GL_LINES);
             for (long k = 0; k < 3000; ++k) {
                 Gl::Vertex3f(Along(k, 3000), -0.9f, 0);
                 Gl::Vertex3f(Along(k, 3000) + 0.02f, Wave(k), 0);
             }
             Gl::End();
         },
         {0, 3000, 0, 1000, 1}, 4},
        {"points of three pixels, 3,000",
         [] {
             Gl::PointSize(3);
             Gl::Begin(GL_POINTS);
             for (long k = 0; k < 3000; ++k) Gl::Vertex3f(Along(k, 3000), Wave(3 * k), 0);
             Gl::End();
         },
         {0, 0, 3000, 1, 1}, 3},
        {"a grid of quads in rows of 60, paid a row at a time",
         [] {
             constexpr long Rows = 60, Columns = 60;
             const auto corner = [](Gl::PaidRow& row, long i, long j) {
                 row.Color3d(double(i) / Rows, double(j) / Columns, 0.5);
                 row.Vertex3d(Along(j, Columns), Along(i, Rows), 0);
             };
             Gl::BeginGrid(GL_QUADS, Columns + 1);
             for (long i = 0; i < Rows; ++i) {
                 Gl::PaidRow row = Gl::PayVertices(4 * Columns, 1);
                 for (long j = 0; j < Columns; ++j) {
                     corner(row, i, j);
                     corner(row, i + 1, j);
                     corner(row, i + 1, j + 1);
                     corner(row, i, j + 1);
                 }
             }
             Gl::End();
         },
         {2 * 3600, 0, 0, 0, 1}, 4},
        {"spheres called between the state commands that place them",
         [sphere] {
             for (int k = 0; k < 6; ++k) {
                 Gl::PushMatrix();
                 Gl::Translatef(Along(k, 6), Wave(k), 0);
                 Gl::Color3f(float(k) / 6, 0, 1);
                 Gl::CallList(sphere);
                 Gl::PopMatrix();
             }
         },
         {6 * 2048, 0, 0, 6 * 5, 6}, 6},
        {"cylinders called between the state commands that place them",
         [cylinder] {
             for (int k = 0; k < 3; ++k) {
                 Gl::PushMatrix();
                 Gl::Translatef(Along(k, 3), Wave(k), 0);
                 Gl::CallList(cylinder);
                 Gl::PopMatrix();
             }
         },
         {3 * 2048, 0, 0, 3 * 4, 3}, 3},
        {"lists called by name, a call split between two of them",
         [firstGlyph] {
             static const GLubyte codes[] = {0, 1, 2, 2, 1, 0, 1};
             Gl::ListBase(firstGlyph);
             Gl::CallLists(7, GL_UNSIGNED_BYTE, codes);
         },
         {2 * 1500 + 3 * 1600 + 2 * 1700, 0, 0, 2, 7}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GLuint one = glGenLists(1);
        Gl::RecordList(one, c.draw);
        const QImage whole = Painted([one] { glCallList(one); });
        Gl::Parts parts(one);
        Gl::RecordParts(parts, c.draw);
        const GLint matrices = Depth(GL_MODELVIEW_STACK_DEPTH);
        const QImage inParts = Painted([&parts] { PaintParts(parts); });
        EXPECT_EQ(Depth(GL_MODELVIEW_STACK_DEPTH), matrices);
        EXPECT_TRUE(whole == inParts);
        EXPECT_GT(Inked(whole), 0);
        // Its primitives exactly; its state commands and changes of fragment
        // state at least (a part begins with the state not known).
        const BinnedCount count = parts.Count();
        EXPECT_EQ(count.triangles, c.holds.triangles);
        EXPECT_EQ(count.lines, c.holds.lines);
        EXPECT_EQ(count.points, c.holds.points);
        EXPECT_GE(count.states, c.holds.states);
        EXPECT_GE(count.fragmentChanges, c.holds.fragmentChanges);
        EXPECT_GE(parts.ListsMade(), c.leastParts);
        EXPECT_EQ(parts.ListsMade(), parts.Steps().size());
        for (const Gl::Parts::Step& s : parts.Steps()) {
            EXPECT_EQ(glIsList(s.list), GL_TRUE);
            const BinnedCount primitives{s.count.triangles, s.count.lines, s.count.points, 0, 0};
            EXPECT_LE(primitives.Units(), PartUnits);
            EXPECT_LE(s.count.Units(), PartUnits + PartSlack);
            EXPECT_GT(s.count.Units(), 0);
        }
        // What one list holds, the recorder knows too.
        const BinnedCount recorded = Gl::Recorded(one);
        EXPECT_EQ(recorded.triangles, c.holds.triangles);
        EXPECT_EQ(recorded.lines, c.holds.lines);
        EXPECT_EQ(recorded.points, c.holds.points);
        parts.Delete();
        EXPECT_TRUE(parts.Steps().empty());
        glDeleteLists(one, 1);
    }
}

// Each part but the first is charged what its list keeps; a part opens only
// for what does not fit the one before: a sphere a part of its own, with the
// state commands after it that place the next.
TEST_F(Parts, EachPartAfterTheFirstIsCharged) {
    const GLuint sphere = RecordCalled(Sphere);
    const auto charge = [](const std::function<void()>& record) {
        const std::int64_t before = MemoryJudge::TotalCharged();
        record();
        return MemoryJudge::TotalCharged() - before;
    };
    Gl::Parts one(900), six(901);
    const auto spheres = [sphere](int n) {
        return [sphere, n] {
            for (int k = 0; k < n; ++k) {
                Gl::PushMatrix();
                Gl::Translatef(0.1f, 0, 0);
                Gl::CallList(sphere);
                Gl::PopMatrix();
            }
        };
    };
    const std::int64_t alone = charge([&] { Gl::RecordParts(one, spheres(1)); });
    const std::int64_t many = charge([&] { Gl::RecordParts(six, spheres(6)); });
    EXPECT_EQ(one.ListsMade(), 2u);
    EXPECT_EQ(six.ListsMade(), 7u);
    EXPECT_EQ(alone, 2 * Gl::NodeBytes + 4 * Gl::NodeBytes + Gl::StateBytes + Gl::PartBytes);
    EXPECT_EQ(many, 6 * alone);
    one.Delete();
    six.Delete();
}

// A picture calls another where it calls it, as that one is when painted.
TEST_F(Parts, APictureCallsAnotherAsItIsWhenPainted) {
    Gl::Parts background(900), frame(901);
    Gl::RecordParts(background, [] { Triangles(10); });
    Gl::RecordParts(frame, [&] {
        Gl::Color3f(0, 0, 1);
        Gl::CallParts(background);
        Triangles(20);
    });
    const auto lists = [](const Gl::Parts& p) {
        std::vector<GLuint> out;
        p.ForEachList([&out](GLuint list, const BinnedCount&) { out.push_back(list); });
        return out;
    };
    ASSERT_EQ(frame.Steps().size(), 3u);
    EXPECT_EQ(frame.Steps()[1].calls, &background);
    EXPECT_EQ(frame.ListsMade(), 2u);
    const std::vector<GLuint> before = lists(frame);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[1], background.Steps()[0].list);
    EXPECT_EQ(frame.Count(), (BinnedCount{30, 0, 0, 1, 2}));
    // Recorded again, the background is what the frame paints.
    Gl::RecordParts(background, [] { Triangles(40); });
    const std::vector<GLuint> after = lists(frame);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1], background.Steps()[0].list);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(frame.Count(), (BinnedCount{60, 0, 0, 1, 2}));
    frame.Delete();
    background.Delete();
}

// A picture stopped at any charge of a long strip between pushes (the splits'
// charges among them) ends its last part and pops what it left pushed:
// painted, its parts leave the stacks as they found them.
TEST_F(Parts, AStoppedPictureLeavesTheStacksAsItFoundThem) {
    const auto draw = [] {
        Gl::PushMatrix();
        Gl::PushAttrib(GL_CURRENT_BIT);
        Gl::Translatef(0.1f, 0, 0);
        Gl::Begin(GL_LINE_STRIP);
        for (long k = 0; k < 3000; ++k) {
            Gl::Color3f(float(k % 3) / 3, 0, 0);
            Gl::Vertex3f(Along(k, 3000), Wave(k), 0);
        }
        Gl::End();
        Gl::PopAttrib();
        Gl::PopMatrix();
    };
    const GLint matrices = Depth(GL_MODELVIEW_STACK_DEPTH), attribs = Depth(GL_ATTRIB_STACK_DEPTH);
    int stopped = 0;
    for (std::int64_t at = 1; at < 3000 * 40; at += 397) {
        Gl::Parts parts(900);
        {
            const GlTestContext::OutermostWorks outermost(*gl_);
            FakeAvailableMemory none(0);
            const MemoryJudge judge;
            MemoryJudge::Charge(MemoryJudge::Step - at);
            try {
                Gl::RecordParts(parts, draw);
            } catch (const std::bad_alloc&) {
                ++stopped;
            }
        }
        EXPECT_EQ(Gl::RecordingList(), 0u);
        for (int paint = 0; paint < 3; ++paint) PaintParts(parts);
        EXPECT_EQ(Depth(GL_MODELVIEW_STACK_DEPTH), matrices) << at;
        EXPECT_EQ(Depth(GL_ATTRIB_STACK_DEPTH), attribs) << at;
        for (const Gl::Parts::Step& s : parts.Steps()) EXPECT_EQ(glIsList(s.list), GL_TRUE) << at;
        parts.Delete();
    }
    EXPECT_GT(stopped, 200);
}

// A picture stopped between two parts with pushes open, where GL gives no
// list to pop them in, keeps no part: painted again and again, it leaves the
// stacks as it found them. Where GL gives one, the parts ended so far stay.
TEST_F(Parts, AStoppedPictureWithNoListToPopInKeepsNoPart) {
    Gl::Parts other(904);
    Gl::RecordParts(other, [] { Triangles(5); });
    const GLint matrices = Depth(GL_MODELVIEW_STACK_DEPTH), attribs = Depth(GL_ATTRIB_STACK_DEPTH);
    for (const int refusals : {1, 2}) {
        SCOPED_TRACE(refusals);
        ScriptedFaults faults;
        int opened = 0;
        // The second part's list refused, and as many after it as asked.
        faults.partList = [&] { return ++opened >= 2 && opened < 2 + refusals; };
        Gl::Parts parts(905);
        EXPECT_THROW(Gl::RecordParts(parts,
                                     [&] {
                                         Gl::PushMatrix();
                                         Gl::PushAttrib(GL_CURRENT_BIT);
                                         Triangles(10);
                                         Gl::CallParts(other);
                                         Triangles(10);
                                     }),
                     std::bad_alloc);
        EXPECT_EQ(Gl::RecordingList(), 0u);
        if (refusals == 1) EXPECT_EQ(parts.ListsMade(), 2u);
        else EXPECT_EQ(parts.ListsMade(), 0u);
        for (int paint = 0; paint < 3; ++paint) PaintParts(parts);
        EXPECT_EQ(Depth(GL_MODELVIEW_STACK_DEPTH), matrices);
        EXPECT_EQ(Depth(GL_ATTRIB_STACK_DEPTH), attribs);
        parts.Delete();
    }
    other.Delete();
}

// Each part draws within its box, as the recorder followed the matrix
// commands, the quadrics and the lists called from the frame the picture
// began in (a list stopped with its pushes popped): a part painted alone
// after the parts before it (which set its frame without ink) inks no pixel
// outside its box as the view projects it.
// A turn GL leaves out (an axis too short: Mesa turns about none shorter than
// 1e-4) or one about no axis is not followed: the box is then not known.
TEST_F(Parts, EachPartDrawsWithinItsBox) {
    const GLuint sphere = RecordCalled(Sphere);
    // A glyph, a triangle and its advance, and a space, its advance alone.
    const GLuint glyphs = glGenLists(2);
    Gl::RecordList(glyphs, [] {
        Gl::Begin(GL_TRIANGLES);
        Gl::Vertex3f(0, 0, 0);
        Gl::Vertex3f(0.1f, 0, 0);
        Gl::Vertex3f(0, 0.1f, 0);
        Gl::End();
        Gl::Translatef(0.15f, 0, 0);
    });
    Gl::RecordList(glyphs + 1, [] { Gl::Translatef(0.3f, 0, 0); });
    // A list stopped with a push open: ended with it popped, it leaves the
    // frame as it found it.
    const GLuint stopped = glGenLists(1);
    EXPECT_THROW(Gl::RecordList(stopped,
                                [] {
                                    Gl::PushMatrix();
                                    Gl::Translatef(0.5f, 0, 0);
                                    throw std::bad_alloc();
                                }),
                 std::bad_alloc);
    // A triangle off the diagonal: a turn of half a circle about (1, 1, 0)
    // would move it across.
    const auto offDiagonal = [] {
        Gl::Begin(GL_TRIANGLES);
        Gl::Vertex3f(0.2f, -0.6f, 0);
        Gl::Vertex3f(0.4f, -0.6f, 0);
        Gl::Vertex3f(0.3f, -0.4f, 0);
        Gl::End();
    };
    const struct {
        const char* what;
        std::function<void()> draw;
        bool known;
    } cases[] = {
        {"separate triangles moved, turned and scaled over several parts, then some after the pop",
         [] {
             Gl::PushMatrix();
             Gl::Translatef(0.3f, -0.2f, 0);
             Gl::Rotatef(30, 0, 0, 1);
             Gl::Scalef(0.5f, 0.4f, 1);
             Triangles(5000);
             Gl::PopMatrix();
             Triangles(100);
         },
         true},
        {"a line strip moved and scaled, split between parts",
         [] {
             Gl::Color3f(0.2f, 0.3f, 0.8f);
             Gl::Translated(0.2, 0.1, 0);
             Gl::Scalef(0.7f, 0.7f, 1);
             Gl::Begin(GL_LINE_STRIP);
             for (long k = 0; k < 5000; ++k) Gl::Vertex3f(Along(k, 5000), Wave(k), 0);
             Gl::End();
         },
         true},
        {"spheres called along a turned line",
         [sphere] {
             Gl::Color3f(0, 0.5f, 0);
             for (int k = 0; k < 6; ++k) {
                 Gl::PushMatrix();
                 Gl::Rotated(40, 0, 0, 1);
                 Gl::Translatef(0.8f * Along(k, 6), 0, 0);
                 Gl::CallList(sphere);
                 Gl::PopMatrix();
             }
         },
         true},
        {"a cylinder turned to lie in the view",
         [] {
             Gl::Color3f(0.5f, 0, 0);
             Gl::Translatef(-0.5f, 0.5f, 0);
             Gl::Rotatef(90, 1, 0, 0);
             GLUquadric* q = gluNewQuadric();
             Gl::Cylinder(q, 0.1, 0.05, 0.6, 16, 4);
             gluDeleteQuadric(q);
         },
         true},
        {"glyphs called by name, each moving the next",
         [glyphs] {
             static const GLubyte codes[] = {0, 1, 0, 0, 1, 1, 0};
             Gl::Color3f(0, 0, 0);
             Gl::ListBase(glyphs);
             Gl::Translatef(-0.9f, -0.5f, 0);
             Gl::CallLists(7, GL_UNSIGNED_BYTE, codes);
         },
         true},
        {"a list stopped with a push open called before a triangle",
         [stopped, offDiagonal] {
             Gl::Color3f(0, 0, 0);
             Gl::CallList(stopped);
             offDiagonal();
         },
         true},
        {"half a turn about an axis too short for GL to turn about",
         [offDiagonal] {
             Gl::Color3f(0, 0, 0);
             Gl::Rotated(180, 1e-5, 1e-5, 0);
             offDiagonal();
         },
         false},
        {"a turn about no axis",
         [offDiagonal] {
             Gl::Color3f(0, 0, 0);
             Gl::Rotatef(90, 0, 0, 0);
             offDiagonal();
         },
         false},
    };
    const GLint matrices = Depth(GL_MODELVIEW_STACK_DEPTH);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Gl::Parts parts(906);
        Gl::RecordParts(parts, c.draw);
        ASSERT_GT(parts.Steps().size(), 0u);
        bool allKnown = true;
        for (std::size_t k = 0; k < parts.Steps().size(); ++k) {
            SCOPED_TRACE("part " + std::to_string(k));
            const Gl::PartBox& box = parts.Steps()[k].box;
            allKnown = allKnown && box.known;
            glColor3f(0, 0, 0);
            const QImage image = Painted([&] {
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                for (std::size_t before = 0; before < k; ++before) glCallList(parts.Steps()[before].list);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glCallList(parts.Steps()[k].list);
            });
            while (Depth(GL_MODELVIEW_STACK_DEPTH) > matrices) glPopMatrix();
            glLoadIdentity();
            if (!box.known) continue;
            // The view is -1..1 across Side pixels; a pixel's centre within a
            // pixel of the box (a line's width).
            const auto pixel = [](double v) { return (v + 1) / 2 * Side; };
            int outside = 0;
            for (int row = 0; row < Side; ++row)
                for (int column = 0; column < Side; ++column) {
                    if ((image.pixel(column, row) & 0xffffff) == 0xffffff) continue;
                    const double x = column + 0.5, y = Side - 1 - row + 0.5;
                    outside += box.empty || x < pixel(box.lo[0]) - 1 || x > pixel(box.hi[0]) + 1 ||
                               y < pixel(box.lo[1]) - 1 || y > pixel(box.hi[1]) + 1;
                }
            EXPECT_EQ(outside, 0);
            if (!box.empty) {
                EXPECT_GT(Inked(image), 0);
            }
        }
        EXPECT_EQ(allKnown, c.known);
        parts.Delete();
    }
    glDeleteLists(glyphs, 2);
    glDeleteLists(stopped, 1);
    glDeleteLists(sphere, 1);
}

// What may not be recorded says why, and records nothing.
TEST_F(Parts, WhatMayNotBeRecordedSaysWhy) {
    Gl::Parts zero(0), other(902), picture(903);
    const GLuint list = glGenLists(1);
    const struct {
        const char* what;
        std::function<void()> act;
        std::string message;
    } cases[] = {
        {"a picture of key 0", [&] { Gl::RecordParts(zero, [] {}); }, "Gl::RecordParts of key 0"},
        {"a picture within a list", [&] { Gl::RecordList(list, [&] { Gl::RecordParts(other, [] {}); }); },
         "Gl::RecordParts while list " + std::to_string(list) + " is being recorded"},
        {"a list within a picture", [&] { Gl::RecordParts(picture, [&] { Gl::RecordList(list, [] {}); }); },
         "Gl::RecordList while list 903 is being recorded"},
        {"a picture within a picture", [&] { Gl::RecordParts(picture, [&] { Gl::RecordParts(other, [] {}); }); },
         "Gl::RecordParts while list 903 is being recorded"},
        {"a picture called outside one", [&] { Gl::CallParts(other); },
         "Gl::CallParts outside a picture recorded in parts"},
        {"a picture called within a list", [&] { Gl::RecordList(list, [&] { Gl::CallParts(other); }); },
         "Gl::CallParts outside a picture recorded in parts"},
        {"a picture calling itself", [&] { Gl::RecordParts(picture, [&] { Gl::CallParts(picture); }); },
         "Gl::CallParts of the picture being recorded"},
        {"a picture called within a primitive",
         [&] {
             Gl::RecordParts(picture, [&] {
                 Gl::Begin(GL_LINES);
                 Gl::CallParts(other);
             });
         },
         "Gl::CallParts within a primitive"},
        {"a paint-time command within a picture", [&] { Gl::RecordParts(picture, [] { GlNow::Finish(); }); },
         "GlNow::Finish while a list is being recorded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(Gl::RecordingList(), 0u);
    }
    picture.Delete();
    other.Delete();
    glDeleteLists(list, 1);
}

} // namespace
