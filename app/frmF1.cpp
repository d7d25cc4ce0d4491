#include "app/frmF1.h"

#include "app/DisplayLists.h"
#include "app/GlFont.h"
#include "core/AvailableMemory.h"
#include "core/BusyWork.h"
#include "core/DriverMemory.h"
#include "core/Errors.h"
#include "core/Globals.h"
#include "core/MessageService.h"
#include "dialogs/DialogForm.h"
#include "graph/Cls2.h"
#include "graph/FaultInjection.h"
#include "platform/GlDrawingArea.h"
#include "platform/GlFormat.h"
#include "platform/GlOutlineFont.h"
#include "render/CurveView.h"
#include "render/GlText.h"
#include "render/PicturePaint.h"
#include "render/ScreenText.h"
#include "scene/Cls10.h"
#include "scene/Cls4.h"
#include "scene/Cls8.h"
#include "scene/ListElements.h"
#include "scene/TextureCache.h"

#include <QCoreApplication>
#include <QTimer>

#include <GL/gl.h>

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

namespace {

// Runs `body` with the drawing area's context current; the context is
// released also when the body raises, and the error goes on.
template <class Body>
void WithContext(GlDrawingArea& area, Body&& body) {
    area.makeCurrent();
    try {
        body();
    } catch (...) {
        area.doneCurrent();
        throw;
    }
    area.doneCurrent();
}

} // namespace

bool frmF1::Initialize() {
    // Said already, and the program ends.
    if (fontsOutOfMemory_) return false;
    if (!picDraw_->HasContext() || !contextUsable_) {
        MsgBox("ChoosePixelFormat failed", MsgIcon::Critical);
        return false;
    }
    return true;
}

void frmF1::SetUpContext() {
    // The driver has read its threads: programs started from now on see the
    // user's LP_NUM_THREADS (core/DriverMemory.h).
    RestoreThreadsVariable();
    lists_->Forget();
    fontsOutOfMemory_ = false;
    const bool first = !contextSetUpBefore_;
    contextSetUpBefore_ = true;
    GLint red = 0, green = 0, blue = 0, depth = 0;
    glGetIntegerv(GL_RED_BITS, &red);
    glGetIntegerv(GL_GREEN_BITS, &green);
    glGetIntegerv(GL_BLUE_BITS, &blue);
    glGetIntegerv(GL_DEPTH_BITS, &depth);
    contextUsable_ = red >= 8 && green >= 8 && blue >= 8 && depth >= 16;
    if (!contextUsable_) return;
    // Every work keeps back what this driver needs to paint and compile
    // shaders, in a window as large as the desktop shows (or this window,
    // where it is larger).
    const GLubyte* renderer = glGetString(GL_RENDERER);
    renderer_ = renderer ? reinterpret_cast<const char*>(renderer) : "";
    reservedDrawable_ = LargestDrawable().Covering(WindowDrawable());
    InstallDriverMemory();

    // Messages wait until the context is fully set up.
    MessageHoldBack hold;
    GlNow::ClearColor(1, 1, 1, 1);
    GlNow::Enable(GL_DITHER);
    GlNow::DepthFunc(GL_LEQUAL);
    GlNow::ClearDepth(1);
    GlNow::Enable(GL_DEPTH_TEST);
    // The fixed list names are taken before glGenLists hands out any.
    lists_->TakeFixedNames();
    try {
        CreateGLFont(LabelFontBase, "Arial", -6, 400, false, 0);
        CreateGLFont(TitleFontBase, "Arial", -8, 700, false, 0);
    } catch (const std::exception&) {
        if (!IsOutOfMemory(std::current_exception())) throw;
        // Without its fonts the context draws nothing: what it holds is
        // given back (the label font's lists and pixel glyphs when the title
        // font was the one that ran out) and the memory message said.
        if (LabelFontBase != 0) glDeleteLists(GLuint(LabelFontBase), OutlineFontGlyphCount);
        ReleaseScreenFonts();
        LabelFontBase = 0;
        TitleFontBase = 0;
        lists_->DeleteFixedNames();
        contextUsable_ = false;
        fontsOutOfMemory_ = true;
        hold.Release();
        if (!first) {
            // A later context goes on without drawing.
            ShowOutOfMemory();
            return;
        }
        // A start without its fonts says so once its event loop runs (not
        // within the window's show, which a message's own loop would
        // interrupt) and ends with a failing status.
        QTimer::singleShot(0, qApp, [] {
            ShowOutOfMemory();
            QCoreApplication::exit(EXIT_FAILURE);
        });
        return;
    }
    // A new context holds no lists: compile the scene into it again. An
    // error of a graph's drawing already reached the build that first
    // compiled it; here it must not reach Qt (the list is ended regardless).
    // Memory that runs out is new, and said.
    try {
        CompileLists();
    } catch (const std::exception&) {
        if (IsOutOfMemory(std::current_exception())) ShowOutOfMemory();
    }
    hold.Release();
}

void frmF1::ReleaseContext() {
    if (contextUsable_) {
        if (LabelFontBase != 0) glDeleteLists(GLuint(LabelFontBase), OutlineFontGlyphCount);
        if (TitleFontBase != 0) glDeleteLists(GLuint(TitleFontBase), OutlineFontGlyphCount);
        ReleaseScreenFonts();
        lists_->DeleteFixedNames();
        ReleaseTextures();
        Cls2::ReleaseSpheres();
    }
    ForgetTextures();
    ForgetScreenFonts();
    Cls2::ForgetSpheres();
    lists_->Forget();
    LabelFontBase = 0;
    TitleFontBase = 0;
    contextUsable_ = false;
}

