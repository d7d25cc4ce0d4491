/*
 * Keeps the camera: an eye, a reference point, an up vector and the width and height of the
 * viewing volume. Panning, zooming, fitting a box and ten preset view directions change these
 * values, and Projection turns them into GL's projection and modelview matrices. SetScreen sets
 * the viewport and the screen aspect that SetViewRect uses to derive the volume width from its
 * height. The global Camera goes back to a default Cls4 between tests.
 */
#include "scene/Cls4.h"

#include "core/CheckedIndex.h"
#include "core/Globals.h"
#include "scene/Cls8.h"
#include "scene/ListElements.h"
#include "scene/Trackball.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

Cls4 Camera;

namespace {

// Back to the starting values between tests (see ResetProgramState).
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] { Camera = Cls4(); });
float F(double v) { return static_cast<float>(v); }
} // namespace

// Every other member keeps its default, so a new camera's eye sits 1000 units along z from the
// reference point.
Cls4::Cls4() { EyePos.z = 1000; }

float& Cls4::VecUp(int intIndex) { return CheckedAt(vecUp_, intIndex); }

void Cls4::GetViewRect(float& Wide, float& Height) const {
    Wide = VolWidth;
    Height = VolHeight;
}

// The width argument is ignored and the width follows the screen aspect. For example, height 200
// on an 800 x 600 screen gives width 266.67.
void Cls4::SetViewRect(float /*Wide*/, float Height) {
    VolHeight = Height;
    VolWidth = F(double(Height) * ScreenWidth / ScreenHeight);
}

void Cls4::SetVecup(float DX, float DY, float dz) { vecUp_ = {DX, DY, dz}; }

void Cls4::SetRef(float x, float y, float z) {
    RefPos.x = x;
    RefPos.y = y;
    RefPos.z = z;
}

void Cls4::SetEye(float x, float y, float z) {
    EyePos.x = x;
    EyePos.y = y;
    EyePos.z = z;
}

void Cls4::SetScreen(std::int32_t x, std::int32_t y) {
    GlNow::Viewport(0, 0, x, y);
    ScreenWidth = F(x);
    // A height of 0 is stored as 1 so SetViewRect never divides by zero, while the viewport still
    // gets the real 0.
    ScreenHeight = F(y == 0 ? 1 : y);
}

// DX and DY are fractions of the volume width and height along the side and up directions. Eye and
// reference point shift by the same vector t, so the viewing direction does not change.
void Cls4::MoveView(float DX, float DY) {
    Vec4 d{RefPos.x - EyePos.x, RefPos.y - EyePos.y, RefPos.z - EyePos.z, 0};
    VecNormalize(d);
    const Vec4 up{vecUp_[0], vecUp_[1], vecUp_[2], 0};
    Vec4 s{}, u{};
    VecCross(d, up, s);
    VecCross(s, d, u);
    float t[3];
    for (int i = 0; i < 3; ++i) t[i] = F(double(s[i]) * VolWidth * DX + double(u[i]) * VolHeight * DY);
    SetEye(F(double(EyePos.x) - t[0]), F(double(EyePos.y) - t[1]), F(double(EyePos.z) - t[2]));
    SetRef(F(double(RefPos.x) - t[0]), F(double(RefPos.y) - t[1]), F(double(RefPos.z) - t[2]));
}

void Cls4::SetViewType(std::int32_t TypeView) {
    // Positions outside 1..10 change nothing. The eye keeps its distance r from the reference
    // point, except that a distance of 0 becomes 50 and one above 30000 becomes 10000.
    if (TypeView < 1 || TypeView > 10) return;
    const double dx = double(EyePos.x) - RefPos.x, dy = double(EyePos.y) - RefPos.y,
                 dz = double(EyePos.z) - RefPos.z;
    float r = F(std::sqrt(dx * dx + dy * dy + dz * dz));
    if (r == 0) r = 50;
    if (r > 30000) r = 10000;
    // The eye's direction from the reference point for each position.
    static constexpr float Directions[10][3] = {{0, 0, 1},  {0, 0, -1}, {0, 1, 0},  {0, -1, 0}, {1, 0, 0},
                                                {-1, 0, 0}, {-1, 1, -1}, {1, -1, 1}, {1, 1, 1},  {-1, 1, 1}};
    const float* dir = Directions[TypeView - 1];
    // The diagonals are scaled to unit length.
    const double scale = TypeView >= 7 ? double(r) / std::sqrt(3.0) : double(r);
    SetEye(F(RefPos.x + dir[0] * scale), F(RefPos.y + dir[1] * scale), F(RefPos.z + dir[2] * scale));
    // Views 3 and 4 look along y, so y cannot serve as up and z is used instead.
    if (TypeView == 3 || TypeView == 4)
        SetVecup(0, 0, 1);
    else if (TypeView <= 6)
        SetVecup(0, 1, 0);
    else
        AdjustVecUp();
}

