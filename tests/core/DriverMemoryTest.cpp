// What the graphics driver needs beyond its lists: llvmpipe's threads from
// its variable when it holds a number, else one a processor (none for one),
// at most 32, read once and never changed; the shaders' compiles, one scene
// without threads, and with them the bins a paced paint holds at the least;
// another renderer's shaders alone; and the largest drawable's buffers beyond
// those shown. The paint's budget and its pacing; the start's need; the room
// for graphs, which never falls as memory grows.
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "core/MemoryJudge.h"
#include "tests/support/RecordingServices.h"

#include <pthread.h>
#include <sched.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
constexpr std::int64_t Step = MemoryJudge::Step;
const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
const std::string card = "Mesa Intel(R) UHD Graphics 620 (KBL GT2)";
constexpr std::int64_t Scene = LlvmpipeScene;
constexpr std::int64_t Shaders = ShaderCompiles;
constexpr DrawableSize Uhd{3840, 2160};
constexpr DrawableSize Sxga{1280, 1024};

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

// The threads read again as the program's first step reads them, once the
// test has changed what they come from.
class ThreadsReadAgain {
public:
    ~ThreadsReadAgain() { PrepareDrawingThreads(); }
};

TEST(DriverMemory, LlvmpipeThreadsFollowTheVariableElseTheProcessors) {
    const struct {
        const char* setting;
        int cpus, threads;
    } cases[] = {
        {nullptr, 1, 0}, {nullptr, 2, 2},  {nullptr, 8, 8},   {nullptr, 33, 32}, {"8", 2, 8}, {"1", 8, 1},
        {"0", 8, 0},     {"32", 1, 32},    {"33", 1, 32},     {"40", 8, 32},     {"abc", 4, 4},
        {"", 3, 3},      {"0x10", 1, 16},  {"8 threads", 1, 8},
        // Mesa keeps the number as an unsigned int (Mesa 22.3 started 32
        // threads for -3 and -1, and 2 for 2^32 + 2 and for its negative).
        {"-3", 8, 32},   {"-1", 1, 32},    {"4294967298", 8, 2}, {"-4294967294", 8, 2},
        {"99999999999999999999", 1, 32},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LlvmpipeThreads(c.setting, c.cpus), c.threads) << (c.setting ? c.setting : "unset") << ", " << c.cpus;
}

// The program's first step keeps the threads the user asked for, whatever
// the processors and the memory, and leaves the variable as the user set it
// (programs the program starts see the user's environment).
TEST(DriverMemory, TheFirstStepKeepsTheThreadsTheUserAskedFor) {
    const ThreadsReadAgain again;
    const struct {
        const char* asked;
        int threads;
    } cases[] = {{"1", 1}, {"2", 2}, {"4", 4}, {"8", 8}, {"16", 16}, {"32", 32}, {"40", 32}, {"0", 0}};
    for (const auto& c : cases) {
        const ScopedVariable asked("LP_NUM_THREADS", c.asked);
        EXPECT_EQ(PrepareDrawingThreads(), c.threads) << c.asked;
        EXPECT_EQ(DrawingThreads(), c.threads) << c.asked;
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), c.asked);
    }
    const ScopedVariable unset("LP_NUM_THREADS", nullptr);
    EXPECT_EQ(PrepareDrawingThreads(), LlvmpipeThreads(nullptr, UsableCpus()));
    EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);
    // Read once: a variable changed afterwards is not what the driver read.
    const int read = DrawingThreads();
    const ScopedVariable later("LP_NUM_THREADS", read == 3 ? "5" : "3");
    EXPECT_EQ(DrawingThreads(), read);
}

