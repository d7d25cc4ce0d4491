#pragma once
// Whether the program starts in the memory available: its main window, the
// drawing context and the driver's threads (StartNeed with the stacks the
// threads get, whole in the room under the address-space limit, as far as
// they are touched in the memory), its fonts' lists above the margin their
// judge will keep (StartFontBytes), with the driver's need for the largest
// drawable the desktop shows (core/DriverMemory.h, ThreadedStartFits in
// core/AvailableMemory.h). `available` bytes, of which `addressSpace`
// (nothing: no limit) under the address-space limit. A QApplication must
// exist.
#include <cstdint>
#include <optional>

bool ProgramStartFits(std::int64_t available, std::optional<std::int64_t> addressSpace, int threads);
// The threads llvmpipe is given for the start to fit (StartThreads): the
// `threads` it would choose, or fewer; -1 when none fit either.
int ProgramStartThreads(std::int64_t available, std::optional<std::int64_t> addressSpace, int threads);
