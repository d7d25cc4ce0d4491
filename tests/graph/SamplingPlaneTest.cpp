// Sampling of plane graphs: the frame (steps, arrays, compiling, the point
// cap), the plane loop, intersections, revolutions, series, differential
// equations, and the derivative and f(-x) samples.
#include "core/Globals.h"
#include "core/MessageService.h"
#include "graph/Cls9.h"
#include "tests/graph/Cls9TestAccess.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Sampling = ProgramStateTest;

// A plane graph sampled over MinV..MaxV with StepV segments.
Cls9& Plane(Cls9& g, std::int32_t form, std::int32_t coord, const std::string& x,
            const std::string& y, const std::string& z, float minV, float maxV,
            std::int32_t stepV, std::int32_t kind = GraphType::Function2D) {
    // Plane sets only these nine fields, so a reused Cls9 keeps StepU, MinU/MaxU, the ODE
    // settings, Exp2 and every Show flag from its last use. DifferentialEquationByEulerSteps and
    // MirroredFunctionSamples rely on that when they call Plane again on the same graph.
    g.GraphType = kind;
    g.FunForm = form;
    g.CoordType = coord;
    g.ExpressX = x;
    g.ExpressY = y;
    g.ExpressZ = z;
    g.MinV = minV;
    g.MaxV = maxV;
    g.StepV = stepV;
    return g;
}

// One expected sample. ExpectRow compares it field by field with EXPECT_FLOAT_EQ, and U stands for
// a coordinate that must be undefined.
struct P {
    float x, y, z;
};

// Only row 0 of the grid is compared. The ASSERT on the column count stops the check before the
// loop could index past the grid: StepV 4 gives Upper(1) = 4, so five expected samples.
void ExpectRow(const PointGrid& grid, const std::vector<P>& expected, const std::string& what) {
    ASSERT_EQ(grid.Upper(1) + 1, static_cast<std::int64_t>(expected.size())) << what;
    for (std::size_t j = 0; j < expected.size(); ++j) {
        const Cls2& p = grid(0, static_cast<std::int64_t>(j));
        EXPECT_FLOAT_EQ(p.x, expected[j].x) << what << " sample " << j << " x";
        EXPECT_FLOAT_EQ(p.y, expected[j].y) << what << " sample " << j << " y";
        EXPECT_FLOAT_EQ(p.z, expected[j].z) << what << " sample " << j << " z";
    }
}

// Short name so that expected rows can mark undefined coordinates inline.
constexpr float U = UndefinedValue;

// Expected values are worked out in double and rounded once to float here, because sample
// coordinates are floats. For example, 2 * cos(pi / 2) is not exactly 0 and must match the stored
// rounding.
float F(double v) { return static_cast<float>(v); }

} // namespace

// Each case checks one row of Vert3D. Explicit Cartesian puts x in .x and the value in .y. Polar
// puts r cos a and r sin a there. Parametric takes x from the Y text, y from the Z text and the
// depth z from the X text. Implicit is left as fresh zeros.
TEST_F(Sampling, PlaneLoopMapsEachFormAndCoordinateSystem) {
    // pi is rounded to float first, since MaxV is a float and the expected angles are derived from
    // that rounded value.
    const float pi = static_cast<float>(M_PI);
    struct Case {
        const char* what;
        std::int32_t form, coord;
        const char* x;
        const char* y;
        const char* z;
        float minV, maxV;
        std::int32_t stepV;
        std::vector<P> row;
    };
    // For the first case, StepV 4 over -1..1 gives a step of 0.5, so the samples are x = -1, -0.5,
    // 0, 0.5, 1 and y = 1, 0.25, 0, 0.25, 1.
    const Case cases[] = {
        {"explicit x^2 over -1..1", FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x^2",
         -1, 1, 4, {{-1, 1, 0}, {-0.5f, 0.25f, 0}, {0, 0, 0}, {0.5f, 0.25f, 0}, {1, 1, 0}}},
        {"explicit polar r = 2", FunForm::Explicit, CoordType::Polar, "0", "a", "2", 0, pi, 2,
         {{2, 0, 0},
          {F(2 * std::cos(double(pi / 2))), 2, 0},
          {-2, F(2 * std::sin(double(pi))), 0}}},
        {"parametric (X depth, Y across, Z up)", FunForm::Parametric, CoordType::PlaneCartesian,
         "5", "u", "2u", 0, 1, 2, {{0, 0, 5}, {0.5f, 1, 5}, {1, 2, 5}}},
        {"parametric polar a = u, r = 2, depth 3", FunForm::Parametric, CoordType::Polar, "3", "u",
         "2", 0, pi, 1, {{2, 0, 3}, {-2, F(2 * std::sin(double(pi))), 3}}},
        {"implicit keeps the origin", FunForm::Implicit, CoordType::PlaneCartesian, "0", "x",
         "x^2+y^2-1", -1, 1, 2, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    // A fresh graph for each case, so no array from an earlier case can pass for this one.
    for (const Case& c : cases) {
        Cls9 g;
        Plane(g, c.form, c.coord, c.x, c.y, c.z, c.minV, c.maxV, c.stepV);
        ASSERT_TRUE(g.GetPoints()) << c.what;
        ExpectRow(g.Vert3D, c.row, c.what);
    }
}

// Steps and the global FrameCount below 1 are written back as 1. In case {3, 0, 7}, StepU stays 3
// and StepV becomes 1, so the grid has rows 0..3 and two samples x = 0 and 1.
TEST_F(Sampling, StepsAndFrameCountAreRaisedToOne) {
    struct Case {
        std::int32_t stepU, stepV, frames;
    };
    for (const Case c : {Case{0, 0, 0}, Case{-5, -1, -3}, Case{3, 0, 7}}) {
        Cls9 g;
        Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x", 0, 1, c.stepV);
        g.StepU = c.stepU;
        // FrameCount is program state, not a field of the graph, so the test checks its value
        // after the call.
        FrameCount = c.frames;
        ASSERT_TRUE(g.GetPoints());
        const std::int32_t u = c.stepU < 1 ? 1 : c.stepU;
        EXPECT_EQ(g.StepU, u);
        EXPECT_EQ(g.StepV, 1);
        EXPECT_EQ(FrameCount, c.frames < 1 ? 1 : c.frames);
        // Vert3D's first dimension follows StepU even for a plane function. VertDev's second
        // dimension follows the raised StepV.
        EXPECT_EQ(g.Vert3D.Upper(0), u);
        EXPECT_EQ(g.Vert3D.Upper(1), 1);
        EXPECT_EQ(g.VertDev.Upper(1), 1);
        ExpectRow(g.Vert3D, {{0, 0, 0}, {1, 1, 0}}, "StepV 1");
    }
}

// First a broken Y text, then a broken second text of an intersection: each is refused with
// exactly one message. Last, kinds with no sampler succeed silently with fresh zero arrays.
TEST_F(Sampling, EveryTextCompilesAndKindsWithoutSamplerOnlyGetFreshArrays) {
    {
        RecordingMessageBox box;
        Cls9 g;
        Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x+*", "x", 0, 1, 2);
        EXPECT_FALSE(g.GetPoints());
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().title, "语法错误");
        // Nothing to draw or analyse: no point is left at the origin.
        ASSERT_TRUE(g.Vert3D.Exists());
        // Only column 0 of each row is checked; every row's y must be the undefined marker rather
        // than 0.
        for (std::int64_t i = 0; i <= g.Vert3D.Upper(0); ++i)
            EXPECT_EQ(g.Vert3D(i, 0).y, UndefinedValue) << i;
    }
    {
        RecordingMessageBox box;
        Cls9 g;
        Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x", 0, 1, 2,
              GraphType::Intersection);
        g.Exp2 = "sin(";
        EXPECT_FALSE(g.GetPoints());
        EXPECT_EQ(box.Count(), 1u);
    }
    // These kind numbers have no sampler of their own. Vert3D, VertDev and VertDev2 are still
    // made, while the optional overlay arrays are not.
    for (std::int32_t kind : {4, 5, 6, 31, 32, 99, -1}) {
        RecordingMessageBox box;
        Cls9 g;
        Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "1", "2", "3", 0, 1, 2, kind);
        ASSERT_TRUE(g.GetPoints()) << kind;
        EXPECT_TRUE(g.Vert3D.Exists() && g.VertDev.Exists() && g.VertDev2.Exists()) << kind;
        EXPECT_FALSE(g.VertJO.Exists() || g.VertRev.Exists() || g.VertODE.Exists()) << kind;
        ExpectRow(g.Vert3D, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "no sampler");
        EXPECT_EQ(box.Count(), 0u);
    }
}