// The processors are those of the process's affinity: with one, llvmpipe
// rasterises in the drawing thread.
TEST(DriverMemory, TheProcessorsAreTheAffinityAndOneGivesNoThreads) {
    const ThreadsReadAgain again;
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
    EXPECT_EQ(UsableCpus(), CPU_COUNT(&set));
    int first = 0;
    while (!CPU_ISSET(first, &set)) ++first;
    const ScopedVariable unset("LP_NUM_THREADS", nullptr);
    // A thread of its own keeps to one processor: the affinity is a thread's.
    int cpus = -1, threads = -1;
    std::thread one([&] {
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(first, &only);
        if (sched_setaffinity(0, sizeof only, &only) != 0) return;
        cpus = UsableCpus();
        threads = PrepareDrawingThreads();
    });
    one.join();
    EXPECT_EQ(cpus, 1);
    EXPECT_EQ(threads, 0);
}

// One scene without threads; with them, a scene and the paced paint's
// reserve: two scenes, or a whole part at the drawable's tiles where that is
// more, a few scenes up to 3840 x 2160 and no longer the whole cap; the
// shaders always; a graphics card's driver paints from its own buffers.
TEST(DriverMemory, TheNeedIsAFewScenesWithOrWithoutThreads) {
    const DrawableSize none{}, wide{7680, 4320};
    for (const DrawableSize& d : {none, Sxga, Uhd, wide}) {
        const DriverMemory without = DriverNeed(llvmpipe, 0, d);
        EXPECT_EQ(without.fixed, Shaders + Scene);
        EXPECT_FALSE(without.pacesPaint);
        EXPECT_EQ(without.drawable, d);
        for (const int threads : {1, 2, 8, 32}) {
            const DriverMemory with = DriverNeed(llvmpipe, threads, d);
            EXPECT_TRUE(with.pacesPaint);
            EXPECT_EQ(with.fixed, Shaders + Scene + ReservedPaintBytes(BinArea::Of(d)));
            EXPECT_GE(with.fixed, Shaders + 3 * Scene);
        }
        const DriverMemory other = DriverNeed(card, 8, d);
        EXPECT_EQ(other.fixed, Shaders);
        EXPECT_FALSE(other.pacesPaint);
    }
    // Up to 3840 x 2160 two scenes hold a part; beyond, the part's bins.
    EXPECT_EQ(ReservedPaintBytes(BinArea::Of(Sxga)), 2 * Scene);
    EXPECT_LE(ReservedPaintBytes(BinArea::Of(Uhd)), 3 * Scene);
    EXPECT_EQ(ReservedPaintBytes(BinArea::Of(wide)),
              BinnedBytes(BinnedCount{PartUnits + PartSlack, 0, 0, 0, 0}, BinArea::Of(wide)));
    EXPECT_GT(ReservedPaintBytes(BinArea::Of(wide)), 4 * Scene);
    EXPECT_LT(DriverNeed(llvmpipe, 8, Uhd).fixed, LlvmpipeMostBins / 8);
}

