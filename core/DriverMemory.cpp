#include "core/DriverMemory.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr std::int64_t MiB = 1024 * 1024;
// llvmpipe's greatest thread count.
constexpr int MostThreads = 32;
// Measured by bench/driver_memory: the first paints of 400,000 root markers
// (1.4 GB charged) take 265 MB of address space rasterised by one thread,
// 344 MB by two and 381 MB by eight, the resident size less; the shaders'
// compiles are in it.
constexpr std::int64_t BaseNeed = 320 * MiB;
constexpr std::int64_t NeedPerThread = 8 * MiB;
// The start: 164 MB mapped before the main window is made, 444 MB at rest
// with one rasteriser thread, 559 MB with eight (each thread of the driver's
// two a rasteriser has its stack), and 32 MiB for the first message box.
constexpr std::int64_t StartBase = 320 * MiB;
constexpr std::int64_t StartPerThread = 16 * MiB;
} // namespace

int LlvmpipeThreads(const char* setting, int cpus) {
    int threads = cpus > 1 ? cpus : 0;
    if (setting != nullptr) {
        char* end = nullptr;
        const long n = std::strtol(setting, &end, 0);
        // Mesa keeps its default when the text has no number.
        if (end != setting) threads = n < 0 ? 0 : int(std::min<long>(n, MostThreads));
    }
    return std::min(threads, MostThreads);
}

int UsableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(CPU_COUNT(&set), 1);
}

std::int64_t DriverNeed(std::string_view renderer, int threads, int cpus) {
    if (renderer.find("llvmpipe") == std::string_view::npos) threads = LlvmpipeThreads(nullptr, cpus);
    return BaseNeed + NeedPerThread * std::clamp(threads, 0, MostThreads);
}

std::int64_t DriverNeedHere(std::string_view renderer) {
    const int cpus = UsableCpus();
    return DriverNeed(renderer, LlvmpipeThreads(std::getenv("LP_NUM_THREADS"), cpus), cpus);
}

std::int64_t StartNeed(int threads) { return StartBase + StartPerThread * std::clamp(threads, 0, MostThreads); }

std::int64_t StartNeedHere() { return StartNeed(LlvmpipeThreads(std::getenv("LP_NUM_THREADS"), UsableCpus())); }
