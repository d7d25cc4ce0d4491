/*
 * Switches GL state for smoothed, alpha-blended lines or points and back, forces filled untextured
 * polygons, and sets line width and colour. Each End call turns lighting on and blending and
 * smoothing off, so a Begin/End pair leaves lighting on whatever it was before.
 */
#include "render/DrawingState.h"
#include "scene/ListElements.h"

#include <GL/gl.h>

#include <cmath>

void BeginLineState() {
    Gl::Disable(GL_LIGHTING);
    Gl::Enable(GL_LINE_SMOOTH);
    Gl::Enable(GL_BLEND);
    Gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Gl::Hint(GL_LINE_SMOOTH_HINT, GL_NICEST);
}

void EndLineState() {
    Gl::Enable(GL_LIGHTING);
    Gl::Disable(GL_LINE_SMOOTH);
    Gl::Disable(GL_BLEND);
}

void BeginPointState() {
    Gl::Disable(GL_LIGHTING);
    Gl::Enable(GL_POINT_SMOOTH);
    Gl::Enable(GL_BLEND);
    Gl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    Gl::Hint(GL_POINT_SMOOTH_HINT, GL_NICEST);
}

void EndPointState() {
    Gl::Enable(GL_LIGHTING);
    Gl::Disable(GL_BLEND);
    Gl::Disable(GL_POINT_SMOOTH);
}

// Leaves lighting as it is.
void PlainLineState() {
    Gl::Disable(GL_LINE_SMOOTH);
    Gl::Disable(GL_BLEND);
}

void PlanePolygonState() {
    Gl::PolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    Gl::Disable(GL_TEXTURE_2D);
}

// Zero, negative, NaN or infinite widths become 1: 0 gives 1, 2.5 stays 2.5.
void SetLineWidth(double width) { Gl::LineWidth(width > 0 && std::isfinite(width) ? GLfloat(width) : 1.0f); }

void SetColor(const ColorTriple& rgb) { Gl::Color3d(rgb.red, rgb.green, rgb.blue); }

void SetColor(std::int32_t lngColor) { SetColor(ColorToRGB(lngColor)); }
