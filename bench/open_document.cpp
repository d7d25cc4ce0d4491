// Opens each ".pgp" file named on the command line as File > Open reads it
// (nothing applied) and prints what came of it, how long it took, the peak
// resident size so far and the memory its graphs would ask for once sampled
// and drawn (what the window judges before it opens it): the hostile
// documents' time and memory are measured with this program under
// /usr/bin/time -v.
//
// --machine=MIB plays a machine of that many MiB without swap: the memory
// left is that less what this process holds (its resident size), so the
// reading's own judgement is seen as it would be there, without a limit that
// ends the program.
#include "bench/ChildMeasure.h"
#include "core/AvailableMemory.h"
#include "bench/PrintedMessages.h"
#include "core/MessageService.h"
#include "document/DocumentFile.h"
#include "render/GraphMemory.h"


#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

namespace {

// A machine of `bytes` without swap, of which this process holds its
// resident size.
class MachineOfSize : public AvailableMemoryService {
public:
    explicit MachineOfSize(std::int64_t bytes) : bytes_(bytes) {}
    std::int64_t AvailableBytes() override { return bytes_ - StatusBytes("VmRSS:"); }

private:
    std::int64_t bytes_;
};

} // namespace

int main(int argc, char** argv) {
    PrintedMessages messages;
    SetMessageService(&messages);
    std::optional<MachineOfSize> machine;
    const std::string machineOption = "--machine=";
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.rfind(machineOption, 0) == 0) {
            machine.emplace(std::stoll(arg.substr(machineOption.size())) << 20);
            SetAvailableMemoryService(&*machine);
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        auto doc = LoadDocument(argv[k], Cls3{});
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::cout << argv[k] << ": " << (doc ? std::to_string(doc->Rows.size()) + " graphs" : std::string("refused"))
                  << " in " << took.count() << " s, peak " << StatusBytes("VmHWM:") / 1000000 << " MB";
        if (doc) {
            // As the window judges an open (frmF1::ApplyDocument).
            GraphMemory next(doc->Animation ? doc->Animation->FrameCount : 10);
            next.TakeDocument(doc->DocumentKind, doc->Axes);
            for (DocumentRow& row : doc->Rows) {
                next.AddShown(*row.Graph);
                next.AddSampled(*row.Graph);
            }
            std::cout << ", asking " << MemoryAsked(GraphMemory(10), next) / 1000000 << " MB";
        }
        std::cout << '\n';
    }
    SetAvailableMemoryService(nullptr);
    SetMessageService(nullptr);
}
