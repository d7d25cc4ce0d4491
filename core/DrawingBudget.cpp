/*
 * Holds the counters behind ChargeDrawing: all bytes charged and those left until the next
 * judgement. Judge restarts the step, then throws std::bad_alloc when the memory left does not
 * fit; the program state's reset zeroes both counters.
 */
#include "core/DrawingBudget.h"

#include "core/AvailableMemory.h"
#include "core/Globals.h"

#include <algorithm>
#include <new>

namespace drawing_budget_detail {

std::int64_t untilJudged = DrawingJudgeStep;
std::int64_t charged = 0;

void Judge(std::int64_t bytes) {
    untilJudged = DrawingJudgeStep;
    // A 1 MiB charge that ends a step is judged as a full 16 MiB step.
    if (!FitsInMemory(std::max(bytes, DrawingJudgeStep))) throw std::bad_alloc();
}

} // namespace drawing_budget_detail

namespace {
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] {
    drawing_budget_detail::untilJudged = DrawingJudgeStep;
    drawing_budget_detail::charged = 0;
});
} // namespace

std::int64_t DrawingCharged() { return drawing_budget_detail::charged; }

DrawingBudget::DrawingBudget() : start_(drawing_budget_detail::charged) {
    drawing_budget_detail::untilJudged = DrawingJudgeStep;
}