// llvmpipe's tiles of 64 x 64 pixels, a pixel either side; a triangle bins
// at most a command into every tile and its own data; a line or point, as
// two triangles, only in the tiles a band of its width crosses or its square
// covers; a change of fragment state a data block; a state command nothing;
// every scene a part may fill its tiles' last command blocks and a data
// block. Figures written out, so that a price changed shows.
TEST(DriverMemory, WhatAPartBinsAtMost) {
    const struct {
        DrawableSize d;
        std::int64_t tiles;
    } cases[] = {{{0, 0}, 0},     {{1, 1}, 1},       {{64, 64}, 1},       {{65, 64}, 2},
                 {{64, 65}, 2},   {{128, 1}, 2},     {{129, 129}, 9},     {{1280, 1024}, 320},
                 {{3840, 2160}, 2040}, {{3841, 2160}, 2074}, {{-5, 100}, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Tiles(c.d), c.tiles) << c.d.width << " x " << c.d.height;
        EXPECT_EQ(BinArea::Of(c.d).Tiles(), c.tiles) << c.d.width << " x " << c.d.height;
    }
    const BinArea one{1, 1}, uhd = BinArea::Of(Uhd), uhdWide = BinArea::Of(Uhd, 100, 64), small{2, 2, 200, 1};
    // A scene's last blocks at 3840 x 2160: 2,040 tiles' of 576 bytes, a data block.
    const std::int64_t uhdScene = 2040 * 576 + 65552;
    const struct {
        const char* what;
        BinnedCount count;
        BinArea area;
        std::int64_t bytes;
    } rows[] = {
        {"nothing", {}, uhd, 0},
        {"state commands", {0, 0, 0, 5, 0}, uhd, 0},
        {"a triangle, one tile", {1, 0, 0, 0, 0}, one, 19 + 1024 + 576 + 65552},
        {"a triangle, no drawable", {1, 0, 0, 0, 0}, BinArea{}, 19 + 1024 + 576 + 65552},
        {"a change of fragment state", {0, 0, 0, 0, 1}, uhd, 65552 + 2040 * 19 + uhdScene},
        {"a line across 60 + 34 tiles, 2 wide", {0, 1, 0, 0, 0}, uhd, 2 * (188 * 19 + 1024) + uhdScene},
        {"a line of 100 pixels, 3 tiles wide", {0, 1, 0, 0, 0}, uhdWide, 2 * (282 * 19 + 1024) + uhdScene},
        {"a line wider than the drawable", {0, 1, 0, 0, 0}, small, 2 * (4 * 19 + 1024) + 4 * 576 + 65552},
        {"a point of a pixel", {0, 0, 1, 0, 0}, one, 2 * (19 + 1024) + 576 + 65552},
        {"a point of 64 pixels, 3 x 3 tiles", {0, 0, 1, 0, 0}, uhdWide, 2 * (9 * 19 + 1024) + uhdScene},
        {"one of each", {1, 1, 1, 7, 1}, uhd,
         2040 * 19 + 1024 + 2 * (188 * 19 + 1024) + 2 * (4 * 19 + 1024) + 65552 + 2040 * 19 + uhdScene},
        // 795,680,000 bytes of bins fill 21 scenes and a part of the 22nd.
        {"20,000 triangles", {20000, 0, 0, 0, 0}, uhd, 20000 * (2040 * 19 + 1024) + 22 * uhdScene},
    };
    for (const auto& r : rows) EXPECT_EQ(BinnedBytes(r.count, r.area), r.bytes) << r.what;
    EXPECT_EQ(LineTiles(uhd), 188);
    EXPECT_EQ(PointTiles(one), 1);
    // A width or size beyond llvmpipe's greatest is drawn at it; one not a
    // number too.
    EXPECT_EQ(LineTiles(BinArea{60, 34, 1e9, 1}), LineTiles(BinArea{60, 34, 255, 1}));
    EXPECT_EQ(LineTiles(BinArea{60, 34, std::nan(""), 1}), LineTiles(BinArea{60, 34, 255, 1}));
    EXPECT_EQ(PointTiles(BinArea{60, 34, 1, -3}), PointTiles(BinArea{60, 34, 1, 1}));
    // The units that fill a part.
    EXPECT_EQ((BinnedCount{3, 5, 7, 11, 13}.Units()), 3 + 2 * 5 + 2 * 7 + 11 + 16 * 13);
}