// A text that does not compile, for every kind and whichever of its texts it
// is: every array the call made (the kind's own, the derivatives', f(-x)'s,
// the partial derivatives' surfaces, all asked for) has every point
// undefined, so that nothing is drawn or analysed at the origin.
TEST_F(Sampling, ATextThatDoesNotCompileLeavesEveryArrayOfEveryKindUndefined) {
    struct Case {
        std::int32_t kind;
        const char* own; // the kind's own array, beside those every kind makes
    };
    const Case cases[] = {
        {GraphType::Function2D, ""},          {GraphType::Curve3D, "VertCurve3D"},
        {GraphType::Surface3D, ""},           {GraphType::Strip25D, ""},
        {GraphType::Table2D, ""},             {GraphType::Table25D, ""},
        {GraphType::Table3D, ""},             {GraphType::Point, ""},
        {GraphType::PointAnimation, "Anim1D"}, {GraphType::Function2DAnimation, "Anim2D"},
        {GraphType::Strip25DAnimation, "Anim25D"}, {GraphType::Curve3DAnimation, "AnimCurve3D"},
        {GraphType::Surface3DAnimation, "Anim3D"}, {GraphType::ColorMap, ""},
        {GraphType::Contour, ""},             {GraphType::VectorField, ""},
        {GraphType::Intersection, "VertInter"}, {GraphType::RevolutionX, "VertRev"},
        {GraphType::RevolutionY, "VertRev"},  {GraphType::StepStem, ""},
        {GraphType::Vector, ""},              {GraphType::VectorOperation, ""},
        {GraphType::ODE, "VertODE"},          {GraphType::Limit, ""},
        {GraphType::Series, ""},
    };
    // A frame count of 2 keeps the animation arrays small while making sure they exist.
    FrameCount = 2;
    for (const Case& c : cases)
        for (int broken = 0; broken < (c.kind == GraphType::Intersection ? 4 : 3); ++broken) {
            // The character "XYZ2"[broken] labels which text is broken in the trace: X, Y, Z, or
            // the second text 2. Only the intersection kind gets a fourth round, breaking Exp2.
            const std::string what = std::to_string(c.kind) + " text " + "XYZ2"[broken];
            SCOPED_TRACE(what);
            RecordingMessageBox box;
            Cls9 g;
            // Valid texts in u and v. Exactly one of them is replaced by "u+*", which fails to
            // compile.
            std::string texts[] = {"u", "v", "u+v", "u-v"};
            texts[broken] = "u+*";
            Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, texts[0], texts[1], texts[2], 0, 1, 2, c.kind);
            g.Exp2 = texts[3];
            g.StepU = 2;
            g.Animation = false;
            // Every overlay is asked for, so every optional array the kind can make is made and
            // checked.
            g.ShowSurPX = g.ShowSurPY = g.ShowJO = true;
            EXPECT_FALSE(g.GetPoints());
            ASSERT_EQ(box.Count(), 1u);
            EXPECT_EQ(box.Last().title, "语法错误");

            std::vector<std::string> made;
            // Generic over the array type. Arrays that do not exist are skipped, and the names of
            // the others are recorded in checking order, so `made` can be compared with `expected`
            // in order.
            const auto check = [&made](const char* name, auto& array) {
                if (!array.Exists()) return;
                made.push_back(name);
                const SamplePoint* p = array.Data();
                ASSERT_NE(p, nullptr) << name;
                std::int64_t defined = 0;
                // A point counts as defined if any one of its three coordinates differs from the
                // marker.
                for (std::int64_t n = 0; n < array.Count(); ++n)
                    if (p[n].x != U || p[n].y != U || p[n].z != U) ++defined;
                EXPECT_EQ(defined, 0) << name << " of " << array.Count() << " points";
            };
            check("Vert3D", g.Vert3D);
            check("VertPX", g.VertPX);
            check("VertPY", g.VertPY);
            check("VertCurve3D", g.VertCurve3D);
            check("Anim1D", g.Anim1D);
            check("Anim2D", g.Anim2D);
            check("Anim3D", g.Anim3D);
            check("AnimCurve3D", g.AnimCurve3D);
            check("Anim25D", g.Anim25D);
            check("VertDev", g.VertDev);
            check("VertDev2", g.VertDev2);
            check("VertJO", g.VertJO);
            check("VertRev", g.VertRev);
            check("VertInter", g.VertInter);
            check("VertODE", g.VertODE);
            // The expected order mirrors the check calls. The three grids come first, then the
            // kind's own curve or animation array, then the derivatives and f(-x), then
            // revolution, intersection or ODE.
            std::vector<std::string> expected = {"Vert3D", "VertPX", "VertPY"};
            const std::string own = c.own;
            for (const char* name : {"VertCurve3D", "Anim1D", "Anim2D", "Anim3D", "AnimCurve3D", "Anim25D"})
                if (own == name) expected.push_back(own);
            for (const char* name : {"VertDev", "VertDev2", "VertJO"}) expected.push_back(name);
            for (const char* name : {"VertRev", "VertInter", "VertODE"})
                if (own == name) expected.push_back(own);
            EXPECT_EQ(made, expected);
        }
}

