#include "core/AvailableMemory.h"

#include "core/Errors.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "core/MessageService.h"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr std::int64_t Unbounded = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MiB = 1024 * 1024;

// A whole number of bytes from a text ("max" and anything else: nothing).
std::optional<std::int64_t> Bytes(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    errno = 0;
    const unsigned long long v = std::strtoull(text.c_str(), nullptr, 10);
    if (errno != 0 || v > static_cast<unsigned long long>(Unbounded)) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

std::optional<std::int64_t> FileBytes(const std::string& path) {
    std::ifstream file(path);
    std::string text;
    if (!(file >> text)) return std::nullopt;
    return Bytes(text);
}

// The value of a "Name:   1234 kB" line of a /proc file, in bytes.
std::optional<std::int64_t> ProcKilobytes(const std::string& path, const std::string& name) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind(name, 0) != 0) continue;
        std::string number;
        for (char c : line.substr(name.size()))
            if (c >= '0' && c <= '9') number += c;
            else if (!number.empty()) break;
        const std::optional<std::int64_t> kb = Bytes(number);
        if (!kb || *kb > Unbounded / 1024) return std::nullopt;
        return *kb * 1024;
    }
    return std::nullopt;
}

// The value of a "name 1234" line of a control group's memory.stat, in bytes.
std::optional<std::int64_t> StatBytes(const std::string& path, const std::string& name) {
    std::ifstream file(path);
    std::string key, value;
    while (file >> key >> value)
        if (key == name) return Bytes(value);
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> ControlGroupRoom(const std::string& groups, const std::string& root) {
    std::ifstream listing(groups);
    std::string line;
    std::optional<std::int64_t> room;
    // What a group uses, less the file cache it drops before it refuses memory.
    const auto take = [&room](std::optional<std::int64_t> limit, std::optional<std::int64_t> used,
                              std::optional<std::int64_t> cache) {
        if (!limit || !used) return;
        const std::int64_t held = std::max<std::int64_t>(*used - cache.value_or(0), 0);
        const std::int64_t left = std::max<std::int64_t>(*limit - held, 0);
        room = room ? std::min(*room, left) : left;
    };
    while (std::getline(listing, line)) {
        if (line.rfind("0::", 0) == 0) {
            // The unified hierarchy: every group from the process's own up
            // to the root may set a limit.
            std::string path = line.substr(3);
            for (;;) {
                const std::string folder = root + (path == "/" ? std::string() : path);
                take(FileBytes(folder + "/memory.max"), FileBytes(folder + "/memory.current"),
                     StatBytes(folder + "/memory.stat", "inactive_file"));
                const std::size_t slash = path.find_last_of('/');
                if (path.size() <= 1 || slash == std::string::npos) break;
                // The parent group ("/" after the first level).
                path.resize(slash == 0 ? 1 : slash);
            }
        } else {
            // The older memory controller: its own group's limit.
            const std::size_t first = line.find(':');
            const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
            if (second == std::string::npos) continue;
            // The controllers between commas at both ends, so that each is found whole.
            std::string controllers(1, ',');
            controllers.append(line, first + 1, second - first - 1);
            controllers.push_back(',');
            if (controllers.find(",memory,") == std::string::npos) continue;
            const std::string folder = root + "/memory" + line.substr(second + 1);
            take(FileBytes(folder + "/memory.limit_in_bytes"), FileBytes(folder + "/memory.usage_in_bytes"),
                 StatBytes(folder + "/memory.stat", "total_inactive_file"));
        }
    }
    return room;
}

namespace {

// Room under the address-space limit (ulimit -v).
std::optional<std::int64_t> AddressSpaceRoom() {
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    const std::optional<std::int64_t> mapped = ProcKilobytes("/proc/self/status", "VmSize:");
    if (!mapped) return std::nullopt;
    const auto cap = static_cast<std::int64_t>(std::min<rlim_t>(limit.rlim_cur, rlim_t(Unbounded)));
    return std::max<std::int64_t>(cap - *mapped, 0);
}

SystemMemory systemMemory;
AvailableMemoryService* current = &systemMemory;

} // namespace

SystemMemory::SystemMemory() : SystemMemory("/proc/meminfo", "/proc/self/cgroup", "/sys/fs/cgroup") {}

SystemMemory::SystemMemory(std::string meminfo, std::string groups, std::string groupRoot)
    : meminfo_(std::move(meminfo)), groups_(std::move(groups)), groupRoot_(std::move(groupRoot)) {}

std::int64_t SystemMemory::AvailableBytes() {
    std::int64_t available = Unbounded;
    for (const std::optional<std::int64_t>& room :
         {ProcKilobytes(meminfo_, "MemAvailable:"), ControlGroupRoom(groups_, groupRoot_), AddressSpaceRoom()})
        if (room) available = std::min(available, *room);
    return available;
}

std::optional<std::int64_t> SystemMemory::AddressSpaceBytes() { return AddressSpaceRoom(); }

AvailableMemoryService& AvailableMemory() { return *current; }
void SetAvailableMemoryService(AvailableMemoryService* service) { current = service ? service : &systemMemory; }

namespace {
// What the drawing context set: set by the window whose context it is (not
// program state a test resets).
DriverMemory driver;
// The drawing area shown: set by its window, which forgets it when it goes,
// and reset with the program state.
DrawableSize shownDrawable;
[[maybe_unused]] const bool resetRegistered = AddProgramStateReset([] { shownDrawable = DrawableSize(); });
} // namespace

void SetDriverMemory(const DriverMemory& d) { driver = d; }
const DriverMemory& InstalledDriverMemory() { return driver; }
void ShowDrawable(const DrawableSize& shown) { shownDrawable = shown; }
const DrawableSize& ShownDrawable() { return shownDrawable; }

std::int64_t DriverReserve(const DriverMemory& d, const DrawableSize& shown) {
    const std::int64_t beyond = std::max<std::int64_t>(d.drawable.Pixels() - shown.Pixels(), 0);
    return std::max<std::int64_t>(d.fixed, 0) + beyond * DrawableBytesPerPixel;
}

namespace {
std::int64_t MarginWith(std::int64_t available, std::int64_t driverReserve) {
    const std::int64_t margin =
        std::min(std::max<std::int64_t>(available / 10, 256 * MiB), std::max<std::int64_t>(available, 0) / 2);
    // Never less than two judgements' steps: what a work makes between two
    // judgements, and the step the last one let in.
    const std::int64_t kept = std::max(margin, 2 * MemoryJudge::Step);
    const std::int64_t withDriver = kept > Unbounded - driverReserve ? Unbounded : kept + driverReserve;
    return std::min(withDriver, std::max<std::int64_t>(available, 0));
}
} // namespace

std::int64_t MemoryMargin(std::int64_t available) {
    return MarginWith(available, DriverReserve(driver, shownDrawable));
}

bool StartFits(std::int64_t available, std::int64_t startNeed, std::int64_t fontBytes, const DriverMemory& d) {
    const std::int64_t after = available - startNeed;
    return after >= 0 && after - MarginWith(after, DriverReserve(d, DrawableSize())) >= fontBytes;
}

bool ThreadedStartFits(std::int64_t available, std::optional<std::int64_t> addressSpace, int threads,
                       std::int64_t stackBytes, std::int64_t fontBytes, const DrawableSize& drawable) {
    const DriverMemory d = DriverNeed("llvmpipe", threads, drawable);
    return StartFits(available, StartNeed(threads, TouchedStackBytes), fontBytes, d) &&
           (!addressSpace || StartFits(*addressSpace, StartNeed(threads, stackBytes), fontBytes, d));
}

std::int64_t MemoryForGraphs() {
    const std::int64_t available = AvailableMemory().AvailableBytes();
    const std::int64_t workReserve = MemoryJudge::Reserve();
    const std::int64_t reserve = workReserve >= 0 ? workReserve : MemoryMargin(available);
    return std::max<std::int64_t>(available - reserve, 0);
}

bool FitsInMemory(std::int64_t bytes) { return bytes <= MemoryForGraphs(); }

bool CheckMemoryFor(std::int64_t bytes) {
    if (FitsInMemory(bytes)) return true;
    ShowOutOfMemory();
    return false;
}

void ShowOutOfMemory() { MsgBox(OutOfMemoryText(), MsgIcon::Critical, ErrorTitle); }
