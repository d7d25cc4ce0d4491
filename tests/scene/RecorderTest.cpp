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

// The recorder's header as the program was built (tests/CMakeLists.txt).
#include "embedded/ListElementsHeader.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cctype>
#include <functional>
#include <new>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::array<float, 4> FrontMaterial(GLenum what) {
    std::array<float, 4> v{-9, -9, -9, -9};
    glGetMaterialfv(GL_FRONT, what, v.data());
    return v;
}

// The paint-time commands the recorder's header declares (namespace GlNow).
std::set<std::string> DeclaredPaintTimeCommands() {
    const std::string header = ListElementsHeaderText;
    const std::size_t begin = header.find("namespace GlNow {");
    const std::size_t end = header.find("} // namespace GlNow", begin);
    std::set<std::string> commands;
    if (begin == std::string::npos || end == std::string::npos) return commands;
    // Each line "void Name(...", read by hand: <regex> does not build warning
    // free under the sanitizer's flags.
    std::istringstream lines(header.substr(begin, end - begin));
    const auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::string line; std::getline(lines, line);) {
        std::size_t at = line.find_first_not_of(" \t");
        if (at == std::string::npos || line.compare(at, 4, "void") != 0) continue;
        at += 4;
        const std::size_t name = line.find_first_not_of(" \t", at);
        if (name == at || name == std::string::npos) continue;
        std::size_t after = name;
        while (after < line.size() && word(line[after])) ++after;
        const std::size_t open = line.find_first_not_of(" \t", after);
        if (after > name && open != std::string::npos && line[open] == '(')
            commands.insert(line.substr(name, after - name));
    }
    return commands;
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
        EXPECT_EQ(Gl::RecordingList(), 0u);
        GLint open = -1;
        glGetIntegerv(GL_LIST_INDEX, &open);
        EXPECT_EQ(open, 0);
        EXPECT_NO_THROW(row.run());
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    glDeleteLists(list, 1);
}

