#include "render/GraphMemory.h"

#include "core/AvailableMemory.h"
#include "core/Globals.h"
#include "graph/Cls9.h"
#include "graph/PointTable.h"
#include "render/DrawingState.h"
#include "render/FieldDrawing.h"
#include "render/ImplicitPlaneDrawing.h"
#include "render/ScreenText.h"
#include "scene/Cls15.h"
#include "scene/Cls3.h"
#include "scene/Cls8.h"
#include "scene/TextureCache.h"
#include "scene/ListElements.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string>
#include <utility>

namespace {

constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();

std::int64_t Add(std::int64_t a, std::int64_t b) { return a > Most - b ? Most : a + b; }
std::int64_t Times(std::int64_t a, std::int64_t b) { return a != 0 && b > Most / a ? Most : a * b; }

// Counts below 1 are sampled as 1.
std::int64_t AtLeastOne(std::int32_t count) { return count <= 0 ? 1 : count; }
// A table's rows and columns: at most its grid's.
std::int64_t TableUpper(std::int32_t count) {
    return std::clamp<std::int64_t>(count, 0, PointTable::Upper);
}

// Bytes per element drawn, from bench/drawing_memory.cpp on Mesa (llvmpipe),
// between a small and a large graph, over the elements counted: what the
// lists keep (the resident size after the scene's lists are compiled, once
// the allocator has given back what the compile freed) and what the drawing
// holds only while it compiles (the peak less that: working grids, normals,
// arrows), each kept rounded up, and never below what the drawing budget is
// charged for the element (scene/ListElements.h: every command at or above
// what the list keeps of it), so that a drawing the estimate lets in is not
// stopped by a budget it foresaw. Where tests/app/DrawingMemoryTest.cpp
// measured a row's peak above the bench's figures (a row of many graphs, a
// grid's lines drawn with its labels), the figure is raised to hold it.
//   element          measured  charged   kept  working   what one element compiles
//   Marker             ~233 / 0     587    640       0   a sphere's list called, moved and coloured: a
//                                                        part of the picture of its own (2,048 triangles)
//   Vector          197000 / 0  164000 221184       0   arrows, legs, projections, spheres at both ends
//                                                        (200 vectors kept 179,000 to 197,000 each)
//   VectorOperation 217000 / 0  226000 245760       0   up to three arrows with spheres at both ends
//   PlaneLine           62 / 0      74     80       0   a run of a curve: of two pixels, or a segment
//                                                        of a curve that never merges
//   PlaneSegment        40 / 0      74     80       0   a segment of its own (ODE; integral 37)
//   StepLine           350 / 0     412    448       0   two segments with their width and colour
//   PlaneMarker       1480 / 0    2460   2560       0   a flat marker and its stem: a filled circle's
//                                                        20 triangles the most
//   HollowMarker      2430 / 0    4100   4352       0   a hollow circle's disc and outline, its stem
//   ImplicitNode        16 / 0      24     24       0   a GL point (and the evaluator's column)
//   StripEdge          162 / 60    208    240      72   both edges' quads, normals and colours
//   SpaceCurve          24 / 1      48     52       0   a segment of the curve
//   SurfaceNode         96 / 60    108    108      72   its quad, normals, colours (filled,
//                                                        wires and points alike): a grid's corners
//   FacetedNode        210 / 59    222    232      72   the same faceted: four corners of its own
//   ColourMap           80 / 35     88     88      48   its coloured quad
//   Arrows             546 / 40    592    640      48   the arrow and its dot's 20 triangles (756 kept
//                                                        in one list)
//   ContourNode          0 / 28      0      0      32   the grid's working copies
//   ContourCrossing     26 / 0      59     64       0   a level line's segments per row or
//                                                        column (sin u cos v; busier functions more)
//   TableCurve         ~400 / 0    ~400    512       0   line and fitted curve at a point
//   AnalysisPoint      ~850 / 0     960   1024       0   a result line in the pane (its marker apart)
//   GraphSetUp         281 / 0     414    448       0   a graph's state, material and header line
//                                                        in every list, with a one-segment curve
//   AxisInterval     252 / 325     340    640       0   a space axis' tick, label, grid lines, with
//                                                        what their compile holds (drawn once)
//   WideRowNode         ~20 / 0     16     16       0   a node of a grid whose rows pass 512 nodes: a
//                                                        part of the picture holds a row of its quads
//                                                        or less, and its corners are kept again in the
//                                                        next (28.8 a corner, against 25 in one list)
//   VertexCopy           0 / 88      0      0      88   a vertex of a graph's largest primitive as the
//                                                        driver holds it while the list compiles, a
//                                                        passing copy of some 12 MiB at most (implicit
//                                                        plots of 16,000 to 3.7 million points: 85
//                                                        bytes a point, levelling off at 10 to 12 MiB)
// What an element keeps and holds, and the primitives and state commands it
// records at the most (the parts of a picture it fills: scene/
// ListElements.h; a sphere's list called, a part of its own, is in its
// Marker's kept bytes).
struct ElementCost {
    std::int64_t kept;
    std::int64_t working;
    std::int64_t units;
};

ElementCost Cost(DrawnElement e) {
    switch (e) {
    case DrawnElement::Marker: return {640, 0, 8};
    case DrawnElement::Vector: return {221184, 0, 8192};
    case DrawnElement::VectorOperation: return {245760, 0, 16384};
    case DrawnElement::PlaneLine: return {80, 0, 4};
    case DrawnElement::PlaneSegment: return {80, 0, 4};
    case DrawnElement::StepLine: return {448, 0, 8};
    case DrawnElement::PlaneMarker: return {2560, 0, 32};
    case DrawnElement::HollowMarker: return {4352, 0, 80};
    case DrawnElement::ImplicitNode: return {24, 0, 2};
    case DrawnElement::StripEdge: return {240, 72, 8};
    case DrawnElement::SpaceCurve: return {52, 0, 2};
    case DrawnElement::SurfaceNode: return {108, 72, 2};
    case DrawnElement::ColourMap: return {88, 48, 2};
    case DrawnElement::Arrows: return {640, 48, 32};
    case DrawnElement::ContourNode: return {0, 32, 0};
    case DrawnElement::ContourCrossing: return {64, 0, 4};
    case DrawnElement::TableCurve: return {512, 0, 8};
    case DrawnElement::AnalysisPoint: return {1024, 0, 0};
    case DrawnElement::GraphSetUp: return {448, 0, 32};
    case DrawnElement::AxisInterval: return {640, 0, 16};
    case DrawnElement::FacetedNode: return {232, 72, 2};
    case DrawnElement::WideRowNode: return {16, 0, 0};
    case DrawnElement::VertexCopy: return {0, 88, 0};
    }
    return {0, 0, 0};
}

// Bytes per sample point of a sampling: the point (12) and what the sampling
// holds meanwhile, which grows with the line of positions it evaluates at
// once: measured 12 for a surface or an animation, 16 for a plane curve or a
// strip, 26 to 28.2 for a space curve, whose line is the whole array.
constexpr std::int64_t GridSampleRate = 16;
constexpr std::int64_t LineSampleRate = 28;
constexpr std::int64_t SpaceCurveSampleRate = 32;

// A kind's rate: space curves at theirs, the other kinds sampled as one long
// line at the line's, the grids at the grid's.
std::int64_t SampleRate(std::int32_t kind) {
    switch (kind) {
    case GraphType::Curve3D: return SpaceCurveSampleRate;
    case GraphType::Function2D:
    case GraphType::Strip25D:
    case GraphType::Intersection:
    case GraphType::StepStem:
    case GraphType::Limit:
    case GraphType::Series:
    case GraphType::RevolutionX:
    case GraphType::RevolutionY: return LineSampleRate;
    default: return GridSampleRate;
    }
}

// Elements whose number follows the function's values rather than its grid
// are counted at an allowance, what usual functions stay within; the drawing
// budget, which charges them as they are drawn, stops the rare function that
// makes more (core/MemoryJudge.h).
//
// An implicit plot draws the nodes within 0.025 of the curve: over any
// function that is not nearly flat a few in a hundred; a tenth leaves room.
// An inequality's region may cover every node.
constexpr std::int64_t ImplicitShare = 10;
// Roots, maxima, minima and inflection points: up to this many of each (never
// more than the segments).
constexpr std::int64_t AnalysisAllowance = 1000;
// A plane curve's runs: consecutive segments merge into runs of two pixels
// (render/PlaneLine.h), so that a curve draws as many runs as its length
// covers pixels (some thousands in a full window) however finely it is
// sampled; only a curve turning back at nearly every segment draws one a
// segment. Up to this many (never more than the segments).
constexpr std::int64_t PlaneRunAllowance = 20000;

std::int64_t PlaneRuns(std::int64_t segments) { return std::min(segments, PlaneRunAllowance); }

// A plane marker of the symbol: a hollow circle draws a disc and its outline.
DrawnElement MarkerOf(std::int32_t symbol) {
    return symbol == Symbol::HollowCircle ? DrawnElement::HollowMarker : DrawnElement::PlaneMarker;
}

std::int64_t ImplicitNodes(const Cls9& g) {
    const bool line = g.FunForm == FunForm::Implicit;
    const ImplicitGrid grid = ChooseImplicitGrid(g.MinU, g.MaxU, g.MinV, g.MaxV, line ? 40.0 : 30.0);
    const std::int64_t nodes = grid.CountU * grid.CountV;
    return line ? nodes / ImplicitShare + 1 : nodes;
}

// While a list compiles, the driver holds a passing copy of the vertices it
// has been given, freed as the list ends: some 88 bytes a vertex. A picture
// is recorded in parts of at most Gl::PartUnits primitives (scene/
// ListElements.h), so no list holds more than three vertices each (separate
// triangles). Counted for the graphs drawn as one long primitive (the points
// of an implicit plot, a grid's quads, a field's arrows), by the vertices of
// the largest; the allowances of plane curves and markers are well above
// what they draw and hold it.
constexpr std::int64_t VertexCopyMost = 3 * PartUnits;
// The arrows' dots of a field or a surface's vector view: one primitive of
// 20 triangles an arrow (render/FieldDrawing.cpp).
constexpr std::int64_t ArrowDotVertices = 60;
void AddVertexCopy(std::int64_t vertices, std::vector<DrawnPart>& parts) {
    parts.push_back({DrawnElement::VertexCopy, std::min(vertices, VertexCopyMost)});
}

// The quads of a grid of `nodes` whose rows hold `rowNodes`: past
// Gl::GridPartRowNodes a row, a part of the picture holds a row of quads or
// less, and a row shares its corners with the row before no longer.
void AddGridQuads(DrawnElement element, std::int64_t nodes, std::int64_t rowNodes, std::vector<DrawnPart>& parts) {
    parts.push_back({element, nodes});
    if (rowNodes > Gl::GridPartRowNodes) parts.push_back({DrawnElement::WideRowNode, nodes});
}

void AddSurfaceViews(const Cls9& g, std::int64_t nodes, std::int64_t su, std::int64_t sv,
                     std::vector<DrawnPart>& parts) {
    if (g.ShowColormap) AddGridQuads(DrawnElement::ColourMap, nodes, sv + 1, parts);
    if (g.ShowContour) {
        parts.push_back({DrawnElement::ContourNode, nodes});
        const std::int64_t levels = std::clamp<std::int64_t>(g.ContourLevel, 0, MaxContourLevels);
        parts.push_back({DrawnElement::ContourCrossing, Times(levels, su + sv + 2)});
    }
    if (g.ShowVector) parts.push_back({DrawnElement::Arrows, nodes});
}

} // namespace

