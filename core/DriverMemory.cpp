#include "core/DriverMemory.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
constexpr std::int64_t MiB = 1024 * 1024;
// llvmpipe's greatest thread count.
constexpr int MostThreads = 32;
// The start: 164 MB mapped before the main window is made, 456 MB at rest
// with one rasteriser thread, 573 MB with eight (each thread has its stack),
// and 32 MiB for the first message box.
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

int RasteriserThreads(int wanted, std::int64_t available) {
    constexpr std::int64_t cap = LlvmpipeMostScenes * LlvmpipeScene;
    if (wanted <= 0 || available / ThreadsKeptAtShare < cap) return 0;
    return std::min(wanted, MostThreads);
}

int ChooseRasteriserThreads(std::int64_t available) {
    const int threads = RasteriserThreads(LlvmpipeThreadsHere(), available);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 1);
    return threads;
}

DriverMemory DriverNeed(std::string_view renderer, int threads) {
    DriverMemory d;
    d.fixed = ShaderCompiles;
    if (renderer.find("llvmpipe") == std::string_view::npos) return d;
    d.fixed += threads <= 0 ? LlvmpipeScene : LlvmpipeMostScenes * LlvmpipeScene;
    return d;
}

int LlvmpipeThreadsHere() { return LlvmpipeThreads(std::getenv("LP_NUM_THREADS"), UsableCpus()); }

DriverMemory DriverNeedHere(std::string_view renderer) { return DriverNeed(renderer, LlvmpipeThreadsHere()); }

std::int64_t StartNeed(int threads) { return StartBase + StartPerThread * std::clamp(threads, 0, MostThreads); }

bool SetThreadStacks() {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    const bool set = pthread_attr_setstacksize(&attr, std::size_t(ThreadStackBytes)) == 0 &&
                     pthread_setattr_default_np(&attr) == 0;
    pthread_attr_destroy(&attr);
    return set;
}
