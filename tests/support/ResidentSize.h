#pragma once
// The process's resident size and its peak, as /proc/self/status tells them,
// for the measured tests and the memory benchmarks.
#include <fstream>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// The value of a "Name:   1234 kB" line of /proc/self/status in bytes
// (VmRSS:, VmHWM:), -1 when there is none.
inline long StatusBytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name, 0) == 0) return std::stol(line.substr(name.size())) * 1024;
    return -1;
}

// The peak resident size starts again from the resident size now.
inline void ResetPeak() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
}

// Memory the allocator holds free is given back to the system, so that the
// resident size holds what is kept, not what a work held meanwhile (the
// driver's passing copies while a list compiles, freed at its end).
inline void GiveBackFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