std::vector<DrawnPart> DrawnParts(const Cls9& g, std::int32_t documentKind) {
    std::vector<DrawnPart> parts;
    parts.push_back({DrawnElement::GraphSetUp, 1});
    const std::int64_t su = AtLeastOne(g.StepU), sv = AtLeastOne(g.StepV);
    const std::int64_t nodes = Times(su + 1, sv + 1);
    const bool implicitForm = g.FunForm == FunForm::Implicit || g.FunForm == FunForm::Inequality;
    switch (g.GraphType) {
    case GraphType::Point:
    case GraphType::PointAnimation:
        // A plane document's marker is a flat symbol, a point drawn twice
        // (once more over everything); the others call a sphere's list.
        if (documentKind == 1)
            parts.push_back({MarkerOf(g.PointHollow ? Symbol::HollowCircle : Symbol::FilledCircle),
                             g.GraphType == GraphType::Point ? 2 : 1});
        else parts.push_back({DrawnElement::Marker, g.GraphType == GraphType::Point ? 2 : 1});
        break;
    case GraphType::Vector: parts.push_back({DrawnElement::Vector, 1}); break;
    // Up to three arrows (a sum, a difference, a cross product) with their spheres.
    case GraphType::VectorOperation: parts.push_back({DrawnElement::VectorOperation, 1}); break;
    case GraphType::Function2D:
    case GraphType::Function2DAnimation:
        if (implicitForm) {
            const std::int64_t points = ImplicitNodes(g);
            parts.push_back({DrawnElement::ImplicitNode, points});
            AddVertexCopy(points, parts);
        } else {
            // The curve, and the inverse, derivative and f(-x) drawn from its samples.
            const std::int64_t curves = 1 + g.ShowInverse + g.ShowDev + g.ShowJO;
            parts.push_back({DrawnElement::PlaneLine, Times(PlaneRuns(sv), curves)});
            // The integral's region and its lines.
            if (g.ShowInt) parts.push_back({DrawnElement::PlaneSegment, Times(sv + 1, 2)});
            // Roots, maxima, minima and inflection points at their
            // allowance, each a marker and a result line.
            // Maxima and minima alternate: one extremum a segment at most,
            // counted once, with the larger of their markers.
            const std::int64_t points = std::min(sv, AnalysisAllowance);
            const std::int32_t extremum =
                (g.ShowMax && g.MaxSymbol == Symbol::HollowCircle) || (g.ShowMin && g.MinSymbol == Symbol::HollowCircle)
                    ? Symbol::HollowCircle
                    : Symbol::FilledCircle;
            const std::pair<bool, std::int32_t> analyses[] = {
                {g.ShowRoot, g.RootSymbol}, {g.ShowMax || g.ShowMin, extremum}, {g.ShowGuai, g.GuaiSymbol}};
            for (const auto& [shown, symbol] : analyses)
                if (shown) {
                    parts.push_back({DrawnElement::AnalysisPoint, points});
                    parts.push_back({MarkerOf(symbol), points});
                }
        }
        break;
    case GraphType::Series: parts.push_back({DrawnElement::PlaneLine, PlaneRuns(sv)}); break;
    case GraphType::Limit:
        if (g.LimitShowL) parts.push_back({DrawnElement::PlaneSegment, sv + 1});
        if (g.LimitShowP) parts.push_back({DrawnElement::PlaneMarker, sv + 1});
        break;
    case GraphType::Intersection:
        parts.push_back({DrawnElement::PlaneLine, Times(PlaneRuns(sv), 2)});
        if (g.ShowArea) parts.push_back({DrawnElement::PlaneSegment, Times(sv + 1, 2)});
        break;
    case GraphType::StepStem:
        parts.push_back({DrawnElement::PlaneLine, PlaneRuns(sv)});
        if (g.ShowStep) parts.push_back({DrawnElement::StepLine, sv + 1});
        if (g.ShowStem) parts.push_back({MarkerOf(g.StemHeadSymbol), sv + 1});
        break;
    case GraphType::ODE: parts.push_back({DrawnElement::PlaneSegment, nodes}); break;
    case GraphType::Strip25D:
    case GraphType::Strip25DAnimation: parts.push_back({DrawnElement::StripEdge, sv + 1}); break;
    case GraphType::Table25D: parts.push_back({DrawnElement::StripEdge, TableUpper(g.StepV) + 1}); break;
    case GraphType::Table2D:
        parts.push_back({DrawnElement::TableCurve, TableUpper(g.StepV) + 1});
        if (g.Show2DScatter) parts.push_back({MarkerOf(g.Symbol), TableUpper(g.StepV) + 1});
        break;
    case GraphType::Curve3D:
    case GraphType::Curve3DAnimation: parts.push_back({DrawnElement::SpaceCurve, su + 1}); break;
    case GraphType::Contour:
        parts.push_back({DrawnElement::ContourNode, nodes});
        parts.push_back({DrawnElement::ContourCrossing,
                         Times(std::clamp<std::int64_t>(g.ContourLevel, 0, MaxContourLevels), su + sv + 2)});
        break;
    case GraphType::VectorField:
        parts.push_back({DrawnElement::Arrows, nodes});
        AddVertexCopy(Times(ArrowDotVertices, nodes), parts);
        break;
    case GraphType::ColorMap:
        AddGridQuads(DrawnElement::ColourMap, nodes, sv + 1, parts);
        AddVertexCopy(Times(4, nodes), parts);
        break;
    case GraphType::Surface3D:
    case GraphType::Surface3DAnimation:
    case GraphType::RevolutionX:
    case GraphType::RevolutionY:
    case GraphType::Table3D: {
        std::int64_t grid = nodes;
        if (g.GraphType == GraphType::RevolutionX || g.GraphType == GraphType::RevolutionY)
            grid = Times(41, sv + 1);
        if (g.GraphType == GraphType::Table3D) grid = (TableUpper(g.StepU) + 1) * (TableUpper(g.StepV) + 1);
        // Faceted, a quad's corners have its own normal: none is shared.
        if (g.Smoothness != Smoothness::Smooth) parts.push_back({DrawnElement::FacetedNode, grid});
        else AddGridQuads(DrawnElement::SurfaceNode, grid, sv + 1, parts);
        AddSurfaceViews(g, grid, su, sv, parts);
        // The grid's quads, or the vector view's dots where they are more.
        AddVertexCopy(std::max(Times(4, grid), g.ShowVector ? Times(ArrowDotVertices, grid) : 0), parts);
        break;
    }
    default: break; // no other kind is drawn
    }
    return parts;
}

