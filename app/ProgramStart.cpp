#include "app/ProgramStart.h"

#include "app/GlFont.h"
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "platform/GlFormat.h"

bool ProgramStartFits(std::int64_t available, int threads) {
    // Judged for llvmpipe, the renderer that needs the most, before any
    // context tells which it is.
    return StartFits(available, StartNeed(threads, DefaultThreadStackBytes()), StartFontBytes,
                     DriverNeed("llvmpipe", threads, LargestDrawable()));
}
