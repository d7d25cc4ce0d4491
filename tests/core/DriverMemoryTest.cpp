// What the graphics driver needs beyond its lists: llvmpipe's threads from
// its variable when it holds a number, else one a processor (none for one),
// at most 32; the program keeps them only where the memory at the start holds
// all the scenes they may let wait, four times over. Its need: the shaders'
// compiles and one scene without threads, the whole cap of scenes with them,
// whatever the lists hold; another renderer's shaders alone. It is part of
// every margin, and the start is judged with it.
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "core/MemoryJudge.h"
#include "tests/support/RecordingServices.h"

#include <pthread.h>
#include <sched.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
constexpr std::int64_t Step = MemoryJudge::Step;
const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
// llvmpipe's whole cap of scenes, 64 of 37 MiB.
constexpr std::int64_t Cap = 64 * 37 * MiB;

// Sets or clears an environment variable for a test's length.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DriverMemory, LlvmpipeThreadsFollowTheVariableElseTheProcessors) {
    const struct {
        const char* setting;
        int cpus, threads;
    } cases[] = {
        {nullptr, 1, 0}, {nullptr, 2, 2},  {nullptr, 8, 8},   {nullptr, 33, 32}, {"8", 2, 8}, {"1", 8, 1},
        {"0", 8, 0},     {"32", 1, 32},    {"33", 1, 32},     {"40", 8, 32},     {"-3", 8, 0}, {"abc", 4, 4},
        {"", 3, 3},      {"0x10", 1, 16},  {"8 threads", 1, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LlvmpipeThreads(c.setting, c.cpus), c.threads) << (c.setting ? c.setting : "unset") << ", " << c.cpus;
}

// The processors are those of the process's affinity, and without the
// variable llvmpipe's threads here are those of that count.
TEST(DriverMemory, TheProcessorsAreTheProcessAffinity) {
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    EXPECT_EQ(UsableCpus(), CPU_COUNT(&set));
    const ScopedVariable unset("LP_NUM_THREADS", nullptr);
    EXPECT_EQ(LlvmpipeThreadsHere(), LlvmpipeThreads(nullptr, CPU_COUNT(&set)));
    EXPECT_EQ(DriverNeedHere(llvmpipe).fixed, DriverNeed(llvmpipe, LlvmpipeThreads(nullptr, CPU_COUNT(&set))).fixed);
    {
        const ScopedVariable one("LP_NUM_THREADS", "1");
        EXPECT_EQ(LlvmpipeThreadsHere(), 1);
        EXPECT_EQ(DriverNeedHere(llvmpipe).fixed, 32 * MiB + Cap);
    }
    {
        const ScopedVariable none("LP_NUM_THREADS", "0");
        EXPECT_EQ(DriverNeedHere(llvmpipe).fixed, 32 * MiB + 37 * MiB);
    }
}

// Threads are kept where the memory at the start holds four caps, a byte
// either side; the program then sets the variable to what it chose.
TEST(DriverMemory, ThreadsAreKeptOnlyWhereTheMemoryHoldsTheirScenes) {
    const struct {
        int wanted;
        std::int64_t available;
        int threads;
    } cases[] = {
        {8, 4 * Cap, 8},     {8, 4 * Cap - 1, 0}, {1, 4 * Cap, 1},    {1, 4 * Cap - 1, 0},
        {2, 64 * Cap, 2},    {0, 64 * Cap, 0},    {40, 4 * Cap, 32},  {8, 0, 0},
        {8, -1, 0},          {32, 2 * Cap, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RasteriserThreads(c.wanted, c.available), c.threads) << c.wanted << ", " << c.available;

    const ScopedVariable eight("LP_NUM_THREADS", "8");
    EXPECT_EQ(ChooseRasteriserThreads(4 * Cap - 1), 0);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "0");
    // Chosen once: what was set is what the driver reads.
    EXPECT_EQ(LlvmpipeThreadsHere(), 0);
    setenv("LP_NUM_THREADS", "8", 1);
    EXPECT_EQ(ChooseRasteriserThreads(4 * Cap), 8);
    EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "8");
    const ScopedVariable unset("LP_NUM_THREADS", nullptr);
    EXPECT_EQ(ChooseRasteriserThreads(4 * Cap), RasteriserThreads(LlvmpipeThreads(nullptr, UsableCpus()), 4 * Cap));
}

// One scene without threads, the whole cap with any, whatever the lists
// hold; the shaders' 32 MiB always; a graphics card's driver paints from its
// own buffers.
TEST(DriverMemory, TheNeedIsTheShadersAndTheScenesAPaintMayHold) {
    const struct {
        std::string renderer;
        int threads;
        std::int64_t fixed;
    } cases[] = {
        {llvmpipe, 0, 69 * MiB},
        {llvmpipe, -1, 69 * MiB},
        {llvmpipe, 1, 32 * MiB + Cap},
        {llvmpipe, 2, 32 * MiB + Cap},
        {llvmpipe, 32, 32 * MiB + Cap},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 8, 32 * MiB},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 0, 32 * MiB},
        {"", 8, 32 * MiB},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DriverNeed(c.renderer, c.threads).fixed, c.fixed) << c.renderer << ", " << c.threads;
    EXPECT_EQ(StartNeed(8) - StartNeed(0), 8 * 16 * MiB);
    EXPECT_EQ(StartNeed(40), StartNeed(32));
}