// The parts a picture is split into beyond its first (scene/ListElements.h,
// Gl::PartBytes each) for drawings of `units` primitives and state commands:
// a part ends where what comes next does not fit, so it holds half of
// PartUnits at the least; one more where a drawing begins.
std::int64_t PartsBytes(std::int64_t units) { return Times(units / (PartUnits / 2) + 1, Gl::PartBytes); }

std::int64_t KeptBytesPerDrawn(DrawnElement element) { return Cost(element).kept; }
std::int64_t WorkingBytesPerDrawn(DrawnElement element) { return Cost(element).working; }

std::int64_t DrawingBytes(const Cls9& graph, std::int32_t documentKind) {
    std::int64_t bytes = 0, units = 0;
    for (const DrawnPart& part : DrawnParts(graph, documentKind)) {
        bytes = Add(bytes, Times(part.count, Cost(part.element).kept));
        units = Add(units, Times(part.count, Cost(part.element).units));
    }
    return Add(bytes, PartsBytes(units));
}

std::int64_t DrawnUnits(DrawnElement element) { return Cost(element).units; }

std::int64_t DrawingWorkingBytes(const Cls9& graph, std::int32_t documentKind) {
    std::int64_t bytes = 0;
    for (const DrawnPart& part : DrawnParts(graph, documentKind))
        bytes = Add(bytes, Times(part.count, Cost(part.element).working));
    return bytes;
}

