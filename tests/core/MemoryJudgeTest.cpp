// The one judge of what a work makes: a judgement after every step charged,
// a charge larger than a step judged for its own size, memory held for a
// moment judged without a charge, a judge made within another judging alone
// until it goes, and a charge while no judge lives refused as the programming
// error it is.
#include "core/AvailableMemory.h"
#include "core/MemoryJudge.h"
#include "core/ResultPane.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t Step = MemoryJudge::Step;
constexpr std::int64_t MiB = 1024 * 1024;

TEST(MemoryJudge, JudgesTheMemoryLeftAfterEveryStepCharged) {
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(Step));
    const MemoryJudge judge;
    // The reserve, asked once as the work begins.
    EXPECT_EQ(memory.asked, 1);
    memory.asked = 0;
    const std::int64_t before = MemoryJudge::TotalCharged();
    // A step less a byte: nothing judged yet; the byte that completes it is.
    MemoryJudge::Charge(Step - 1);
    EXPECT_EQ(memory.asked, 0);
    MemoryJudge::Charge(1);
    EXPECT_EQ(memory.asked, 1);
    // Ten more steps in small charges: ten more judgements.
    for (int k = 0; k < 10 * 1024; ++k) MemoryJudge::Charge(Step / 1024);
    EXPECT_EQ(memory.asked, 11);
    EXPECT_EQ(MemoryJudge::TotalCharged() - before, 11 * Step);
    // A step that no longer fits stops the work.
    memory.bytes = FakeAvailableMemory::AvailableFor(Step - 1);
    EXPECT_THROW(MemoryJudge::Charge(Step), std::bad_alloc);
}

// A charge larger than a step asks for its own size, a byte either side of
// what is left.
TEST(MemoryJudge, AChargeLargerThanAStepIsJudgedForItsOwnSize) {
    const struct {
        std::int64_t charge, room;
        bool fits;
    } cases[] = {
        {100 * MiB, 100 * MiB, true},
        {100 * MiB, 100 * MiB - 1, false},
        {100 * MiB + 1, 100 * MiB, false},
        {Step, Step, true},
        {Step, Step - 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charge);
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(c.room));
        const MemoryJudge judge;
        if (c.fits) {
            EXPECT_NO_THROW(MemoryJudge::Charge(c.charge));
        } else {
            EXPECT_THROW(MemoryJudge::Charge(c.charge), std::bad_alloc);
        }
        // The reserve as the work began, and the one judgement.
        EXPECT_EQ(memory.asked, 2);
    }
}

// What a work holds for a moment is judged at once for its size, a byte
// either side of what is left, whatever was charged before; it is not
// charged, and the next judgement still comes a full step after the last.
TEST(MemoryJudge, PassingMemoryIsJudgedAtOnceAndNotCharged) {
    const struct {
        std::int64_t passing, room;
        bool fits;
    } cases[] = {
        {100 * MiB, 100 * MiB, true},
        {100 * MiB, 100 * MiB - 1, false},
        {1, 0, false},
        {1, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.passing);
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(c.room));
        const MemoryJudge judge;
        // The reserve was asked as the work began.
        memory.asked = 0;
        MemoryJudge::Charge(Step - 1);
        const std::int64_t before = MemoryJudge::TotalCharged();
        if (c.fits) {
            EXPECT_NO_THROW(MemoryJudge::JudgePassing(c.passing));
        } else {
            EXPECT_THROW(MemoryJudge::JudgePassing(c.passing), std::bad_alloc);
        }
        EXPECT_EQ(memory.asked, 1);
        EXPECT_EQ(MemoryJudge::TotalCharged(), before);
        // A step left above the work's reserve.
        memory.bytes = MemoryJudge::Reserve() + Step;
        MemoryJudge::Charge(1); // the step completed
        EXPECT_EQ(memory.asked, 2);
    }
    EXPECT_THROW(MemoryJudge::JudgePassing(1), std::logic_error);
}

