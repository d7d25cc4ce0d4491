// The drawing of a point's marker (declared in graph/Cls2.h): a flat
// symbol in plane documents, a sphere in the others, whose list is made once
// per size.
#include "core/Globals.h"
#include "graph/Cls2.h"
#include "scene/ListElements.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace {

// The 21 rim points of a circle marker: angle i*0.31416 (a 32-bit float), the
// last one just past a full turn so the rim closes.
struct Rim {
    float px[21];
    float py[21];
    Rim(float cx, float cy, double radius) {
        for (int i = 0; i <= 20; ++i) {
            const float theta = static_cast<float>(i * 31416 / 100000.0);
            px[i] = static_cast<float>(cx + radius * std::cos(theta));
            py[i] = static_cast<float>(cy + radius * std::sin(theta));
        }
    }
    // The disc: one triangle per rim segment, all meeting at the centre.
    void Fill(double cx, double cy, double cz) const {
        for (int j = 0; j < 20; ++j) {
            Gl::Begin(GL_TRIANGLES);
            Gl::Vertex3d(px[j], py[j], 0);
            Gl::Vertex3d(px[j + 1], py[j + 1], 0);
            Gl::Vertex3d(cx, cy, cz);
            Gl::End();
        }
    }
};

// The radius of the sphere of a marker of the given size.
double SphereRadius(double size) { return size * 5 / 100 + 5.0 / 100; }

// The drawing budget may stop the sphere (std::bad_alloc): its quadric goes
// all the same.
void BuildSphere(double radius) {
    const std::unique_ptr<GLUquadric, void (*)(GLUquadric*)> quadric(gluNewQuadric(), gluDeleteQuadric);
    if (quadric) Gl::Sphere(quadric.get(), radius, 32, 32);
}

// The sphere lists made, by the bits of their radius.
std::unordered_map<std::uint64_t, GLuint>& SphereLists() {
    static std::unordered_map<std::uint64_t, GLuint> lists;
    return lists;
}

// A sphere about the origin: its list when one was prepared, else built here.
void DrawSphere(double radius) {
    const auto& lists = SphereLists();
    const auto found = lists.find(std::bit_cast<std::uint64_t>(radius));
    if (found != lists.end()) Gl::CallList(found->second);
    else BuildSphere(radius);
}

// The lists belong to a context; a test's reset starts without any.
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] { SphereLists().clear(); });

} // namespace

void Cls2::PrepareSphere(float size) {
    const double radius = SphereRadius(size);
    auto& lists = SphereLists();
    const std::uint64_t key = std::bit_cast<std::uint64_t>(radius);
    if (const auto found = lists.find(key); found != lists.end()) {
        // A list that no longer exists is made again.
        if (glIsList(found->second) == GL_TRUE) return;
        lists.erase(found);
    }
    const GLuint list = glGenLists(1);
    if (list == 0) return;
    try {
        Gl::RecordList(list, [radius] { BuildSphere(radius); });
    } catch (...) {
        // Stopped by the drawing budget: the ended list is given up.
        glDeleteLists(list, 1);
        throw;
    }
    lists.emplace(key, list);
}

void Cls2::ReleaseSpheres() {
    for (const auto& entry : SphereLists()) glDeleteLists(entry.second, 1);
    ForgetSpheres();
}

void Cls2::ForgetSpheres() { SphereLists().clear(); }

std::size_t Cls2::SphereListCount() { return SphereLists().size(); }

void Cls2::Draw() const {
    double red = 0, green = 0, blue = 0;
    SplitColor(Color, red, green, blue);
    const auto setColor = [&] {
        Gl::Color3f(static_cast<GLfloat>(red), static_cast<GLfloat>(green), static_cast<GLfloat>(blue));
    };
    const double size = Size;

    Gl::PushMatrix();
    if (DocumentKind == 1) {
        switch (Symbol) {
        case 1: { // filled circle
            const Rim rim(x, y, size * 5 / 100 + 5.0 / 100);
            setColor();
            rim.Fill(x, y, z);
            break;
        }
        case 2: { // hollow circle: white disc with an outline in the colour
            const Rim rim(x, y, size * 4 / 100 + 5.0 / 100);
            Gl::Color3f(1, 1, 1);
            rim.Fill(x, y, z);
            Gl::LineWidth(1);
            setColor();
            for (int j = 0; j < 20; ++j) {
                Gl::Begin(GL_LINES);
                Gl::Vertex3d(rim.px[j], rim.py[j], 0);
                Gl::Vertex3d(rim.px[j + 1], rim.py[j + 1], 0);
                Gl::End();
            }
            break;
        }
        case 3: { // square
            const double s = size * 5 / 100;
            setColor();
            Gl::Begin(GL_QUADS);
            Gl::Vertex3d(x - s, y + s, 0);
            Gl::Vertex3d(x - s, y - s, 0);
            Gl::Vertex3d(x + s, y - s, 0);
            Gl::Vertex3d(x + s, y + s, 0);
            Gl::End();
            break;
        }
        case 4: { // triangle
            const double t = size * 7.5 / 100;
            setColor();
            Gl::Begin(GL_TRIANGLES);
            Gl::Vertex3d(x, y + t, 0);
            Gl::Vertex3d(x - t, y - t, 0);
            Gl::Vertex3d(x + t, y - t, 0);
            Gl::End();
            break;
        }
        case 5: { // diamond
            const double t = size * 7.5 / 100;
            setColor();
            Gl::Begin(GL_QUADS);
            Gl::Vertex3d(x, y + t, 0);
            Gl::Vertex3d(x - t, y, 0);
            Gl::Vertex3d(x, y - t, 0);
            Gl::Vertex3d(x + t, y, 0);
            Gl::End();
            break;
        }
        case 6: { // cross
            const double t = size * 7.5 / 100;
            setColor();
            Gl::LineWidth(Size);
            Gl::Begin(GL_LINES);
            Gl::Vertex3d(x, y + t, 0);
            Gl::Vertex3d(x, y - t, 0);
            Gl::End();
            Gl::Begin(GL_LINES);
            Gl::Vertex3d(x - t, y, 0);
            Gl::Vertex3d(x + t, y, 0);
            Gl::End();
            break;
        }
        default:
            break;
        }
    } else {
        setColor();
        Gl::Translatef(x, y, z);
        DrawSphere(SphereRadius(size));
    }
    Gl::PopMatrix();
}