void frmF1::Display(std::int32_t lngAnimStep) {
    shownFrame_ = lngAnimStep;
    picDraw_->update();
}

void frmF1::PaintFrame() {
    if (!contextUsable_) {
        GlNow::ClearColor(1, 1, 1, 1);
        GlNow::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // A long paint shows the wait cursor from its start until GL has
    // finished it; so does one that compiles the lists again for the view.
    const bool forView = ListsLeftByView();
    std::optional<BusyWork> busy;
    if (forView || lists_->paintSeconds >= LongPaintSeconds) busy.emplace(BusyWorkKind::Painting);
    if (forView) {
        // A failure is said after the paint: a message box's event loop
        // must not run inside it. Paints at other views before it is said
        // (a drag, a resize) add no second message.
        const std::optional<std::string> failed = CompileForView();
        if (failed && !lists_->failureWaiting) {
            lists_->failureWaiting = true;
            QTimer::singleShot(0, this, [this, text = *failed] {
                lists_->failureWaiting = false;
                MsgBox(text, MsgIcon::Critical, ErrorTitle);
            });
        }
    }
    const double start = Faults().ClockSeconds();
    GlNow::ShadeModel(GL_SMOOTH);
    Camera.Projection();
    // The light is placed in the frame's own camera view, so that no frame
    // is lit by whatever matrices an earlier command left current.
    Light.SetLight();
    GlNow::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    GlNow::PushMatrix();
    ApplyModelRotation();
    PaintShown();
    GlNow::PopMatrix();
    GlNow::Finish();
    lists_->paintSeconds = Faults().ClockSeconds() - start;
}

void frmF1::PaintShown() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    lastPaint_ = PaintPicture(lists_->Shown(shownFrame_), lists_->TextsOf(shownFrame_),
                              DrawableSize{viewport[2], viewport[3]}, InstalledDriverMemory(),
                              [] { return MemoryForGraphs(); });
}

void frmF1::InstallDriverMemory() { SetDriverMemory(DriverNeed(renderer_, DrawingThreads(), reservedDrawable_)); }

bool frmF1::ReserveDrawable(const DrawableSize& wanted) {
    const DrawableSize grown = reservedDrawable_.Covering(wanted);
    if (grown == reservedDrawable_) return true;
    const int threads = DrawingThreads();
    const DrawableSize shown = ShownDrawable();
    const std::int64_t more = DriverReserve(DriverNeed(renderer_, threads, grown), shown) -
                              DriverReserve(DriverNeed(renderer_, threads, reservedDrawable_), shown);
    if (!FitsInMemory(more)) return false;
    reservedDrawable_ = grown;
    InstallDriverMemory();
    return true;
}

void frmF1::TakeLargestDrawable() {
    if (!contextUsable_) return;
    const DrawableSize wanted = LargestDrawable().Covering(WindowDrawable());
    if (reservedDrawable_.Covering(wanted) == reservedDrawable_) {
        // Smaller screens: the reserve gives back what it held beyond them.
        reservedDrawable_ = wanted;
        InstallDriverMemory();
        return;
    }
    ReserveDrawable(wanted);
}

void frmF1::BuildDisplayLists(bool bolOnlyTurning) {
    if (!contextUsable_) return;
    // Turning the scene the lists hold: the frames apply the new rotation.
    if (bolOnlyTurning && lists_->TakeRotationOnly()) return;
    // Messages the drawing raises wait until every list is finished and the
    // context is released (also when an error ends the build).
    MessageHoldBack hold(bolOnlyTurning);
    WithContext(*picDraw_, [this] { CompileLists(); });
    hold.Release();
}

// After a command that memory stopped was undone: the lists compiled again
// for the scene as it is now and the frame shown, without a message (the
// command says that memory ran out) and whatever fails.
void frmF1::RebuildAfterUndo() {
    MessageSilence quiet;
    try {
        BuildDisplayLists();
    } catch (...) {
    }
    Display(CurrentFrame);
}

std::int64_t frmF1::FrameListsHeld() const { return lists_->FrameListsHeld(); }

void frmF1::SetGraphDrawingLeftOut(bool leftOut) { lists_->SetGraphDrawingLeftOut(leftOut); }

// With the context current: compiles the visible scene into the lists.
void frmF1::CompileLists(const ViewMagnification& magnification) { lists_->Compile(magnification); }

std::optional<std::string> frmF1::CompileForView() { return lists_->CompileForView(CameraMagnification(Camera)); }

bool frmF1::ListsLeftByView() {
    const ViewMagnification now = CameraMagnification(Camera);
    lists_->ForgetFailedViewUnless(now);
    return lists_->LeftByView(now);
}

// A command that moves the camera compiles the lists for its view itself,
// under its own wait cursor, rather than leave it to the paint after it.
void frmF1::CompileListsForNewView() {
    if (!contextUsable_ || !ListsLeftByView()) return;
    std::optional<std::string> failed;
    WithContext(*picDraw_, [&] { failed = CompileForView(); });
    if (failed) MsgBox(*failed, MsgIcon::Critical, ErrorTitle);
}

std::uint32_t frmF1::ShownList() const { return lists_->Shown(shownFrame_).Key(); }

const Gl::Parts& frmF1::ShownPicture() const { return lists_->Shown(shownFrame_); }

void frmF1::TakeModelRotation() { lists_->TakeModelRotation(); }

void frmF1::ApplyModelRotation() const { lists_->ApplyModelRotation(); }
