#include "dialogs/SceneChange.h"

#include "core/AvailableMemory.h"
#include "core/BusyWork.h"
#include "core/Globals.h"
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
    if (outer_) first_ = outer_->undo_.size();
    else outermost = this;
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

void SceneChange::UndoFrom(std::size_t first) {
    std::vector<std::function<void()>>& steps = Owner().undo_;
    while (steps.size() > first) {
        // A step that fails leaves the others to run.
        try {
            steps.back()();
        } catch (...) {
        }
        steps.pop_back();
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
            return false;
        }
        if (view_ == View::Build) {
            buildBegun_ = true;
            RunGuardedExceptMemory([] { MainWindow().Rebuild(); });
        }
        undo_.clear();
        return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        UndoFrom(0);
        if (buildBegun_) MainWindow().RebuildAfterUndo();
        if (!IsOutOfMemory(error)) std::rethrow_exception(error);
        ShowOutOfMemory();
        return false;
    }
}
