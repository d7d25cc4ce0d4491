#pragma once
// The view plane curves are drawn for (render/PlaneLine.h): its magnification,
// and the range of magnifications at which the curves drawn still look as they
// would be drawn there. A compile of the main window's lists makes one
// CurveView for the camera's view, hands it to every graph it draws and takes
// the range back; the lists are compiled again when the view leaves it.
#include <cstdint>
#include <limits>

class Cls4;

// Pixels per drawing unit. The view volume's aspect may differ from the
// area's, so the view magnifies between a least and a most (across and up).
struct ViewMagnification {
    double least = 0;
    double most = 0;
};

// The magnification of the camera's view: the area's pixels over the view
// volume's width and height (0, 0 for a volume or area without size).
ViewMagnification CameraMagnification(const Cls4& camera);

// The magnifications at which what was drawn for a view still looks as it
// would be drawn there: the view's least magnification may go down to
// `lowestLeast`, its most up to `highestMost`.
struct MagnificationRange {
    double lowestLeast = 0;
    double highestMost = std::numeric_limits<double>::infinity();
    bool Holds(const ViewMagnification& view) const {
        return view.least >= lowestLeast && view.most <= highestMost;
    }
};

// How a drawn run of merged segments ended: at its full length (two pixels at
// the least magnification), or short of it (the curve turned, went back,
// broke off or ended).
enum class RunEnd { FullLength, Short };

// The view of one compile, and the range its drawn runs leave.
class CurveView {
public:
    // No view: every segment is drawn as sampled, and any view holds.
    CurveView() = default;
    // A view of that magnification; one that is not positive and finite is
    // taken as no view.
    explicit CurveView(const ViewMagnification& magnification);

    // Whether segments are merged for this view.
    bool Merges() const { return merges_; }
    const ViewMagnification& Magnification() const { return magnification_; }

    // A run drawn for this view, of `segments` sampled segments and `length`
    // drawing units: merged runs stay within a pixel of their samples up to
    // twice the most magnification, and a run at its full length must not
    // show shorter than a pixel and a half.
    void NoteRun(std::int64_t segments, double length, RunEnd end);
    // The magnifications at which every run noted still looks as drawn.
    const MagnificationRange& Range() const { return range_; }

private:
    ViewMagnification magnification_;
    bool merges_ = false;
    MagnificationRange range_;
};
