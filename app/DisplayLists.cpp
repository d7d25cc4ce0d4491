#include "app/DisplayLists.h"

#include "core/BusyWork.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "core/MessageService.h"
#include "core/ResultPane.h"
#include "dialogs/DialogForm.h"
#include "graph/Cls9.h"
#include "graph/FaultInjection.h"
#include "render/GraphDrawing.h"
#include "render/ScreenText.h"
#include "scene/Cls3.h"
#include "scene/Cls8.h"
#include "scene/ListElements.h"
#include "scene/TextureCache.h"

#include <GL/gl.h>

#include <algorithm>
#include <exception>
#include <new>
#include <utility>

Cls1 SceneBox;

namespace {

// Back to the starting value between tests (see ResetProgramState).
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] { SceneBox = Cls1(); });

// The plane background and grid, behind the graphs.
void DrawPlaneBackgroundAndGrid(const Cls1& box) {
    Axes.DrawBackground(box.MinX, box.MaxX, box.MinY, box.MaxY, box.MinZ, box.MaxZ);
    Axes.Draw2DGrid(box.MinX, box.MaxX, box.MinY, box.MaxY, box.MinZ, box.MaxZ);
}
// The coordinate system of the document kind, over the graphs.
void DrawCoordinateSystem(const Cls1& box) { Axes.Draw(2, box.MinX, box.MaxX, box.MinY, box.MaxY, box.MinZ, box.MaxZ); }

bool PlaneDocument() { return DocumentKind == 1 || DocumentKind == 4; }

// Whether GL has run out of memory since it was last asked (its other
// errors are forgotten with it).
bool GlOutOfMemory() {
    bool out = false;
    for (int k = 0; k < 16; ++k) {
        const GLenum error = glGetError();
        if (error == GL_NO_ERROR) break;
        out = out || error == GL_OUT_OF_MEMORY;
    }
    return out;
}

// An empty list under `list`: the name stays taken and shows nothing.
void EmptyList(GLuint list) {
    ClearScreenTexts(list);
    Gl::RecordList(list, [] {});
}

// Compiles `body` into `picture` in parts (Gl::RecordParts), its texts
// forgotten first. A list GL could not hold raises std::bad_alloc: memory ran
// out while it was compiled.
template <class Body>
void CompilePicture(Gl::Parts& picture, Body&& body) {
    ClearScreenTexts(picture.Key());
    GlOutOfMemory();
    Gl::RecordParts(picture, std::forward<Body>(body));
    if (GlOutOfMemory()) throw std::bad_alloc();
}

// An emptied picture: its lists deleted, its texts forgotten.
void EmptyPicture(Gl::Parts& picture) {
    ClearScreenTexts(picture.Key());
    picture.Delete();
}

// The seconds since it was made, by the fault service's clock.
class Stopwatch {
public:
    Stopwatch() : start_(Faults().ClockSeconds()) {}
    double Seconds() const { return Faults().ClockSeconds() - start_; }

private:
    double start_;
};

} // namespace

DisplayLists::DisplayLists(const bool& trackballActive, Vec4& viewQuat)
    : trackballActive_(trackballActive), viewQuat_(viewQuat) {}

void DisplayLists::TakeFixedNames() {
    ForgetPictures();
    EmptyList(SceneList);
    EmptyList(OtherSceneList);
    EmptyList(FrameBackgroundList);
    EmptyList(FrameAxesList);
    for (GLuint list = FirstFrameList; list <= LastFrameList; ++list) EmptyList(list);
}

void DisplayLists::DeleteFixedNames() {
    ForEachPicture([](Gl::Parts& p) { p.Delete(); });
    ForgetPictures();
    glDeleteLists(SceneList, 1);
    glDeleteLists(OtherSceneList, 1);
    glDeleteLists(FrameBackgroundList, 1);
    glDeleteLists(FrameAxesList, 1);
    glDeleteLists(FirstFrameList, GLsizei(LastFrameList - FirstFrameList + 1));
}

void DisplayLists::Forget() {
    compiled_ = partial_ = false;
    ForgetPictures();
}

template <class Visit>
void DisplayLists::ForEachPicture(Visit&& visit) {
    for (Gl::Parts& p : scenes_) visit(p);
    visit(frameBackground_);
    visit(frameAxes_);
    for (Gl::Parts& p : framePictures_) visit(p);
}

void DisplayLists::ForgetPictures() {
    ForEachPicture([](Gl::Parts& p) { p.Forget(); });
    shownScene_ = 0;
    frameListCount_ = 0;
}

Gl::Parts& DisplayLists::Frame(std::int64_t f) {
    while (std::int64_t(framePictures_.size()) <= f)
        framePictures_.emplace_back(FirstFrameList + GLuint(framePictures_.size()));
    return framePictures_[std::size_t(f)];
}

