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
    // The next step, and the paint of the lists with it when it goes into one.
    const std::int64_t step = std::max(bytes, MemoryJudge::Step);
    const std::int64_t lists = MemoryJudge::PaintedListBytes();
    const std::int64_t paint = PaintMemory(MemoryJudge::RecordingList() ? lists + step : lists);
    if (!FitsInMemory(step + paint)) throw std::bad_alloc();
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
    if (outer_ == nullptr) NoteWorkBegins();
    reserve_ = MemoryMargin(AvailableMemory().AvailableBytes());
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

void MemoryJudge::ListBegins() {
    if (current) current->listStart_ = memory_judge_detail::charged;
}

void MemoryJudge::ListEnds() {
    if (current == nullptr || current->listStart_ < 0) return;
    const std::int64_t list = memory_judge_detail::charged - current->listStart_;
    current->listStart_ = -1;
    std::int64_t* largest = current->largest_;
    if (list > largest[0]) {
        largest[1] = largest[0];
        largest[0] = list;
    } else if (list > largest[1]) {
        largest[1] = list;
    }
}

std::int64_t MemoryJudge::ListsBytes(std::int64_t recording) const {
    if (recording > largest_[0]) return recording + largest_[0];
    return largest_[0] + std::max(recording, largest_[1]);
}

bool MemoryJudge::RecordingList() { return current != nullptr && current->listStart_ >= 0; }

std::int64_t MemoryJudge::PaintedListBytes() {
    if (current == nullptr) return 0;
    const std::int64_t recording =
        current->listStart_ >= 0 ? memory_judge_detail::charged - current->listStart_ : 0;
    return current->ListsBytes(recording);
}