// A paint is paced only with llvmpipe's threads, only where it may bin beyond
// what the reserve keeps for it, and only where memory does not hold it whole
// nor llvmpipe's whole cap; its budget is then the reserve's part and the
// room for graphs, which is read only then.
TEST(DriverMemory, APaintIsPacedOnlyWhereMemoryIsShort) {
    const BinArea tiles = BinArea::Of(Uhd);
    const std::int64_t reserved = ReservedPaintBytes(tiles);
    const DriverMemory paced = DriverNeed(llvmpipe, 8, Uhd);
    const struct {
        DriverMemory driver;
        std::int64_t paint, room, budget;
        bool roomRead;
    } cases[] = {
        {DriverNeed(llvmpipe, 0, Uhd), 10 * reserved, 0, 0, false},
        {DriverNeed(card, 8, Uhd), 10 * reserved, 0, 0, false},
        {paced, reserved, 0, 0, false},
        {paced, reserved + 1, 0, reserved, true},
        {paced, reserved + 1, 1, 0, true},
        {paced, 5 * reserved, 4 * reserved - 1, 5 * reserved - 1, true},
        {paced, 5 * reserved, 4 * reserved, 0, true},
        {paced, 5 * reserved, -MiB, reserved, true},
        {paced, 2 * LlvmpipeMostBins, LlvmpipeMostBins - reserved - 1, LlvmpipeMostBins - 1, true},
        {paced, 2 * LlvmpipeMostBins, LlvmpipeMostBins - reserved, 0, true},
        // Room without bound: held whole, whatever the sum.
        {paced, 5 * reserved, std::numeric_limits<std::int64_t>::max(), 0, true},
    };
    for (const auto& c : cases) {
        bool read = false;
        EXPECT_EQ(PaintBudget(c.driver, tiles, c.paint, [&] {
                      read = true;
                      return c.room;
                  }),
                  c.budget)
            << c.paint << ", " << c.room;
        EXPECT_EQ(read, c.roomRead) << c.paint << ", " << c.room;
    }
}

