#pragma once
// What graphs will take in memory once sampled and drawn, judged before
// anything is sampled: the sample arrays their sampling makes (all frames of
// an animation) and what their drawing compiles into the display lists (one
// list for a still scene, one per frame for an animated one, each holding
// every graph shown), with what the drawing holds while it compiles, and the
// textures of textured surfaces (told from their files' headers). Each
// graph alone stays within its own caps; the sum is what a document, a paste
// or a new graph is judged by (core/AvailableMemory.h). Cheap: nothing is
// sampled or drawn, a graph costs a few table lookups.
#include "scene/Cls15.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Cls3;
class Cls8;
class Cls9;

// The parts of a drawing, each with its own cost per point drawn (the table
// of GraphMemory.cpp).
enum class DrawnElement {
    Marker,          // a point graph's marker: one per list
    Vector,          // a vector: its arrow, legs, projections and end spheres
    VectorOperation, // a vector operation: up to three arrows with their spheres
    PlaneLine,       // a run of a plane curve (its samples merged as the view shows them)
    PlaneSegment,    // a plane segment of its own (solutions, limits, filled areas)
    StepLine,        // a step plot's two segments at a sample
    PlaneMarker,     // a plane marker at a sample, with its stem (a filled circle the most)
    HollowMarker,    // the same a hollow circle: a white disc and its outline
    ImplicitNode,    // a node of an implicit or inequality plot's grid
    StripEdge,       // a strip's sample (both edges, sides and normals)
    SpaceCurve,      // a space curve's sample
    SurfaceNode,     // a surface's grid node: its quad with normals and colours (filled, wires or points)
    ColourMap,       // a colour map's grid node (the graph, or the view beneath a surface)
    Arrows,          // a vector field's grid node: its arrow and the dot at its tip
    ContourNode,     // a contour plot's grid node (the working copies of the grid)
    ContourCrossing, // a level line crossing a grid row or column
    TableCurve,      // a point of a plane table's line and fitted curve (its marker a plane marker)
    AnalysisPoint,   // a root, maximum, minimum or inflection point's result line (its marker a plane marker)
    GraphSetUp,      // what every graph's drawing sets in every list (material, colours, state, its header line)
    AxisInterval,    // an interval of an axis: its tick, label and grid lines
    FacetedNode,     // a faceted surface's grid node: its quad's corners each kept with the quad's normal
    WideRowNode,     // a grid node of rows too long for a part of the picture to hold two: its corners kept again
    VertexCopy,      // a vertex of a graph's largest primitive as the driver copies it while the list compiles
};

struct DrawnPart {
    DrawnElement element;
    std::int64_t count;
};

// What one picture holds of the graph (one frame of an animated one) in a
// document of `documentKind`, as counts of drawn elements.
std::vector<DrawnPart> DrawnParts(const Cls9& graph, std::int32_t documentKind);
// Bytes per drawn element that a list keeps, and that the drawing holds only
// while it compiles, measured (bench/drawing_memory.cpp) and rounded up.
std::int64_t KeptBytesPerDrawn(DrawnElement element);
std::int64_t WorkingBytesPerDrawn(DrawnElement element);
// The primitives and state commands an element records at the most, and
// what the parts of a picture keep for drawings of `units` of them
// (scene/ListElements.h, Gl::Parts).
std::int64_t DrawnUnits(DrawnElement element);
std::int64_t PartsBytes(std::int64_t units);
// Bytes one picture keeps of the graph's drawing (its parts included), and
// what its drawing holds meanwhile.
std::int64_t DrawingBytes(const Cls9& graph, std::int32_t documentKind);
std::int64_t DrawingWorkingBytes(const Cls9& graph, std::int32_t documentKind);
// Bytes the coordinate system of a document of `documentKind` takes in the
// lists: drawn once, into a still scene's list or into the list every frame
// of an animation calls; its ticks, labels, grid lines and titles.
std::int64_t AxesBytes(const Cls3& axes, std::int32_t documentKind);
// The primitives and state commands that coordinate system records at the
// most (the parts of a picture it fills, PartsBytes of them in AxesBytes).
std::int64_t AxesUnits(const Cls3& axes, std::int32_t documentKind);
// Bytes the graph's samples take with `frames` frames; 0 for the kinds that
// are never sampled (tables and vectors carry their points as entered).
std::int64_t SampleBytes(Cls9& graph, std::int32_t frames);

// The memory of a scene's display lists, and of samples still to be made.
struct GraphMemory {
    // Bytes of the sample arrays still to be made.
    std::int64_t samples = 0;
    // Bytes one list keeps of the drawing of every graph shown.
    std::int64_t perList = 0;
    // The most one graph's drawing holds while it compiles.
    std::int64_t working = 0;
    // One list per frame (0..frames) when a graph shown is animated.
    bool animated = false;
    std::int32_t frames = 1;
    // The document's kind and the bytes of its coordinate system, drawn once
    // when a graph is shown.
    std::int32_t documentKind;
    std::int64_t axes;
    bool anyShown = false;
    // The textures the graphs shown use that are not uploaded yet: each file
    // once, with what loading and uploading it takes (TextureLoadMemory of
    // scene/Cls15.h). The compile uploads them before the lists, one by one,
    // each load's passing memory freed before the next, and keeps what each
    // texture keeps while the lists bind them.
    std::map<std::string, TextureLoad> textures;

    // A document of the current kind and axes (DocumentKind, Axes).
    explicit GraphMemory(std::int32_t frameCount);
    // Every graph of the scene as shown (their samples are held already).
    GraphMemory(const Cls8& scene, std::int32_t frameCount);
    // The document is of this kind, with these axes (an opened document's).
    void TakeDocument(std::int32_t kind, const Cls3& documentAxes);
    // The graph drawn into every list (nothing for one its sampling refuses).
    void AddShown(Cls9& graph);
    // The graph's samples made anew.
    void AddSampled(Cls9& graph);
    // Bytes of all the lists.
    std::int64_t ListBytes() const;
    // Bytes of the textures to be uploaded: what each keeps, and the most
    // one load holds beside that while it runs.
    std::int64_t TextureBytes() const;
};

// What going from the lists held (`held`) to those of `next` asks of memory:
// next's samples, its lists and what its drawing holds meanwhile, less what
// next's lists free as they are compiled (frame lists replace the same
// frames' lists one by one, while a list replaced whole is freed only once
// its successor is finished), and its textures not uploaded yet. What the
// graphics driver holds to paint them is in every reserve (core/DriverMemory.h).
std::int64_t MemoryAsked(const GraphMemory& held, const GraphMemory& next);
