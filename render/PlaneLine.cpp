#include "render/PlaneLine.h"

#include "render/DrawingState.h"
#include "scene/Cls8.h"
#include "scene/ListElements.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// A run is drawn once it reaches this many pixels; its samples keep within
// this tolerance of it.
constexpr double RunPixels = 2;
constexpr double TolerancePixels = 0.5;

} // namespace

PlaneLine::PlaneLine(CurveView* view, const ColorTriple& rgb, double width)
    : view_(view), rgb_(rgb), width_(width), reach_(0), tolerance_(0), merging_(view && view->Merges()) {
    if (merging_) {
        reach_ = RunPixels / view->Magnification().least;
        tolerance_ = TolerancePixels / view->Magnification().most;
    }
}

PlaneLine::~PlaneLine() { Flush(); }

void PlaneLine::AddSegment(double x1, double y1, double z1, double x2, double y2, double z2) {
    // GL keeps vertices as 32-bit floats: a coordinate beyond their range is
    // as unusable as an undefined one.
    const double s = Scale2D;
    const Point a{float(x1 / s), float(y1 / s), float(z1 / s)};
    const Point b{float(x2 / s), float(y2 / s), float(z2 / s)};
    for (float c : {a.x, a.y, a.z, b.x, b.y, b.z})
        if (!std::isfinite(c)) {
            Flush();
            return;
        }
    if (!merging_) {
        DrawRun(a, b, 1, RunEnd::FullLength);
        return;
    }
    if (!running_ || !(a == (held_ ? last_ : anchor_))) {
        Flush();
        running_ = true;
        anchor_ = a;
    }
    Extend(b);
}

void PlaneLine::Flush() {
    if (running_ && held_) DrawRun(anchor_, last_, span_, RunEnd::Short);
    running_ = held_ = hasDirection_ = false;
    span_ = 0;
}

void PlaneLine::Extend(const Point& p) {
    const double d[3] = {double(p.x) - anchor_.x, double(p.y) - anchor_.y, double(p.z) - anchor_.z};
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!hasDirection_) {
        // Near the anchor every direction is as good; the first point beyond
        // the tolerance sets the run's.
        if (length > tolerance_) {
            for (int k = 0; k < 3; ++k) direction_[k] = d[k] / length;
            hasDirection_ = true;
            farthestAlong_ = length;
        }
    } else {
        const double along = d[0] * direction_[0] + d[1] * direction_[1] + d[2] * direction_[2];
        const double cx = d[1] * direction_[2] - d[2] * direction_[1], cy = d[2] * direction_[0] - d[0] * direction_[2],
                     cz = d[0] * direction_[1] - d[1] * direction_[0];
        const double aside = std::sqrt(cx * cx + cy * cy + cz * cz);
        // Within half the tolerance of the direction's line, and not back
        // along it: every point of the run then keeps within the tolerance of
        // the segment from the anchor to this one. (A point behind the
        // farthest one, however little, could leave that one a tolerance and
        // more from the segment, on the direction's other side.)
        if (aside > tolerance_ / 2 || along < farthestAlong_) {
            // The run ends at the point before; this one goes on from there.
            DrawRun(anchor_, last_, span_, RunEnd::Short);
            anchor_ = last_;
            held_ = hasDirection_ = false;
            span_ = 0;
            Extend(p);
            return;
        }
        farthestAlong_ = std::max(farthestAlong_, along);
    }
    held_ = true;
    last_ = p;
    ++span_;
    if (length >= reach_) {
        DrawRun(anchor_, p, span_, RunEnd::FullLength);
        anchor_ = p;
        held_ = hasDirection_ = false;
        span_ = 0;
    }
}

void PlaneLine::DrawRun(const Point& from, const Point& to, std::int64_t segments, RunEnd end) {
    // The colour and width hold from the run before unless another state
    // command came between: a state command between two primitives costs a
    // list far more than the primitive itself.
    if (!stateSet_ || stateMark_ != Gl::StateMark()) {
        SetColor(rgb_);
        SetLineWidth(width_);
        stateSet_ = true;
        stateMark_ = Gl::StateMark();
    }
    Gl::Begin(GL_LINES);
    Gl::Vertex3f(from.x, from.y, from.z);
    Gl::Vertex3f(to.x, to.y, to.z);
    Gl::End();
    if (!merging_) return;
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y, dz = double(to.z) - from.z;
    view_->NoteRun(segments, std::sqrt(dx * dx + dy * dy + dz * dz), end);
}
