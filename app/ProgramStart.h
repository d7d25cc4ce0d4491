#pragma once
// Whether the program starts in the memory available: its main window, the
// drawing context and the driver's threads (StartNeed with the stacks the
// threads get), its fonts' lists above the margin their judge will keep
// (StartFontBytes), with the driver's need for the largest drawable the
// desktop shows (core/DriverMemory.h). A QApplication must exist.
#include <cstdint>

bool ProgramStartFits(std::int64_t available, int threads);
