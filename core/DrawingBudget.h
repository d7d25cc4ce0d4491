#pragma once
// The one budget that everything a drawing puts into memory is charged to:
// every GL command recorded into a display list (render/ListElements.h), each
// marker, the axes' texts (render/ScreenText.h) and the result pane's lines
// (core/ResultPane.h), at what it keeps there. After every DrawingJudgeStep
// bytes charged the memory the machine has left is judged
// (core/AvailableMemory.h, with its margin): when as much again would not fit,
// std::bad_alloc stops the drawing before the graphics driver is asked for
// memory the machine does not have (the driver does not check its own
// allocations, and a failing one ends the program). The command that started
// the drawing undoes what it began (dialogs/SceneChange.h).
//
// The estimate made before anything is sampled (render/GraphMemory.h) is the
// quick refusal; this budget is what holds when a drawing makes more than it
// foresaw. Charging is two integer operations, so a drawing may charge every
// vertex.
#include <cstdint>

// Bytes charged between two judgements of the memory left.
inline constexpr std::int64_t DrawingJudgeStep = std::int64_t{16} << 20;

namespace drawing_budget_detail {
extern std::int64_t untilJudged;
extern std::int64_t charged;
// Judges the memory left for `bytes` (at least a step) and starts the next
// step; raises std::bad_alloc when it does not fit.
void Judge(std::int64_t bytes);
} // namespace drawing_budget_detail

// Charges `bytes` a drawing has just put into memory (or is about to); every
// DrawingJudgeStep bytes the memory left is judged. A single charge larger
// than a step is judged for its own size.
inline void ChargeDrawing(std::int64_t bytes) {
    using namespace drawing_budget_detail;
    charged += bytes;
    untilJudged -= bytes;
    if (untilJudged <= 0) Judge(bytes);
}

// The bytes charged since the program started (a compile's charge is the
// difference over it: DrawingBudget).
std::int64_t DrawingCharged();

// The budget of one compile: what was charged since it began. The next
// judgement comes a full step after its start, so that what one compile
// charged does not carry into the next.
class DrawingBudget {
public:
    DrawingBudget();
    DrawingBudget(const DrawingBudget&) = delete;
    DrawingBudget& operator=(const DrawingBudget&) = delete;
    std::int64_t Charged() const { return DrawingCharged() - start_; }

private:
    std::int64_t start_;
};