// The reserve is set as the outermost work begins, from the memory available
// then, and holds to the work's end while the work fills the memory (a margin
// worked out again from what is left would shrink, down to the last 32 MiB):
// a work on 1000 MiB keeps back 256 MiB, one on 8192 MiB with a driver's
// fixed need of 106 MiB a tenth of it and that need. A work begun within it
// (a command's compile), and one within that, keeps the outer one's reserve,
// whatever is left when it begins, not a margin of that; the next outermost
// work sets its own from what it begins with.
TEST(MemoryJudge, TheReserveIsSetWhenTheOutermostWorkBeginsAndHoldsToItsEnd) {
    const struct {
        const char* what;
        std::int64_t driverFixed, available, reserve;
        // The steps charged before the one that no longer fits.
        int steps;
        // What is left when the inner work begins; the next work's reserve
        // from that.
        std::int64_t left, nextReserve;
    } cases[] = {
        // 46.5 steps above the reserve: 45 leave 24 MiB, the 46th 8 MiB.
        {"1000 MiB", 0, 1000 * MiB, 256 * MiB, 45, 280 * MiB, 140 * MiB},
        {"8192 MiB and a driver's 106 MiB", 106 * MiB, 8192 * MiB, 8192 * MiB / 10 + 106 * MiB, 453, 2048 * MiB,
         256 * MiB + 106 * MiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetDriverMemory(DriverMemory{c.driverFixed});
        FakeAvailableMemory memory(c.available);
        {
            const MemoryJudge outer;
            EXPECT_EQ(MemoryJudge::Reserve(), c.reserve);
            // Judged after each step as the work fills the memory.
            memory.DrawingTakesIt(c.available);
            int steps = 0;
            try {
                for (; steps < 1000; ++steps) MemoryJudge::Charge(Step);
            } catch (const std::bad_alloc&) {
            }
            EXPECT_EQ(steps, c.steps);
            EXPECT_EQ(MemoryJudge::Reserve(), c.reserve);
            memory.drawingTakesIt = false;
            memory.bytes = c.left;
            {
                const MemoryJudge inner;
                EXPECT_EQ(MemoryJudge::Reserve(), c.reserve);
                EXPECT_TRUE(FitsInMemory(c.left - c.reserve));
                EXPECT_FALSE(FitsInMemory(c.left - c.reserve + 1));
                {
                    const MemoryJudge innermost;
                    EXPECT_EQ(MemoryJudge::Reserve(), c.reserve);
                }
            }
            EXPECT_EQ(MemoryJudge::Reserve(), c.reserve);
            EXPECT_FALSE(FitsInMemory(c.left - c.reserve + 1));
            EXPECT_TRUE(FitsInMemory(c.left - c.reserve));
        }
        {
            const MemoryJudge next;
            EXPECT_EQ(MemoryJudge::Reserve(), c.nextReserve);
        }
    }
    SetDriverMemory(DriverMemory{});
}

// The judge made within another starts a full step of its own; the outer one
// goes on where it was when the inner goes.
TEST(MemoryJudge, AJudgeWithinAnotherJudgesAloneUntilItGoes) {
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(Step));
    const MemoryJudge outer;
    MemoryJudge::Charge(Step - 10);
    {
        const MemoryJudge inner;
        // Only the outer asked for its reserve as it began: the inner keeps it.
        EXPECT_EQ(memory.asked, 1);
        memory.asked = 0;
        MemoryJudge::Charge(Step - 1);
        EXPECT_EQ(memory.asked, 0);
        MemoryJudge::Charge(1);
        EXPECT_EQ(memory.asked, 1);
    }
    MemoryJudge::Charge(9);
    EXPECT_EQ(memory.asked, 1);
    MemoryJudge::Charge(1);
    EXPECT_EQ(memory.asked, 2);
    EXPECT_TRUE(MemoryJudge::Judging());
}

TEST(MemoryJudge, AChargeWhileNoJudgeLivesIsAProgrammingError) {
    EXPECT_FALSE(MemoryJudge::Judging());
    EXPECT_THROW(MemoryJudge::Charge(1), std::logic_error);
    EXPECT_THROW(MemoryJudge::Charge(0), std::logic_error);
    {
        const MemoryJudge judge;
        EXPECT_NO_THROW(MemoryJudge::Charge(1));
    }
    // Also after a judge has been and gone, however little it was charged.
    EXPECT_THROW(MemoryJudge::Charge(1), std::logic_error);
    // A result line is what a drawing writes: only within a judged work.
    EXPECT_THROW(AppendResultLine("    根: x=0,y=0"), std::logic_error);
}

// A work's result lines are charged for the most the pane holds within it:
// every graph empties the pane, and its lines take again the memory the lines
// of a graph before it took, so they are charged only beyond that. The next
// work (the next compile) charges its lines again, however many an earlier
// work wrote.
TEST(MemoryJudge, ResultLinesAreChargedInEachWorkForTheMostThePaneHeld) {
    const std::string line = "    根: x=1.5,y=0";
    const std::int64_t lineBytes = ResultLineBytes(line.size());
    // Three works in turn, each of three graphs; the most lines a graph of
    // each work writes: 5, then 3, then 6.
    const struct {
        std::vector<int> graphLines;
        int most;
    } works[] = {{{3, 5, 2}, 5}, {{1, 3, 3}, 3}, {{6, 2, 4}, 6}};
    for (const auto& w : works) {
        SCOPED_TRACE(w.most);
        const MemoryJudge judge;
        const std::int64_t before = MemoryJudge::TotalCharged();
        for (const int lines : w.graphLines) {
            EmptyResult();
            for (int k = 0; k < lines; ++k) AppendResultLine(line);
        }
        EXPECT_EQ(MemoryJudge::TotalCharged() - before, w.most * lineBytes);
    }
    EmptyResult();
}

} // namespace
