#pragma once
// The display lists of the visible scene and what the window knows of them:
// a still scene's picture (recorded in parts, scene/ListElements.h: Gl::Parts,
// under the key SceneList or OtherSceneList), or one picture per frame of an
// animated one (keys from FirstFrameList), the model rotation the frames
// apply, the view the plane curves were drawn for with the views at which
// they still look so, a view a compile failed at, and how long the next paint
// is expected to take. The window's handlers (frmF1) keep their names and
// call this; every method that compiles or deletes runs with the drawing
// area's context current.
//
// An animated scene draws the same plane background and grid, and the same
// axes with their texts, in every frame: they are compiled once into
// pictures of their own (keys FrameBackgroundList, FrameAxesList) that every
// frame calls, so that 1,000 frames hold them once.
#include "core/Globals.h"
#include "graph/Cls1.h"
#include "render/CurveView.h"
#include "scene/ListElements.h"
#include "scene/Trackball.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The fixed keys of the pictures: the axis texts they record are filed under
// them (render/ScreenText.h). They are held as empty lists for the whole life
// of the context, so that glGenLists, from which the pictures' parts, the
// fonts and the points' spheres take their names, never hands one of them
// out (a list under such a name would take texts filed under the key).
inline constexpr std::uint32_t SceneList = 900;
// A still scene is compiled into whichever of SceneList and OtherSceneList it
// does not show, and shown from it once that picture is whole: a compile that
// fails leaves the picture shown as it was.
inline constexpr std::uint32_t OtherSceneList = 903;
// The background and grid, and the axes, of every frame of an animated scene.
inline constexpr std::uint32_t FrameBackgroundList = 901;
inline constexpr std::uint32_t FrameAxesList = 902;
// Animation step f at FirstFrameList + f (f at most MaxFrameCount).
inline constexpr std::uint32_t FirstFrameList = 1001;
inline constexpr std::uint32_t LastFrameList = FirstFrameList + MaxFrameCount;

// The box of the static scene list, handed to the background, grid and axes.
extern Cls1 SceneBox;

class DisplayLists {
public:
    // The model rotation comes from the trackball's rotation while
    // `trackballActive`, else from the scene's angles, whose rotation is then
    // written to `viewQuat` (a drag continues from the view shown).
    DisplayLists(const bool& trackballActive, Vec4& viewQuat);

    // ---- The context's life ----
    // Takes every fixed name as an empty list (before any glGenLists).
    void TakeFixedNames();
    // Deletes the fixed names' lists and the pictures' parts.
    void DeleteFixedNames();
    // The context has gone: nothing is compiled.
    void Forget();

    // ---- Compiling ----
    // Compiles the visible scene, its plane curves drawn for the view given.
    // An error of the drawing ends the list being compiled and goes on.
    void Compile(const ViewMagnification& magnification);
    // Compiles the lists again for `wanted`: the same scene, so into a result
    // pane of its own and with messages dropped. A compile that fails is
    // followed by one for the lists' own view, which keeps the picture shown
    // before; that view is not tried again until the view changes. Gives the
    // text of what failed.
    std::optional<std::string> CompileForView(const ViewMagnification& wanted);
    // Over lists that hold the scene as it is (animated or not, with its frame
    // count), a change of the model rotation alone compiles nothing: takes
    // the new rotation and answers true.
    bool TakeRotationOnly();
    // Lists compiled while set leave the graphs' own drawing out.
    void SetGraphDrawingLeftOut(bool leftOut) { graphsLeftOut_ = leftOut; }

    // ---- Questions ----
    bool Compiled() const { return compiled_; }
    // Whether the view `now` has left the magnifications the lists' curves
    // were drawn for, or the lists hold a part of a picture, and is not the
    // view a compile for it failed at.
    bool LeftByView(const ViewMagnification& now) const;
    // A view a compile failed at is tried again once the view has changed:
    // forgets it when `now` differs from it in either magnification.
    void ForgetFailedViewUnless(const ViewMagnification& now);
    // The picture a frame shows: the still scene's, or that of frame
    // `shownFrame` (CurrentFrame 0 shows step 0; a frame beyond the last
    // picture the last).
    const Gl::Parts& Shown(std::int32_t shownFrame) const;
    // The key of the picture whose axis texts frame `shownFrame` draws over it.
    std::uint32_t TextsOf(std::int32_t shownFrame) const;
    // How many frame lists hold steps (none for a still scene).
    std::int64_t FrameListsHeld() const { return frameListCount_; }
    // The magnification the lists were compiled for.
    const ViewMagnification& Magnification() const { return magnification_; }

    // ---- The model rotation ----
    // Takes the rotation from the trackball or the scene's angles.
    void TakeModelRotation();
    const Mat16& ModelRotation() const { return modelRotation_; }
    // Multiplies the current matrix by it.
    void ApplyModelRotation() const;

    // ---- The paint ----
    // How long the next paint is expected to take: the last paint's time, or
    // the compilation's before the lists' first paint.
    double paintSeconds = 0;
    // A paint's failure waits to be said after the paint.
    bool failureWaiting = false;

private:
    // The tests' view of its pictures (tests/support/frmF1Access.h).
    friend struct frmF1Access;
    // The frame picture of step f (made empty where none was).
    Gl::Parts& Frame(std::int64_t f);
    void ForgetPictures();
    // Visits every picture: the two scenes, the frames' background and axes,
    // the frames.
    template <class Visit>
    void ForEachPicture(Visit&& visit);
    void CompileFrameLists(CurveView& view);
    void CompileSceneList(CurveView& view);
    // The visible scene's graphs at step `frame`, for the list being compiled.
    void DrawGraphs(std::int32_t frame, CurveView& view);
    void DrawPointGraphsAgain();

    const bool& trackballActive_;
    Vec4& viewQuat_;
    Mat16 modelRotation_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Whether the lists hold the scene as it was last compiled (animated or
    // not, with its frame count).
    bool compiled_ = false;
    // The still scene's pictures: the one shown (the scene last compiled
    // whole) and the other, empty but while a compile records into it.
    std::array<Gl::Parts, 2> scenes_{Gl::Parts(SceneList), Gl::Parts(OtherSceneList)};
    std::size_t shownScene_ = 0;
    // An animated scene's pictures: the background and the axes every frame
    // calls, and the frames, frame f under the key FirstFrameList + f.
    Gl::Parts frameBackground_{FrameBackgroundList};
    Gl::Parts frameAxes_{FrameAxesList};
    std::vector<Gl::Parts> framePictures_;
    bool graphsLeftOut_ = false;
    bool animated_ = false;
    std::int32_t frames_ = 0;
    // Frames 0 .. frameListCount_ - 1 hold steps; the rest are empty.
    std::int64_t frameListCount_ = 0;
    // The view the lists' curves were drawn for, and the views at which they
    // look as drawn (render/CurveView.h).
    ViewMagnification magnification_;
    MagnificationRange view_;
    // The view a compile for a new view failed at: not tried again until the
    // view changes.
    std::optional<ViewMagnification> failedView_;
    // The compile for the lists' own view after that failed too: the lists
    // hold a part of a picture, compiled again at the next change of view.
    bool partial_ = false;
    // The lists are being compiled again for a view.
    bool compilingForView_ = false;
};
