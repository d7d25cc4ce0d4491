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
// The bytes charged to lines within judged works since the program started.
std::int64_t linesCharged = 0;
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
    const std::int64_t paint = MemoryJudge::PaintOfLists(MemoryJudge::RecordingList() ? step : 0);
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
std::int64_t MemoryJudge::TotalLinesCharged() { return linesCharged; }
bool MemoryJudge::Judging() { return current != nullptr; }
std::int64_t MemoryJudge::Work() { return current ? current->work_ : 0; }
std::int64_t MemoryJudge::Reserve() { return current ? current->reserve_ : -1; }

void MemoryJudge::ListBegins() {
    if (current == nullptr) return;
    current->listStart_ = memory_judge_detail::charged;
    current->linesStart_ = -1;
    current->listLines_ = 0;
}

void MemoryJudge::ListEnds() {
    if (current == nullptr || current->listStart_ < 0) return;
    const ListBytes list = current->Recording();
    current->listStart_ = current->linesStart_ = -1;
    ListBytes* largest = current->largest_;
    const auto paint = [](const ListBytes& l) { return PaintMemory(l.bytes, l.lines) + l.bytes; };
    if (paint(list) > paint(largest[0])) {
        largest[1] = largest[0];
        largest[0] = list;
    } else if (paint(list) > paint(largest[1])) {
        largest[1] = list;
    }
}

void MemoryJudge::LinesBegin() {
    if (current) current->linesStart_ = memory_judge_detail::charged;
}

void MemoryJudge::LinesEnd() {
    if (current == nullptr || current->linesStart_ < 0) return;
    const std::int64_t lines = memory_judge_detail::charged - current->linesStart_;
    current->listLines_ += lines;
    linesCharged += lines;
    current->linesStart_ = -1;
}

MemoryJudge::ListBytes MemoryJudge::Recording() const {
    ListBytes l;
    if (listStart_ < 0) return l;
    l.bytes = memory_judge_detail::charged - listStart_;
    l.lines = listLines_ + (linesStart_ >= 0 ? memory_judge_detail::charged - linesStart_ : 0);
    return l;
}

bool MemoryJudge::RecordingList() { return current != nullptr && current->listStart_ >= 0; }

std::int64_t MemoryJudge::PaintOfLists(std::int64_t more) {
    if (current == nullptr) return 0;
    // The list being recorded grows by `more`, of its lines when a primitive
    // of lines is open.
    ListBytes recording = current->Recording();
    recording.bytes += more;
    if (current->linesStart_ >= 0) recording.lines += more;
    const ListBytes* largest = current->largest_;
    const auto paint = [](const ListBytes& a, const ListBytes& b) {
        return PaintMemory(a.bytes + b.bytes, a.lines + b.lines);
    };
    // The two largest of the lists recorded and the one being recorded.
    return std::max({paint(largest[0], largest[1]), paint(largest[0], recording), paint(largest[1], recording)});
}
