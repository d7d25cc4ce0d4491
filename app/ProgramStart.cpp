#include "app/ProgramStart.h"

#include "app/GlFont.h"
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "platform/GlFormat.h"

bool ProgramStartFits(std::int64_t available, std::optional<std::int64_t> addressSpace, int threads) {
    // Judged for llvmpipe, the renderer that needs the most, before any
    // context tells which it is.
    return ThreadedStartFits(available, addressSpace, threads, DefaultThreadStackBytes(), StartFontBytes,
                             LargestDrawable());
}

int ProgramStartThreads(std::int64_t available, std::optional<std::int64_t> addressSpace, int threads) {
    return StartThreads(threads, [&](int t) { return ProgramStartFits(available, addressSpace, t); });
}