// The driver's fixed need is part of every margin, above the rule's, and
// never more than all that is left.
TEST(DriverMemory, TheMarginHoldsTheDriversFixedNeed) {
    SetDriverMemory(DriverMemory{100 * MiB});
    const struct {
        std::int64_t available, margin;
    } cases[] = {
        {0, 0},
        {100 * MiB, 100 * MiB},
        {132 * MiB, 132 * MiB},
        {200 * MiB, 200 * MiB},
        {1000 * MiB, 356 * MiB},
        {10240 * MiB, 1124 * MiB},
    };
    for (const auto& c : cases) EXPECT_EQ(MemoryMargin(c.available), c.margin) << c.available;
    // What the tests' fake leaves for graphs holds it too.
    const std::int64_t available = FakeAvailableMemory::AvailableFor(40 * MiB);
    EXPECT_EQ(available - MemoryMargin(available), 40 * MiB);
    EXPECT_LT((available - 1) - MemoryMargin(available - 1), 40 * MiB);
    EXPECT_GT(available, 270 * MiB);
    SetDriverMemory(DriverMemory{});
    EXPECT_EQ(MemoryMargin(1000 * MiB), 256 * MiB);
}

// A judgement asks for the next step above the reserve and no more, however
// much the work recorded: what the driver paints with is in the reserve.
TEST(DriverMemory, TheJudgeAsksForTheStepWhateverTheListsHold) {
    SetDriverMemory(DriverMemory{Cap});
    for (const std::int64_t room : {Step, Step - 1}) {
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(room + 40 * Step));
        const MemoryJudge judge;
        // 40 steps of a list, each judged with what it leaves.
        memory.DrawingTakesIt(memory.bytes);
        int steps = 0;
        try {
            for (; steps < 41; ++steps) MemoryJudge::Charge(Step);
        } catch (const std::bad_alloc&) {
        }
        // The 40th step is judged with the room left: a step fits, a byte
        // short of one does not.
        EXPECT_EQ(steps, room == Step ? 40 : 39) << room;
    }
    SetDriverMemory(DriverMemory{});
}

// The start fits when, after the window's own need, the fonts fit above the
// margin their judge keeps: the rule the fonts meet once the context exists,
// a byte either side, for the driver with and without threads.
TEST(DriverMemory, TheStartIsJudgedAsItsFontsWillBe) {
    for (const int threads : {0, 8}) {
        const DriverMemory driver = DriverNeed(llvmpipe, threads);
        const std::int64_t start = StartNeed(threads);
        const std::int64_t fonts = 16 * MiB;
        // The least room after the window's need in which the start fits.
        std::int64_t low = 0, high = 64 * 1024 * MiB;
        while (high - low > 1) {
            const std::int64_t mid = low + (high - low) / 2;
            (StartFits(start + mid, start, fonts, driver) ? high : low) = mid;
        }
        EXPECT_TRUE(StartFits(start + high, start, fonts, driver)) << threads;
        EXPECT_FALSE(StartFits(start + high - 1, start, fonts, driver)) << threads;
        // The fonts' own judge agrees on both sides.
        SetDriverMemory(driver);
        EXPECT_GE(high - MemoryMargin(high), fonts);
        EXPECT_LT((high - 1) - MemoryMargin(high - 1), fonts);
        SetDriverMemory(DriverMemory{});
        EXPECT_FALSE(StartFits(start - 1, start, fonts, driver));
        EXPECT_FALSE(StartFits(0, start, fonts, driver));
    }
    // Without threads the start needs some 490 MiB; with eight, the cap.
    EXPECT_TRUE(StartFits(500 * MiB, StartNeed(0), 16 * MiB, DriverNeed(llvmpipe, 0)));
    EXPECT_FALSE(StartFits(480 * MiB, StartNeed(0), 16 * MiB, DriverNeed(llvmpipe, 0)));
    EXPECT_FALSE(StartFits(2 * 1024 * MiB, StartNeed(8), 16 * MiB, DriverNeed(llvmpipe, 8)));
}

// Every thread started after the program's first step gets its own stack
// size, whatever the stack limit.
TEST(DriverMemory, ThreadsGetTheProgramsStackSize) {
    ASSERT_TRUE(SetThreadStacks());
    std::size_t size = 0;
    std::thread t([&size] {
        pthread_attr_t attr;
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            pthread_attr_getstacksize(&attr, &size);
            pthread_attr_destroy(&attr);
        }
    });
    t.join();
    EXPECT_EQ(size, std::size_t(ThreadStackBytes));
}

} // namespace