namespace {

// The intervals of a space or strip axis as drawn (render/SpaceAxesDrawing.cpp).
std::int64_t SpaceIntervals(std::int32_t count) {
    return std::clamp<std::int64_t>(count, 1, MaxLinesPerPass / 3 - 1);
}
// A title: its record and characters.
std::int64_t TitleBytes(const std::string& title) { return ScreenTextBytes + std::int64_t(title.size()); }
// A flat tick: a line of the ticks' one primitive. A tick's label: its
// record and up to 16 characters.
constexpr std::int64_t PlaneTickBytes = 2 * Gl::VertexBytes;
constexpr std::int64_t LabelBytes = ScreenTextBytes + 16;
// The axis lines, arrowheads, panels, the background and their states; and
// what they record (the arrowheads' cones 512 triangles each).
constexpr std::int64_t FixedAxesBytes = 8 * 1024;
constexpr std::int64_t FixedAxesUnits = 4096;

// The plane axes over a box of at most ten drawing units a side (Scale2D):
// some six intervals a side (twice that counted), or on the x axis with the
// ticks at multiples of pi as many as a pass draws; the ticks an interval
// has (five with the secondary labels).
struct PlaneAxesSides {
    std::int64_t ticks, side, xSide;
};
PlaneAxesSides PlaneSides(const Cls3& a) {
    const std::int64_t ticks = a.ShowSecondaryLabel ? 5 : 1;
    const std::int64_t side = 12;
    return {ticks, side, a.ShowPI ? MaxLinesPerPass / (4 * ticks) : side};
}

} // namespace

