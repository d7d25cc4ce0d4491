// What the graphics driver needs beyond its lists: llvmpipe's threads from
// its variable when it holds a number, else one a processor (none for one),
// at most 32; its fixed need (the shaders' compiles and the scenes any paint
// holds: two with rasteriser threads, one without) and its paint of what the
// lists hold, up to its 64 scenes; another renderer's shaders alone. The
// fixed need is part of every margin; the paint is judged with the lists.
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "core/MemoryJudge.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <new>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
constexpr std::int64_t Step = MemoryJudge::Step;
const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";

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
    EXPECT_GE(UsableCpus(), 1);
}

// A scene is 37 MiB; the shaders' compiles 32 MiB; a paint's scenes hold seven
// bytes a byte of the lists' lines and one a byte of the rest (up to four
// scenes), up to the 62 scenes beyond the fixed two.
TEST(DriverMemory, TheNeedIsTheShadersScenesAndThePaintOfTheLists) {
    const std::int64_t cap = 62 * 37 * MiB;
    const std::int64_t rest = 4 * 37 * MiB;
    const struct {
        std::string renderer;
        int threads;
        std::int64_t fixed, listBytes, lineBytes, paint;
    } cases[] = {
        // Rasteriser threads: two scenes at once, more as the lists grow.
        {llvmpipe, 1, 106 * MiB, 0, 0, 0},
        {llvmpipe, 8, 106 * MiB, 1, 1, 7},
        {llvmpipe, 8, 106 * MiB, 1, 0, 1},
        {llvmpipe, 2, 106 * MiB, 100 * MiB, 40 * MiB, 280 * MiB + 60 * MiB},
        // More lines than the list: all of it lines.
        {llvmpipe, 2, 106 * MiB, 100 * MiB, 200 * MiB, 700 * MiB},
        // The cap, a byte either side of where the lines and the rest reach it.
        {llvmpipe, 8, 106 * MiB, cap / 7, cap / 7, cap / 7 * 7},
        {llvmpipe, 8, 106 * MiB, cap / 7 + 1, cap / 7 + 1, cap},
        // The rest holds four scenes at most, a byte either side.
        {llvmpipe, 8, 106 * MiB, rest, 0, rest},
        {llvmpipe, 8, 106 * MiB, rest + 1, 0, rest},
        {llvmpipe, 8, 106 * MiB, cap, 0, rest},
        {llvmpipe, 8, 106 * MiB, cap / 2, cap / 14, rest + cap / 14 * 7},
        {llvmpipe, 8, 106 * MiB, rest + cap / 7, cap / 7 + 1, cap},
        {llvmpipe, 32, 106 * MiB, std::int64_t(1) << 40, std::int64_t(1) << 39, cap},
        // None: each scene rasterised before the next is binned.
        {llvmpipe, 0, 69 * MiB, 100 * MiB, 100 * MiB, 0},
        // A graphics card's driver paints from its own buffers.
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", 8, 32 * MiB, 100 * MiB, 100 * MiB, 0},
        {"", 8, 32 * MiB, 100 * MiB, 100 * MiB, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.renderer + ", " + std::to_string(c.threads) + " threads, " + std::to_string(c.listBytes) +
                     " bytes, " + std::to_string(c.lineBytes) + " of lines");
        const DriverMemory d = DriverNeed(c.renderer, c.threads);
        EXPECT_EQ(d.fixed, c.fixed);
        EXPECT_EQ(d.Paint(c.listBytes, c.lineBytes), c.paint);
    }
    EXPECT_LT(StartNeed(1), StartNeed(2));
    EXPECT_EQ(StartNeed(8) - StartNeed(0), 8 * 16 * MiB);
}

// The driver's fixed need is part of every margin, above the rule's, and
// never more than all that is left.
TEST(DriverMemory, TheMarginHoldsTheDriversFixedNeed) {
    SetDriverMemory(DriverMemory{100 * MiB, 7, 1, 1000 * MiB});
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
    EXPECT_EQ(PaintMemory(10 * MiB, 5 * MiB), 40 * MiB);
    // What the tests' fake leaves for graphs holds it too.
    const std::int64_t available = FakeAvailableMemory::AvailableFor(40 * MiB);
    EXPECT_EQ(available - MemoryMargin(available), 40 * MiB);
    EXPECT_LT((available - 1) - MemoryMargin(available - 1), 40 * MiB);
    EXPECT_GT(available, 270 * MiB);
    SetDriverMemory(DriverMemory{});
    EXPECT_EQ(MemoryMargin(1000 * MiB), 256 * MiB);
    EXPECT_EQ(PaintMemory(10 * MiB, 5 * MiB), 0);
}

