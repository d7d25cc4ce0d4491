#pragma once
// The memory the machine has left for this program, as a service: before
// graphs are sampled and drawn (a document opened or pasted, a graph made or
// edited), what they will take is judged against it, so that a document too
// large is refused with a message rather than the system ending the program
// and losing the document held. The default reads the system's own figures;
// tests install a small fake.
#include "core/DriverMemory.h"

#include <cstdint>
#include <optional>
#include <string>

class AvailableMemoryService {
public:
    virtual ~AvailableMemoryService() = default;
    // Bytes the program may still take now (what it holds already is not in it).
    virtual std::int64_t AvailableBytes() = 0;
    // Of them, the room under the address-space limit alone, which what is
    // mapped takes whether it is touched or not (a thread's whole stack);
    // nothing without such a limit.
    virtual std::optional<std::int64_t> AddressSpaceBytes() { return std::nullopt; }
};

// The least of what the system reports: the kernel's available memory
// (/proc/meminfo's MemAvailable), the room left under the control groups'
// limits (ControlGroupRoom) and under the address-space limit (RLIMIT_AS
// less the process's mapped size). A figure that cannot be read sets no
// bound; none at all gives the largest value.
class SystemMemory : public AvailableMemoryService {
public:
    // The system's own files.
    SystemMemory();
    // The kernel's figures read from `meminfo`, the control groups from the
    // listing `groups` and the folder `groupRoot` (as ControlGroupRoom).
    SystemMemory(std::string meminfo, std::string groups, std::string groupRoot);
    std::int64_t AvailableBytes() override;
    std::optional<std::int64_t> AddressSpaceBytes() override;

private:
    std::string meminfo_;
    std::string groups_;
    std::string groupRoot_;
};

// The room under the memory limits of the process's control groups: `groups`
// is its listing (/proc/self/cgroup), `root` where the groups are mounted
// (/sys/fs/cgroup). On the unified hierarchy every group from its own up to
// the root may set a limit (memory.max; "max" sets none), used by
// memory.current; on the older memory controller its own group
// (memory.limit_in_bytes, memory.usage_in_bytes). What a group uses counts
// without the file cache it drops first (inactive_file of memory.stat).
// Nothing when no group has a limit that can be read.
std::optional<std::int64_t> ControlGroupRoom(const std::string& groups, const std::string& root);

// The installed service (the system's unless another is installed).
AvailableMemoryService& AvailableMemory();
// Installs `service` (not owned); nullptr restores the system's.
void SetAvailableMemoryService(AvailableMemoryService* service);

// What is kept back from the available memory: a tenth of it, at least
// 256 MiB, but never more than half of it, so that a small graph still draws
// on a machine with little memory left; and never less than two steps of the
// memory judge (core/MemoryJudge.h); and above that what the graphics driver
// always needs (SetDriverMemory: its shaders' compiles, the bins a paint
// holds at the least, core/DriverMemory.h, and the buffers of the largest
// drawable beyond those of the drawable shown); all of it when less is left.
// It covers what a work makes between two judgements of its judge, the
// drawing's passing buffers, the allocator's waste, the windows and message
// boxes still to come, the other programs that take memory meanwhile, and
// the driver's fixed need. A judged work keeps back the margin of what was
// available when it began (MemoryJudge::Reserve).
std::int64_t MemoryMargin(std::int64_t available);
// What the graphics driver needs beyond the lists it keeps
// (core/DriverMemory.h), set once the drawing area's context tells it, and
// again when the screens change: it is in every margin from now on. Nothing
// until then.
void SetDriverMemory(const DriverMemory& driver);
const DriverMemory& InstalledDriverMemory();
// The drawable shown now (the drawing area's size in device pixels; empty
// while none is shown, once its window is gone and after the program state's
// reset): its buffers are in the memory used, so the margin keeps back only
// what the largest drawable holds beyond them.
void ShowDrawable(const DrawableSize& shown);
const DrawableSize& ShownDrawable();
// What the driver's need keeps back with `shown` shown: its fixed need and
// the largest drawable's buffers beyond those of `shown`.
std::int64_t DriverReserve(const DriverMemory& driver, const DrawableSize& shown);
// Whether the program starts in `available` bytes: its window, drawing
// context and the driver's threads take `startNeed` (StartNeed), and its
// fonts' lists then take `fontBytes` above the margin that the driver
// `driver` sets with nothing shown yet (the rule the fonts' own judge
// applies, made ahead).
bool StartFits(std::int64_t available, std::int64_t startNeed, std::int64_t fontBytes, const DriverMemory& driver);
// Whether the program starts with llvmpipe rasterising on `threads` threads
// whose stacks are of `stackBytes`, its fonts taking `fontBytes`, the largest
// drawable being `drawable`, in `available` bytes of which `addressSpace`
// (nothing: no limit) lie under the address-space limit: StartFits in
// `available` with what the start takes of memory (StartNeed with
// TouchedStackBytes, core/DriverMemory.h), and in `addressSpace` with what it
// maps (StartNeed with the stacks' whole size).
bool ThreadedStartFits(std::int64_t available, std::optional<std::int64_t> addressSpace, int threads,
                       std::int64_t stackBytes, std::int64_t fontBytes, const DrawableSize& drawable);
// The bytes graphs may still take: the available memory less the margin (0
// at least); while a judged work lives, less the work's reserve.
std::int64_t MemoryForGraphs();
// Whether graphs that take `bytes` more fit in what is left.
bool FitsInMemory(std::int64_t bytes);
// FitsInMemory; when they do not, shows OutOfMemoryText() titled "出错" with
// the critical icon and answers false.
bool CheckMemoryFor(std::int64_t bytes);
// Says that graphs need more memory than the computer has left:
// OutOfMemoryText() titled "出错" with the critical icon.
void ShowOutOfMemory();