// The up vector is built from the viewing direction and world y, not from the old up vector.
void Cls4::AdjustVecUp() {
    Vec4 d{RefPos.x - EyePos.x, RefPos.y - EyePos.y, RefPos.z - EyePos.z, 0};
    VecNormalize(d);
    const Vec4 y{0, 1, 0, 0};
    Vec4 side{}, up{};
    VecCross(d, y, side);
    VecCross(side, d, up);
    SetVecup(up[0], up[1], up[2]);
}

// The volume height becomes the box's largest extent and the width follows the screen aspect. The
// reference point moves to the box centre and the eye keeps its offset from it. For example, a box
// 0..10, 0..4, 0..2 gives height 10 and reference point (5, 2, 1).
void Cls4::ZoomAll(float x0, float y0, float z0, float x1, float y1, float z1) {
    const float dx = F(double(x1) - x0), dy = F(double(y1) - y0), dz = F(double(z1) - z0);
    const float m = std::max({dx, dy, dz});
    SetViewRect(m, m);
    const float ox = F(double(EyePos.x) - RefPos.x), oy = F(double(EyePos.y) - RefPos.y),
                oz = F(double(EyePos.z) - RefPos.z);
    SetRef(F((double(x0) + x1) / 2), F((double(y0) + y1) / 2), F((double(z0) + z1) / 2));
    SetEye(F(double(RefPos.x) + ox), F(double(RefPos.y) + oy), F(double(RefPos.z) + oz));
}

// A scale of zero or below is ignored. A scale above 1 widens the volume, so the scene is drawn
// smaller.
void Cls4::Zoom(float scal) {
    if (scal <= 0) return;
    VolWidth = F(double(VolWidth) * scal);
    VolHeight = F(double(VolHeight) * scal);
}

void Cls4::Selection(float /*x*/, float /*y*/) {}

// Everything returns to the constructor's values except the projection type and the screen size,
// which belong to the window.
void Cls4::ResetView() {
    const std::int32_t projection = ProjectType;
    const float width = ScreenWidth, height = ScreenHeight;
    *this = Cls4();
    ProjectType = projection;
    ScreenWidth = width;
    ScreenHeight = height;
}

void Cls4::Projection() {
    GlNow::MatrixMode(GL_PROJECTION);
    GlNow::LoadIdentity();
    // Returns GL to normal rendering before the matrices are rebuilt.
    glRenderMode(GL_RENDER);
    Volleft = F(-double(VolWidth) / 2);
    VolRight = F(double(VolWidth) / 2);
    VolBottom = F(-double(VolHeight) / 2);
    VolTop = F(double(VolHeight) / 2);
    if (ProjectType == ::ProjectType::Orthographic) {
        GlNow::Ortho(Volleft, VolRight, VolBottom, VolTop, VolNear, VolFar);
    } else if (ProjectType == ::ProjectType::Perspective) {
        const Cls1 box = VisibleScene.GetBox(0);
        const float m = std::max({F(double(box.MaxX) - box.MinX), F(double(box.MaxY) - box.MinY),
                                  F(double(box.MaxZ) - box.MinZ)});
        // A scene deeper than the eye distance would put the near plane at or
        // behind the eye, which GL refuses; the near plane stays in front.
        float nearPlane = F(1000 - double(m));
        if (nearPlane <= 0) nearPlane = 0.01f;
        VolNear = nearPlane;
        GlNow::Frustum(Volleft, VolRight, VolBottom, VolTop, VolNear, VolFar);
        // The computed near plane is used only for this frustum. VolNear is set back to 0.01,
        // which any orthographic call then uses.
        VolNear = 0.01f;
    }
    GlNow::MatrixMode(GL_MODELVIEW);
    GlNow::LoadIdentity();
    // The modelview starts from identity, so only the look-at transform from the stored eye,
    // reference point and up vector applies.
    GlNow::LookAt(EyePos.x, EyePos.y, EyePos.z, RefPos.x, RefPos.y, RefPos.z, vecUp_[0], vecUp_[1], vecUp_[2]);
}