// The parts are grouped so that the bins in flight stay within the budget: a
// wait before the part that would pass it (a byte either side), a part
// larger than the budget alone between two waits, never a wait before the
// first; with no budget, never.
TEST(DriverMemory, ThePacerWaitsBeforeThePartThatWouldPassTheBudget) {
    const BinArea tiles{10, 10};
    // What a group of parts of n triangles in all can bin in flight.
    const auto in = [&](std::int64_t n) { return WithSceneEnds(Bins(BinnedCount{n, 0, 0, 0, 0}, tiles), tiles); };
    const struct {
        std::int64_t budget;
        std::vector<std::int64_t> parts;
        std::vector<bool> waits;
    } cases[] = {
        {0, {5, 5, 5}, {false, false, false}},
        {in(15), {5, 5, 5}, {false, false, false}},
        {in(15) - 1, {5, 5, 5}, {false, false, true}},
        {in(10), {5, 5, 5}, {false, false, true}},
        {in(10) - 1, {5, 5, 5}, {false, true, true}},
        {in(10), {20, 1, 30, 1}, {false, true, true, true}},
        {in(10), {4, 3, 3, 1, 9}, {false, false, false, true, false}},
        {in(10), {0, 10, 0, 1}, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        PaintPacer pacer(tiles, c.budget);
        std::int64_t waits = 0;
        for (std::size_t k = 0; k < c.parts.size(); ++k) {
            const bool wait = pacer.WaitBefore(BinnedCount{c.parts[k], 0, 0, 0, 0});
            EXPECT_EQ(wait, c.waits[k]) << c.budget << ", part " << k;
            waits += wait;
        }
        EXPECT_EQ(pacer.Waits(), waits);
        EXPECT_EQ(pacer.Budget(), c.budget);
    }    // A part that reaches fewer tiles bins less: four triangles in one tile
    // go where the whole area took only one.
    const BinArea corner{1, 1};
    PaintPacer pacer(tiles, in(1) + 3 * (Bins(BinnedCount{1, 0, 0, 0, 0}, corner)));
    EXPECT_FALSE(pacer.WaitBefore(BinnedCount{1, 0, 0, 0, 0}));
    EXPECT_FALSE(pacer.WaitBefore(BinnedCount{3, 0, 0, 0, 0}, corner));
    EXPECT_TRUE(pacer.WaitBefore(BinnedCount{1, 0, 0, 0, 0}, corner));
}

// The driver's need is part of every margin, above the rule's, and never
// more than all that is left; of the largest drawable's buffers, what the
// drawable shown holds already is not kept back again.
TEST(DriverMemory, TheMarginHoldsTheDriversNeedAndTheDrawableBeyondTheShown) {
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

    const DriverMemory driver = DriverNeed(llvmpipe, 8, Uhd);
    SetDriverMemory(driver);
    const std::int64_t buffers = Uhd.Pixels() * DrawableBytesPerPixel;
    const struct {
        DrawableSize shown;
        std::int64_t reserve;
    } shown[] = {
        {{}, driver.fixed + buffers},
        {{800, 600}, driver.fixed + buffers - 800 * 600 * DrawableBytesPerPixel},
        {{3840, 1}, driver.fixed + buffers - 3840 * DrawableBytesPerPixel},
        {Uhd, driver.fixed},
        {{7680, 4320}, driver.fixed},
    };
    for (const auto& c : shown) {
        EXPECT_EQ(DriverReserve(driver, c.shown), c.reserve) << c.shown.width << " x " << c.shown.height;
        ShowDrawable(c.shown);
        EXPECT_EQ(MemoryMargin(10240 * MiB), 1024 * MiB + c.reserve);
    }
    ShowDrawable(DrawableSize());
    SetDriverMemory(DriverMemory{});
    EXPECT_EQ(MemoryMargin(1000 * MiB), 256 * MiB);
}

// The room a judged work leaves for graphs never falls as memory grows, with
// threads or without, at both drawables: every 64 MiB from 256 MiB to
// 16 GiB. With threads it is at most the paced paint's reserve below the room
// without; and a small graph fits in a session that keeps its threads where
// 2.5 GiB are left.
TEST(DriverMemory, RoomNeverFallsAsMemoryGrows) {
    for (const DrawableSize& d : {Sxga, Uhd}) {
        const DriverMemory without = DriverNeed(llvmpipe, 0, d), with = DriverNeed(llvmpipe, 8, d);
        std::int64_t before[2] = {-1, -1};
        for (std::int64_t available = 256 * MiB; available <= 16 * 1024 * MiB; available += 64 * MiB) {
            std::int64_t room[2] = {0, 0};
            for (const int k : {0, 1}) {
                SetDriverMemory(k == 0 ? without : with);
                FakeAvailableMemory memory(available);
                const MemoryJudge work;
                room[k] = MemoryForGraphs();
                EXPECT_GE(room[k], before[k]) << available / MiB << " MiB, " << (k ? "threads" : "none");
                before[k] = room[k];
            }
            EXPECT_LE(room[1], room[0]);
            EXPECT_GE(room[1], room[0] - ReservedPaintBytes(BinArea::Of(d))) << available / MiB;
        }
        SetDriverMemory(with);
        {
            FakeAvailableMemory memory(2560 * MiB);
            const MemoryJudge work;
            EXPECT_GT(MemoryForGraphs(), 1536 * MiB);
        }
    }
    SetDriverMemory(DriverMemory{});
}

// A judgement asks for the next step above the reserve and no more, however
// much the work recorded: what the driver paints with is in the reserve.
TEST(DriverMemory, TheJudgeAsksForTheStepWhateverTheListsHold) {
    SetDriverMemory(DriverNeed(llvmpipe, 8, Uhd));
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

// The start: 320 MiB and, a thread, two stacks (its rasteriser's and a
// compute shader pool thread's), up to llvmpipe's 32 threads; the stacks'
// whole size for the address space, what they touch for the memory.
TEST(DriverMemory, TheStartNeedsItsThreadsStacks) {
    const struct {
        int threads;
        std::int64_t stack, need;
    } cases[] = {
        {0, 8 * MiB, 320 * MiB},     {1, 8 * MiB, 336 * MiB},     {8, 8 * MiB, 448 * MiB},
        {16, 8 * MiB, 576 * MiB},    {32, 8 * MiB, 832 * MiB},    {33, 8 * MiB, 832 * MiB},
        {-1, 8 * MiB, 320 * MiB},    {8, 256 * MiB, 4416 * MiB},  {8, -1, 320 * MiB},
        {32, TouchedStackBytes, 352 * MiB},
        {1, std::int64_t{1} << 50, (2 << 20) * MiB + 320 * MiB},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartNeed(c.threads, c.stack), c.need) << c.threads << ", " << c.stack;
}

// The threads the start gives llvmpipe: those asked where the start fits with
// them, else halved until it does, down to none, -1 when none do not fit.
// Their stacks count whole in the room under an address-space limit, as far
// as they are touched in the memory: a byte either side of each count's
// least room, for a drawable of 1280 x 1024 (and one of 3840 x 2160), fonts of
// 16 MiB, stacks of 8 MiB (and 256 MiB).
TEST(DriverMemory, TheStartGivesLlvmpipeFewerThreadsWhereItsOwnDoNotFit) {
    constexpr std::int64_t plenty = std::int64_t{64} << 30;
    constexpr std::optional<std::int64_t> none;
    const struct {
        int asked;
        std::int64_t available;
        std::optional<std::int64_t> addressSpace;
        int threads;
        std::int64_t stack = 8 * MiB;
        DrawableSize drawable = Sxga;
    } cases[] = {
        // Under an address-space limit, memory plenty: 1210, 954, 826, 714
        // and 550 MiB are the least for 32, 16, 8, one and no threads.
        {32, plenty, 1210 * MiB - 1, 32},   {32, plenty, 1210 * MiB - 2, 16},
        {32, plenty, 954 * MiB - 1, 16},    {32, plenty, 954 * MiB - 2, 8},
        {32, plenty, 826 * MiB - 1, 8},     {32, plenty, 826 * MiB - 2, 4},
        {32, plenty, 714 * MiB - 1, 1},     {32, plenty, 714 * MiB - 2, 0},
        {32, plenty, 550 * MiB - 1, 0},     {32, plenty, 550 * MiB - 2, -1},
        // In memory without an address-space limit the stacks take what is
        // touched: 730, 714 and 699 MiB are the least for 32, 16 and one.
        {32, 730 * MiB - 1, none, 32},      {32, 730 * MiB - 2, none, 16},
        {32, 714 * MiB - 1, none, 16},      {32, 714 * MiB - 2, none, 8},
        {32, 699 * MiB - 1, none, 1},       {32, 699 * MiB - 2, none, 0},
        {32, 550 * MiB - 1, none, 0},       {32, 550 * MiB - 2, none, -1},
        // Both: the one short decides.
        {32, 730 * MiB - 1, 1210 * MiB - 1, 32}, {32, 730 * MiB - 1, 1210 * MiB - 2, 16},
        {32, 730 * MiB - 2, 1210 * MiB - 1, 16},
        // Never more than asked; three halve to one.
        {8, plenty, none, 8},               {3, plenty, 746 * MiB - 1, 3},    {3, plenty, 746 * MiB - 2, 1},
        {0, plenty, 550 * MiB - 1, 0},      {0, plenty, 550 * MiB - 2, -1},
        // Stacks of 256 MiB: whole in the address space, touched in memory.
        {32, plenty, 1210 * MiB - 1, 1, 256 * MiB}, {32, plenty, 1210 * MiB - 2, 0, 256 * MiB},
        {32, 730 * MiB - 1, none, 32, 256 * MiB},
        // The largest drawable 3840 x 2160.
        {32, plenty, 1516790832, 32, 8 * MiB, Uhd}, {32, plenty, 1516790831, 16, 8 * MiB, Uhd},
        // 32 threads asked under 1 GiB and 1.25 GiB of address space, some
        // 170 MiB mapped before the window; a machine with 1.2 GB left.
        {32, 854 * MiB, 854 * MiB, 8},      {32, 1110 * MiB, 1110 * MiB, 16},
        {32, 1'200'000'000, none, 32},
    };
    for (const auto& c : cases) {
        const int threads = StartThreads(c.asked, [&c](int t) {
            return ThreadedStartFits(c.available, c.addressSpace, t, c.stack, 16 * MiB, c.drawable);
        });
        EXPECT_EQ(threads, c.threads) << c.asked << " asked, " << c.available << " available, "
                                      << c.addressSpace.value_or(-1) << " of address space, stacks of "
                                      << c.stack << ", " << c.drawable.width;
    }
}

// Threads given for the start are set for the driver and answered by
// DrawingThreads; once the first context is made, the user's variable (or
// its absence) comes back, and the threads stay those given. Threads as
// read change nothing.
TEST(DriverMemory, ThreadsGivenForTheStartLeaveTheUsersVariableAfter) {
    const ThreadsReadAgain again;
    const struct {
        const char* user;
        int given;
        const char* forDriver;
    } cases[] = {{"32", 8, "8"}, {nullptr, 0, "0"}, {"abc", 1, "1"}, {"16", 16, "16"}};
    for (const auto& c : cases) {
        const ScopedVariable user("LP_NUM_THREADS", c.user);
        const int read = PrepareDrawingThreads();
        UseDrawingThreads(c.given);
        EXPECT_EQ(DrawingThreads(), c.given) << c.forDriver;
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), read == c.given ? c.user : c.forDriver);
        RestoreThreadsVariable();
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), c.user) << c.forDriver;
        EXPECT_EQ(DrawingThreads(), c.given) << c.forDriver;
        // Nothing to give back twice.
        RestoreThreadsVariable();
        EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), c.user) << c.forDriver;
    }
}