// The frame arrays of animation kinds are made even with Animation false. With FrameCount 4 and
// StepU = StepV = 2, a surface animation holds 3 * 3 * (4 + 1) = 45 points, and RevolutionY holds
// 41 ring positions times 3 samples.
TEST_F(Sampling, ArraysByKindIncludingAnimationsWithoutTheAnimationFlag) {
    struct Case {
        std::int32_t kind;
        std::int64_t points; // points of the kind's own array
    };
    FrameCount = 4;
    for (const Case c : {Case{GraphType::Curve3D, 3}, Case{GraphType::PointAnimation, 5},
                         Case{GraphType::Function2DAnimation, 3 * 5},
                         Case{GraphType::Strip25DAnimation, 2 * 3 * 5},
                         Case{GraphType::Curve3DAnimation, 3 * 5},
                         Case{GraphType::Surface3DAnimation, 3 * 3 * 5},
                         Case{GraphType::RevolutionY, 41 * 3}, Case{GraphType::Intersection, 9},
                         Case{GraphType::ODE, 9}}) {
        Cls9 g;
        Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x", 0, 1, 2, c.kind);
        g.StepU = 2;
        g.Exp2 = "x";
        g.Animation = false;
        ASSERT_TRUE(g.GetPoints()) << c.kind;
        std::int64_t own = 0;
        switch (c.kind) {
        case GraphType::Curve3D: own = g.VertCurve3D.Count(); break;
        case GraphType::PointAnimation: own = g.Anim1D.Count(); break;
        case GraphType::Function2DAnimation: own = g.Anim2D.Count(); break;
        case GraphType::Strip25DAnimation: own = g.Anim25D.Count(); break;
        case GraphType::Curve3DAnimation: own = g.AnimCurve3D.Count(); break;
        case GraphType::Surface3DAnimation: own = g.Anim3D.Count(); break;
        case GraphType::RevolutionY: own = g.VertRev.Count(); break;
        case GraphType::Intersection: own = g.VertInter.Count(); break;
        case GraphType::ODE: own = g.VertODE.Count(); break;
        }
        EXPECT_EQ(own, c.points) << c.kind;
        // The main grid is (StepU + 1) * (StepV + 1) = 9 for every kind here. No
        // partial-derivative or f(-x) flag is set, so those arrays are never made.
        EXPECT_EQ(g.Vert3D.Count(), 9) << c.kind;
        EXPECT_FALSE(g.VertPX.Exists() || g.VertPY.Exists() || g.VertJO.Exists()) << c.kind;
    }
}

// VertJO is sampled over -MaxV..-MinV = -1..0, with y = -x giving 1 and 0. Once ShowJO is off,
// later calls leave that array as it was.
TEST_F(Sampling, ArraysNotCreatedKeepTheirOldContents) {
    Cls9 g;
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x", 0, 1, 1);
    g.ShowJO = true;
    ASSERT_TRUE(g.GetPoints());
    ExpectRow(g.VertJO, {{-1, 1, 0}, {0, 0, 0}}, "f(-x)");
    g.ShowJO = false;
    g.ExpressZ = "2x";
    ASSERT_TRUE(g.GetPoints());
    // Vert3D is resampled with the new text 2x, while VertJO still shows the old text's values.
    ExpectRow(g.VertJO, {{-1, 1, 0}, {0, 0, 0}}, "kept");
    ExpectRow(g.Vert3D, {{0, 0, 0}, {1, 2, 0}}, "resampled");
}

