#pragma once
// What the graphics driver takes beyond the display lists it keeps, without
// checking its allocations (a failing one ends the program): to compile the
// shaders a paint meets, to bin a paint for rasterising, and the buffers of
// the drawable it paints into. Part of the reserve every judged work keeps
// back (core/AvailableMemory.h, SetDriverMemory).
//
// Mesa's llvmpipe bins a paint's primitives into scenes of at most 36 MiB of
// bin data (lp_scene.h, LP_SCENE_MAX_SIZE). Without rasteriser threads it
// rasterises each full scene in the drawing thread before it bins the next: a
// paint holds one scene. With threads, full scenes wait for them, up to 64
// (lp_setup_context.h, MAX_SCENES: 2.4 GB), how many depending on how fast
// the threads fill pixels against how fast the drawing thread bins; a scene
// rasterised keeps its bins until llvmpipe takes it for another.
//
// So a picture is recorded in parts (display lists of at most PartUnits
// units each, scene/ListElements.h), and a paint with threads is paced
// (PaintPacer): between groups of parts it waits for the driver (glFinish),
// so that what the parts in flight can bin stays within the paint's budget.
// What a part can bin is bounded by what it holds (BinnedBytes), as measured
// on Mesa 22.3 (tests/bins/BinnedBoundTest.cpp paints a table of pictures at
// four sizes and counts the 64 KiB blocks llvmpipe bins into): a triangle
// a command in every tile it may reach (those under its part's box as
// painted, render/PicturePaint.h) and its own data; a line a command in every
// tile a band of its width can cross; a point in the tiles under it; and a primitive that follows a change of what the fragment stage runs
// (a texture, blending, a colour set outside a primitive, a smooth line or
// point after a triangle...) a whole data block, where llvmpipe copies that
// state. Matrix commands bin nothing. The budget is what memory holds when
// the paint begins: the part of the reserve kept for the paint's scenes
// (ReservedPaintBytes: two scenes, or one part at the drawable's tiles) and
// the room for graphs above the reserve; a paint whose bins memory holds
// whole never waits, and one that would fill every scene llvmpipe has never
// does either. Threads kept as llvmpipe chooses them cost no room, and the
// speed of a paint is only given up where memory is short.
#include <algorithm>
#include <cstdint>
#include <string_view>

// The size of a drawable in device pixels.
struct DrawableSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t Pixels() const { return width * height; }
    bool operator==(const DrawableSize&) const = default;
    // The least drawable that holds this one and `other`.
    DrawableSize Covering(const DrawableSize& other) const {
        return {width > other.width ? width : other.width, height > other.height ? height : other.height};
    }
};

// What a list or a part of a picture holds of what llvmpipe bins: its
// triangles (a quad two, a strip's, fan's or polygon's one a vertex), lines
// and points (each binned as two triangles where smoothed), the state
// commands (nothing binned of their own), and the primitives that follow a
// change of fragment state (each a data block of the driver's). Its units
// say how full a part is.
struct BinnedCount {
    std::int64_t triangles = 0;
    std::int64_t lines = 0;
    std::int64_t points = 0;
    std::int64_t states = 0;
    std::int64_t fragmentChanges = 0;
    std::int64_t Units() const;
    BinnedCount& operator+=(const BinnedCount& o) {
        triangles += o.triangles;
        lines += o.lines;
        points += o.points;
        states += o.states;
        fragmentChanges += o.fragmentChanges;
        return *this;
    }
    bool operator==(const BinnedCount&) const = default;
};
// The units of a triangle, of a line or a point (two triangles smoothed), and
// of a change of fragment state (a data block, some 16 tiny triangles' worth
// of bins and more at a small drawable: a part holds few of them).
inline constexpr std::int64_t TriangleUnits = 1;
inline constexpr std::int64_t StrokeUnits = 2;
inline constexpr std::int64_t FragmentChangeUnits = 16;
inline std::int64_t BinnedCount::Units() const {
    return triangles * TriangleUnits + (lines + points) * StrokeUnits + states + fragmentChanges * FragmentChangeUnits;
}

// What a paint bins into: llvmpipe's tiles across and down the drawable, and
// the widest line and largest point that may be drawn there (pixels).
struct BinArea {
    std::int64_t across = 0;
    std::int64_t down = 0;
    double lineWidth = 1;
    double pointSize = 1;
    std::int64_t Tiles() const { return across * down; }
    static BinArea Of(const DrawableSize& drawable, double lineWidth = 1, double pointSize = 1);
    bool operator==(const BinArea&) const = default;
};

// The driver's memory beyond its lists.
struct DriverMemory {
    // Kept back by every work: the shaders' compiles and the bins a paint
    // holds at the least (one scene without threads, ReservedPaintBytes and a
    // scene with them).
    std::int64_t fixed = 0;
    // llvmpipe with rasteriser threads: paints are paced.
    bool pacesPaint = false;
    // The largest drawable a paint goes into (the desktop's): its buffers
    // are kept back too, less those of the drawable shown (ShowDrawable in
    // core/AvailableMemory.h), which the memory used holds already.
    DrawableSize drawable{};
};

