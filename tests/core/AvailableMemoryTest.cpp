// The memory the machine has left: the system's own figures, the margin kept
// back, and the judgement with its message.
#include "core/AvailableMemory.h"
#include "core/Errors.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

std::int64_t StatusKilobytes(const std::string& path, const std::string& name) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line))
        if (line.rfind(name, 0) == 0) return std::stoll(line.substr(name.size())) * 1024;
    return -1;
}

// The system's figure is the kernel's available memory, or less.
TEST(AvailableMemory, TheSystemsFigureIsAtMostWhatTheKernelHasLeft) {
    ProgramStateGuard state;
    const std::int64_t kernel = StatusKilobytes("/proc/meminfo", "MemAvailable:");
    ASSERT_GT(kernel, 0);
    const std::int64_t available = AvailableMemory().AvailableBytes();
    EXPECT_GT(available, 0);
    // Other programs take and free memory meanwhile: a tenth either way.
    EXPECT_LE(available, kernel + kernel / 10);
}

// Under an address-space limit (ulimit -v) the room left below it counts,
// and is answered apart too: in a process of its own, limited to what it maps
// now and 300 MiB more. Without a limit, none is answered.
TEST(AvailableMemory, AnAddressSpaceLimitLeavesWhatIsNotMappedYet) {
    rlimit own{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &own), 0);
    if (own.rlim_cur == RLIM_INFINITY) {
        EXPECT_EQ(SystemMemory().AddressSpaceBytes(), std::nullopt);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::int64_t mapped = StatusKilobytes("/proc/self/status", "VmSize:");
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = rlim_t(mapped + 300 * MiB);
        if (mapped <= 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
        SystemMemory memory;
        const std::int64_t available = memory.AvailableBytes();
        const std::int64_t room = memory.AddressSpaceBytes().value_or(-1);
        // What the process maps meanwhile makes it a little less.
        _exit(available <= 300 * MiB && available > 250 * MiB && room <= 300 * MiB && room > 250 * MiB ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A folder of control group files, as the system mounts them, removed at the end.
class GroupFolder {
public:
    GroupFolder() {
        std::string name = (std::filesystem::temp_directory_path() / "groups-XXXXXX").string();
        if (mkdtemp(name.data()) != nullptr) root_ = name;
    }
    ~GroupFolder() {
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    GroupFolder(const GroupFolder&) = delete;
    GroupFolder& operator=(const GroupFolder&) = delete;

    const std::string& Root() const { return root_; }
    // Writes `text` into the file at `path` below the root.
    void Write(const std::string& path, const std::string& text) const {
        const std::filesystem::path file = root_ + path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    std::optional<std::int64_t> Room(const std::string& listing) const {
        Write("/self-cgroup", listing);
        return ControlGroupRoom(root_ + "/self-cgroup", root_);
    }

private:
    std::string root_;
};

// The unified hierarchy: the least room of every group from the process's
// own up to the root, each group's use without the file cache it drops
// first; "max", a missing file, a number beyond 64 bits or any other text
// sets no bound.
TEST(AvailableMemory, TheRoomUnderTheControlGroupsLimits) {
    const GroupFolder groups;
    ASSERT_FALSE(groups.Root().empty());
    // The process's group sets none.
    groups.Write("/app.slice/run.scope/memory.max", "max\n");
    groups.Write("/app.slice/run.scope/memory.current", "1000000\n");
    EXPECT_EQ(groups.Room("0::/app.slice/run.scope\n"), std::nullopt);
    // Its parent sets 1 GiB, of which 512 MiB are used, 100 MiB of them cache it drops.
    groups.Write("/app.slice/memory.max", "1073741824\n");
    groups.Write("/app.slice/memory.current", "536870912\n");
    groups.Write("/app.slice/memory.stat", "anon 400000000\nfile 200000000\ninactive_file 104857600\n");
    EXPECT_EQ(groups.Room("0::/app.slice/run.scope\n"), std::int64_t(1073741824 - 536870912 + 104857600));
    // A lower room further down counts.
    groups.Write("/app.slice/run.scope/memory.max", "600000000\n");
    EXPECT_EQ(groups.Room("0::/app.slice/run.scope\n"), 600000000 - 1000000);
    // A group using more than its limit leaves nothing.
    groups.Write("/app.slice/run.scope/memory.current", "700000000\n");
    EXPECT_EQ(groups.Room("0::/app.slice/run.scope\n"), 0);
    // A cache larger than the use leaves the whole limit.
    groups.Write("/app.slice/run.scope/memory.stat", "inactive_file 900000000\n");
    EXPECT_EQ(groups.Room("0::/app.slice/run.scope\n"), 600000000);
    // Figures that cannot be read set no bound.
    for (const char* text : {"", "max", "12abc", "-5", "99999999999999999999", "1e9"}) {
        SCOPED_TRACE(text);
        groups.Write("/other/memory.max", text);
        groups.Write("/other/memory.current", "1\n");
        EXPECT_EQ(groups.Room("0::/other\n"), std::nullopt);
    }
    // The largest number the kernel writes is a bound like any other.
    groups.Write("/other/memory.max", "9223372036854771712\n");
    EXPECT_EQ(groups.Room("0::/other\n"), std::int64_t(9223372036854771712 - 1));
    // A group with no files, the root, no listing at all.
    EXPECT_EQ(groups.Room("0::/gone/away\n"), std::nullopt);
    EXPECT_EQ(groups.Room("0::/\n"), std::nullopt);
    EXPECT_EQ(groups.Room(""), std::nullopt);
    EXPECT_EQ(ControlGroupRoom(groups.Root() + "/no-listing", groups.Root()), std::nullopt);
}

// The older memory controller: the process's own group in the memory
// hierarchy, found whole among the controllers of its line.
TEST(AvailableMemory, TheRoomUnderTheOlderMemoryController) {
    const GroupFolder groups;
    ASSERT_FALSE(groups.Root().empty());
    groups.Write("/memory/job/memory.limit_in_bytes", "2000000000\n");
    groups.Write("/memory/job/memory.usage_in_bytes", "1500000000\n");
    groups.Write("/memory/job/memory.stat", "cache 700000000\ninactive_file 1\ntotal_inactive_file 300000000\n");
    EXPECT_EQ(groups.Room("9:name=systemd:/\n4:memory:/job\n1:cpu:/\n0::/\n"),
              2000000000 - 1500000000 + 300000000);
    EXPECT_EQ(groups.Room("4:cpu,memory:/job\n"), 2000000000 - 1500000000 + 300000000);
    EXPECT_EQ(groups.Room("4:memoryless:/job\n4:cpu:/job\n"), std::nullopt);
    // Unlimited: the kernel's largest page-aligned number.
    groups.Write("/memory/job/memory.limit_in_bytes", "9223372036854771712\n");
    EXPECT_GT(groups.Room("4:memory:/job\n").value_or(0), std::int64_t(1) << 62);
    // Lines that are no group's.
    EXPECT_EQ(groups.Room("garbage\n4:memory\n:\n"), std::nullopt);
}

// The system's figure is the least of the kernel's available memory and the
// room under the control groups' limits, read from files of the test's own
// (the address-space room, the process's, is far above these figures): each
// is the answer where it is the least, and one that cannot be read sets no
// bound.
TEST(AvailableMemory, TheSystemsFigureIsTheLeastOfTheKernelsAndTheControlGroups) {
    const GroupFolder groups;
    ASSERT_FALSE(groups.Root().empty());
    // The process's group: a limit of 1 GiB of which `used` bytes are used.
    groups.Write("/self-cgroup", "0::/job\n");
    groups.Write("/job/memory.max", "1073741824\n");
    const std::string meminfo = groups.Root() + "/meminfo";
    const auto kernel = [&](const std::string& available) {
        groups.Write("/meminfo", "MemTotal:       65856456 kB\nMemFree:         1000000 kB\n"
                                 "MemAvailable:   " + available + " kB\nBuffers:          123456 kB\n");
    };
    struct Case {
        const char* what;
        const char* memAvailable; // kB; empty: no such line
        std::int64_t used;        // of the group's 1 GiB; negative: no figure
        std::int64_t expected;
    };
    const Case cases[] = {
        {"the control group's room the least", "60000000", 1073741824 - 40 * MiB, 40 * MiB},
        {"the control group full", "60000000", 1073741824 + 1, 0},
        {"the kernel's figure the least", "30720", 100 * MiB, 30 * MiB},
        {"the two equal", "40960", 1073741824 - 40 * MiB, 40 * MiB},
        {"one below the other", "40959", 1073741824 - 40 * MiB, 40 * MiB - 1024},
        {"the kernel's figure unreadable", "", 1073741824 - 40 * MiB, 40 * MiB},
        {"the group's use unreadable", "30720", -1, 30 * MiB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kernel(c.memAvailable);
        groups.Write("/job/memory.current", c.used < 0 ? "max\n" : std::to_string(c.used) + "\n");
        SystemMemory memory(meminfo, groups.Root() + "/self-cgroup", groups.Root());
        EXPECT_EQ(memory.AvailableBytes(), c.expected);
    }
    // Neither can be read: no bound from them (under no address-space limit
    // the largest value).
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
    if (limit.rlim_cur == RLIM_INFINITY) {
        SystemMemory none(groups.Root() + "/no-meminfo", groups.Root() + "/no-listing", groups.Root());
        EXPECT_EQ(none.AvailableBytes(), std::numeric_limits<std::int64_t>::max());
    }
}

// A tenth, at least 256 MiB, at most half: on a machine with little memory
// left half of it still goes to graphs; but never less than two steps of the
// memory judge (32 MiB), all of what is left when that is less.
TEST(AvailableMemory, TheMarginIsATenthAtLeast256MiBAndAtMostHalf) {
    const struct {
        std::int64_t available, margin;
    } cases[] = {
        {0, 0},
        {1, 1},
        {32 * MiB - 1, 32 * MiB - 1},
        {32 * MiB, 32 * MiB},
        {32 * MiB + 1, 32 * MiB},
        {40 * MiB, 32 * MiB},
        {64 * MiB - 2, 32 * MiB},
        {64 * MiB, 32 * MiB},
        {64 * MiB + 2, 32 * MiB + 1},
        {100 * MiB, 50 * MiB},
        {512 * MiB - 2, 256 * MiB - 1},
        {512 * MiB, 256 * MiB},
        {512 * MiB + 2, 256 * MiB},
        {2560 * MiB, 256 * MiB},
        {2560 * MiB + 10, 256 * MiB + 1},
        {10240 * MiB, 1024 * MiB},
        {std::int64_t(1) << 62, (std::int64_t(1) << 62) / 10},
    };
    for (const auto& c : cases) EXPECT_EQ(MemoryMargin(c.available), c.margin) << c.available;
    // The tests' fake leaves exactly what it is asked for, on either side of
    // each bend.
    for (const std::int64_t graphs : {std::int64_t(0), std::int64_t(1), 40 * MiB, 256 * MiB - 1, 256 * MiB,
                                      2304 * MiB, 2304 * MiB + 1, 9216 * MiB, std::int64_t(1) << 40}) {
        const std::int64_t available = FakeAvailableMemory::AvailableFor(graphs);
        EXPECT_EQ(available - MemoryMargin(available), graphs) << graphs;
        EXPECT_LT((available - 1) - MemoryMargin(available - 1), graphs) << graphs;
    }
}

// Graphs fit in what is left less the margin; those that do not are refused
// with the one message, and nothing is said of those that fit.
TEST(AvailableMemory, GraphsBeyondWhatIsLeftAreRefusedWithTheMessage) {
    ProgramStateGuard state;
    RecordingMessageBox box;
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(40 * MiB));
    EXPECT_EQ(MemoryForGraphs(), 40 * MiB);
    EXPECT_TRUE(FitsInMemory(40 * MiB));
    EXPECT_FALSE(FitsInMemory(40 * MiB + 1));
    EXPECT_TRUE(CheckMemoryFor(40 * MiB));
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_FALSE(CheckMemoryFor(40 * MiB + 1));
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, "图形需要的内存超过了这台计算机可用的内存。");
    EXPECT_EQ(box.Last().text, OutOfMemoryText());
    EXPECT_EQ(box.Last().title, "出错");
    EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
    // With little left, half of it still goes to graphs; nothing leaves nothing.
    memory.bytes = 100 * MiB;
    EXPECT_EQ(MemoryForGraphs(), 50 * MiB);
    memory.bytes = 0;
    EXPECT_EQ(MemoryForGraphs(), 0);
    EXPECT_TRUE(FitsInMemory(0));
    EXPECT_FALSE(FitsInMemory(1));
}

TEST(AvailableMemory, NoServiceBringsTheSystemsBack) {
    ProgramStateGuard state;
    {
        FakeAvailableMemory memory(12345);
        EXPECT_EQ(AvailableMemory().AvailableBytes(), 12345);
        EXPECT_EQ(memory.asked, 1);
    }
    EXPECT_NE(dynamic_cast<SystemMemory*>(&AvailableMemory()), nullptr);
    FakeAvailableMemory memory(7);
    SetAvailableMemoryService(nullptr);
    EXPECT_NE(dynamic_cast<SystemMemory*>(&AvailableMemory()), nullptr);
}

} // namespace
