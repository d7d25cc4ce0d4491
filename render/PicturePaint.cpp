#include "render/PicturePaint.h"

#include "render/ScreenText.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

// The frame a paint draws in: its matrices (projection times model-view) and
// its viewport.
struct PaintFrame {
    double mvp[16];
    double viewport[4];
};

PaintFrame CurrentPaintFrame() {
    double mv[16], p[16];
    GLint vp[4] = {0, 0, 0, 0};
    glGetDoublev(GL_MODELVIEW_MATRIX, mv);
    glGetDoublev(GL_PROJECTION_MATRIX, p);
    glGetIntegerv(GL_VIEWPORT, vp);
    PaintFrame f{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += p[4 * k + r] * mv[4 * c + k];
            f.mvp[4 * c + r] = sum;
        }
    for (int k = 0; k < 4; ++k) f.viewport[k] = vp[k];
    return f;
}

// The tiles along one axis that pixels lo..hi of it may reach, of `most`
// (llvmpipe's tiles may fall either side of the span).
std::int64_t TilesSpanned(double lo, double hi, std::int64_t most) {
    if (!(hi >= lo)) return std::min<std::int64_t>(most, 1);
    return std::min<std::int64_t>(most, std::int64_t(std::floor((hi - lo) / LlvmpipeTileSide)) + 2);
}

// The tiles a part may reach: those under its box as painted, widened by half
// the widest stroke and its smoothing, within the viewport; the whole area
// where its box is not known in this frame or reaches behind the eye.
BinArea PartArea(const Gl::PartBox& box, bool framed, const PaintFrame& f, const BinArea& whole) {
    if (!framed || !box.known) return whole;
    if (box.empty) return BinArea{std::min<std::int64_t>(whole.across, 1), std::min<std::int64_t>(whole.down, 1),
                                  whole.lineWidth, whole.pointSize};
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    for (int c = 0; c < 8; ++c) {
        const double p[3] = {c & 1 ? box.hi[0] : box.lo[0], c & 2 ? box.hi[1] : box.lo[1], c & 4 ? box.hi[2] : box.lo[2]};
        double clip[4];
        for (int r = 0; r < 4; ++r) clip[r] = f.mvp[r] * p[0] + f.mvp[4 + r] * p[1] + f.mvp[8 + r] * p[2] + f.mvp[12 + r];
        const bool finite = std::isfinite(clip[0]) && std::isfinite(clip[1]) && std::isfinite(clip[3]);
        if (!(clip[3] > 1e-9) || !finite) return whole;
        for (int k = 0; k < 2; ++k) {
            const double window = (clip[k] / clip[3] + 1) / 2 * f.viewport[2 + k];
            if (c == 0 || window < lo[k]) lo[k] = window;
            if (c == 0 || window > hi[k]) hi[k] = window;
        }
    }
    const double margin = std::max({whole.lineWidth, whole.pointSize, 1.0}) / 2 + 2;
    for (int k = 0; k < 2; ++k) {
        lo[k] = std::max(lo[k] - margin, 0.0);
        hi[k] = std::min(hi[k] + margin, f.viewport[2 + k]);
    }
    return BinArea{TilesSpanned(lo[0], hi[0], whole.across), TilesSpanned(lo[1], hi[1], whole.down), whole.lineWidth,
                   whole.pointSize};
}

} // namespace

std::int64_t PaintBytes(const Gl::Parts& picture, std::uint32_t texts, const DrawableSize& viewport) {
    const BinArea area = Gl::BinAreaOf(viewport);
    const PaintFrame frame = CurrentPaintFrame();
    std::int64_t bins = Bins(ScreenTextsCount(texts), area) + Bins(FrameCommands, area);
    picture.ForEachPart([&](const Gl::Parts::Step& step, bool framed) {
        bins += Bins(step.count, PartArea(step.box, framed, frame, area));
    });
    return WithSceneEnds(bins, area);
}

PaintRecord PaintPicture(const Gl::Parts& picture, std::uint32_t texts, const DrawableSize& viewport,
                         const DriverMemory& driver, const std::function<std::int64_t()>& room) {
    const BinArea area = Gl::BinAreaOf(viewport);
    const PaintFrame frame = CurrentPaintFrame();
    PaintRecord record;
    record.bytes = PaintBytes(picture, texts, viewport);
    PaintPacer pacer(area, PaintBudget(driver, area, record.bytes, room));
    pacer.WaitBefore(FrameCommands);
    picture.ForEachPart([&](const Gl::Parts::Step& step, bool framed) {
        if (pacer.WaitBefore(step.count, PartArea(step.box, framed, frame, area))) GlNow::Finish();
        GlNow::CallList(step.list);
    });
    // The axes' texts, upright in pixels where the picture's anchors fall now.
    DrawScreenTexts(texts, &pacer);
    record.budget = pacer.Budget();
    record.waits = pacer.Waits();
    return record;
}