// Worked case: StepU 2 and StepV 1,111,110 give 3 * 1,111,111 = 3,333,333 points per grid and
// 9,999,999 for the three. One more column gives 10,000,008, which is over the cap.
TEST_F(Sampling, TooManyPointsAreRefusedBeforeAnyArrayIsTouched) {
    struct Case {
        const char* what;
        std::int32_t kind, stepU, stepV, frames;
        bool refused;
    };
    // Main, first- and second-derivative arrays always; frame arrays by kind.
    const Case cases[] = {
        {"3 grids of 9,999,999 points in all", GraphType::Surface3D, 2, 1'111'110, 1, false},
        {"one column more", GraphType::Surface3D, 2, 1'111'111, 1, true},
        {"huge counts", GraphType::Surface3D, 2'000'000'000, 2'000'000'000, 1, true},
        {"animation frames", GraphType::Surface3DAnimation, 99, 99, 1000, true},
        {"strip animation at the int limits", GraphType::Strip25DAnimation, 1, 2147483647,
         2147483647, true},
        // A space curve: 3 grids of 4 x 833,333 and its 4 curve points make
        // exactly 10,000,000; 3 grids of 11 x 303,030 and 11 curve points one more.
        {"exactly 10,000,000 points", GraphType::Curve3D, 3, 833'332, 1, false},
        {"10,000,001 points", GraphType::Curve3D, 10, 303'029, 1, true},
    };
    for (const Case& c : cases) {
        RecordingMessageBox box;
        Cls9 g;
        Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x", 0, 1, 1, c.kind);
        // This first call leaves a 2 x 2 grid, which is the Count of 4 a refused call must still
        // show.
        ASSERT_TRUE(g.GetPoints());
        g.Vert3D(0, 1).x = 42; // a mark that a refused call must leave
        g.StepU = c.stepU;
        g.StepV = c.stepV;
        FrameCount = c.frames;
        EXPECT_EQ(g.GetPoints(), !c.refused) << c.what;
        if (c.refused) {
            ASSERT_EQ(box.Count(), 1u) << c.what;
            EXPECT_EQ(box.Last().text, "采样点数过多。");
            EXPECT_EQ(box.Last().title, "出错");
            // A refused call keeps both the size and the contents of the old grid, including the
            // mark.
            EXPECT_EQ(g.Vert3D.Count(), 4) << c.what;
            EXPECT_EQ(g.Vert3D(0, 1).x, 42) << c.what;
        } else {
            EXPECT_EQ(box.Count(), 0u) << c.what;
        }
    }
}

// A coordinate equal to its view bound stays; one beyond it becomes undefined on its own. Here x =
// 1 at ViewMaxX 1 stays, y = 0.5 stays, and y = 1 is cut.
TEST_F(Sampling, ViewRangeBoundsStayAndBeyondThemIsUndefined) {
    ViewMaxX = 1;
    ViewMaxY = 0.5f;
    Cls9 g;
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x", 0, 1, 2);
    ASSERT_TRUE(g.GetPoints());
    ExpectRow(g.Vert3D, {{0, 0, 0}, {0.5f, 0.5f, 0}, {1, U, 0}}, "y above its bound");

    // Just below 1, the last sample's x is cut too. ViewMinZ 0.5 then cuts every z, since a plane
    // sample has z 0.
    ViewMaxX = std::nextafter(1.0f, 0.0f);
    ViewMinZ = 0.5f; // z = 0 lies below it
    ASSERT_TRUE(g.GetPoints());
    ExpectRow(g.Vert3D, {{0, 0, U}, {0.5f, 0.5f, U}, {U, U, U}}, "x just above, z below");

    // An implicit graph is not sampled here, and its fresh row is not clipped.
    g.FunForm = FunForm::Implicit;
    // The implicit row stays at the origin even though ViewMinZ would cut z = 0.
    ASSERT_TRUE(g.GetPoints());
    ExpectRow(g.Vert3D, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "implicit: origin, unclipped");
}

// The second curve 2x over 0..2 in two steps gives y = 0, 2, 4. The 4 lies above ViewMaxY 3 and is
// cut.
TEST_F(Sampling, IntersectionSamplesItsSecondCurve) {
    ViewMaxY = 3;
    Cls9 g;
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x", 0, 2, 2,
          GraphType::Intersection);
    g.Exp2 = "2x";
    ASSERT_TRUE(g.GetPoints());
    ExpectRow(g.VertInter, {{0, 0, 0}, {1, 2, 0}, {2, U, 0}}, "second curve");

    g.CoordType = CoordType::Polar;
    ViewMinZ = 1; // fresh points are still clipped
    ASSERT_TRUE(g.GetPoints());
    // In polar form the second curve's points stay at zero, but the clipping pass still turns z =
    // 0 into undefined below ViewMinZ 1.
    ExpectRow(g.VertInter, {{0, 0, U}, {0, 0, U}, {0, 0, U}}, "polar: fresh and clipped");
}

// The curve y = x is sampled at x = -1, 0, 1, 2, and ViewMaxY 1.5 cuts the last y. Each sample
// becomes a ring of 41 positions around the axis.
TEST_F(Sampling, RevolutionRingsAroundEachAxis) {
    ViewMaxY = 1.5f;
    Cls9 g;
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x", -1, 2, 3,
          GraphType::RevolutionY);
    g.StepU = 7; // plays no part
    ASSERT_TRUE(g.GetPoints());
    // Upper(0) is fixed at 40 whatever StepU is, and Upper(1) follows StepV.
    ASSERT_EQ(g.VertRev.Upper(0), 40);
    ASSERT_EQ(g.VertRev.Upper(1), 3);
    // Ring position k has the angle k * 0.15708 rounded to float, so position 40 is 6.2832 and
    // position 10 is 1.5708.
    const float theta40 = 6.2832f;
    // Sample 0 is (-1, -1): about y the radius is |px| = 1.
    EXPECT_FLOAT_EQ(g.VertRev(0, 0).x, 1);
    EXPECT_FLOAT_EQ(g.VertRev(0, 0).y, -1);
    EXPECT_FLOAT_EQ(g.VertRev(0, 0).z, 0);
    EXPECT_EQ(g.VertRev(40, 0).x, F(std::cos(double(theta40))));
    EXPECT_EQ(g.VertRev(40, 0).z, F(std::sin(double(theta40))));
    // Exact equality holds because the expected value takes the same float angle through double
    // sin and then back to float.
    EXPECT_EQ(g.VertRev(10, 0).z, F(std::sin(double(F(157080 / 100000.0)))));
    // Sample 3 is (2, clipped): its whole ring is undefined.
    for (int i = 0; i <= 40; ++i) {
        const Cls2& p = g.VertRev(i, 3);
        EXPECT_TRUE(p.x == U && p.y == U && p.z == U) << i;
    }

    // Switching the axis on the same graph resamples the rings. Sample 3 keeps its cut y, so its
    // ring stays undefined.
    g.GraphType = GraphType::RevolutionX;
    ASSERT_TRUE(g.GetPoints());
    // Sample 2 is (1, 1): about x the ring is (px, |py| sin, |py| cos).
    EXPECT_FLOAT_EQ(g.VertRev(0, 2).x, 1);
    EXPECT_FLOAT_EQ(g.VertRev(0, 2).y, 0);
    EXPECT_FLOAT_EQ(g.VertRev(0, 2).z, 1);
    EXPECT_EQ(g.VertRev(40, 2).y, F(std::sin(double(theta40))));
    EXPECT_EQ(g.VertRev(5, 3).x, U);
}

