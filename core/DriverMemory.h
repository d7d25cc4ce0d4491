#pragma once
// What the graphics driver takes beyond the display lists it keeps, without
// checking its allocations (a failing one ends the program): to compile the
// shaders a paint meets and to paint what a work recorded. Part of the reserve
// every judged work keeps back (core/AvailableMemory.h, SetDriverMemory).
//
// Mesa's llvmpipe bins a paint's primitives into scenes of up to 36 MiB of bin
// data and hands each full scene to its rasteriser threads while it bins the
// next; up to 64 scenes may wait at once (lp_scene.h, lp_setup_context.h), so
// a paint holds between one scene being binned and one rasterised, and the
// whole cap when the rasteriser falls behind. bench/driver_memory counts the
// scenes' blocks for lines, markers, quads, points, spheres and text at 1 and
// 8 threads in windows of 800 x 600 and 1280 x 1000: smoothed lines are slow to
// rasterise, and a paint holds up to all it bins of them (6.2 bytes a byte
// charged, the cap at 727 MB charged); the rest the rasteriser keeps pace
// with, however much it bins (a copy of the fragment state per marker, a
// sphere's triangles per point): 2 to 6 scenes at once, at most 0.9 bytes a
// byte charged.
#include <cstdint>
#include <limits>
#include <string_view>

// The driver's memory beyond its lists.
struct DriverMemory {
    // Kept back by every work: the shaders' compiles and the scenes any paint
    // holds.
    std::int64_t fixed = 0;
    // Bytes a paint's scenes may hold per byte charged to the lines of the
    // lists it paints, and per byte charged to the rest of them.
    std::int64_t scenesPerLineByte = 0;
    std::int64_t scenesPerByte = 0;
    // The most a paint's scenes hold beyond those of `fixed` (llvmpipe's cap).
    std::int64_t scenesMost = 0;
    // The most the rest's scenes hold beyond those of `fixed`: the rasteriser
    // keeps pace with them however much they bin.
    std::int64_t restMost = std::numeric_limits<std::int64_t>::max();

    // What the paint of lists charged `listBytes`, `lineBytes` of them to
    // lines, holds beyond `fixed`.
    std::int64_t Paint(std::int64_t listBytes, std::int64_t lineBytes) const;
};

// The threads llvmpipe rasterises with: `setting` (the LP_NUM_THREADS
// variable, nullptr when unset) when it starts with a number, else one for
// each of `cpus` (the processors the process may run on), none for one
// processor; at most 32, as Mesa keeps them.
int LlvmpipeThreads(const char* setting, int cpus);
// The processors this process may run on (its affinity), 1 at least.
int UsableCpus();
// The memory of the driver named by `renderer` (GL_RENDERER): llvmpipe's
// with `threads` rasteriser threads (none: each scene is rasterised before
// the next is binned), or another renderer's (a graphics card's driver, which
// paints from its own buffers: its shaders' compiles).
DriverMemory DriverNeed(std::string_view renderer, int threads);
// The need of the driver named by `renderer` in this process (the
// environment and the processors as llvmpipe reads them).
DriverMemory DriverNeedHere(std::string_view renderer);

// What the program's start takes beyond what it has before its main window is
// made (the window, the drawing context, the outline fonts' lists, the
// driver's threads and first shaders), with llvmpipe rasterising with
// `threads` threads; measured (the mapped size at rest less the size before
// the window), with room for the first message box.
std::int64_t StartNeed(int threads);
// StartNeed for the threads llvmpipe would use in this process.
std::int64_t StartNeedHere();
