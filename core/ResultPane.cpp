#include "core/ResultPane.h"

#include "core/Globals.h"
#include "core/MemoryJudge.h"

namespace {

MemoryPane memory;
ResultPane* current = &memory;

// The bytes of the lines the pane holds, and the most it has held within the
// judged work `work` (all of it charged).
std::int64_t held = 0;
std::int64_t most = 0;
std::int64_t work = 0;

[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] { held = most = work = 0; });

} // namespace

ResultPane& Result() { return *current; }
void SetResultPane(ResultPane* pane) { current = pane ? pane : &memory; }

void AppendResultLine(const std::string& line) {
    // The drawing writes its result lines while a list compiles: they are
    // charged to its budget with its elements.
    if (MemoryJudge::Work() != work) {
        work = MemoryJudge::Work();
        most = 0;
    }
    held += ResultLineBytes(line.size());
    if (held > most) {
        MemoryJudge::Charge(held - most);
        most = held;
    }
    Result().AppendText(line + CrLf);
}

void EmptyResult() {
    Result().SetText("");
    held = 0;
}
