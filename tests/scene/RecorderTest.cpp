// The recorder's two faces (scene/ListElements.h): what the scene records
// into a list is charged to the drawing budget, and what runs at paint time
// refuses while a list is being recorded.
#include "core/MemoryJudge.h"
#include "graph/GraphEnums.h"
#include "scene/Cls10.h"
#include "scene/Cls11.h"
#include "scene/Cls4.h"
#include "scene/ListElements.h"

#include "tests/support/GlTestContext.h"
#include "tests/support/ProgramState.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::array<float, 4> FrontMaterial(GLenum what) {
    std::array<float, 4> v{-9, -9, -9, -9};
    glGetMaterialfv(GL_FRONT, what, v.data());
    return v;
}

class Recorder : public ProgramStateTest {
protected:
    void SetUp() override { ASSERT_TRUE(gl_.Ok()); }
    GlTestContext gl_{16};
};

TEST_F(Recorder, AMaterialIsChargedAndRecorded) {
    const GLuint list = glGenLists(1);
    Cls11 metal;
    const std::int64_t before = MemoryJudge::TotalCharged();
    Gl::RecordList(list, [&] { metal.SetMaterial(Material::Metal); });
    // Five material colours, each a node with its four floats.
    EXPECT_EQ(MemoryJudge::TotalCharged() - before, 5 * Gl::MaterialBytes);
    EXPECT_GE(Gl::MaterialBytes, 28);

    // Called after another material, the list's comes back.
    Cls11 winter;
    winter.SetMaterial(Material::Winter);
    ASSERT_NE(FrontMaterial(GL_DIFFUSE)[0], metal.Diffuse(0));
    glCallList(list);
    EXPECT_FLOAT_EQ(FrontMaterial(GL_DIFFUSE)[0], metal.Diffuse(0));
    EXPECT_FLOAT_EQ(FrontMaterial(GL_SPECULAR)[1], metal.Specular(1));
    glDeleteLists(list, 1);
}

TEST_F(Recorder, PaintTimeCommandsRefuseWhileAListRecords) {
    struct Row {
        const char* what;
        std::function<void()> run;
        const char* message;
    };
    const std::vector<Row> rows = {
        {"the camera's projection", [] { Camera.Projection(); },
         "GlNow::MatrixMode while a list is being recorded"},
        {"the drawing area's size", [] { Camera.SetScreen(16, 16); },
         "GlNow::Viewport while a list is being recorded"},
        {"the light", [] { Light.SetLight(); }, "GlNow::Lightfv while a list is being recorded"},
        {"the light switched off",
         [] {
             Cls10 off;
             off.Enabled = false;
             off.SetLight();
         },
         "GlNow::Disable while a list is being recorded"},
    };
    const GLuint list = glGenLists(1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        try {
            Gl::RecordList(list, [&] {
                Gl::PushMatrix();
                row.run();
            });
            ADD_FAILURE() << "ran while a list was recorded";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), row.message);
        }
        // The list was ended (its push popped); outside it the same runs.
        EXPECT_FALSE(Gl::Recording());
        GLint open = -1;
        glGetIntegerv(GL_LIST_INDEX, &open);
        EXPECT_EQ(open, 0);
        EXPECT_NO_THROW(row.run());
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    glDeleteLists(list, 1);
}

} // namespace
