#include "core/MemoryJudge.h"

#include "core/AvailableMemory.h"
#include "core/FreedMemory.h"
#include "core/Globals.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace {
MemoryJudge* current = nullptr;
std::int64_t worksMade = 0;
} // namespace

namespace memory_judge_detail {

std::int64_t untilJudged = 0;
std::int64_t charged = 0;

void Judge(std::int64_t bytes) {
    if (current == nullptr) {
        untilJudged = 0;
        throw std::logic_error("memory was charged outside a judged work");
    }
    untilJudged = MemoryJudge::Step;
    // The next step (the driver's paint is in the reserve).
    if (!FitsInMemory(std::max(bytes, MemoryJudge::Step))) throw std::bad_alloc();
}

} // namespace memory_judge_detail

namespace {
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] {
    memory_judge_detail::charged = 0;
    if (current == nullptr) memory_judge_detail::untilJudged = 0;
});
} // namespace

MemoryJudge::MemoryJudge()
    : outer_(current), reserve_(0), outerUntilJudged_(memory_judge_detail::untilJudged), work_(++worksMade) {
    // A work within a work keeps the outer reserve: the memory available now
    // is less by what the outer work made, and a margin of it would be less.
    if (outer_ != nullptr) {
        reserve_ = outer_->reserve_;
    } else {
        NoteWorkBegins();
        reserve_ = MemoryMargin(AvailableMemory().AvailableBytes());
    }
    current = this;
    memory_judge_detail::untilJudged = Step;
}

MemoryJudge::~MemoryJudge() {
    current = outer_;
    memory_judge_detail::untilJudged = outer_ ? outerUntilJudged_ : 0;
    if (outer_ == nullptr) ReturnFreedMemoryAfterWork();
}

void MemoryJudge::JudgePassing(std::int64_t bytes) {
    if (current == nullptr) throw std::logic_error("memory was judged outside a judged work");
    if (!FitsInMemory(bytes)) throw std::bad_alloc();
}

std::int64_t MemoryJudge::TotalCharged() { return memory_judge_detail::charged; }
bool MemoryJudge::Judging() { return current != nullptr; }
std::int64_t MemoryJudge::Work() { return current ? current->work_ : 0; }
std::int64_t MemoryJudge::Reserve() { return current ? current->reserve_ : -1; }
