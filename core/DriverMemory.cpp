#include "core/DriverMemory.h"

#include "core/NumberText.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace {
constexpr std::int64_t MiB = 1024 * 1024;
// llvmpipe's greatest thread count.
constexpr int MostThreads = 32;
// The start: 164 MB mapped before the main window is made, 456 MB at rest
// with one rasteriser thread, 573 MB with eight (each thread two stacks of
// 8 MiB and some 22 kB beside them), and 32 MiB for the first message box.
constexpr std::int64_t StartBase = 320 * MiB;

// The threads read once before any thread starts (the process's, not a
// test's: never reset), or given for the start; nothing until then.
std::optional<int> drawingThreads;
// LP_NUM_THREADS as the user set it (nothing: unset) while the driver is
// given other threads.
std::optional<std::optional<std::string>> userThreadsVariable;

std::int64_t TilesAlong(std::int64_t pixels) {
    return pixels <= 0 ? 0 : (pixels + LlvmpipeTileSide - 1) / LlvmpipeTileSide;
}
} // namespace

std::int64_t Tiles(const DrawableSize& drawable) { return TilesAlong(drawable.width) * TilesAlong(drawable.height); }

BinArea BinArea::Of(const DrawableSize& drawable, double lineWidth, double pointSize) {
    return {TilesAlong(drawable.width), TilesAlong(drawable.height), lineWidth, pointSize};
}

namespace {
// A stroke's size in pixels as llvmpipe draws it: at least a pixel, at most
// its greatest (255), and a pixel more each side where smoothed.
std::int64_t StrokePixels(double size) {
    const double drawn = std::isfinite(size) ? std::clamp(size, 1.0, 255.0) : 255.0;
    return std::int64_t(std::ceil(drawn)) + 2;
}
// The tiles a stroke of `pixels` can reach across its width.
std::int64_t TilesAcrossStroke(std::int64_t pixels) { return (pixels + LlvmpipeTileSide - 1) / LlvmpipeTileSide + 1; }
} // namespace

std::int64_t LineTiles(const BinArea& area) {
    return std::min(area.Tiles(), (area.across + area.down) * TilesAcrossStroke(StrokePixels(area.lineWidth)));
}

std::int64_t PointTiles(const BinArea& area) {
    const std::int64_t side = TilesAcrossStroke(StrokePixels(area.pointSize));
    return std::min(area.Tiles(), side * side);
}

std::int64_t Bins(const BinnedCount& count, const BinArea& area) {
    const std::int64_t tiles = std::max<std::int64_t>(area.Tiles(), 1);
    const auto primitive = [](std::int64_t reached) { return reached * BinnedCommandBytes + BinnedPrimitiveBytes; };
    // A line or a point may be smoothed: two triangles.
    return count.triangles * primitive(tiles) +
           count.lines * 2 * primitive(std::max<std::int64_t>(LineTiles(area), 1)) +
           count.points * 2 * primitive(std::max<std::int64_t>(PointTiles(area), 1)) +
           count.fragmentChanges * (FragmentChangeBytes + tiles * BinnedCommandBytes);
}

std::int64_t WithSceneEnds(std::int64_t bins, const BinArea& drawable) {
    if (bins <= 0) return 0;
    // Each scene the bins may fill leaves its tiles' last blocks of commands
    // and its last data block part full.
    const std::int64_t tiles = std::max<std::int64_t>(drawable.Tiles(), 1);
    return bins + (bins / LlvmpipeSceneBins + 1) * (tiles * TileBlockBytes + BinBlockBytes);
}

std::int64_t BinnedBytes(const BinnedCount& count, const BinArea& area) { return WithSceneEnds(Bins(count, area), area); }

std::int64_t ReservedPaintBytes(const BinArea& area) {
    // A part of triangles alone bins the most (a change of fragment state
    // is worth FragmentChangeUnits of them, fewer bytes at every drawable
    // where a part can bin more than two scenes).
    return std::max({2 * LlvmpipeScene, BinnedBytes(BinnedCount{PartUnits + PartSlack, 0, 0, 0, 0}, area),
                     BinnedBytes(BinnedCount{0, 0, 0, 0, (PartUnits + PartSlack) / FragmentChangeUnits}, area)});
}