// The start fits when, after the window's own need, the fonts fit above the
// margin their judge keeps: the rule the fonts meet once the context exists,
// a byte either side, for the driver with and without threads.
TEST(DriverMemory, TheStartIsJudgedAsItsFontsWillBe) {
    for (const int threads : {0, 8}) {
        const DriverMemory driver = DriverNeed(llvmpipe, threads, Sxga);
        const std::int64_t start = StartNeed(threads, ThreadStackBytes);
        const std::int64_t fonts = 16 * MiB;
        // The least room after the window's need in which the start fits.
        std::int64_t low = 0, high = 64 * 1024 * MiB;
        while (high - low > 1) {
            const std::int64_t mid = low + (high - low) / 2;
            (StartFits(start + mid, start, fonts, driver) ? high : low) = mid;
        }
        EXPECT_TRUE(StartFits(start + high, start, fonts, driver)) << threads;
        EXPECT_FALSE(StartFits(start + high - 1, start, fonts, driver)) << threads;
        // The fonts' own judge agrees on both sides, nothing shown yet.
        SetDriverMemory(driver);
        EXPECT_GE(high - MemoryMargin(high), fonts);
        EXPECT_LT((high - 1) - MemoryMargin(high - 1), fonts);
        SetDriverMemory(DriverMemory{});
        EXPECT_FALSE(StartFits(start - 1, start, fonts, driver));
        EXPECT_FALSE(StartFits(0, start, fonts, driver));
    }
    // Without threads the start needs 490 MiB with no screen to count, 550
    // MiB with one of 1280 x 1024, some 851 with one of 3840 x 2160; with
    // eight threads their stacks and the paced paint's reserve besides, 826
    // MiB with one of 1280 x 1024 (where the whole cap of scenes took 3.1 GiB).
    const auto fits = [](std::int64_t mib, int threads, const DrawableSize& d) {
        return StartFits(mib * MiB, StartNeed(threads, ThreadStackBytes), 16 * MiB, DriverNeed(llvmpipe, threads, d));
    };
    EXPECT_TRUE(fits(490, 0, {}));
    EXPECT_FALSE(fits(489, 0, {}));
    EXPECT_TRUE(fits(550, 0, Sxga));
    EXPECT_FALSE(fits(549, 0, Sxga));
    EXPECT_TRUE(fits(851, 0, Uhd));
    EXPECT_FALSE(fits(850, 0, Uhd));
    EXPECT_TRUE(fits(826, 8, Sxga));
    EXPECT_FALSE(fits(825, 8, Sxga));
}

// Every thread started after the program's first step gets its own stack
// size, whatever the stack limit, and the start counts that size.
TEST(DriverMemory, ThreadsGetTheProgramsStackSize) {
    ASSERT_TRUE(SetThreadStacks());
    EXPECT_EQ(DefaultThreadStackBytes(), ThreadStackBytes);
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
