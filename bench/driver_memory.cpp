// What the graphics driver takes to paint what a work recorded and to compile
// the shaders for it, beyond the lists it keeps: the figure the reserve of
// every judged work holds for it (core/DriverMemory.h). For each rasteriser
// thread count (LP_NUM_THREADS, 1, 2 and 8 unless others are named), in a
// process of its own: the main window shown, the document opened with its
// paints held back (read, sampled, its lists compiled), then the first paints
// of those lists; a thread reads the process's mapped and resident sizes
// every 100 us, and the growth of each over the paints is printed, beside
// what DriverNeed counts.
// Usage: driver_memory DOCUMENT [THREADS ...] (bench/memory_documents writes
// roots_400000.pgp: 400,000 root markers). Needs a display (xvfb-run).
#include "app/frmF1.h"
#include "bench/BenchMainWindow.h"
#include "bench/ChildMeasure.h"
#include "bench/PrintedMessages.h"
#include "core/DriverMemory.h"
#include "core/FreedMemory.h"
#include "core/MemoryJudge.h"
#include "core/MessageService.h"
#include "platform/GlDrawingArea.h"
#include "platform/GlFormat.h"

#include <QApplication>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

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
    long mapped = -1;
    long resident = -1;
    long lists = 0;
    long kept = 0;
    long charged = 0;
};

Growth Measure(const char* document, int threads) {
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    KeepAllocatorArenasFew();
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
        for (int k = 0; k < 20; ++k) QApplication::processEvents();
        // The open compiles the lists; their first paint waits.
        window.picDraw()->setUpdatesEnabled(false);
        const Sizes atRest = Now();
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
        g.lists = before.resident - atRest.resident;
        g.charged = long(MemoryJudge::TotalCharged() - chargedBefore);
        mapped = before.mapped;
        resident = before.resident;
        window.picDraw()->setUpdatesEnabled(true);
        for (int k = 0; k < 3; ++k) {
            window.picDraw()->repaint();
            QApplication::processEvents();
        }
        done = true;
        sampler.join();
        g.kept = Now().mapped - before.mapped;
        g.mapped = mapped - before.mapped;
        g.resident = resident - before.resident;
    }
    SetMessageService(nullptr);
    return g;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: driver_memory DOCUMENT [THREADS ...]\n");
        return 2;
    }
    std::vector<int> counts;
    for (int k = 2; k < argc; ++k) counts.push_back(std::atoi(argv[k]));
    if (counts.empty()) counts = {1, 2, 8};
    for (const int threads : counts) {
        const Growth g = InChild([&] { return Measure(argv[1], threads); }, Growth{});
        std::printf("LP_NUM_THREADS=%d: charged %ld MB, resident growth %ld MB; the paints took %ld MB mapped (kept %ld), %ld MB resident; DriverNeed %lld MB\n",
                    threads, g.charged / 1000000, g.lists / 1000000, g.mapped / 1000000, g.kept / 1000000, g.resident / 1000000,
                    static_cast<long long>(DriverNeed("llvmpipe", threads, threads) / 1000000));
    }
    return 0;
}