// Every paint-time command, called while a list records, refuses with its
// name and records nothing: a camera command recorded by mistake would move
// the view again at every paint that calls the list.
TEST_F(Recorder, EveryPaintTimeCommandRefusesWhileAListRecords) {
    static const GLfloat values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -5, 1};
    static const GLubyte texel[4] = {255, 255, 255, 255};
    struct Row {
        const char* command;
        std::function<void()> run;
    };
    const std::vector<Row> rows = {
        {"Viewport", [] { GlNow::Viewport(0, 0, 8, 8); }},
        {"MatrixMode", [] { GlNow::MatrixMode(GL_MODELVIEW); }},
        {"LoadIdentity", [] { GlNow::LoadIdentity(); }},
        {"MultMatrixf", [] { GlNow::MultMatrixf(values); }},
        {"Ortho", [] { GlNow::Ortho(-1, 1, -1, 1, -1, 1); }},
        {"Frustum", [] { GlNow::Frustum(-1, 1, -1, 1, 1, 10); }},
        {"LookAt", [] { GlNow::LookAt(0, 0, 5, 0, 0, 0, 0, 1, 0); }},
        {"PushMatrix", [] { GlNow::PushMatrix(); }},
        {"PopMatrix", [] { GlNow::PopMatrix(); }},
        {"PushAttrib", [] { GlNow::PushAttrib(GL_ENABLE_BIT); }},
        {"PopAttrib", [] { GlNow::PopAttrib(); }},
        {"Enable", [] { GlNow::Enable(GL_BLEND); }},
        {"Disable", [] { GlNow::Disable(GL_BLEND); }},
        {"ShadeModel", [] { GlNow::ShadeModel(GL_FLAT); }},
        {"DepthFunc", [] { GlNow::DepthFunc(GL_ALWAYS); }},
        {"ClearColor", [] { GlNow::ClearColor(0, 0, 0, 0); }},
        {"ClearDepth", [] { GlNow::ClearDepth(0.5); }},
        {"Clear", [] { GlNow::Clear(GL_COLOR_BUFFER_BIT); }},
        {"Lightfv", [] { GlNow::Lightfv(GL_LIGHT0, GL_POSITION, values); }},
        {"LightModelfv", [] { GlNow::LightModelfv(GL_LIGHT_MODEL_AMBIENT, values); }},
        {"LightModelf", [] { GlNow::LightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1); }},
        {"BindTexture", [] { GlNow::BindTexture(GL_TEXTURE_2D, 0); }},
        {"TexParameteri", [] { GlNow::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST); }},
        {"TexImage2D", [] { GlNow::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel); }},
        {"TexEnvi", [] { GlNow::TexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE); }},
        {"PolygonMode", [] { GlNow::PolygonMode(GL_FRONT_AND_BACK, GL_LINE); }},
        {"ColorMask", [] { GlNow::ColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE); }},
        {"BlendFunc", [] { GlNow::BlendFunc(GL_ONE, GL_ONE); }},
        {"Color4f", [] { GlNow::Color4f(1, 0, 0, 1); }},
        {"Begin", [] { GlNow::Begin(GL_POINTS); }},
        {"End", [] { GlNow::End(); }},
        {"TexCoord2d", [] { GlNow::TexCoord2d(1, 1); }},
        {"Vertex2i", [] { GlNow::Vertex2i(1, 1); }},
        {"CallList", [] { GlNow::CallList(1); }},
        {"Finish", [] { GlNow::Finish(); }},
    };
    // A row for every command the header declares, and none besides.
    std::set<std::string> named;
    for (const Row& row : rows) EXPECT_TRUE(named.insert(row.command).second) << row.command << " twice";
    const std::set<std::string> declared = DeclaredPaintTimeCommands();
    ASSERT_FALSE(declared.empty());
    for (const std::string& command : declared) EXPECT_TRUE(named.count(command)) << "GlNow::" << command << " has no row";
    for (const std::string& command : named) EXPECT_TRUE(declared.count(command)) << command << " is no GlNow command";
    const GLuint list = glGenLists(1);
    std::array<float, 16> before{};
    glGetFloatv(GL_MODELVIEW_MATRIX, before.data());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        try {
            Gl::RecordList(list, [&] { row.run(); });
            ADD_FAILURE() << "ran while a list was recorded";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("GlNow::") + row.command + " while a list is being recorded");
        }
        EXPECT_EQ(Gl::RecordingList(), 0u);
        // The list holds nothing: called, it leaves the view where it was.
        glPushMatrix();
        glCallList(list);
        std::array<float, 16> after{};
        glGetFloatv(GL_MODELVIEW_MATRIX, after.data());
        glPopMatrix();
        EXPECT_EQ(after, before);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    glDeleteLists(list, 1);
}

// The list being recorded is the recorder's to tell; lists do not nest and
// list 0 is none.
TEST_F(Recorder, TellsTheListItRecordsAndRecordsOneAtATime) {
    const GLuint lists = glGenLists(2);
    EXPECT_EQ(Gl::RecordingList(), 0u);
    GLuint inside = 0;
    try {
        Gl::RecordList(lists, [&] {
            inside = Gl::RecordingList();
            Gl::RecordList(lists + 1, [] { Gl::LineWidth(2); });
        });
        ADD_FAILURE() << "a list was recorded within another";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Gl::RecordList while list " + std::to_string(lists) + " is being recorded");
    }
    EXPECT_EQ(inside, lists);
    EXPECT_EQ(Gl::RecordingList(), 0u);
    try {
        Gl::RecordList(0, [] { Gl::LineWidth(2); });
        ADD_FAILURE() << "list 0 was recorded";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Gl::RecordList of list 0");
    }
    EXPECT_EQ(Gl::RecordingList(), 0u);
    GLint open = -1;
    glGetIntegerv(GL_LIST_INDEX, &open);
    EXPECT_EQ(open, 0);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glDeleteLists(lists, 2);
}

