#include "core/DriverMemory.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {
constexpr std::int64_t MiB = 1024 * 1024;
// llvmpipe's greatest thread count.
constexpr int MostThreads = 32;
// One scene: 36 MiB of bin data in blocks of 64 KiB, the scene's own first
// block and its bins (lp_scene.h, LP_SCENE_MAX_SIZE).
constexpr std::int64_t Scene = 37 * MiB;
// The most scenes a paint holds (lp_setup_context.h, MAX_SCENES).
constexpr std::int64_t MostScenes = 64;
// The shaders a paint compiles as it meets new states (LLVM's working memory
// and the code it maps): a few MB each first paint in bench/driver_memory.
constexpr std::int64_t ShaderCompiles = 32 * MiB;
// Scene bytes per byte charged: a line binned takes up to 6.2 times what its
// list keeps (bench/driver_memory, a curve that never merges, at 800 x 600
// and 1280 x 1000), and its smoothed pixels are slow to rasterise, so that a
// paint's scenes hold up to all of it (the cap at 1280 x 1000); quads, text and
// markers hold less at once (the rasteriser keeps pace with markers and
// spheres, which bin far more: a state or a sphere each).
constexpr std::int64_t ScenesPerByte = 7;
// The start: 164 MB mapped before the main window is made, 456 MB at rest
// with one rasteriser thread, 573 MB with eight (each thread has its stack),
// and 32 MiB for the first message box.
constexpr std::int64_t StartBase = 320 * MiB;
constexpr std::int64_t StartPerThread = 16 * MiB;
} // namespace

std::int64_t DriverMemory::Paint(std::int64_t listBytes) const {
    if (listBytes <= 0 || scenesPerByte <= 0) return 0;
    if (listBytes > scenesMost / scenesPerByte) return scenesMost;
    return listBytes * scenesPerByte;
}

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

DriverMemory DriverNeed(std::string_view renderer, int threads) {
    DriverMemory d;
    d.fixed = ShaderCompiles;
    if (renderer.find("llvmpipe") == std::string_view::npos) return d;
    if (threads <= 0) {
        // Each scene rasterised as soon as it is full, before the next.
        d.fixed += Scene;
        return d;
    }
    // One scene binned while another is rasterised, and up to the cap.
    d.fixed += 2 * Scene;
    d.scenesPerByte = ScenesPerByte;
    d.scenesMost = (MostScenes - 2) * Scene;
    return d;
}

DriverMemory DriverNeedHere(std::string_view renderer) {
    return DriverNeed(renderer, LlvmpipeThreads(std::getenv("LP_NUM_THREADS"), UsableCpus()));
}

std::int64_t StartNeed(int threads) { return StartBase + StartPerThread * std::clamp(threads, 0, MostThreads); }

std::int64_t StartNeedHere() { return StartNeed(LlvmpipeThreads(std::getenv("LP_NUM_THREADS"), UsableCpus())); }
