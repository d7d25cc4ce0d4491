// A list the memory judge stops leaves the GL state as it found it: the
// recorder (Gl::RecordList) pops what the stopped drawing left pushed, so a
// list kept after the stop, called at every paint, never goes deeper into the
// matrix or attribute stack. Each drawing is stopped at every one of its
// charges in turn.
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "graph/Cls2.h"
#include "render/GlText.h"
#include "scene/ListElements.h"

#include "tests/support/GlTestContext.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

GLint Depth(GLenum stack) {
    GLint depth = -1;
    glGetIntegerv(stack, &depth);
    return depth;
}

// The stacks back at the depths given (a list that left them deeper is not
// the next stop's fault).
void PopTo(GLint matrices, GLint attribs) {
    while (Depth(GL_MODELVIEW_STACK_DEPTH) > matrices) glPopMatrix();
    while (Depth(GL_ATTRIB_STACK_DEPTH) > attribs) glPopAttrib();
}

struct Stop {
    std::int64_t charged; // what the list charged up to and with the charge stopped
    GLint matrices, attribs; // the stacks' depths after ten paints
};

class StoppedList : public ProgramStateTest {
protected:
    void SetUp() override {
        gl_ = std::make_unique<GlTestContext>(32);
        ASSERT_TRUE(gl_->Ok());
        glMatrixMode(GL_MODELVIEW);
        list_ = glGenLists(1);
        ASSERT_NE(list_, 0u);
        matrices_ = Depth(GL_MODELVIEW_STACK_DEPTH);
        attribs_ = Depth(GL_ATTRIB_STACK_DEPTH);
    }
    void TearDown() override {
        glDeleteLists(list_, 1);
        gl_.reset();
    }

    // Records `draw` into the list, the judge stopping it at the charge that
    // reaches `at` bytes (none left for the drawing), then paints ten times.
    // Returns nothing when the drawing ran to its end.
    std::optional<Stop> StopAt(std::int64_t at, const std::function<void()>& draw) {
        bool stopped = false;
        std::int64_t charged = 0;
        {
            FakeAvailableMemory none(0);
            const MemoryJudge judge;
            // The judge's next judgement comes `at` bytes into the list.
            MemoryJudge::Charge(MemoryJudge::Step - at);
            const std::int64_t start = MemoryJudge::TotalCharged();
            try {
                Gl::RecordList(list_, draw);
            } catch (const std::bad_alloc&) {
                stopped = true;
            }
            charged = MemoryJudge::TotalCharged() - start;
        }
        EXPECT_EQ(Gl::RecordingList(), 0u);
        // What a paint does with the list it shows.
        for (int paint = 0; paint < 10; ++paint) {
            glPushMatrix();
            glRotatef(30, 0, 1, 0);
            glCallList(list_);
            glPopMatrix();
        }
        const Stop stop{charged, Depth(GL_MODELVIEW_STACK_DEPTH), Depth(GL_ATTRIB_STACK_DEPTH)};
        PopTo(matrices_, attribs_);
        if (!stopped) return std::nullopt;
        return stop;
    }

    // The drawing stopped at each of its charges in turn.
    std::vector<Stop> EveryStop(const std::function<void()>& draw) {
        std::vector<Stop> stops;
        std::int64_t at = 1;
        while (const std::optional<Stop> stop = StopAt(at, draw)) {
            stops.push_back(*stop);
            at = stop->charged + 1;
            if (stops.size() > 1000) break;
        }
        return stops;
    }

    void ExpectStacksKept(const std::vector<Stop>& stops) {
        for (const Stop& s : stops) {
            EXPECT_EQ(s.matrices, matrices_) << "stopped " << s.charged << " bytes in";
            EXPECT_EQ(s.attribs, attribs_) << "stopped " << s.charged << " bytes in";
        }
    }

    std::unique_ptr<GlTestContext> gl_;
    GLuint list_ = 0;
    GLint matrices_ = 0, attribs_ = 0;
};

Cls2 Marker(std::int32_t symbol) {
    Cls2 marker;
    marker.x = 0.5;
    marker.y = -0.25;
    marker.z = 0.125;
    marker.Size = 3;
    marker.Color = 0x3366CC;
    marker.Symbol = symbol;
    return marker;
}

TEST_F(StoppedList, AMarkerStoppedAnywhereLeavesTheStacksAsTheyWere) {
    // A space document's marker: its sphere built in the list (stopped
    // inside the sphere too), then called from the list PrepareSphere made.
    DocumentKind = 3;
    const Cls2 sphere = Marker(1);
    const std::vector<Stop> built = EveryStop([&] { sphere.Draw(); });
    // Push, colour, move, sphere, pop.
    ASSERT_EQ(built.size(), 5u);
    EXPECT_GE(built[3].charged - built[2].charged, Gl::SphereBytes);
    ExpectStacksKept(built);

    {
        const MemoryJudge judge;
        Cls2::PrepareSphere(sphere.Size);
    }
    ASSERT_EQ(Cls2::SphereListCount(), 1u);
    const std::vector<Stop> called = EveryStop([&] { sphere.Draw(); });
    ASSERT_EQ(called.size(), 5u);
    ExpectStacksKept(called);

    // A plane document's hollow circle: a disc and an outline in the push.
    DocumentKind = 1;
    const Cls2 hollow = Marker(2);
    const std::vector<Stop> flat = EveryStop([&] { hollow.Draw(); });
    EXPECT_GT(flat.size(), 100u);
    ExpectStacksKept(flat);
}

TEST_F(StoppedList, ATextStoppedAnywhereLeavesTheStacksAsTheyWere) {
    // The text's lists lie beyond any list made here: calling them draws
    // nothing, as a font not installed.
    const GLint base = 20000;
    const std::array<float, 4> turn{90, 1, 0, 0};
    const std::vector<Stop> coloured =
        EveryStop([&] { DrawGLText(base, "x=1.5", 1, 2, 3, turn, 0x00FF00); });
    // Push attrib, push matrix, base, move, scale, turn, colour, the
    // characters, pop matrix, pop attrib.
    ASSERT_EQ(coloured.size(), 10u);
    ExpectStacksKept(coloured);

    const std::vector<Stop> plain = EveryStop([&] { DrawGLText(base, "y", 0, 0, 0, turn, std::nullopt); });
    ASSERT_EQ(plain.size(), 9u);
    ExpectStacksKept(plain);
}

TEST_F(StoppedList, AListRunToItsEndIsAsItWasDrawnAndClosesNothing) {
    DocumentKind = 3;
    const Cls2 sphere = Marker(1);
    const std::optional<Stop> whole = StopAt(MemoryJudge::Step, [&] {
        Gl::PushAttrib(GL_CURRENT_BIT);
        sphere.Draw();
        Gl::PopAttrib();
    });
    EXPECT_FALSE(whole.has_value());
    // Its own balanced pushes are not popped twice: called inside a push of
    // its caller, the caller's push stays.
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT);
    glCallList(list_);
    EXPECT_EQ(Depth(GL_MODELVIEW_STACK_DEPTH), matrices_ + 1);
    EXPECT_EQ(Depth(GL_ATTRIB_STACK_DEPTH), attribs_ + 1);
    glPopAttrib();
    glPopMatrix();
}

} // namespace