bool PaintPacer::WaitBefore(const BinnedCount& count, const BinArea& reached) {
    const std::int64_t bins = Bins(count, reached);
    const bool wait = budget_ > 0 && inFlight_ > 0 && WithSceneEnds(inFlight_ + bins, area_) > budget_;
    if (wait) {
        inFlight_ = 0;
        ++waits_;
    }
    inFlight_ += bins;
    return wait;
}

int LlvmpipeThreads(const char* setting, int cpus) {
    int threads = cpus > 1 ? cpus : 0;
    if (setting != nullptr) {
        char* end = nullptr;
        const long n = std::strtol(setting, &end, 0);
        // Mesa keeps its default when the text has no number, and keeps the
        // number as an unsigned int (-1 is the most threads).
        if (end != setting) threads = int(std::min(static_cast<unsigned>(n), unsigned(MostThreads)));
    }
    return std::min(threads, MostThreads);
}

int UsableCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(CPU_COUNT(&set), 1);
}

int PrepareDrawingThreads() {
    // Refused, the threads get the system's default stack, which the start's
    // judgement reads (DefaultThreadStackBytes) in place of ours.
    SetThreadStacks();
    drawingThreads = LlvmpipeThreads(std::getenv("LP_NUM_THREADS"), UsableCpus());
    return *drawingThreads;
}

int DrawingThreads() {
    return drawingThreads ? *drawingThreads : LlvmpipeThreads(std::getenv("LP_NUM_THREADS"), UsableCpus());
}

void UseDrawingThreads(int threads) {
    threads = std::clamp(threads, 0, MostThreads);
    if (threads == DrawingThreads()) return;
    if (!userThreadsVariable) {
        const char* user = std::getenv("LP_NUM_THREADS");
        userThreadsVariable = user ? std::optional<std::string>(user) : std::nullopt;
    }
    setenv("LP_NUM_THREADS", LongText(threads).c_str(), 1);
    drawingThreads = threads;
}

void RestoreThreadsVariable() {
    if (!userThreadsVariable) return;
    if (*userThreadsVariable) setenv("LP_NUM_THREADS", (*userThreadsVariable)->c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
    userThreadsVariable.reset();
}

DriverMemory DriverNeed(std::string_view renderer, int threads, const DrawableSize& drawable) {
    DriverMemory d;
    d.drawable = drawable;
    d.fixed = ShaderCompiles;
    if (renderer.find("llvmpipe") == std::string_view::npos) return d;
    d.pacesPaint = threads > 0;
    d.fixed += LlvmpipeScene;
    // A paced paint holds the bins of the parts in flight and what llvmpipe's
    // scenes round them up to: a scene beside.
    if (d.pacesPaint) d.fixed += ReservedPaintBytes(BinArea::Of(drawable));
    return d;
}

std::int64_t StartNeed(int threads, std::int64_t stackBytes) {
    // A stack of a TiB or more (the stack limit's) counts as one of a TiB.
    return StartBase + 2 * std::clamp<std::int64_t>(stackBytes, 0, std::int64_t{1} << 40) *
                           std::clamp(threads, 0, MostThreads);
}

bool SetThreadStacks() {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return false;
    const bool set = pthread_attr_setstacksize(&attr, std::size_t(ThreadStackBytes)) == 0 &&
                     pthread_setattr_default_np(&attr) == 0;
    pthread_attr_destroy(&attr);
    return set;
}

std::int64_t DefaultThreadStackBytes() {
    pthread_attr_t attr;
    std::size_t size = 0;
    if (pthread_getattr_default_np(&attr) == 0) {
        pthread_attr_getstacksize(&attr, &size);
        pthread_attr_destroy(&attr);
    }
    if (size > 0) return std::int64_t(std::min<std::size_t>(size, std::size_t(std::numeric_limits<std::int64_t>::max())));
    // glibc's own default: the stack limit.
    rlimit limit{};
    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return std::int64_t(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<std::int64_t>::max())));
    return ThreadStackBytes;
}
