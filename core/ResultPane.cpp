#include "core/ResultPane.h"

#include "core/Globals.h"
#include "core/MemoryJudge.h"

namespace {

MemoryPane memory;
ResultPane* current = &memory;

} // namespace

ResultPane& Result() { return *current; }
void SetResultPane(ResultPane* pane) { current = pane ? pane : &memory; }

void AppendResultLine(const std::string& line) {
    // The drawing writes its result lines while a list compiles: they are
    // charged to its budget with its elements.
    MemoryJudge::Charge(ResultLineBytes(line.size()));
    Result().AppendText(line + CrLf);
}