bool DisplayLists::TakeRotationOnly() {
    if (!compiled_ || animated_ != VisibleScene.Animation() || (animated_ && frames_ != FrameCount)) return false;
    TakeModelRotation();
    return true;
}

void DisplayLists::Compile(const ViewMagnification& magnification) {
    BusyWork busy(BusyWorkKind::Drawing);
    // What the compile makes is judged as it goes.
    const MemoryJudge judge;
    const Stopwatch watch;
    compiled_ = partial_ = false;
    // The plane curves are drawn for the view given.
    CurveView view(magnification);
    TakeModelRotation();
    // Textures are uploaded here, once per picture, and the points' spheres
    // compiled once per size; the lists only bind and call them.
    UploadSceneTextures(VisibleScene);
    PrepareMarkerSpheres(VisibleScene);
    // Sets Scale2D before anything is drawn.
    VisibleScene.GetBox(0);
    animated_ = VisibleScene.Animation();
    frames_ = FrameCount;
    if (animated_) {
        CompileFrameLists(view);
        // The picture of a scene still before is emptied: its memory goes back.
        EmptyPicture(scenes_[shownScene_]);
    } else {
        CompileSceneList(view);
        // The frames of a scene animated before, or of a build that memory
        // stopped (the frame it stopped in too), are emptied: their memory
        // goes back.
        for (Gl::Parts& frame : framePictures_) EmptyPicture(frame);
        frameListCount_ = 0;
        EmptyPicture(frameBackground_);
        EmptyPicture(frameAxes_);
    }
    compiled_ = true;
    magnification_ = magnification;
    view_ = view.Range();
    failedView_.reset();
    paintSeconds = watch.Seconds();
}

// After a failed compile of an animated scene the frames already recorded
// hold the new view and the one it failed in holds a part (a still scene's
// picture shown stays whole).
std::optional<std::string> DisplayLists::CompileForView(const ViewMagnification& wanted) {
    const ViewMagnification shown = magnification_;
    MemoryPane scratch;
    ResultPane& pane = ::Result();
    SetResultPane(&scratch);
    MessageSilence quiet;
    compilingForView_ = true;
    // The pane and the flag are put back however this ends (under an
    // out-of-memory even the text that says so may fail to be made).
    struct Restore {
        DisplayLists& lists;
        ResultPane& pane;
        ~Restore() {
            lists.compilingForView_ = false;
            SetResultPane(&pane);
        }
    } restore{*this, pane};
    std::exception_ptr fault;
    try {
        Compile(wanted);
    } catch (...) {
        fault = std::current_exception();
    }
    if (!fault) return std::nullopt;
    // The lists of the view before come back before the text of the fault
    // is made: under an out-of-memory that text too may fail.
    try {
        Compile(shown);
    } catch (...) {
        partial_ = true;
    }
    failedView_ = wanted;
    return HandlerErrorText(fault);
}

bool DisplayLists::LeftByView(const ViewMagnification& now) const {
    if (!compiled_ && !partial_) return false;
    const bool failedHere = failedView_ && failedView_->least == now.least && failedView_->most == now.most;
    return !failedHere && (partial_ || !view_.Holds(now));
}

void DisplayLists::ForgetFailedViewUnless(const ViewMagnification& now) {
    if (failedView_ && (failedView_->least != now.least || failedView_->most != now.most)) failedView_.reset();
}

const Gl::Parts& DisplayLists::Shown(std::int32_t shownFrame) const {
    if (!VisibleScene.Animation()) return scenes_[shownScene_];
    // Frame 0 shows step 0, also when the paint comes after the player has
    // moved on from it; a frame beyond the last picture (a repeating play
    // between ticks, a reverse play before its first) shows the last step.
    // Frame f's step is f - 1 (step 0 at frame 1).
    const std::int64_t frame = std::min<std::int64_t>(shownFrame, std::max<std::int64_t>(frameListCount_, 1));
    const std::int64_t step = CurrentFrame == 0 || frame <= 0 ? 0 : frame - 1;
    static const Gl::Parts none(FirstFrameList);
    return step < std::int64_t(framePictures_.size()) ? framePictures_[std::size_t(step)] : none;
}

std::uint32_t DisplayLists::TextsOf(std::int32_t shownFrame) const {
    // The frames' axes, and with them their texts, are in a picture of their own.
    return VisibleScene.Animation() && compiled_ && animated_ ? FrameAxesList : Shown(shownFrame).Key();
}

void DisplayLists::DrawGraphs(std::int32_t frame, CurveView& view) {
    VisibleScene.Draw(frame, &view);
    if (compilingForView_) Faults().ViewCompiled(view.Magnification().least, view.Magnification().most);
}