namespace {
// The intervals of the space axes: each axis's, and one more each.
std::int64_t SpaceAxesIntervals(const Cls3& a) {
    return SpaceIntervals(a.LabelNumX) + SpaceIntervals(a.LabelNumY) + SpaceIntervals(a.LabelNumZ) + 3;
}
} // namespace

std::int64_t AxesBytes(const Cls3& a, std::int32_t documentKind) {
    const std::int64_t interval = Cost(DrawnElement::AxisInterval).kept;
    switch (documentKind) {
    case 2:
    case 3:
    case 5:
    case 6: {
        if (!a.Show) return 0;
        const std::int64_t intervals = SpaceAxesIntervals(a);
        return Add(Add(Times(intervals, interval),
                       TitleBytes(a.TitleX) + TitleBytes(a.TitleY) + TitleBytes(a.TitleZ) + FixedAxesBytes),
                   PartsBytes(AxesUnits(a, documentKind)));
    }
    case 7: {
        // The frame's ticks and labels at every whole number of the
        // pictures' box: at most a pass of lines.
        if (!a.Show) return 0;
        return Add(Add(Times(MaxLinesPerPass, PlaneTickBytes + LabelBytes), FixedAxesBytes),
                   PartsBytes(AxesUnits(a, documentKind)));
    }
    default: {
        // An interval its tick (five with the secondary labels) and its
        // label. The grids' lines at the same steps as the y axis' ticks,
        // and the background.
        const auto [ticks, side, xSide] = PlaneSides(a);
        const std::int64_t gridLine = Gl::MergedBeginBytes + 2 * Gl::VertexBytes;
        std::int64_t bytes = FixedAxesBytes;
        if (a.Show)
            bytes += (2 * xSide + 2 * side) * (ticks * PlaneTickBytes + LabelBytes) + 2 * TitleBytes("X");
        if (a.ShowprimaryGrid) bytes += (4 * side + 2) * gridLine;
        if (a.ShowSecondaryGrid) bytes += 4 * side * gridLine;
        return Add(bytes, PartsBytes(AxesUnits(a, documentKind)));
    }
    }
}

