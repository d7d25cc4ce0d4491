#include "render/CurveView.h"

#include "scene/Cls4.h"

#include <algorithm>
#include <cmath>

namespace {

// How short a run at its full length may show at another view, and how much
// more a merged run may be magnified.
constexpr double ShortestShownPixels = 1.5;
constexpr double MostMagnifiedMerge = 2;

bool Usable(const ViewMagnification& m) {
    return m.least > 0 && m.most >= m.least && std::isfinite(m.most);
}

} // namespace

ViewMagnification CameraMagnification(const Cls4& camera) {
    const double across = double(camera.ScreenWidth) / camera.VolWidth;
    const double up = double(camera.ScreenHeight) / camera.VolHeight;
    const ViewMagnification m{std::min(across, up), std::max(across, up)};
    return Usable(m) ? m : ViewMagnification();
}

CurveView::CurveView(const ViewMagnification& magnification) : merges_(Usable(magnification)) {
    if (merges_) magnification_ = magnification;
}

void CurveView::NoteRun(std::int64_t segments, double length, RunEnd end) {
    if (!merges_) return;
    if (segments > 1) range_.highestMost = std::min(range_.highestMost, MostMagnifiedMerge * magnification_.most);
    if (end == RunEnd::FullLength && length > 0)
        range_.lowestLeast = std::max(range_.lowestLeast, ShortestShownPixels / length);
}