// y is SeriesA0 plus the sum of the Z text over n = N1..N2. At x = 0 the first case gives 1 + 0^0
// + 0 + 0 = 2, so 0^0 counts as 1; at x = 2 it gives 1 + 1 + 2 + 4 = 8.
TEST_F(Sampling, SeriesSumsItsTerms) {
    struct Case {
        const char* what;
        const char* z;
        std::int32_t n1, n2;
        float a0;
        std::vector<P> row;
    };
    // With N1 above N2 there are no terms and y is a0. A sum of three terms near 3e38 passes the
    // float maximum, so every y is undefined.
    const Case cases[] = {
        {"1 + x + x^2 plus a0", "x^n", 0, 2, 1, {{0, 2, 0}, {1, 4, 0}, {2, 8, 0}}},
        {"N1 above N2 gives a0", "x^n", 3, 1, 0.5f, {{0, 0.5f, 0}, {1, 0.5f, 0}, {2, 0.5f, 0}}},
        {"an undefined term leaves y undefined", "log(x)*n", 1, 2, 0,
         {{0, U, 0}, {1, 0, 0}, {2, F(3 * F(std::log(2.0))), 0}}},
        {"a sum beyond the float range", "3*10^38+x", 1, 3, 0, {{0, U, 0}, {1, U, 0}, {2, U, 0}}},
    };
    for (const Case& c : cases) {
        Cls9 g;
        Plane(g, 0, 0, "0", "x", c.z, 0, 2, 2, GraphType::Series);
        g.SeriesN1 = c.n1;
        g.SeriesN2 = c.n2;
        g.SeriesA0 = c.a0;
        ASSERT_TRUE(g.GetPoints()) << c.what;
        ExpectRow(g.Vert3D, c.row, c.what);
    }
}

