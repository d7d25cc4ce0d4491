// What a sampling will hold, known before it runs (the memory bound of a
// document judges it), and memory running out while a sampling makes its
// arrays.
#include "core/Globals.h"
#include "graph/Cls9.h"
#include "tests/support/ScriptedFaults.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace {

using SamplePlan = ProgramStateTest;

struct PlanCase {
    const char* what;
    std::int32_t kind, form, stepU, stepV;
    std::int32_t frames;
    bool partials, mirrored;
    std::int64_t points;
};

// The points the arrays of the sampling's table hold: the grid (StepU + 1) x
// (StepV + 1) always; the two derivative rows made for plane functions and
// strips (kept, taking no memory, for every other kind); f(-x) when asked;
// the partial surfaces; the kind's own curve, frames, rings or solutions.
TEST_F(SamplePlan, CountsThePointsTheSamplingHolds) {
    const PlanCase cases[] = {
        {"surface 10 x 20", GraphType::Surface3D, FunForm::Explicit, 10, 20, 5, false, false, 11 * 21},
        {"surface with both partial surfaces", GraphType::Surface3D, FunForm::Explicit, 10, 20, 5, true, false,
         3 * 11 * 21},
        {"plane function: grid and derivative rows", GraphType::Function2D, FunForm::Explicit, 1, 100, 5, false,
         false, 3 * 2 * 101},
        {"plane function with f(-x)", GraphType::Function2D, FunForm::Explicit, 1, 100, 5, false, true,
         4 * 2 * 101},
        {"strip", GraphType::Strip25D, FunForm::Explicit, 1, 50, 5, false, false, 3 * 2 * 51},
        {"space curve", GraphType::Curve3D, FunForm::Parametric, 100, 1, 5, false, false, 101 * 2 + 101},
        {"surface animation of 20 frames", GraphType::Surface3DAnimation, FunForm::Explicit, 10, 10, 20, false,
         false, 121 + 121 * 21},
        {"point animation of 20 frames", GraphType::PointAnimation, 0, 1, 1, 20, false, false, 4 + 21},
        {"revolution", GraphType::RevolutionX, FunForm::Explicit, 40, 10, 5, false, false, 41 * 11 + 41 * 11},
        {"ODE", GraphType::ODE, FunForm::Explicit, 10, 5, 5, false, false, 66 + 66},
        {"counts of 0 are sampled as 1", GraphType::Surface3D, FunForm::Explicit, 0, -5, 0, false, false, 4},
        {"beyond the point cap: refused, nothing made", GraphType::Surface3D, FunForm::Explicit, 3000, 3000, 5,
         false, false, 0},
        {"frames beyond the cap", GraphType::Surface3DAnimation, FunForm::Explicit, 99, 99, 1000, false, false, 0},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.what);
        Cls9 g;
        g.GraphType = c.kind;
        g.FunForm = c.form;
        g.CoordType = CoordType::Cartesian;
        g.StepU = c.stepU;
        g.StepV = c.stepV;
        g.ShowSurPX = g.ShowSurPY = c.partials;
        g.ShowJO = c.mirrored;
        EXPECT_EQ(PlannedSamplePoints(g, c.frames), c.points);
        // Nothing is sampled or changed.
        EXPECT_FALSE(g.Vert3D.Exists());
        EXPECT_EQ(g.StepU, c.stepU);
    }
}

// A series beyond its evaluations is refused before any array is made.
TEST_F(SamplePlan, ASeriesBeyondItsEvaluationsHoldsNothing) {
    Cls9 g;
    g.GraphType = GraphType::Series;
    g.StepV = 999;
    g.SeriesN1 = 1;
    g.SeriesN2 = 50000;
    EXPECT_EQ(PlannedSamplePoints(g, 10), 2 * 1000);
    g.SeriesN2 = 50001;
    EXPECT_EQ(PlannedSamplePoints(g, 10), 0);
}

// Memory that runs out while the arrays are made is no failure of the graph
// (no "采样点数过多。"): the sampling raises, for its caller to undo what it began.
TEST_F(SamplePlan, MemoryRunningOutRaises) {
    RecordingMessageBox box;
    Cls9 g;
    g.GraphType = GraphType::Surface3D;
    g.FunForm = FunForm::Explicit;
    g.CoordType = CoordType::Cartesian;
    g.ExpressX = std::string("x");
    g.ExpressY = std::string("y");
    g.ExpressZ = std::string("x*y");
    g.StepU = g.StepV = 4;
    int arrays = 0;
    // The second array of the call fails.
    ScriptedFaults faults;
    faults.sampleArray = [&arrays] { return ++arrays == 2; };
    EXPECT_THROW(g.GetPoints(), std::bad_alloc);
    EXPECT_EQ(box.Count(), 0u);
    // The next call makes them all.
    EXPECT_TRUE(g.GetPoints());
    EXPECT_EQ(g.Vert3D.Count(), 25);
    faults.sampleArray = nullptr;
    EXPECT_TRUE(g.GetPoints());
}

} // namespace
