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
// Scene bytes per byte charged to lines (all a paint bins of them: 6.2 a
// byte in bench/driver_memory), and to the rest (at most 0.9 held at once,
// and never more than six scenes: a curve of 400,000 segments with a marker
// at each root, charged 1.25 GB besides its lines, held 151 MB of scenes).
constexpr std::int64_t ScenesPerLineByte = 7;
constexpr std::int64_t ScenesPerOtherByte = 1;
constexpr std::int64_t RestScenes = 6;
// The start: 164 MB mapped before the main window is made, 456 MB at rest
// with one rasteriser thread, 573 MB with eight (each thread has its stack),
// and 32 MiB for the first message box.
constexpr std::int64_t StartBase = 320 * MiB;
constexpr std::int64_t StartPerThread = 16 * MiB;
} // namespace

std::int64_t DriverMemory::Paint(std::int64_t listBytes, std::int64_t lineBytes) const {
    lineBytes = std::clamp<std::int64_t>(lineBytes, 0, std::max<std::int64_t>(listBytes, 0));
    const std::int64_t otherBytes = std::max<std::int64_t>(listBytes, 0) - lineBytes;
    const auto part = [this](std::int64_t bytes, std::int64_t perByte) {
        return perByte <= 0 ? 0 : bytes > scenesMost / perByte ? scenesMost : bytes * perByte;
    };
    const std::int64_t rest = std::min(restMost, part(otherBytes, scenesPerByte));
    return std::min(scenesMost, part(lineBytes, scenesPerLineByte) + rest);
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
    d.scenesPerLineByte = ScenesPerLineByte;
    d.scenesPerByte = ScenesPerOtherByte;
    d.scenesMost = (MostScenes - 2) * Scene;
    d.restMost = (RestScenes - 2) * Scene;
    return d;
}

DriverMemory DriverNeedHere(std::string_view renderer) {
    return DriverNeed(renderer, LlvmpipeThreads(std::getenv("LP_NUM_THREADS"), UsableCpus()));
}

std::int64_t StartNeed(int threads) { return StartBase + StartPerThread * std::clamp(threads, 0, MostThreads); }

std::int64_t StartNeedHere() { return StartNeed(LlvmpipeThreads(std::getenv("LP_NUM_THREADS"), UsableCpus())); }