// Each step is y += h * f(x, y) with h = (MaxU - MinU) / StepU = 0.25. Solution j starts at MinV +
// j * (MaxV - MinV) / StepV, giving start heights -1, 0, 1, 2.
TEST_F(Sampling, DifferentialEquationByEulerSteps) {
    // dy/dx = y over x 0..1 in 4 steps, start heights over v -1..2 (m = 2, cut at +-4).
    Cls9 g;
    Plane(g, 0, 0, "0", "x", "y", -1, 2, 3, GraphType::ODE);
    g.MinU = 0;
    g.MaxU = 1;
    g.StepU = 4;
    ASSERT_TRUE(g.GetPoints());
    // The loop repeats the sampler's arithmetic in double, rounding to float after each step, so
    // the expected heights match exactly.
    for (int j = 0; j <= 3; ++j) {
        float y = F(-1.0 + j * (3.0 / 3));
        EXPECT_EQ(g.VertODE(0, j).x, 0);
        EXPECT_EQ(g.VertODE(0, j).y, y);
        bool cut = false;
        for (int k = 1; k <= 4; ++k) {
            y = F(double(y) + double(y) * 0.25);
            // Once a height leaves -4..4 the cut holds for every later step of that solution, even
            // if the value returned inside the range.
            cut = cut || y > 4 || y < -4;
            EXPECT_FLOAT_EQ(g.VertODE(k, j).x, k * 0.25f) << j << "," << k;
            EXPECT_FLOAT_EQ(g.VertODE(k, j).y, cut ? U : y) << j << "," << k;
        }
    }
    // j = 3 starts at 2: 2.5, 3.125, 3.906, 4.88 -> cut, and stays undefined.
    EXPECT_EQ(g.VertODE(4, 3).y, U);
    EXPECT_NE(g.VertODE(3, 3).y, U);

    // The start heights come from the exact quotient, not from the rounded step.
    Plane(g, 0, 0, "0", "x", "0", 0.1f, 0.7f, 3, GraphType::ODE);
    ASSERT_TRUE(g.GetPoints());
    // The start height is computed in double from the float bounds, then rounded once.
    for (int j = 0; j <= 3; ++j)
        EXPECT_EQ(g.VertODE(0, j).y, F(double(0.1f) + j * ((double(0.7f) - double(0.1f)) / 3)));

    // With an initial value: one solution, never cut by the bounds.
    Plane(g, 0, 0, "0", "x", "y", -1, 1, 2, GraphType::ODE);
    // The start is (0.5, 3), but step 1 lands at x = 1 = MinU + 1 * h with h = 1. Each step
    // doubles y because f = y: 3, 6, 12. The bounds -1..1 do not cut these heights.
    g.ODEInitial = true;
    g.ODEInitX = 0.5f;
    g.ODEInitY = 3;
    g.MinU = 0;
    g.MaxU = 2;
    g.StepU = 2;
    ASSERT_TRUE(g.GetPoints());
    EXPECT_EQ(g.VertODE(0, 0).x, 0.5f);
    EXPECT_EQ(g.VertODE(0, 0).y, 3);
    EXPECT_EQ(g.VertODE(1, 0).x, 1);
    EXPECT_EQ(g.VertODE(1, 0).y, 6);
    EXPECT_EQ(g.VertODE(2, 0).y, 12);
    // Only solution 0 is computed when an initial value is given; solution 1 keeps zeros.
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(g.VertODE(k, 1).y, 0) << "solution 1 not computed";

    // An undefined slope makes the rest of the solution undefined.
    g.ExpressZ = "log(y-4)";
    // At y = 3, log(y - 4) is undefined, so every later height of the solution is undefined too.
    ASSERT_TRUE(g.GetPoints());
    EXPECT_EQ(g.VertODE(1, 0).y, U);
    EXPECT_EQ(g.VertODE(2, 0).y, U);

    // A slope whose evaluation answers False keeps the previous one (0 at first).
    g.ExpressZ = "";
    // An empty text yields no slope, so the slope stays 0 and y stays 3.
    ASSERT_TRUE(g.GetPoints());
    EXPECT_EQ(g.VertODE(1, 0).y, 3);
    EXPECT_EQ(g.VertODE(2, 0).y, 3);

    // With ShowMathErrors left True the division by zero at x = 0.5 is reported
    // and answers False: that step reuses the slope -2 of the step before, and
    // the solution goes on.
    RecordingMessageBox box;
    ShowMathErrors = true;
    // h = 0.5 and the slope at x = 0 is -2, so y1 = -1. At x = 0.5 the slope -2 is reused, so y2 =
    // -2. At x = 1 the slope is 2, so y3 = -2 + 1 = -1.
    g.ExpressZ = "1/(x-0.5)";
    g.ODEInitX = 0;
    g.ODEInitY = 0;
    g.MinU = 0;
    g.MaxU = 1.5f;
    g.StepU = 3;
    ASSERT_TRUE(g.GetPoints());
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_EQ(g.VertODE(1, 0).y, -1);
    EXPECT_EQ(g.VertODE(2, 0).y, -2);
    EXPECT_EQ(g.VertODE(3, 0).y, -1);
}

// Over -1..1 in four steps the angles are -1, -0.5, 0, 0.5, 1. log(a) is undefined for the first
// three, and those points must be undefined rather than drawn at the marker's distance.
TEST_F(Sampling, PolarUndefinedRadiusIsNeverAtDistanceOfTheMarker) {
    Cls9 g;
    Plane(g, FunForm::Explicit, CoordType::Polar, "0", "a", "log(a)", -1, 1, 4);
    ASSERT_TRUE(g.GetPoints());
    for (int j = 0; j <= 2; ++j) { // a = -1, -0.5, 0
        EXPECT_EQ(g.Vert3D(0, j).x, U) << j;
        EXPECT_EQ(g.Vert3D(0, j).y, U) << j;
    }
    EXPECT_FLOAT_EQ(g.Vert3D(0, 4).x, 0); // log(1) = 0
    EXPECT_NE(g.Vert3D(0, 3).x, U);

    // Parametric polar: an undefined angle as well as an undefined radius.
    Plane(g, FunForm::Parametric, CoordType::Polar, "0", "log(u)", "1", -1, 1, 2);
    // Here the Y text is the angle and the Z text the radius. log(-1) leaves the first point
    // undefined, and at u = 1 the angle is 0 and the radius 1.
    ASSERT_TRUE(g.GetPoints());
    EXPECT_EQ(g.Vert3D(0, 0).x, U);
    EXPECT_EQ(g.Vert3D(0, 0).y, U);
    EXPECT_FLOAT_EQ(g.Vert3D(0, 2).x, 1);

    // An angle that is a sample position is a number even when it equals the
    // marker: only the evaluated radius can make the point undefined.
    Plane(g, FunForm::Explicit, CoordType::Polar, "0", "a", "2", U, 1, 1);
    g.ShowJO = true;
    g.ShowDev = true;
    ASSERT_TRUE(g.GetPoints());
    EXPECT_EQ(g.Vert3D(0, 0).x, F(2 * std::cos(double(U))));
    EXPECT_EQ(g.Vert3D(0, 0).y, F(2 * std::sin(double(U))));
    EXPECT_EQ(g.VertDev(0, 0).x, 0); // r' = 0 at the angle 0.12345
    EXPECT_EQ(g.VertDev(0, 0).y, 0);
    Plane(g, FunForm::Explicit, CoordType::Polar, "0", "a", "2", -1, -U, 1);
    ASSERT_TRUE(g.GetPoints());
    EXPECT_EQ(g.VertJO(0, 0).x, F(2 * std::cos(double(U)))); // q(0) = -MaxV
}

