/*
 * Fills triangles and quadrilaterals in the plane, each vertex being its graph coordinate divided
 * by Scale2D as a 32-bit float; a pair of fill columns becomes one quadrilateral through
 * DrawPlanePolygon.
 */
#include "render/PlaneFill.h"

#include "scene/Cls8.h"
#include "scene/ListElements.h"

#include <GL/gl.h>

#include <cmath>

void DrawPlanePolygon(const double (*vertices)[3], int count) {
    // Any other count draws nothing, and every vertex is converted and checked before Begin, so
    // one non-finite coordinate leaves the whole polygon out.
    if (count != 3 && count != 4) return;
    const double s = Scale2D;
    float v[4][3];
    for (int k = 0; k < count; ++k)
        for (int c = 0; c < 3; ++c) {
            v[k][c] = float(vertices[k][c] / s);
            if (!std::isfinite(v[k][c])) return;
        }
    Gl::Begin(count == 4 ? GL_QUADS : GL_TRIANGLES);
    for (int k = 0; k < count; ++k) Gl::Vertex3f(v[k][0], v[k][1], v[k][2]);
    Gl::End();
}

void DrawStripQuad(const FillColumn& left, const FillColumn& right) {
    // The corners go round the quadrilateral (left top, right top, right bottom, left bottom) so
    // that its edges do not cross.
    const double quad[4][3] = {{left.x, left.top, left.z},
                               {right.x, right.top, right.z},
                               {right.x, right.bottom, right.z},
                               {left.x, left.bottom, left.z}};
    DrawPlanePolygon(quad, 4);
}
