#pragma once
// A change of the scene made as one whole: the one owner of the rule every
// command that samples and draws keeps. What the next scene will take is
// judged against the memory left before anything changes; the change is
// made, each step registering how it is taken back; then the view is built
// once. When memory runs out on the way (a sample array, a list, the drawing
// budget of core/MemoryJudge.h), what was begun is undone, last step first,
// the view is built once more for the scene as it is again (only when the
// failed build had begun: the lists may hold part of the change), and the
// message says so once.
//
//   SceneChange change;
//   if (!change.Judge(next)) return;              // refused: nothing changed
//   change.Make([&] {
//       ...                                        // the change, step by step,
//       change.OnUndo([&] { ... });                // each followed by its way back
//       return true;                               // false: a refusal it said itself
//   });
//
// Undo steps move or swap what the change replaced rather than copy it, so
// that taking a change back does not itself ask for memory. A step that
// fails all the same leaves the others to run (last first); then the user is
// told once that the change could not be taken back whole
// (NotTakenBackText(), with the memory message when memory ran out). A
// change made while another is being made (the tick inside a creation
// command) is part of it: its undo steps join the outer change's, and only
// the outermost one builds, undoes on memory and speaks.
//
// The outermost change is one judged work (core/MemoryJudge.h) from its
// making to its end: its reserve is set before anything is sampled, and what
// it dropped (the graphs and lists it replaced, a change taken back) goes
// back to the system when it ends, if it was much.
#include "core/MemoryJudge.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class GraphMemory;

class SceneChange {
public:
    // Whether Make builds the view once the change is in, or a later step of
    // the command does (a new graph's dialog: the graph's row shows it).
    enum class View { Build, Later };
    explicit SceneChange(View view = View::Build);
    ~SceneChange();
    SceneChange(const SceneChange&) = delete;
    SceneChange& operator=(const SceneChange&) = delete;

    // Whether going from the lists held to those of `next` fits in the memory
    // left; when it does not, false after OutOfMemoryText() ("出错", critical).
    bool Judge(const GraphMemory& next);
    // A step that takes back part of the change (run last first). A step
    // that cannot be kept (memory ran out) is run at once and the error goes
    // on, so that no part of a change stays without its way back: a step is
    // registered right after the part it takes back, or before it when it
    // does nothing while that part is not made.
    template <class Step>
    void OnUndo(Step step) {
        try {
            Keep(std::function<void()>(step));
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            try {
                step();
            } catch (...) {
                StepFailed();
            }
            std::rethrow_exception(error);
        }
    }
    // Makes the change: `change` runs; true from it goes on to the view's
    // build. False from it (a refusal it has said itself) takes back what it
    // registered and answers false. Memory that runs out takes the whole
    // change back, builds the view again if its build had begun, shows the
    // message and answers false; any other error is taken back the same way
    // and goes on. An error of the build other than memory is shown and the
    // change stays. Nested: `change` runs, its refusal takes back its own
    // steps, errors go on to the outer change.
    bool Make(const std::function<bool()>& change);

    // Whether this change is part of another.
    bool Nested() const { return outer_ != nullptr; }

private:
    void Keep(std::function<void()>&& step);
    // Runs the steps from `first` on, last first, each whatever the others
    // did; then the list shows the rows put back.
    void UndoFrom(std::size_t first) noexcept;
    // A step failed: the outermost change says so once it is done.
    void StepFailed() noexcept { Owner().notTakenBack_ = true; }
    // Says so when a step failed (the memory message with it when
    // `outOfMemory`), or the memory message alone when memory ran out.
    void Speak(bool outOfMemory);
    SceneChange& Owner() { return outer_ ? *outer_ : *this; }

    SceneChange* outer_;
    View view_;
    // The outermost change's work.
    std::optional<MemoryJudge> work_;
    // The owner's steps; a nested change's begin at its first.
    std::vector<std::function<void()>> undo_;
    std::size_t first_ = 0;
    bool buildBegun_ = false;
    // A step of the change failed while it was taken back (the owner's).
    bool notTakenBack_ = false;
};

// "所做的更改未能全部撤销，图形和图形列表可能与更改前不同。": the change could not be
// taken back whole (shown titled "出错" with the critical icon).
std::string NotTakenBackText();