TEST_F(Sampling, OwnArithmeticBeyondTheFloatRangeIsUndefined) {
    Cls9 g;
    // One step over -3e38..3e38 makes the float step 6e38, which overflows. View bounds near the
    // float maximum keep clipping from cutting anything.
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "1", -3e38f, 3e38f, 1);
    ViewMinX = ViewMinY = ViewMinZ = -3.4e38f;
    ViewMaxX = ViewMaxY = ViewMaxZ = 3.4e38f;
    ASSERT_TRUE(g.GetPoints());
    // The step overflows: MinV + 0 * inf and MinV + inf are no numbers.
    EXPECT_EQ(g.Vert3D(0, 0).x, U);
    EXPECT_EQ(g.Vert3D(0, 1).x, U);
    // y comes from the constant text 1, which needs no step, so it stays defined.
    EXPECT_EQ(g.Vert3D(0, 0).y, 1);
    EXPECT_EQ(g.Vert3D(0, 1).y, 1);
}

// VertDev holds (x, dy/dx, ...) for an explicit graph. For a parametric graph, y comes from the Z
// text's derivative and z from the X text's. For polar r = a, r' = 1 gives the point (cos a, sin
// a).
TEST_F(Sampling, DerivativeSamples) {
    struct Case {
        const char* what;
        std::int32_t form, coord;
        const char* x;
        const char* y;
        const char* z;
        bool second;
        std::vector<P> dev, dev2;
    };
    // In the third case, the Y text U in upper case still works as the variable. dev z = d(u^2)/du
    // = 2u, so -2, 0, 2.
    const Case cases[] = {
        {"x^2", FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x^2", false,
         {{-1, -2, 0}, {0, 0, 0}, {1, 2, 0}}, {}},
        {"parametric u^3 with Y text u", FunForm::Parametric, CoordType::PlaneCartesian, "0", "u",
         "u^3", true, {{-1, 3, 0}, {0, 0, 0}, {1, 3, 0}}, {{-1, -6, 0}, {0, 0, 0}, {1, 6, 0}}},
        {"second row has z 0 and skips X''", FunForm::Parametric, CoordType::PlaneCartesian,
         "u^2", "U", "2u", true, {{-1, 2, -2}, {0, 2, 0}, {1, 2, 2}},
         {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"the Z text u is its own derivative", FunForm::Parametric, CoordType::PlaneCartesian,
         "0", "u", "u", false, {{-1, -1, 0}, {0, 0, 0}, {1, 1, 0}}, {}},
        {"polar r = a: r' = 1", FunForm::Explicit, CoordType::Polar, "0", "a", "a", false,
         {{F(std::cos(-1.0)), F(std::sin(-1.0)), 0}, {1, 0, 0},
          {F(std::cos(1.0)), F(std::sin(1.0)), 0}}, {}},
        {"implicit: fresh points", FunForm::Implicit, CoordType::PlaneCartesian, "0", "x", "x",
         true, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        Cls9 g;
        Plane(g, c.form, c.coord, c.x, c.y, c.z, -1, 1, 2);
        // ShowGuai asks for both derivative rows, while ShowDev asks for the first alone; VertDev
        // is checked either way.
        if (c.second) g.ShowGuai = true;
        else g.ShowDev = true;
        ASSERT_TRUE(g.GetPoints()) << c.what;
        ExpectRow(g.VertDev, c.dev, c.what);
        if (c.second) ExpectRow(g.VertDev2, c.dev2, std::string(c.what) + " second");
    }

    // Kinds other than plane functions and strips build and compile the texts
    // but make no samples.
    Cls9 g;
    // A step plot compiles its texts but leaves VertDev as fresh zeros, while Vert3D is still
    // sampled.
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x^2", -1, 1, 2,
          GraphType::StepStem);
    g.ShowCurv = true;
    ASSERT_TRUE(g.GetPoints());
    ExpectRow(g.VertDev, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "step plot");
    ExpectRow(g.Vert3D, {{-1, 1, 0}, {0, 0, 0}, {1, 1, 0}}, "step plot curve");
}

// ABS has no derivative. The call still succeeds with one message, the curve and f(-x) are
// sampled, and both derivative rows are all undefined.
TEST_F(Sampling, RefusedDerivativeLeavesOnlyItsOverlayUndefined) {
    RecordingMessageBox box;
    Cls9 g;
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "abs(x)", -1, 1, 2);
    g.ShowDev = true;
    g.ShowCurv = true;
    g.ShowJO = true;
    EXPECT_TRUE(g.GetPoints());
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, "不能计算ABS的导数。");
    ExpectRow(g.Vert3D, {{-1, 1, 0}, {0, 0, 0}, {1, 1, 0}}, "curve");
    ExpectRow(g.VertDev, {{U, U, U}, {U, U, U}, {U, U, U}}, "first derivative");
    ExpectRow(g.VertDev2, {{U, U, U}, {U, U, U}, {U, U, U}}, "second derivative");
    ExpectRow(g.VertJO, {{-1, 1, 0}, {0, 0, 0}, {1, 1, 0}}, "f(-x) still sampled");

    // A second derivative too long to build: refused with a message naming
    // the graph's text, once; the first derivative is still sampled.
    {
        RecordingMessageBox tooLong;
        std::string text = "x";
        // Each round turns a text of length L into one of length 2L + 7, so six rounds give 1, 9,
        // 25, 57, 121, 249, 505 characters.
        for (int k = 0; k < 6; ++k) text = "(" + text + ")/(" + text + "+1)";
        Cls9 h;
        Plane(h, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", text, 1, 2, 2);
        h.ShowDev = true;
        h.ShowCurv = true;
        EXPECT_TRUE(h.GetPoints());
        ASSERT_EQ(tooLong.Count(), 1u);
        // The message quotes only the first 79 characters of the 505, followed by an ellipsis.
        EXPECT_EQ(tooLong.Last().text, "不能计算" + text.substr(0, 79) + "…的导数。");
        EXPECT_EQ(tooLong.Last().title, "出错");
        EXPECT_EQ(tooLong.Last().icon, MsgIcon::Exclamation);
        EXPECT_NE(h.VertDev(0, 1).y, U);
        ExpectRow(h.VertDev2, {{U, U, U}, {U, U, U}, {U, U, U}}, "too long");
    }

    // A partial derivative that cannot be built: its surface is undefined, the
    // graph is sampled, the message comes once.
    box.Clear();
    Cls9 s;
    // Partial derivatives of abs(x) cannot be built. Both partial surfaces are undefined at every
    // point, with one message for both, and the curve is still sampled.
    Plane(s, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "abs(x)", -1, 1, 2);
    s.ShowSurPX = true;
    s.ShowSurPY = true;
    EXPECT_TRUE(s.GetPoints());
    EXPECT_EQ(box.Count(), 1u);
    ExpectRow(s.Vert3D, {{-1, 1, 0}, {0, 0, 0}, {1, 1, 0}}, "curve with partials");
    for (const PointGrid* grid : {&s.VertPX, &s.VertPY})
        for (std::int64_t n = 0; n < grid->Count(); ++n) {
            const Cls2& p = grid->Data()[n];
            EXPECT_TRUE(p.x == U && p.y == U && p.z == U) << n;
        }
}