std::int64_t AxesUnits(const Cls3& a, std::int32_t documentKind) {
    switch (documentKind) {
    case 2:
    case 3:
    case 5:
    case 6: {
        if (!a.Show) return 0;
        const std::int64_t intervals = SpaceAxesIntervals(a);
        return Add(Times(intervals, DrawnUnits(DrawnElement::AxisInterval)), FixedAxesUnits);
    }
    case 7: return a.Show ? 2 * MaxLinesPerPass + FixedAxesUnits : 0;
    default: {
        // Every tick, label's line and grid line a line at the most.
        const auto [ticks, side, xSide] = PlaneSides(a);
        const std::int64_t lines = (2 * xSide + 2 * side) * (ticks + 1) + 8 * side + 2;
        return 2 * lines + FixedAxesUnits;
    }
    }
}

std::int64_t SampleBytes(Cls9& graph, std::int32_t frames) {
    if (!SampledKind(graph.GraphType)) return 0;
    return Times(PlannedSamplePoints(graph, frames), SampleRate(graph.GraphType));
}

GraphMemory::GraphMemory(std::int32_t frameCount)
    : frames(frameCount < 1 ? 1 : frameCount), documentKind(DocumentKind), axes(AxesBytes(Axes, DocumentKind)) {}

void GraphMemory::TakeDocument(std::int32_t kind, const Cls3& documentAxes) {
    documentKind = kind;
    axes = AxesBytes(documentAxes, kind);
}

