// Points and derivatives of space graphs as drawn, for their tangents.
#include "render/SpaceTangents.h"

#include "core/Globals.h"
#include "graph/Cls9.h"
#include "scene/ListElements.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

// Componentwise sum, difference and scaling, worked out in double.
SpaceVector operator+(const SpaceVector& a, const SpaceVector& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
SpaceVector operator-(const SpaceVector& a, const SpaceVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
SpaceVector operator*(double k, const SpaceVector& a) { return {k * a.x, k * a.y, k * a.z}; }

// The right-handed cross product: for example (1, 0, 0) × (0, 1, 0) gives (0, 0, 1).
SpaceVector Cross(const SpaceVector& a, const SpaceVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Tests the values as doubles; DrawPlanePiece separately tests them after rounding to float.
bool Finite(const SpaceVector& a) { return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z); }

// Passes the Y of the texts as GL x, Z as GL y (up) and X as GL z, the same order DrawTangentLine
// uses.
void SpaceVertex(const SpaceVector& p) { Gl::Vertex3d(p.y, p.z, p.x); }

// Axis 0 is x, 1 is y, and any other value is z.
double Component(const SpaceVector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

namespace {
void SetComponent(SpaceVector& v, int axis, double value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }
} // namespace

// Picks the axis of the largest absolute component, with ties going to z, then x. For example, n =
// (3, -4, 4) gives SpaceAxisZ because |z| = 4 is not less than |y| = 4.
int LiftAxis(const SpaceVector& n) {
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (az >= ax && az >= ay) return SpaceAxisZ;
    return ax >= ay ? 0 : 1;
}

// Moves the two other axes by ±0.5 from p, then solves n·(c − p) = 0 for the lift axis. For axis
// 0, i is 1 and j is 2.
void DrawPlanePiece(const SpaceVector& p, const SpaceVector& n, int axis) {
    const double along = Component(n, axis);
    // The plane cannot be solved along an axis where the normal has no component, so nothing is
    // drawn.
    if (along == 0) return;
    const int i = (axis + 1) % 3, j = (axis + 2) % 3;
    static constexpr double offsets[4][2] = {{-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}};
    SpaceVector corners[4];
    for (int k = 0; k < 4; ++k) {
        const double di = offsets[k][0], dj = offsets[k][1];
        SpaceVector& c = corners[k];
        c = p;
        SetComponent(c, i, Component(p, i) + di);
        SetComponent(c, j, Component(p, j) + dj);
        // With n = (0, 0, 2) and the lift axis z, the sum is 0, so every corner keeps p.z and the
        // square lies flat.
        SetComponent(c, axis, Component(p, axis) - (Component(n, i) * di + Component(n, j) * dj) / along);
        // If any corner would overflow a 32-bit float, the whole piece is dropped.
        if (!std::isfinite(float(c.x)) || !std::isfinite(float(c.y)) || !std::isfinite(float(c.z))) return;
    }
    Gl::Begin(GL_QUADS);
    Gl::Color3d(0, 0, 1);
    for (const SpaceVector& c : corners) SpaceVertex(c);
    Gl::End();
}

// Cylindrical: q1 is the angle, q2 the radius, q3 the height. Spherical: q3 is the radius and q2
// the angle from the z axis, so (0, π/2, 2) gives (2, 0, 0). An unknown type returns false and
// leaves p as it was.
bool MappedPoint(std::int32_t coordType, double q1, double q2, double q3, SpaceVector& p) {
    switch (coordType) {
    case CoordType::Cartesian: p = {q1, q2, q3}; return true;
    case CoordType::Cylindrical: p = {q2 * std::cos(q1), q2 * std::sin(q1), q3}; return true;
    case CoordType::Spherical:
        p = {q3 * std::sin(q2) * std::cos(q1), q3 * std::sin(q2) * std::sin(q1), q3 * std::cos(q2)};
        return true;
    default: return false;
    }
}

// Uses a central difference where both neighbours exist and a one-sided difference otherwise. For
// s = 5, h = 0.005. The divisors use the float-rounded parameters, so they match the spacing
// actually evaluated.
bool PointAndDerivative(const PointOf& point, float s, SpaceVector& p, SpaceVector& d) {
    if (!point(s, p) || !Finite(p)) return false;
    const double h = 0.001 * std::max(1.0, std::fabs(double(s)));
    const float before = static_cast<float>(s - h);
    const float after = static_cast<float>(s + h);
    SpaceVector pb, pa;
    const bool hasBefore = point(before, pb) && Finite(pb);
    const bool hasAfter = point(after, pa) && Finite(pa);
    if (hasBefore && hasAfter) d = (1 / (double(after) - before)) * (pa - pb);
    else if (hasAfter) d = (1 / (double(after) - s)) * (pa - p);
    else if (hasBefore) d = (1 / (double(s) - before)) * (p - pb);
    else return false;
    return Finite(d);
}

float FrameParameter(const Cls9& g, std::int32_t lngAnimStep) {
    if (g.GraphType != GraphType::Curve3DAnimation && g.GraphType != GraphType::Surface3DAnimation) return 0;
    // The step rounded to a 32-bit float first, as the sampling forms it.
    const float dT = float((double(g.MaxT) - g.MinT) / std::max(g.StepT(), 1));
    return float(double(g.MinT) + double(lngAnimStep) * double(dT));
}
