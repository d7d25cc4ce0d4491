#pragma once
// The outline glyphs of codes 0..127 of one font as plain geometry, in units
// of the font's em (the baseline at y = 0, up is +y): each glyph's filled
// region as triangles, counter-clockwise seen from +z, its outline as closed
// loops with the filled side on their left, and the pen's advance. Made from
// the platform's font outlines (platform/GlOutlineFont.h), recorded into the
// font's display lists by the drawing (render/GlText.h). Control codes and
// glyphs without an outline (the space) have an advance alone.
#include <array>
#include <vector>

inline constexpr int OutlineFontGlyphCount = 128;

struct OutlinePoint {
    double x, y;
};

struct OutlineGlyph {
    std::vector<OutlinePoint> triangles;          // three points a triangle
    std::vector<std::vector<OutlinePoint>> loops; // each closed (its last point joins its first)
    double advance = 0;
};

using OutlineGlyphs = std::array<OutlineGlyph, OutlineFontGlyphCount>;
