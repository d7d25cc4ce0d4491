#include "app/GlFont.h"

#include "core/AvailableMemory.h"
#include "core/MemoryJudge.h"
#include "core/MessageService.h"
#include "platform/GlOutlineFont.h"
#include "render/GlText.h"
#include "render/ScreenText.h"
#include "scene/ListElements.h"

#include <QGuiApplication>

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <new>

namespace {

// The errors GL has raised since it was last asked (the earlier ones are
// forgotten by asking first): whether one was raised, and whether it ran out
// of memory.
struct GlErrors {
    bool any = false;
    bool outOfMemory = false;
};
GlErrors TakeGlErrors() {
    GlErrors errors;
    for (int k = 0; k < 16; ++k) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        errors.any = true;
        errors.outOfMemory = errors.outOfMemory || error == GL_OUT_OF_MEMORY;
    }
    return errors;
}

// The glyph lists from firstList on and the face's pixel glyphs for them;
// false when the face gives no glyphs or GL refuses them.
bool MakeFont(GLuint firstList, const std::string& faceName, std::int32_t height, std::int32_t weight,
              bool italic) {
    // What the lists keep is judged as they record, and before, as a whole:
    // a font takes less than a judge's step (some 4 MB), which would pass
    // unjudged.
    const MemoryJudge judge;
    const std::optional<OutlineGlyphs> glyphs = BuildOutlineGlyphs(faceName, weight, italic);
    if (!glyphs) return false;
    if (!FitsInMemory(OutlineFontListsBytes(*glyphs))) throw std::bad_alloc();
    TakeGlErrors();
    RecordOutlineFontLists(firstList, *glyphs, 0.1f);
    const GlErrors errors = TakeGlErrors();
    if (errors.outOfMemory) throw std::bad_alloc();
    if (errors.any) return false;
    // The same glyphs upright in pixels, for the axes' labels and titles.
    const int pixels = ScreenFontPixels(height);
    const std::optional<GlyphAtlas> smooth = BuildGlyphAtlas(faceName, pixels, weight, italic, true);
    const std::optional<GlyphAtlas> plain = BuildGlyphAtlas(faceName, pixels, weight, italic, false);
    return smooth && plain && InstallScreenFont(std::int32_t(firstList), *smooth, *plain);
}

} // namespace

int ScreenFontPixels(std::int32_t height) {
    const double ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    return int(std::lround(2.0 * std::abs(double(height)) * (ratio > 0 ? ratio : 1.0)));
}

bool CreateGLFont(std::int32_t& base, const std::string& faceName, std::int32_t height, std::int32_t weight,
                  bool italic, std::int32_t colour) {
    // The current colour as the glyph lists start (set now, not recorded).
    GlNow::Color4f(float(GetRed(colour) / 255.0), float(GetGreen(colour) / 255.0), float(GetBlue(colour) / 255.0),
                   1.0f);
    const GLuint first = glGenLists(OutlineFontGlyphCount);
    base = std::int32_t(first);
    if (first == 0) {
        MsgBox("无法创建字体。", MsgIcon::Critical);
        return false;
    }
    bool made = false;
    try {
        made = MakeFont(first, faceName, height, weight, italic);
    } catch (...) {
        // The deleted lists' names are no font.
        glDeleteLists(first, OutlineFontGlyphCount);
        base = 0;
        throw;
    }
    if (!made) {
        MsgBox("无法创建字体。", MsgIcon::Critical);
        glDeleteLists(first, OutlineFontGlyphCount);
        // The deleted lists' names are no font: GL may give them to other
        // lists, which texts drawn with them would call.
        base = 0;
        return false;
    }
    return true;
}
