#pragma once
// The one judge of the memory a long piece of work makes as it goes: the
// compile of the display lists (every GL command recorded, a texture, an axis
// text, a result line) and the reading of a document or of the clipboard's
// graphs (every graph it makes). The work owns a MemoryJudge for its length,
// and what it makes is charged to it (MemoryJudge::Charge) at what it keeps.
// After every Step bytes charged the memory left is judged against the
// work's reserve (core/AvailableMemory.h, MemoryMargin), set once when the
// judge is made from the memory available then: when as much again, and what
// the graphics driver will hold to paint the lists recorded so far with it
// (PaintMemory), would not fit above it, std::bad_alloc stops the work before
// the memory is asked for (the driver does not check its own allocations: a
// failing one ends the program). A reserve worked out again at every
// judgement would shrink as the work grows, down to what the driver then
// cannot paint with.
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
    // a full step after its start. One made while another lives is a work of
    // its own within it: it judges alone, with a reserve of its own (what the
    // outer work made is out of the memory available already), until it goes;
    // then the one before goes on where it was, with its reserve.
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
    // The part of it charged to lines within judged works.
    static std::int64_t TotalLinesCharged();
    // Whether a judge lives.
    static bool Judging();
    // The number of the judge that lives (each judge made has its own), 0
    // when none does: what a work made earlier within the same judge it may
    // make again in the same memory.
    static std::int64_t Work();
    // The reserve of the judge that lives (kept back from the memory
    // available at every judgement of its work), -1 when none does.
    static std::int64_t Reserve();
    // A display list begins or ends being recorded (scene/ListElements.h):
    // what is charged in between is the list's. A paint shows a list and the
    // lists it calls (a frame calls the axes' list), so the paint judged with
    // the work is that of its two largest lists.
    static void ListBegins();
    static void ListEnds();
    // A primitive of lines begins or ends: what is charged in between is the
    // list's lines, which the graphics driver paints at a cost of their own.
    static void LinesBegin();
    static void LinesEnd();
    // What the graphics driver holds to paint the two largest lists of the
    // work that lives, the one being recorded among them, with `more` bytes
    // charged to it (PaintMemory, core/AvailableMemory.h); 0 when none lives.
    static std::int64_t PaintOfLists(std::int64_t more = 0);
    // Whether a list is being recorded within the work that lives.
    static bool RecordingList();

private:
    // A list's bytes and those of its lines.
    struct ListBytes {
        std::int64_t bytes = 0;
        std::int64_t lines = 0;
    };
    ListBytes Recording() const;

    MemoryJudge* outer_;
    std::int64_t reserve_;
    std::int64_t outerUntilJudged_;
    std::int64_t work_;
    // The charge when the list being recorded began, -1 while none is; when
    // its open primitive of lines began, -1 while none is; its lines so far.
    std::int64_t listStart_ = -1;
    std::int64_t linesStart_ = -1;
    std::int64_t listLines_ = 0;
    // The two largest lists recorded (by their paint), the largest first.
    ListBytes largest_[2];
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