void DisplayLists::CompileFrameLists(CurveView& view) {
    // The union of every frame's box, widened by 0.1; the last box computed
    // leaves its Scale2D for all frames.
    Cls1 united = UnionStart;
    for (std::int32_t f = 0; f <= FrameCount; ++f) united.Widen(VisibleScene.GetBox(f));
    const auto F = [](double v) { return static_cast<float>(v); };
    const Cls1 box{F(united.MinX - 0.1), F(united.MaxX + 0.1), F(united.MinY - 0.1),
                   F(united.MaxY + 0.1), F(united.MinZ - 0.1), F(united.MaxZ + 0.1)};

    const bool hasGraphs = VisibleScene.FunSurfs.Count() > 0;
    const bool background = hasGraphs && PlaneDocument();
    const bool axes = hasGraphs && Axes.Show;
    // The same in every frame: compiled once, called by each.
    CompilePicture(frameBackground_, [&] {
        if (background) DrawPlaneBackgroundAndGrid(box);
    });
    CompilePicture(frameAxes_, [&] {
        if (axes) DrawCoordinateSystem(box);
    });
    for (std::int32_t f = 0; f <= FrameCount; ++f) {
        CompilePicture(Frame(f), [&] {
            if (background) Gl::CallParts(frameBackground_);
            if (!graphsLeftOut_) DrawGraphs(f, view);
            if (hasGraphs) {
                if (axes) Gl::CallParts(frameAxes_);
                if (!graphsLeftOut_) DrawPointGraphsAgain();
            }
        });
        if (f + 1 > frameListCount_) frameListCount_ = f + 1;
    }
    // No picture of a step that no longer exists may be shown: it is emptied
    // (with one a build that memory stopped left beyond them).
    const std::int64_t frames = std::int64_t(FrameCount) + 1;
    for (std::int64_t f = frames; f < std::int64_t(framePictures_.size()); ++f) EmptyPicture(Frame(f));
    frameListCount_ = frames;
}

void DisplayLists::CompileSceneList(CurveView& view) {
    const bool hasGraphs = VisibleScene.FunSurfs.Count() > 0;
    // A picture the drawing stopped keeps what it recorded: the scene is
    // compiled beside the picture shown, which stays whole until this one is.
    const std::size_t into = 1 - shownScene_;
    try {
        CompilePicture(scenes_[into], [&] {
            if (hasGraphs && PlaneDocument()) {
                SceneBox = VisibleScene.GetBox(0);
                DrawPlaneBackgroundAndGrid(SceneBox);
            }
            if (!graphsLeftOut_) DrawGraphs(0, view);
            if (hasGraphs) {
                if (Axes.Show) {
                    SceneBox = VisibleScene.GetBox(0);
                    DrawCoordinateSystem(SceneBox);
                }
                if (!graphsLeftOut_) DrawPointGraphsAgain();
            }
        });
    } catch (...) {
        // The part recorded is dropped, and its memory with it.
        EmptyPicture(scenes_[into]);
        throw;
    }
    const std::size_t before = shownScene_;
    shownScene_ = into;
    EmptyPicture(scenes_[before]);
}

// The model rotation, the same for every list: the trackball's, or the
// scene's angles turned about z (roll), x (pitch) and y (yaw) in that order.
// The frames apply it before calling a list, so turning compiles nothing.
void DisplayLists::TakeModelRotation() {
    Mat16& m = modelRotation_;
    if (trackballActive_) {
        QuatToMatrix(m, viewQuat_);
    } else {
        const double toRadians = 3.1416 / 180;
        Vec4 axis{0, 0, 1, 0};
        Vec4 q1{}, q2{}, q3{};
        AxisToQuat(axis, VisibleScene.RotRoll * toRadians, q1);
        axis = {1, 0, 0, 0};
        AxisToQuat(axis, VisibleScene.RotPitch * toRadians, q2);
        ComposeQuats(q1, q2, q2);
        axis = {0, 1, 0, 0};
        AxisToQuat(axis, VisibleScene.RotYaw * toRadians, q3);
        ComposeQuats(q2, q3, q3);
        QuatToMatrix(m, q3);
        // A following trackball drag continues from this view.
        viewQuat_ = q3;
    }
}

void DisplayLists::ApplyModelRotation() const { GlNow::MultMatrixf(modelRotation_.data()); }

// Points once more after everything else, so that nothing drawn at their
// depth covers them.
void DisplayLists::DrawPointGraphsAgain() {
    for (const auto& e : VisibleScene.FunSurfs)
        if (e.graph->GraphType == GraphType::Point) e.graph->Draw();
}
