#pragma once
// The two fonts of the scene text, made when the drawing area's context is
// set up: outline glyph lists (the glyphs from platform/GlOutlineFont,
// recorded by render/GlText) and the same glyphs upright in pixels for the
// axes' labels and titles (render/ScreenText.h).
#include <cstdint>
#include <string>

// With a current GL context and no list recording: sets the GL colour from
// `colour`, asks GL for 128 list numbers, stores the first in `base` and
// records the glyphs of codes 0..127 of the face into them
// (RecordOutlineFontLists, render/GlText.h), then installs the face's pixel
// glyphs for that base. The font is a work of its own memory judge
// (core/MemoryJudge.h), judged at its start: memory that runs out (the
// judge's, or GL's own after the lists) raises std::bad_alloc, the lists
// deleted first. When GL has no lists or the glyphs cannot be made, shows
// "无法创建字体。" (the lists deleted); `base` is then 0, which draws no
// text. The outline glyphs are in
// units of the font's em; the pixel glyphs are ScreenFontPixels(height)
// pixels to the em. Returns whether the font is usable.
bool CreateGLFont(std::int32_t& base, const std::string& faceName, std::int32_t height, std::int32_t weight,
                  bool italic, std::int32_t colour);

// What the two fonts' lists take at the start, as their judges count them
// (some 3.6 MB each for Liberation Sans), with room: the start is judged
// with it before the window is made (app/main.cpp, StartFits).
inline constexpr std::int64_t StartFontBytes = std::int64_t{16} << 20;

// The em of the pixel glyphs for a font height: twice its size, in device
// pixels (12 for the labels' -6, 16 for the titles' -8 on an ordinary screen).
int ScreenFontPixels(std::int32_t height);
