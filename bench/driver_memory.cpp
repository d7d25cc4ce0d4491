// What the graphics driver takes to paint what a work recorded and to compile
// the shaders for it, beyond the lists it keeps: the figures the reserve of
// every judged work holds for it (core/DriverMemory.h). For each rasteriser
// thread count (LP_NUM_THREADS, 1, 2 and 8 unless others are named), in a
// process of its own that starts as the program does (PrepareDrawingThreads):
// the main window shown at the size asked, the document opened with its
// paints held back (read, sampled, its lists compiled), then the first paints
// of those lists. Printed for each: what the drawing budget charged;
// llvmpipe's scene memory over the paints (its bin data blocks of 64 KiB,
// counted through this program's own malloc and free): the most held at once,
// and all that the paints binned (what a rasteriser too slow to free any
// would hold); the growth of the mapped and resident sizes over the paints (a
// thread reads them every 100 us) and the mapped size at rest before the
// document; how the paint went (paced by its budget with so many waits, or
// whole, and what its parts could bin at most); and what the program allowed
// the paint's scenes (a paced paint's budget, a paint whole its bound or
// llvmpipe's cap, one scene without threads, each with a scene beside) and
// whether the scenes held stayed within it.
// Usage: driver_memory [--size=WxH] [--room=MIB] DOCUMENT [THREADS ...]
// (bench/memory_documents writes the documents: roots_400000.pgp,
// never_merging.pgp, ...; --room makes the memory available at most MIB
// MiB, so that the paint is paced as under a limit). Needs a display
// (xvfb-run).
#include "app/frmF1.h"
#include "bench/BenchMainWindow.h"
#include "bench/ChildMeasure.h"
#include "bench/PrintedMessages.h"
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "core/FreedMemory.h"
#include "core/MemoryJudge.h"
#include "core/MessageService.h"
#include "platform/GlDrawingArea.h"
#include "platform/GlFormat.h"
#include "tests/support/AllocationWatch.h"
#include "tests/support/frmF1Access.h"

#include <QApplication>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// llvmpipe's scene blocks, counted by this program's own malloc and free
// (tests/support/AllocationWatch.h).
constexpr std::size_t SceneBlock = SceneBlocks::BlockBytes;

} // namespace