// f(-x) is sampled at q = -MaxV..-MinV = -3..2 with y = f(-q) = -q + q^2. For q = -3 that is 3 + 9
// = 12.
TEST_F(Sampling, MirroredFunctionSamples) {
    Cls9 g;
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "x+x^2", -2, 3, 5);
    g.ShowJO = true;
    ASSERT_TRUE(g.GetPoints());
    std::vector<P> row;
    for (int j = 0; j <= 5; ++j) {
        const float q = float(j - 3);
        row.push_back({q, -q + q * q, 0});
    }
    ExpectRow(g.VertJO, row, "x from -3 to 2");

    // Parametric: the Y text unmirrored, the Z text mirrored, z 0.
    Plane(g, FunForm::Parametric, CoordType::PlaneCartesian, "7", "u", "u^3", -1, 1, 2);
    // This graph is reused: Plane resets the form and texts while ShowJO stays true.
    ASSERT_TRUE(g.GetPoints());
    ExpectRow(g.VertJO, {{-1, 1, 0}, {0, 0, 0}, {1, -1, 0}}, "parametric");
}

// A lone variable becomes -x, and inside a larger text it becomes (-x). X in upper case is
// lowered. A text without the variable is unchanged, and the x inside exp is left alone.
TEST_F(Sampling, MirrorExpressionReplacesTheFreeVariable) {
    struct Case {
        std::int32_t coord, form;
        const char* text;
        const char* mirrored;
    };
    // The u case leaves x untouched. The last two coordinate and form pairs give an empty text.
    const Case cases[] = {
        {1, 2, "x", "-x"},
        {1, 2, "X", "-x"},
        {1, 2, "5", "5"},
        {1, 2, "", ""},
        {1, 2, "sin(x)", "sin((-x))"},
        {1, 2, "x^2+exp(x)", "(-x)^2+exp((-x))"},
        {1, 2, "X*2", "(-x)*2"},
        {1, 2, "x*2", "(-x)*2"},
        {2, 2, "1+cos(a)", "1+cos((-a))"},
        {2, 2, "tan(a)", "tan((-a))"},
        {2, 2, "a+atan(a)", "(-a)+atan((-a))"},
        {1, 3, "u^2+x", "(-u)^2+x"},
        {2, 3, "u", "-u"},
        {1, 1, "x^2+y^2-1", ""},
        {3, 2, "x", ""},
    };
    for (const Case& c : cases) {
        Cls9 g;
        g.CoordType = c.coord;
        g.FunForm = c.form;
        EXPECT_EQ(Cls9TestAccess::MirrorExpression(g, c.text), c.mirrored) << c.text;
    }
    // IsLetter accepts one ASCII letter and nothing else: an empty text, a digit, a bracket, two
    // letters and an accented letter are all refused.
    for (const char* letter : {"a", "Z", "q"}) EXPECT_TRUE(Cls9TestAccess::IsLetter(letter));
    for (const char* other : {"", "1", "(", "ab", "é"})
        EXPECT_FALSE(Cls9TestAccess::IsLetter(other));
}

TEST_F(Sampling, AnEvaluationAnsweringFalseEndsTheCall) {
    // An empty text compiles but leaves nothing to evaluate.
    Cls9 g;
    // An empty Z text compiles but gives nothing to evaluate. The call fails and Vert3D keeps
    // fresh zeros.
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "", 0, 1, 2);
    EXPECT_FALSE(g.GetPoints());
    ExpectRow(g.Vert3D, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "fresh points");

    // With ShowMathErrors left True a mathematical failure is reported and ends
    // the call; the samples made before it stay.
    RecordingMessageBox box;
    ShowMathErrors = true;
    Plane(g, FunForm::Explicit, CoordType::PlaneCartesian, "0", "x", "1/(x-0.5)", 0, 1, 2);
    EXPECT_FALSE(g.GetPoints());
    EXPECT_EQ(box.Count(), 1u);
    // Only x = 0 was sampled, giving y = 1/(0 - 0.5) = -2. The call ended at x = 0.5, and the
    // later samples stay at zero.
    ExpectRow(g.Vert3D, {{0, -2, 0}, {0, 0, 0}, {0, 0, 0}}, "stopped at x = 0.5");
}
