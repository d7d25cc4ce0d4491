/*
 * Reads GL_RENDERER once from a test context and, for the memory tests, gives a skip reason unless
 * the renderer's name starts with "llvmpipe".
 */
#include "tests/support/GlRenderer.h"

#include "tests/support/GlTestContext.h"

#include <GL/gl.h>

std::string GlRendererName() {
    // A static local, so only the first call makes a context; a failed context or a null string
    // leaves the name empty.
    static const std::string name = [] {
        GlTestContext gl;
        const GLubyte* text = gl.Ok() ? glGetString(GL_RENDERER) : nullptr;
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text)) : std::string();
    }();
    return name;
}

std::optional<std::string> MeasuredRendererMissing() {
    const std::string name = GlRendererName();
    // rfind from position 0 only matches at the start, so this is a prefix test.
    if (name.rfind("llvmpipe", 0) == 0) return std::nullopt;
    return "measures the memory of Mesa's llvmpipe; the renderer is " +
           (name.empty() ? std::string("unknown (no GL context)") : "\"" + name + "\"");
}
