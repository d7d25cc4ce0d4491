// The plane graph sequence: header line, form dispatch, line state and the
// order of the overlays.
#include "render/PlaneDrawing.h"

#include "core/Globals.h"
#include "core/ResultPane.h"
#include "graph/Cls9.h"
#include "render/DrawingState.h"
#include "scene/Cls8.h"
#include "scene/ListElements.h"

#include <GL/gl.h>

#include <cfloat>
#include <cmath>

namespace {

// The line that names the function, for the explicit and parametric forms of
// the two plane coordinate systems; the graph's own texts, as typed.
void WriteHeaderLine(const Cls9& g) {
    // Any other coordinate type or form writes no header, though the implicit and inequality forms
    // still go on to be drawn.
    if (g.CoordType == CoordType::PlaneCartesian) {
        if (g.FunForm == FunForm::Explicit) AppendResultLine("函数 y=" + g.ExpressZ);
        if (g.FunForm == FunForm::Parametric) AppendResultLine("函数 x=" + g.ExpressY + ", " + "y=" + g.ExpressZ);
    } else if (g.CoordType == CoordType::Polar) {
        if (g.FunForm == FunForm::Explicit) AppendResultLine("函数 r=" + g.ExpressZ);
        if (g.FunForm == FunForm::Parametric) AppendResultLine("函数 a=" + g.ExpressY + ", " + "r=" + g.ExpressZ);
    }
}

// Any of these flags sends the drawing through the whole derivative chain in DrawOverlays.
bool NeedsDerivativeAnalyses(const Cls9& g) {
    return g.ShowDev || g.ShowQie || g.ShowNml || g.ShowMax || g.ShowLen || g.ShowMin || g.ShowCurv || g.ShowGuai;
}

// Runs the overlays in their order; false when one ended the drawing.
bool DrawOverlays(Cls9& g, GraphDrawing& work, std::int32_t lngAnimStep) {
    // Each overlay runs only if every one before it went through. The intersection search fills
    // work.IntersectionCount and IntersectionPoints, which both the area fill and the curve pass's
    // markers read, so it has to come first.
    if (g.ShowInt && !DrawIntegralOverlay(g, work)) return false;
    if (g.GraphType == GraphType::Intersection && (g.ShowInter || g.ShowArea)) {
        if (!SearchIntersections(g, work)) return false;
        // The area is drawn only when the search found at least two intersections.
        if (g.ShowArea && work.IntersectionCount >= 2 && !DrawAreaBetweenCurves(g, work)) return false;
    }
    // The curve pass returns nothing, so it cannot end the drawing.
    DrawCurvePass(g, work, lngAnimStep);
    if (!NeedsDerivativeAnalyses(g)) return true;
    return DrawDerivativeAnalyses(g, work) && DrawArcLength(g, work) && DrawTangentsAndNormals(g, work) &&
           DrawInflectionPoints(g, work) && DrawCurvatureCircles(g, work);
}

} // namespace

void DrawPlaneGraph(Cls9& g, GraphDrawing& work, std::int32_t lngAnimStep) {
    WriteHeaderLine(g);
    // These forms have their own drawing and never get the line state set up below.
    if (g.FunForm == FunForm::Implicit || g.FunForm == FunForm::Inequality) {
        DrawImplicitPlaneGraph(g, work, lngAnimStep);
        return;
    }
    // Any other form gets the header line and nothing more.
    if (g.FunForm != FunForm::Explicit && g.FunForm != FunForm::Parametric) return;

    PlanePolygonState();
    BeginLineState();
    SetLineWidth(g.LineWidth);
    // The line state is ended only when every overlay went through; after a false the drawing
    // stops here.
    if (DrawOverlays(g, work, lngAnimStep)) EndLineState();
}

const SamplePoint* PlaneSample(const Cls9& g, std::int64_t i, std::int32_t lngAnimStep) {
    // An animation indexes its samples by point first and step second; every other graph reads row
    // 0 of Vert3D.
    return g.GraphType == GraphType::Function2DAnimation ? g.Anim2D.Find(i, lngAnimStep) : g.Vert3D.Find(0, i);
}

bool IsDefined(const SamplePoint* p) {
    return p != nullptr && p->x != UndefinedValue && p->y != UndefinedValue && p->z != UndefinedValue;
}

bool IsDefinedXY(const SamplePoint* p) { return p != nullptr && p->x != UndefinedValue && p->y != UndefinedValue; }

// The tolerance grows with the coordinates' magnitude: at a scale of 100 it is 32 × 1.19e-7 × 100
// ≈ 3.8e-4, and both x and y must be within it.
bool SamePlanePoint(float x, float y, float lastX, float lastY, double scale) {
    const double tolerance = 32 * double(FLT_EPSILON) * scale;
    return std::fabs(double(x) - lastX) <= tolerance && std::fabs(double(y) - lastY) <= tolerance;
}

void DrawPlaneSegment(double x1, double y1, double z1, double x2, double y2, double z2) {
    // GL keeps vertices as 32-bit floats: a coordinate beyond their range is
    // as unusable as an undefined one.
    const double s = Scale2D;
    // A quotient beyond the float range becomes infinite, and the segment is then left out.
    const float v[6] = {float(x1 / s), float(y1 / s), float(z1 / s), float(x2 / s), float(y2 / s), float(z2 / s)};
    for (float c : v)
        if (!std::isfinite(c)) return;
    Gl::Begin(GL_LINES);
    Gl::Vertex3f(v[0], v[1], v[2]);
    Gl::Vertex3f(v[3], v[4], v[5]);
    Gl::End();
}

// The scaled coordinates stay in marker even when false is returned; callers multiply them back by
// Scale2D for their text lines.
bool DrawPlaneMarker(double x, double y, std::int32_t colour, float size, std::int32_t symbol, Cls2& marker) {
    marker.x = static_cast<float>(x / Scale2D);
    marker.y = static_cast<float>(y / Scale2D);
    marker.z = 0;
    // A non-finite position draws nothing and returns false, so the caller writes no result line
    // for it.
    if (!std::isfinite(marker.x) || !std::isfinite(marker.y)) return false;
    marker.Color = colour;
    marker.Size = size;
    marker.Symbol = symbol;
    marker.Draw();
    return true;
}