GraphMemory::GraphMemory(const Cls8& scene, std::int32_t frameCount) : GraphMemory(frameCount) {
    for (const auto& e : scene.FunSurfs) AddShown(*e.graph);
}

void GraphMemory::AddShown(Cls9& graph) {
    // A graph its sampling refuses has no samples to draw.
    if (SampledKind(graph.GraphType) && PlannedSamplePoints(graph, frames) == 0) return;
    perList = Add(perList, DrawingBytes(graph, documentKind));
    // The graphs are drawn one after the other: what one holds meanwhile is
    // given back before the next.
    working = std::max(working, DrawingWorkingBytes(graph, documentKind));
    animated = animated || graph.Animation;
    anyShown = true;
    if (DrawsTexture(graph) && CachedTextureName(graph.TexName) == 0 && textures.count(graph.TexName) == 0)
        textures.emplace(graph.TexName, TextureLoadMemory(graph.TexName));
}

void GraphMemory::AddSampled(Cls9& graph) { samples = Add(samples, SampleBytes(graph, frames)); }

std::int64_t GraphMemory::ListBytes() const {
    return Add(Times(perList, animated ? std::int64_t(frames) + 1 : 1), anyShown ? axes : 0);
}

std::int64_t GraphMemory::TextureBytes() const {
    // The loads run one after the other: only the largest one's passing
    // memory is held at once, beside every texture kept.
    std::int64_t kept = 0;
    std::int64_t passing = 0;
    for (const auto& [file, load] : textures) {
        kept = Add(kept, load.kept);
        passing = std::max(passing, load.passing);
    }
    return Add(kept, passing);
}

std::int64_t MemoryAsked(const GraphMemory& held, const GraphMemory& next) {
    std::int64_t lists = next.ListBytes();
    if (held.animated && next.animated) {
        const std::int64_t heldLists = held.ListBytes();
        lists = Add(lists > heldLists ? lists - heldLists : 0, next.perList);
    }
    // What the graphics driver holds to paint them is in every reserve
    // (core/DriverMemory.h), whatever they hold.
    return Add(Add(Add(next.samples, lists), next.working), next.TextureBytes());
}