namespace {

struct Sizes {
    long mapped = 0;
    long resident = 0;
};

// The mapped and resident sizes from /proc/self/statm, read without
// allocating (the sampling thread must not take an arena of its own).
Sizes Now() {
    Sizes s;
    const int fd = open("/proc/self/statm", O_RDONLY);
    if (fd < 0) return s;
    char text[128];
    const ssize_t n = read(fd, text, sizeof text - 1);
    close(fd);
    if (n <= 0) return s;
    text[n] = '\0';
    char* end = nullptr;
    const long page = sysconf(_SC_PAGESIZE);
    s.mapped = std::strtol(text, &end, 10) * page;
    s.resident = std::strtol(end, &end, 10) * page;
    return s;
}

struct Growth {
    long atRest = 0;
    long charged = 0;
    long mapped = -1;
    long resident = -1;
    long sceneMost = 0;
    long sceneAll = 0;
    double seconds = 0;
    long budget = 0;
    long waits = 0;
    long bound = 0;
};

// The memory available, at most `most` bytes.
class AtMost : public AvailableMemoryService {
public:
    explicit AtMost(std::int64_t most) : most_(most) {}
    std::int64_t AvailableBytes() override { return std::min(system_.AvailableBytes(), most_); }

private:
    SystemMemory system_;
    std::int64_t most_;
};

Growth Measure(const char* document, int threads, int width, int height, long roomMib) {
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    // The program's first steps.
    KeepAllocatorArenasFew();
    PrepareDrawingThreads();
    std::optional<AtMost> room;
    if (roomMib > 0) {
        room.emplace(std::int64_t(roomMib) << 20);
        SetAvailableMemoryService(&*room);
    }
    int argc = 1;
    char name[] = "driver_memory";
    char* argv[] = {name, nullptr};
    InstallDrawingSurfaceFormat();
    QApplication app(argc, argv);
    PrintedMessages messages;
    SetMessageService(&messages);
    Growth g;
    {
        frmF1 window;
        if (!ShowWithContext(window)) return g;
        window.resize(width, height);
        for (int k = 0; k < 20; ++k) QApplication::processEvents();
        g.atRest = Now().mapped;
        // The open compiles the lists; their first paint waits.
        window.picDraw()->setUpdatesEnabled(false);
        const std::int64_t chargedBefore = MemoryJudge::TotalCharged();
        window.OpenDocument(document);
        for (int k = 0; k < 20; ++k) QApplication::processEvents();
        std::atomic<bool> done{false};
        std::atomic<long> mapped{0}, resident{0};
        std::thread sampler([&] {
            while (!done) {
                const Sizes s = Now();
                mapped = std::max(mapped.load(), s.mapped);
                resident = std::max(resident.load(), s.resident);
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
        });
        // The sampler's own stack is in the figure before.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const Sizes before = Now();
        g.charged = long(MemoryJudge::TotalCharged() - chargedBefore);
        mapped = before.mapped;
        resident = before.resident;
        const long madeBefore = long(SceneBlocks::MadeEver());
        SceneBlocks::Restart();
        const long liveBefore = long(SceneBlocks::Live());
        const auto start = std::chrono::steady_clock::now();
        window.picDraw()->setUpdatesEnabled(true);
        for (int k = 0; k < 3; ++k) {
            window.picDraw()->repaint();
            QApplication::processEvents();
        }
        g.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 3;
        done = true;
        sampler.join();
        g.mapped = mapped - before.mapped;
        g.resident = resident - before.resident;
        g.sceneMost = (long(SceneBlocks::MostSinceRestart()) - liveBefore) * long(SceneBlock);
        // One paint's blocks: the three paints bin the same.
        g.sceneAll = (long(SceneBlocks::MadeEver()) - madeBefore) / 3 * long(SceneBlock);
        const PaintRecord& paint = frmF1Access::LastPaint(window);
        g.budget = long(paint.budget);
        g.waits = long(paint.waits);
        g.bound = long(paint.bytes);
    }
    SetMessageService(nullptr);
    SetAvailableMemoryService(nullptr);
    return g;
}

} // namespace

int main(int argc, char** argv) {
    int width = 800, height = 600;
    long roomMib = 0;
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; ++first) {
        if (std::strncmp(argv[first], "--size=", 7) == 0) {
            if (std::sscanf(argv[first] + 7, "%dx%d", &width, &height) != 2) width = 0;
        } else if (std::strncmp(argv[first], "--room=", 7) == 0) {
            roomMib = std::atol(argv[first] + 7);
        } else {
            width = 0;
        }
    }
    if (argc <= first || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: driver_memory [--size=WxH] [--room=MIB] DOCUMENT [THREADS ...]\n");
        return 2;
    }
    std::vector<int> counts;
    for (int k = first + 1; k < argc; ++k) counts.push_back(std::atoi(argv[k]));
    if (counts.empty()) counts = {1, 2, 8};
    const auto Mb = [](long bytes) { return double(bytes) / 1e6; };
    std::printf("%s at %dx%d\n", argv[first], width, height);
    for (const int threads : counts) {
        const Growth g =
            InChild([&] { return Measure(argv[first], threads, width, height, roomMib); }, Growth{});
        // What the program let the paint's scenes take: a paced paint its
        // budget, one whole its parts' bound (at most llvmpipe's cap), without
        // threads one scene; and the scene llvmpipe rounds up to.
        const long allowed = (threads <= 0 ? 0 : g.budget > 0 ? g.budget : std::min(g.bound, long(LlvmpipeMostBins))) +
                             long(LlvmpipeScene);
        std::printf("  LP_NUM_THREADS=%d: charged %.0f MB; scenes at most %.0f MB at once, %.0f MB a paint "
                    "(%.2f, %.2f of the charge); the paint took %.0f MB mapped, %.0f MB resident, %.2f s; "
                    "at rest %.0f MB mapped; the parts bin %.0f MB at most, painted %s (budget %.0f MB, %ld waits); "
                    "allowed %.0f MB for scenes: %s\n",
                    threads, Mb(g.charged), Mb(g.sceneMost), Mb(g.sceneAll),
                    g.charged > 0 ? double(g.sceneMost) / double(g.charged) : 0.0,
                    g.charged > 0 ? double(g.sceneAll) / double(g.charged) : 0.0, Mb(g.mapped), Mb(g.resident),
                    g.seconds, Mb(g.atRest), Mb(g.bound), g.budget > 0 ? "paced" : "whole", Mb(g.budget), g.waits,
                    Mb(allowed), g.sceneMost <= allowed ? "within" : "BEYOND");
        std::fflush(stdout);
    }
    return 0;
}
