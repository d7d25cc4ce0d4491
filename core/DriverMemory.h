#pragma once
// What the graphics driver takes beyond the display lists it keeps, without
// checking its allocations (a failing one ends the program): to compile the
// shaders a paint meets and to paint. Part of the reserve every judged work
// keeps back (core/AvailableMemory.h, SetDriverMemory).
//
// Mesa's llvmpipe bins a paint's primitives into scenes of at most 36 MiB of
// bin data (lp_scene.h, LP_SCENE_MAX_SIZE; a scene's bins for every tile of
// the largest drawable besides, 1 MiB). Without rasteriser threads it
// rasterises each scene in the drawing thread as soon as it is full, before
// it bins the next: a paint holds one scene, whatever it draws, however
// large the window and however busy the machine. With threads it hands each
// full scene to them and bins on; how many wait at once depends on how fast
// the threads fill pixels against how fast the drawing thread bins (a
// window's size, the machine's load), up to its cap of 64 scenes
// (lp_setup_context.h, MAX_SCENES). So the bound is one scene without
// threads and the whole cap with them, and the program keeps threads only
// where the memory holds the whole cap with room to spare
// (RasteriserThreads, chosen before any context exists).
#include <cstdint>
#include <string_view>

// The driver's memory beyond its lists.
struct DriverMemory {
    // Kept back by every work: the shaders' compiles, the scenes any paint
    // holds and the buffers of the largest drawable.
    std::int64_t fixed = 0;
};

// One of llvmpipe's scenes, with its bins.
inline constexpr std::int64_t LlvmpipeScene = std::int64_t{37} << 20;
// The most scenes llvmpipe holds at once with rasteriser threads.
inline constexpr int LlvmpipeMostScenes = 64;
// The shaders a paint compiles as it meets new states (LLVM's working memory
// and the code it maps): a few MB each first paint in bench/driver_memory.
inline constexpr std::int64_t ShaderCompiles = std::int64_t{32} << 20;
// The memory available at the start must hold llvmpipe's whole cap of scenes
// this many times over for its rasteriser threads to be kept.
inline constexpr int ThreadsKeptAtShare = 4;

// What a drawable holds a pixel beyond a small one's: the driver's back
// buffer, the drawing area's framebuffer (colour, depth and stencil), the
// window's backing store and its image on the display (bench/driver_memory:
// 620 MB mapped at rest at 3840 x 2160 against 439 MB at 800 x 600, 23 a
// pixel).
inline constexpr std::int64_t DrawableBytesPerPixel = 24;

// The threads llvmpipe would rasterise with: `setting` (the LP_NUM_THREADS
// variable, nullptr when unset) when it starts with a number, else one for
// each of `cpus` (the processors the process may run on), none for one
// processor; at most 32, as Mesa keeps them.
int LlvmpipeThreads(const char* setting, int cpus);
// The processors this process may run on (its affinity), 1 at least.
int UsableCpus();
// The threads the program lets llvmpipe rasterise with, when it would use
// `wanted` and `available` bytes are available at the start: `wanted` when
// the whole cap of scenes is at most 1/ThreadsKeptAtShare of `available`,
// else none.
int RasteriserThreads(int wanted, std::int64_t available);
// Chooses the rasteriser threads for this process from its variable, its
// processors and `available`, and sets LP_NUM_THREADS to them; called first in
// main, before any thread starts or any drawing context exists (llvmpipe reads
// the variable once, as its first context is made). Answers the threads.
int ChooseRasteriserThreads(std::int64_t available);
// The memory of the driver named by `renderer` (GL_RENDERER): llvmpipe's
// with `threads` rasteriser threads (none: one scene at a paint; any: its
// whole cap), or another renderer's (a graphics card's driver, which paints
// from its own buffers: its shaders' compiles); and for any, the buffers of
// a drawable of `drawablePixels` (the largest the desktop shows, so that a
// window resized or maximised stays within it).
DriverMemory DriverNeed(std::string_view renderer, int threads, std::int64_t drawablePixels);
// The need of the driver named by `renderer` in this process (the threads
// as llvmpipe reads them: the variable, else the processors).
DriverMemory DriverNeedHere(std::string_view renderer, std::int64_t drawablePixels);

// What the program's start takes beyond what it has before its main window is
// made (the window, the drawing context, the driver's threads and first
// shaders), with llvmpipe rasterising with `threads` threads; measured (the
// mapped size at rest less the size before the window, each thread with the
// stack the program gives it, ThreadStackBytes), with room for the first
// message box. The fonts' lists come after it, judged with the margin
// (StartFits, core/AvailableMemory.h).
std::int64_t StartNeed(int threads);
// The threads llvmpipe would use in this process.
int LlvmpipeThreadsHere();

// The stack every thread the program or the driver starts gets (glibc's
// default would be the stack limit, `ulimit -s`, however large).
inline constexpr std::int64_t ThreadStackBytes = std::int64_t{8} << 20;
// Sets ThreadStackBytes as the default for the threads started from now on;
// called first in main, before any thread starts. False when the system
// refuses it.
bool SetThreadStacks();
