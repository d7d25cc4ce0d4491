#pragma once
// The one judge of the memory a long piece of work makes as it goes: the
// compile of the display lists (every GL command recorded, a texture, an axis
// text, a result line) and the reading of a document or of the clipboard's
// graphs (every graph it makes). The work owns a MemoryJudge for its length,
// and what it makes is charged to it (MemoryJudge::Charge) at what it keeps.
// After every Step bytes charged the memory left is judged against the
// work's reserve (core/AvailableMemory.h, MemoryMargin: what the graphics
// driver needs to paint is part of it), set once when the outermost judge is
// made, from the memory available then: when as much again would not fit
// above it, std::bad_alloc stops the work before the memory is asked for (the
// driver does not check its own allocations: a failing one ends the program).
// A reserve worked out again at every judgement, or by a work within the
// work, would shrink as the work grows, down to what the driver then cannot
// paint with.
// The command that started the work undoes what it began
// (dialogs/SceneChange.h). When the outermost judge goes, memory the work
// freed goes back to the system if it was much (core/FreedMemory.h).
//
// A charge while no judge lives is a programming error (std::logic_error):
// whatever makes memory for a document is made within a judged work.
// Charging is two integer operations, so a drawing may charge every vertex.
#include <cstdint>

class MemoryJudge {
public:
    // Bytes charged between two judgements of the memory left.
    static constexpr std::int64_t Step = std::int64_t{16} << 20;

    // The judge of what is charged while it lives; its first judgement comes
    // a full step after its start. One made while another lives is a work
    // within it: it judges alone, with the outer work's reserve, until it
    // goes; then the one before goes on where it was.
    MemoryJudge();
    ~MemoryJudge();
    MemoryJudge(const MemoryJudge&) = delete;
    MemoryJudge& operator=(const MemoryJudge&) = delete;

    // Charges `bytes` the work has just made (or is about to make) to the
    // judge that lives; every Step bytes the memory left is judged, a single
    // charge larger than a step for its own size.
    static void Charge(std::int64_t bytes);
    // Judges now whether `bytes` more fit in the memory left, charging
    // nothing: what the work holds for a moment and frees again before it
    // goes on (a texture's picture while it is read and scaled). Raises
    // std::bad_alloc when they do not fit.
    static void JudgePassing(std::int64_t bytes);
    // The bytes charged since the program started (a work's charge is the
    // difference over it).
    static std::int64_t TotalCharged();
    // Whether a judge lives.
    static bool Judging();
    // The number of the judge that lives (each judge made has its own), 0
    // when none does: what a work made earlier within the same judge it may
    // make again in the same memory.
    static std::int64_t Work();
    // The reserve of the judge that lives (kept back from the memory
    // available at every judgement of its work), -1 when none does.
    static std::int64_t Reserve();

private:
    MemoryJudge* outer_;
    std::int64_t reserve_;
    std::int64_t outerUntilJudged_;
    std::int64_t work_;
};

namespace memory_judge_detail {
// Bytes until the next judgement: 0 while no judge lives, so that a charge
// then reaches Judge, which says so.
extern std::int64_t untilJudged;
extern std::int64_t charged;
void Judge(std::int64_t bytes);
} // namespace memory_judge_detail

inline void MemoryJudge::Charge(std::int64_t bytes) {
    using namespace memory_judge_detail;
    charged += bytes;
    untilJudged -= bytes;
    if (untilJudged <= 0) Judge(bytes);
}