// One of llvmpipe's scenes, with its bins.
inline constexpr std::int64_t LlvmpipeScene = std::int64_t{37} << 20;
// The most scenes llvmpipe holds at once with rasteriser threads.
inline constexpr int LlvmpipeMostScenes = 64;
// The shaders a paint compiles as it meets new states (LLVM's working memory
// and the code it maps): a few MB each first paint in bench/driver_memory.
inline constexpr std::int64_t ShaderCompiles = std::int64_t{32} << 20;
// llvmpipe's tiles are 64 x 64 pixels.
inline constexpr std::int64_t LlvmpipeTileSide = 64;
// llvmpipe's bin data comes in blocks of 64 KiB and their header (lp_scene.h,
// struct data_block), of at most LlvmpipeSceneBins a scene.
inline constexpr std::int64_t BinBlockBytes = 64 * 1024 + 16;
inline constexpr std::int64_t LlvmpipeSceneBins = std::int64_t{36} << 20;
// A command binned into a tile: 29 commands to a block of some 540 bytes
// (struct cmd_block; 18.8 bytes a command measured with triangles covering
// every tile of 3840 x 2160), and a tile's first command of a scene opens a
// block of its own.
inline constexpr std::int64_t BinnedCommandBytes = 19;
inline constexpr std::int64_t TileBlockBytes = 576;
// A primitive's own bin data: its planes and the inputs of the fragment
// shader with their derivatives (lp_setup_alloc_triangle: 96 bytes measured
// of a flat triangle, some 420 of a lit one; at most some 800).
inline constexpr std::int64_t BinnedPrimitiveBytes = 1024;
// A primitive after a change of fragment state: the state llvmpipe copies
// into the scene takes more than half a block, so every change takes one
// whole (2,048 changes made exactly 2,048 blocks), and a command in each
// tile that the primitives after it reach.
inline constexpr std::int64_t FragmentChangeBytes = BinBlockBytes;
// The primitives, states and changes of one part of a picture at most, in
// units, and the state commands a part takes beyond them (those after a list
// it calls, such as a sphere's 2,048 triangles, which goes whole into a part:
// the part holds what comes between two spheres rather than making one of
// its own).
inline constexpr std::int64_t PartUnits = 2048;
inline constexpr std::int64_t PartSlack = 64;

// What a drawable holds a pixel beyond a small one's: the driver's back
// buffer, the drawing area's framebuffer (colour, depth and stencil), the
// window's backing store and its image on the display (bench/driver_memory:
// 620 MB mapped at rest at 3840 x 2160 against 439 MB at 800 x 600, 23 a
// pixel).
inline constexpr std::int64_t DrawableBytesPerPixel = 24;

// llvmpipe's tiles over a drawable.
std::int64_t Tiles(const DrawableSize& drawable);
// The tiles a line of the area's widest can bin into (a band as wide as the
// line, smoothed, can cross the tiles of a row and of a column, times its
// width in tiles), and a point of its largest size (those under its square).
std::int64_t LineTiles(const BinArea& area);
std::int64_t PointTiles(const BinArea& area);
// What `count` can bin at most into `area`: its primitives' commands and
// data, its changes' blocks, and for every scene it may fill the tiles' last
// blocks of commands and the last data block, part full (0 for nothing).
std::int64_t BinnedBytes(const BinnedCount& count, const BinArea& area);
// The two terms of BinnedBytes: what `count`'s primitives and changes bin into
// `area` (the tiles a part reaches), and `bins` with the scenes' last blocks
// at the whole drawable `drawable`.
std::int64_t Bins(const BinnedCount& count, const BinArea& area);
std::int64_t WithSceneEnds(std::int64_t bins, const BinArea& drawable);
// The bins the reserve keeps for a paced paint into `area`: two scenes, or
// as much as one part can bin there.
std::int64_t ReservedPaintBytes(const BinArea& area);
// The most bins llvmpipe holds at once, its whole cap of scenes.
inline constexpr std::int64_t LlvmpipeMostBins = LlvmpipeMostScenes * LlvmpipeScene;

// The budget of a paint into `area` that can bin `paintBytes` at most
// (BinnedBytes of its parts), by the driver `driver`: 0 when it need not be
// paced (the driver is not paced, or the paint cannot bin beyond what the
// reserve keeps for it); else the reserve's part and `room()` (the room for
// graphs now, read only then), or 0 again when that holds the paint whole or
// llvmpipe's whole cap.
template <class Room>
std::int64_t PaintBudget(const DriverMemory& driver, const BinArea& area, std::int64_t paintBytes, Room&& room);