// As a list is recorded, each judgement asks for the next step and the paint
// of the lists with it: a list of n steps is stopped at the judgement where
// that no longer fits, a byte either side; its lines are painted at their own
// cost. What is charged outside the lists (a texture, a result line) is not
// painted; a paint shows the two largest lists (a frame and the axes' list it
// calls), not all of them.
TEST(DriverMemory, TheJudgeHoldsThePaintOfTheListsRecorded) {
    // Three bytes a byte of lines, one a byte of the rest.
    SetDriverMemory(DriverMemory{0, 3, 1, 1000 * MiB});
    const struct {
        const char* what;
        std::int64_t room;
        int listSteps;    // the list being recorded
        bool lines;       // drawn as lines
        int outsideSteps; // charged before it, outside any list
        bool stopped;
    } cases[] = {
        // The last judgement, at 5 steps charged: the sixth and the paint of
        // six, 1 + 18 steps of lines, 1 + 6 of the rest.
        {"5 steps of lines in their room", 19 * Step, 5, true, 0, false},
        {"5 steps of lines a byte short", 19 * Step - 1, 5, true, 0, true},
        {"6 steps of lines", 19 * Step, 6, true, 0, true},
        {"5 steps of quads in their room", 7 * Step, 5, false, 0, false},
        {"5 steps of quads a byte short", 7 * Step - 1, 5, false, 0, true},
        // A texture of 30 steps before the list: judged, not painted.
        {"a texture before the list", 19 * Step, 5, true, 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(c.room));
        const MemoryJudge judge;
        memory.bytes = FakeAvailableMemory::AvailableFor(std::max(c.room, 31 * Step));
        for (int k = 0; k < c.outsideSteps; ++k) MemoryJudge::Charge(Step);
        memory.bytes = FakeAvailableMemory::AvailableFor(c.room);
        MemoryJudge::ListBegins();
        if (c.lines) MemoryJudge::LinesBegin();
        bool stopped = false;
        try {
            for (int k = 0; k < c.listSteps; ++k) MemoryJudge::Charge(Step);
        } catch (const std::bad_alloc&) {
            stopped = true;
        }
        MemoryJudge::LinesEnd();
        MemoryJudge::ListEnds();
        EXPECT_EQ(stopped, c.stopped);
    }
    {
        // Frames of two steps of quads each, and an axes' list of three steps
        // of lines: the paint of 2 + 9 steps whatever the frames' count.
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(std::int64_t(1) << 40));
        const MemoryJudge judge;
        const auto list = [](int steps, int lineSteps) {
            MemoryJudge::ListBegins();
            for (int k = 0; k < steps - lineSteps; ++k) MemoryJudge::Charge(Step);
            MemoryJudge::LinesBegin();
            for (int k = 0; k < lineSteps; ++k) MemoryJudge::Charge(Step);
            MemoryJudge::LinesEnd();
            MemoryJudge::ListEnds();
        };
        list(3, 3);
        for (int frame = 0; frame < 10; ++frame) list(2, 0);
        EXPECT_EQ(MemoryJudge::PaintOfLists(), 11 * Step);
        // A frame that paints more than the axes: it and the axes.
        list(5, 1);
        list(1, 0);
        EXPECT_EQ(MemoryJudge::PaintOfLists(), (4 + 3) * Step + 9 * Step);
        // The list being recorded counts as it grows, with what comes next,
        // beside whichever of the two paints the more with it (the axes).
        MemoryJudge::ListBegins();
        MemoryJudge::LinesBegin();
        for (int k = 0; k < 5; ++k) MemoryJudge::Charge(Step);
        EXPECT_TRUE(MemoryJudge::RecordingList());
        EXPECT_EQ(MemoryJudge::PaintOfLists(), 15 * Step + 9 * Step);
        EXPECT_EQ(MemoryJudge::PaintOfLists(Step), 18 * Step + 9 * Step);
        MemoryJudge::LinesEnd();
        MemoryJudge::ListEnds();
        EXPECT_FALSE(MemoryJudge::RecordingList());
    }
    EXPECT_EQ(MemoryJudge::PaintOfLists(), 0);
    SetDriverMemory(DriverMemory{});
}

} // namespace