// A paid row: charged at once at the open primitive's prices (a grid's up to
// GridReachNodes nodes a row, beyond them its far prices), recording what
// was paid into the list and refusing anything more, or less.
TEST_F(Recorder, APaidRowRecordsWhatWasPaidAndNoMore) {
    struct Case {
        const char* what;
        std::int64_t rowNodes; // 0: a plain primitive
        std::int64_t vertexBytes, attributeBytes;
    };
    const Case cases[] = {
        {"plain", 0, Gl::VertexBytes, Gl::AttributeBytes},
        {"grid within reach", Gl::GridReachNodes, Gl::GridVertexBytes, Gl::GridAttributeBytes},
        {"grid beyond reach", Gl::GridReachNodes + 1, Gl::FarGridVertexBytes, Gl::GridAttributeBytes},
    };
    const GLuint list = glGenLists(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::int64_t charged = 0;
        EXPECT_NO_THROW(Gl::RecordList(list, [&] {
            if (c.rowNodes == 0) Gl::Begin(GL_TRIANGLES);
            else Gl::BeginGrid(GL_TRIANGLES, c.rowNodes);
            const std::int64_t before = MemoryJudge::TotalCharged();
            Gl::PaidRow row = Gl::PayVertices(3, 2, 1);
            charged = MemoryJudge::TotalCharged() - before;
            row.Normal3d(0, 0, 1);
            const double corners[3][2] = {{0, 0}, {1, 0}, {0, 1}};
            for (const auto& p : corners) {
                row.TexCoord2d(p[0], p[1]);
                row.Color4d(1, 0, 0, 1);
                row.Vertex3d(p[0], p[1], 0);
            }
            try {
                row.Vertex3d(1, 1, 0);
                ADD_FAILURE() << "a vertex beyond the payment was recorded";
            } catch (const std::logic_error& e) {
                EXPECT_EQ(std::string(e.what()), "Gl::PaidRow: a vertex beyond what was paid");
            }
            try {
                row.Color3d(1, 1, 1);
                ADD_FAILURE() << "a colour beyond the payment was recorded";
            } catch (const std::logic_error& e) {
                EXPECT_EQ(std::string(e.what()), "Gl::PaidRow: a colour beyond what was paid");
            }
            Gl::End();
        }));
        EXPECT_EQ(charged, 3 * (c.vertexBytes + 2 * c.attributeBytes) + c.attributeBytes);

        // The list holds the one triangle paid for.
        std::vector<GLfloat> buffer(256);
        glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
        glRenderMode(GL_FEEDBACK);
        glCallList(list);
        const GLint n = glRenderMode(GL_RENDER);
        ASSERT_EQ(n, 2 + 3 * 3);
        EXPECT_EQ(GLint(buffer[0]), GL_POLYGON_TOKEN);
        EXPECT_EQ(GLint(buffer[1]), 3);
    }

    // A row left part recorded is refused when its primitive ends, with
    // every command it left counted, over all the primitive's rows: one
    // command short is as short as two, and attributes alone count. The list
    // is ended, nothing left open.
    struct Short {
        const char* what;
        std::int64_t vertices, attributes, moreAttributes; // paid
        int verticesRecorded, attributesRecorded;         // by each row
        int rows;
        const char* message;
    };
    const Short shorts[] = {
        {"a vertex and its colour", 2, 1, 0, 1, 1, 1, "Gl::End: paid rows left 2 commands unrecorded"},
        {"one vertex", 2, 1, 0, 1, 2, 1, "Gl::End: paid rows left 1 commands unrecorded"},
        {"one colour", 2, 1, 0, 2, 1, 1, "Gl::End: paid rows left 1 commands unrecorded"},
        {"the normal paid besides", 2, 1, 1, 2, 2, 1, "Gl::End: paid rows left 1 commands unrecorded"},
        {"every attribute", 2, 2, 1, 2, 0, 1, "Gl::End: paid rows left 5 commands unrecorded"},
        {"one vertex in each of two rows", 2, 1, 0, 1, 2, 2, "Gl::End: paid rows left 2 commands unrecorded"},
    };
    for (const Short& c : shorts) {
        SCOPED_TRACE(c.what);
        try {
            Gl::RecordList(list, [&] {
                Gl::Begin(GL_POINTS);
                for (int r = 0; r < c.rows; ++r) {
                    Gl::PaidRow row = Gl::PayVertices(c.vertices, c.attributes, c.moreAttributes);
                    for (int k = 0; k < c.attributesRecorded; ++k) row.Color3d(1, 1, 1);
                    for (int k = 0; k < c.verticesRecorded; ++k) row.Vertex3d(k, 0, 0);
                }
                Gl::End();
            });
            ADD_FAILURE() << "a row left part recorded passed";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        EXPECT_EQ(Gl::RecordingList(), 0u);
        GLint open = -1;
        glGetIntegerv(GL_LIST_INDEX, &open);
        EXPECT_EQ(open, 0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        // The next primitive owes nothing.
        EXPECT_NO_THROW(Gl::RecordList(list, [] {
            Gl::Begin(GL_POINTS);
            Gl::PaidRow row = Gl::PayVertices(1, 0);
            row.Vertex3d(0, 0, 0);
            Gl::End();
        }));
    }
    // A payment outside a primitive is refused.
    try {
        Gl::RecordList(list, [] { (void)Gl::PayVertices(1, 0); });
        ADD_FAILURE() << "vertices were paid outside a primitive";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Gl::PayVertices outside a primitive");
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glDeleteLists(list, 1);
}

// A list stopped inside a primitive (a plain one, a grid's row within and
// beyond reach) leaves nothing of it behind: the next list is charged plain
// prices (a colour outside a primitive a state command of its nodes, a new
// run, two plain vertices: 334 bytes), and a payment outside a primitive is
// refused.
TEST_F(Recorder, AListAfterOneStoppedInsideAPrimitiveIsChargedPlainPrices) {
    struct Case {
        const char* what;
        std::int64_t rowNodes; // 0: a plain primitive
    };
    const Case cases[] = {
        {"plain", 0},
        {"a grid's row within reach", Gl::GridReachNodes},
        {"a grid's row beyond reach", Gl::GridReachNodes + 1},
    };
    const GLuint list = glGenLists(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Gl::RecordList(list,
                                    [&] {
                                        if (c.rowNodes == 0) {
                                            Gl::Begin(GL_LINES);
                                            Gl::Vertex3d(0, 0, 0);
                                        } else {
                                            Gl::BeginGrid(GL_QUADS, c.rowNodes);
                                            Gl::PaidRow row = Gl::PayVertices(4, 1);
                                            row.Color3d(1, 0, 0);
                                            row.Vertex3d(0, 0, 0);
                                        }
                                        throw std::bad_alloc();
                                    }),
                     std::bad_alloc);
        EXPECT_EQ(Gl::RecordingList(), 0u);

        const std::int64_t before = MemoryJudge::TotalCharged();
        EXPECT_NO_THROW(Gl::RecordList(list, [] {
            Gl::Color3d(0, 1, 0);
            Gl::Begin(GL_LINES);
            Gl::Vertex3d(0, 0, 0);
            Gl::Vertex3d(1, 1, 0);
            Gl::End();
        }));
        EXPECT_EQ(MemoryJudge::TotalCharged() - before, 6 * Gl::NodeBytes + Gl::NewRunBytes + 2 * Gl::VertexBytes);
        try {
            Gl::RecordList(list, [] { (void)Gl::PayVertices(1, 0); });
            ADD_FAILURE() << "vertices were paid outside a primitive";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), "Gl::PayVertices outside a primitive");
        }
        GLint open = -1;
        glGetIntegerv(GL_LIST_INDEX, &open);
        EXPECT_EQ(open, 0);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    glDeleteLists(list, 1);
}

} // namespace