// Groups a paced paint's parts: before each, whether the driver must first
// finish what the parts before it binned, so that the bins in flight stay
// within the budget (a part larger than the budget alone goes alone).
class PaintPacer {
public:
    // A paint into `area` with `budget` bytes of bins in flight at most
    // (0: never waits).
    PaintPacer(const BinArea& area, std::int64_t budget) : area_(area), budget_(budget) {}
    // Counts the part of `count` about to be painted, reaching the tiles of
    // `reached` (the whole area where not given); true when the driver must
    // finish first.
    bool WaitBefore(const BinnedCount& count) { return WaitBefore(count, area_); }
    bool WaitBefore(const BinnedCount& count, const BinArea& reached);
    // The waits asked so far, and the budget.
    std::int64_t Waits() const { return waits_; }
    std::int64_t Budget() const { return budget_; }

private:
    BinArea area_;
    std::int64_t budget_;
    std::int64_t inFlight_ = 0;
    std::int64_t waits_ = 0;
};

// The threads llvmpipe rasterises with: `setting` (the LP_NUM_THREADS
// variable, nullptr when unset) when it starts with a number, taken as Mesa
// takes it (an unsigned int: a negative one is many), else one for
// each of `cpus` (the processors the process may run on), none for one
// processor; at most 32, as Mesa keeps them.
int LlvmpipeThreads(const char* setting, int cpus);
// The processors this process may run on (its affinity), 1 at least.
int UsableCpus();
// The memory of the driver named by `renderer` (GL_RENDERER): llvmpipe's
// with `threads` rasteriser threads (none: one scene at a paint; any: its
// paced paint's reserve), or another renderer's (a graphics card's driver,
// which paints from its own buffers: its shaders' compiles); and for any, the
// buffers of `drawable` (the largest the desktop shows, so that a window
// resized or maximised stays within it).
DriverMemory DriverNeed(std::string_view renderer, int threads, const DrawableSize& drawable);

// What the program's start takes beyond what it has before its main window is
// made (the window, the drawing context, the driver's threads and first
// shaders), with llvmpipe rasterising with `threads` threads: each is two
// threads (its rasteriser and one of the pool llvmpipe runs compute shaders
// on), each with a stack of `stackBytes`; measured (the mapped size at rest
// less the size before the window), with room for the first message box. The
// fonts' lists come after it, judged with the margin (StartFits,
// core/AvailableMemory.h). With the stacks' whole size it is the address
// space the start maps; with TouchedStackBytes, the memory it takes.
std::int64_t StartNeed(int threads, std::int64_t stackBytes);
// What a stack of llvmpipe's threads takes of memory, counted with room for
// paints that go deeper (1 MiB a thread): the resident size grew some 27 kB
// a thread at rest (0.9 MB for 32, each two stacks), and the 64 stacks of 32
// held 0.5 MB after painting a surface, where the mapped size grew 16 MiB a
// thread.
inline constexpr std::int64_t TouchedStackBytes = std::int64_t{512} << 10;
// The threads llvmpipe is given at the start: `threads` (what it would
// choose) when `fits(threads)`, the start fitting with them, else halved
// until it fits, down to none; -1 when it does not fit even with none.
template <class Fits>
int StartThreads(int threads, Fits&& fits) {
    for (threads = std::max(threads, 0);; threads /= 2) {
        if (fits(threads)) return threads;
        if (threads == 0) return -1;
    }
}

// What the program does first, before any thread starts: gives the threads
// to come stacks of ThreadStackBytes (SetThreadStacks) and reads the threads
// llvmpipe will rasterise with (LlvmpipeThreads of LP_NUM_THREADS as the user
// set it, and of the processors), which it keeps and answers. The
// environment is left as it was: programs the program starts see the user's.
int PrepareDrawingThreads();
// The threads PrepareDrawingThreads read, or UseDrawingThreads gave (before
// it: what it would read).
int DrawingThreads();
// Gives llvmpipe `threads` threads where they are not those read (fewer, for
// the start to fit): LP_NUM_THREADS is set to them until the driver has read
// it, when the first context is made, and they are DrawingThreads.
void UseDrawingThreads(int threads);
// Once the first context is made: LP_NUM_THREADS as the user set it again
// (or unset), so that programs the program starts see the user's
// environment. Nothing where UseDrawingThreads changed nothing.
void RestoreThreadsVariable();

// The stack every thread the program or the driver starts gets (glibc's
// default would be the stack limit, `ulimit -s`, however large).
inline constexpr std::int64_t ThreadStackBytes = std::int64_t{8} << 20;
// Sets ThreadStackBytes as the default for the threads started from now on;
// called first in main, before any thread starts. False when the system
// refuses it.
bool SetThreadStacks();
// The stack a thread started now gets by default.
std::int64_t DefaultThreadStackBytes();

template <class Room>
std::int64_t PaintBudget(const DriverMemory& driver, const BinArea& area, std::int64_t paintBytes, Room&& room) {
    if (!driver.pacesPaint) return 0;
    const std::int64_t reserved = ReservedPaintBytes(area);
    if (paintBytes <= reserved) return 0;
    // Room beyond llvmpipe's whole cap counts as the cap (no sum passes it).
    const std::int64_t left = std::clamp<std::int64_t>(room(), 0, LlvmpipeMostBins);
    const std::int64_t budget = reserved + left;
    return budget >= paintBytes || budget >= LlvmpipeMostBins ? 0 : budget;
}
