#pragma once
// What the graphics driver needs beyond the display lists it keeps: the
// memory it takes to paint what a work recorded and to compile the shaders
// for it, which it takes without checking (a failing allocation in it ends
// the program). Part of the reserve every judged work keeps back
// (core/AvailableMemory.h, SetDriverMemoryNeed). bench/driver_memory
// measures it for Mesa's llvmpipe at several thread counts.
#include <cstdint>
#include <string_view>

// The threads llvmpipe rasterises with: `setting` (the LP_NUM_THREADS
// variable, nullptr when unset) when it starts with a number, else one for
// each of `cpus` (the processors the process may run on), none for one
// processor; at most 32, as Mesa keeps them.
int LlvmpipeThreads(const char* setting, int cpus);
// The processors this process may run on (its affinity), 1 at least.
int UsableCpus();
// The bytes the driver named by `renderer` (GL_RENDERER) needs beyond its
// lists: llvmpipe's for `threads` rasterising threads. Another renderer (its
// memory is the graphics card's, or unknown) is counted as llvmpipe with a
// thread for each of `cpus`, its default.
std::int64_t DriverNeed(std::string_view renderer, int threads, int cpus);
// The need of the driver named by `renderer` in this process (the
// environment and the processors as llvmpipe reads them).
std::int64_t DriverNeedHere(std::string_view renderer);

// What the program's start takes beyond what it has before its main window is
// made (the window, the drawing context, the outline fonts' lists, the
// driver's threads and first shaders), with llvmpipe rasterising with
// `threads` threads; measured (the mapped size at rest less the size before
// the window), with room for the first message box.
std::int64_t StartNeed(int threads);
// StartNeed for the threads llvmpipe would use in this process.
std::int64_t StartNeedHere();
