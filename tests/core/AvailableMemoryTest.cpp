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
#include <fstream>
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

// Under an address-space limit (ulimit -v) the room left below it counts: in
// a process of its own, limited to what it maps now and 300 MiB more.
TEST(AvailableMemory, AnAddressSpaceLimitLeavesWhatIsNotMappedYet) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::int64_t mapped = StatusKilobytes("/proc/self/status", "VmSize:");
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = rlim_t(mapped + 300 * MiB);
        if (mapped <= 0 || setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
        const std::int64_t available = SystemMemory().AvailableBytes();
        // What the process maps meanwhile makes it a little less.
        _exit(available <= 300 * MiB && available > 250 * MiB ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(AvailableMemory, TheMarginIsATenthAndAtLeast256MiB) {
    const struct {
        std::int64_t available, margin;
    } cases[] = {
        {0, 256 * MiB},
        {100 * MiB, 256 * MiB},
        {2560 * MiB, 256 * MiB},
        {10240 * MiB, 1024 * MiB},
        {std::int64_t(1) << 62, (std::int64_t(1) << 62) / 10},
    };
    for (const auto& c : cases) EXPECT_EQ(MemoryMargin(c.available), c.margin) << c.available;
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
    // Less than the margin leaves nothing at all.
    memory.bytes = 100 * MiB;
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
