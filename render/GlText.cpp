#include "render/GlText.h"

#include "core/ColorParts.h"
#include "core/GbkCodec.h"
#include "core/Globals.h"
#include "core/Utf8.h"
#include "scene/ListElements.h"

#include <GL/gl.h>

#include <cmath>

namespace {

// The text's bytes in the ANSI code page (GBK); a character it cannot hold
// becomes '?', as the system's conversion does.
std::string AnsiBytes(const std::string& utf8) {
    if (std::optional<std::string> gbk = Utf8ToGbk(utf8)) return *gbk;
    std::string out;
    for (char32_t u : Utf8ToCodePoints(utf8)) {
        const std::optional<std::string> gbk = Utf8ToGbk(CodePointToUtf8(u));
        out += gbk ? *gbk : std::string("?");
    }
    return out;
}

// The length of a wall's edge from a to b (0: no wall).
double EdgeLength(const OutlinePoint& a, const OutlinePoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A glyph's triangles and walls, as one primitive of triangles.
void RecordGlyph(const OutlineGlyph& glyph, float depth) {
    const float back = -depth;
    const std::vector<OutlinePoint>& triangles = glyph.triangles;
    Gl::Begin(GL_TRIANGLES);
    Gl::Normal3f(0.0f, 0.0f, 1.0f);
    for (const OutlinePoint& p : triangles) Gl::Vertex3f(float(p.x), float(p.y), 0.0f);
    // The back face is seen from -z: its triangles run the other way round.
    Gl::Normal3f(0.0f, 0.0f, -1.0f);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        for (std::size_t j : {i, i + 2, i + 1})
            Gl::Vertex3f(float(triangles[j].x), float(triangles[j].y), back);

    // Side walls: the filled region is left of each loop edge, so the outward
    // normal points to its right. Each wall is two triangles, counter-clockwise
    // seen from outside (triangles rather than quads, which some drivers drop
    // from display lists in feedback mode).
    for (const std::vector<OutlinePoint>& loop : glyph.loops) {
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const OutlinePoint& a = loop[i];
            const OutlinePoint& b = loop[(i + 1) % loop.size()];
            const double len = EdgeLength(a, b);
            if (len == 0.0) continue;
            const double dx = b.x - a.x, dy = b.y - a.y;
            const float ax = float(a.x), ay = float(a.y), bx = float(b.x), by = float(b.y);
            Gl::Normal3f(float(dy / len), float(-dx / len), 0.0f);
            Gl::Vertex3f(ax, ay, 0.0f);
            Gl::Vertex3f(ax, ay, back);
            Gl::Vertex3f(bx, by, back);
            Gl::Vertex3f(ax, ay, 0.0f);
            Gl::Vertex3f(bx, by, back);
            Gl::Vertex3f(bx, by, 0.0f);
        }
    }
    Gl::End();
}

} // namespace

std::int32_t LabelFontBase = 0;
std::int32_t TitleFontBase = 0;

namespace {
// Back to the starting values between tests (see ResetProgramState).
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] {
    LabelFontBase = 0;
    TitleFontBase = 0;
});
}

std::int32_t GetRed(std::int32_t c) { return ColorParts(c).red; }
std::int32_t GetGreen(std::int32_t c) { return ColorParts(c).green; }
std::int32_t GetBlue(std::int32_t c) { return ColorParts(c).blue; }

void SetGLColor(std::int32_t c) {
    Gl::Color3f(float(GetRed(c) / 255.0), float(GetGreen(c) / 255.0), float(GetBlue(c) / 255.0));
}

std::int64_t OutlineFontListsBytes(const OutlineGlyphs& glyphs) {
    std::int64_t bytes = 0;
    for (const OutlineGlyph& glyph : glyphs) {
        bytes += 4 * Gl::NodeBytes; // the advance
        if (glyph.triangles.empty()) continue;
        std::int64_t walls = 0;
        for (const std::vector<OutlinePoint>& loop : glyph.loops)
            for (std::size_t i = 0; i < loop.size(); ++i)
                walls += EdgeLength(loop[i], loop[(i + 1) % loop.size()]) != 0.0;
        // The primitive, the first of its list; a normal for each face and
        // wall; each triangle twice, each wall two triangles.
        bytes += Gl::NewRunBytes + (2 + walls) * Gl::AttributeBytes +
                 (2 * std::int64_t(glyph.triangles.size()) + 6 * walls) * Gl::VertexBytes;
    }
    return bytes;
}

void RecordOutlineFontLists(std::uint32_t firstList, const OutlineGlyphs& glyphs, float extrusion) {
    for (int code = 0; code < OutlineFontGlyphCount; ++code) {
        const OutlineGlyph& glyph = glyphs[std::size_t(code)];
        Gl::RecordList(firstList + std::uint32_t(code), [&] {
            if (!glyph.triangles.empty()) RecordGlyph(glyph, extrusion);
            Gl::Translatef(float(glyph.advance), 0.0f, 0.0f);
        });
    }
}

void DrawGLText(std::int32_t listBase, const std::string& text, float x, float y, float z,
                const std::array<float, 4>& rotation, std::optional<std::int32_t> colour) {
    // No font: its codes would name other lists.
    if (listBase == 0) return;
    Gl::PushAttrib(GL_POLYGON_BIT);
    Gl::PushMatrix();
    Gl::ListBase(GLuint(listBase));
    Gl::Translatef(x, y, z);
    Gl::Scalef(0.7f, 0.7f, 0.7f);
    Gl::Rotatef(rotation[0], rotation[1], rotation[2], rotation[3]);
    if (colour) SetGLColor(*colour);
    // The fonts hold codes 0..127 only; a byte above (a Chinese character)
    // would reach below the base, into the other font, so it is skipped.
    std::string bytes = AnsiBytes(text);
    std::erase_if(bytes, [](char c) { return static_cast<unsigned char>(c) > 127; });
    if (!bytes.empty()) Gl::CallLists(GLsizei(bytes.size()), GL_BYTE, bytes.data());
    Gl::PopMatrix();
    Gl::PopAttrib();
}
