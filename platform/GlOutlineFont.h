#pragma once
// The glyphs of the scene's fonts, from the installed faces: their outlines
// as plain geometry (the display lists are recorded from it in render/, see
// render/GlText.h) and their pixels at a size (the axes' texts).
#include "core/GlyphAtlas.h"
#include "core/OutlineGlyphs.h"

#include <optional>
#include <string>

// The installed family drawn for a face name: "Arial" is drawn with its metric
// twin Liberation Sans; any other name goes through the font matcher, which
// falls back to the closest sans-serif family.
std::string OutlineFontFamily(const std::string& faceName);

// The outline glyphs of codes 0..127 of the face with the given weight
// (100..900, 0 = normal) and italic flag, tessellated (GLU's tessellator, no
// GL context). Needs a running QGuiApplication; nothing when the tessellator
// fails on a glyph; std::bad_alloc when memory runs out (raised once GLU's
// code has returned, never through it).
std::optional<OutlineGlyphs> BuildOutlineGlyphs(const std::string& faceName, int weight, bool italic);

// The glyphs of codes 32..126 of the same face drawn upright at `pixelSize`
// pixels to the em, hinted as the desktop draws its text, antialiased when
// `smooth` (else each pixel fully inked or not), with their metrics. Needs a
// running QGuiApplication; nothing when the face gives no glyphs.
std::optional<GlyphAtlas> BuildGlyphAtlas(const std::string& faceName, int pixelSize, int weight, bool italic,
                                          bool smooth);
