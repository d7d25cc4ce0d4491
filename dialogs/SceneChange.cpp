#include "dialogs/SceneChange.h"

#include "core/AvailableMemory.h"
#include "core/BusyWork.h"
#include "core/Errors.h"
#include "core/Globals.h"
#include "core/MessageService.h"
#include "dialogs/DialogForm.h"
#include "dialogs/MainWindowLink.h"
#include "graph/FaultInjection.h"
#include "render/GraphMemory.h"
#include "scene/Cls8.h"

#include <exception>
#include <new>
#include <utility>

namespace {
// The outermost change being made.
SceneChange* outermost = nullptr;
} // namespace

SceneChange::SceneChange(View view) : outer_(outermost), view_(view) {
    if (outer_) {
        first_ = outer_->undo_.size();
    } else {
        outermost = this;
        work_.emplace();
    }
}

SceneChange::~SceneChange() {
    if (!outer_) outermost = nullptr;
}

bool SceneChange::Judge(const GraphMemory& next) {
    return CheckMemoryFor(MemoryAsked(GraphMemory(VisibleScene, FrameCount), next));
}

void SceneChange::Keep(std::function<void()>&& step) {
    if (Faults().UndoStepFails()) throw std::bad_alloc();
    Owner().undo_.push_back(std::move(step));
}

void SceneChange::UndoFrom(std::size_t first) noexcept {
    std::vector<std::function<void()>>& steps = Owner().undo_;
    while (steps.size() > first) {
        // A step that fails leaves the others to run, and is said.
        try {
            Faults().RunUndoStep(steps.back());
        } catch (...) {
            StepFailed();
        }
        steps.pop_back();
    }
    // The rows are in the list as they were; only its view is told here,
    // and a view that cannot be told shows them at its next paint.
    try {
        MainWindow().ShowRowsPutBack();
    } catch (...) {
    }
}

void SceneChange::Speak(bool outOfMemory) {
    if (notTakenBack_) {
        notTakenBack_ = false;
        MsgBox((outOfMemory ? OutOfMemoryText() : std::string()) + NotTakenBackText(), MsgIcon::Critical, ErrorTitle);
    } else if (outOfMemory) {
        ShowOutOfMemory();
    }
}

bool SceneChange::Make(const std::function<bool()>& change) {
    if (outer_) {
        if (change()) return true;
        UndoFrom(first_);
        return false;
    }
    // The change and the view's build: one stretch of work under the wait cursor.
    BusyWork busy(BusyWorkKind::Drawing);
    try {
        if (!change()) {
            UndoFrom(0);
            Speak(false);
            return false;
        }
        if (view_ == View::Build) {
            buildBegun_ = true;
            RunGuardedExceptMemory([] { MainWindow().Rebuild(); });
        }
        undo_.clear();
        // A part that refused itself and could not be taken back whole.
        Speak(false);
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        UndoFrom(0);
        if (buildBegun_) MainWindow().RebuildAfterUndo();
        const bool outOfMemory = IsOutOfMemory(error);
        Speak(outOfMemory);
        if (!outOfMemory) std::rethrow_exception(error);
        return false;
    }
}

std::string NotTakenBackText() { return "所做的更改未能全部撤销，图形和图形列表可能与更改前不同。"; }
