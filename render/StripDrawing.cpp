// Strips, strip animations and strip tables: the edges, the normals and the
// coloured quads.
#include "render/StripDrawing.h"

#include "core/Globals.h"
#include "graph/Cls9.h"
#include "scene/ListElements.h"

#include <GL/gl.h>

#include <cmath>

namespace {

float Single(double v) { return static_cast<float>(v); }

// True only when no coordinate is the undefined marker.
bool Defined(const GridPoint& p) {
    return p.x != UndefinedValue && p.y != UndefinedValue && p.z != UndefinedValue;
}

// Quad j spans rows 0 and 1 between columns j and j + 1.
bool QuadDefined(const SurfaceGrid& e, std::int64_t j) {
    return Defined(e(0, j)) && Defined(e(1, j)) && Defined(e(1, j + 1)) && Defined(e(0, j + 1));
}

GridPoint Plus(const GridPoint& a, const GridPoint& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// Whether the points lie within 0.001 of each other on every axis.
bool Meet(const GridPoint& a, const GridPoint& b) {
    // The difference is taken in double and rounded to float before it is compared.
    const auto close = [](float p, float q) { return Single(std::fabs(double(p) - q)) < 0.001f; };
    return close(a.x, b.x) && close(a.y, b.y) && close(a.z, b.z);
}

// The colour of a corner: the second colour S at the box's low end, the first
// colour F at its high end, along the axis of the fill style (not clamped).
struct CornerColours {
    std::int32_t style = FillStyle::OneColor;
    Cls1 box;
    float dx = 1, dy = 1, dz = 1;
    ColorTriple S, F;

    ColorTriple operator()(const GridPoint& p) const {
        // For example, with MinX −2, dx 4 and p.x 0, the offset is 2 and the colour lies halfway
        // between S and F. Points outside the box extrapolate past both colours.
        double offset = 0, range = 1;
        switch (style) {
        case FillStyle::LeftToRight: offset = double(p.x) - box.MinX, range = dx; break;
        case FillStyle::FrontToBack: offset = double(p.z) - box.MinZ, range = dz; break;
        case FillStyle::TopToBottom: offset = double(p.y) - box.MinY, range = dy; break;
        default: return S; // single colour, also for a style no dialog stores
        }
        return {S.red + offset * (F.red - S.red) / range, S.green + offset * (F.green - S.green) / range,
                S.blue + offset * (F.blue - S.blue) / range};
    }
};

// Draws nothing for a smoothness outside Faceted..Smooth. Smooth gives each corner its own vertex
// normal. Otherwise one face normal is set before a quad's corners and stays current for all four.
void DrawQuads(const SurfaceGrid& e, const SurfaceNormals& n, std::int32_t smoothness,
               const CornerColours& colour) {
    if (smoothness < Smoothness::Faceted || smoothness > Smoothness::Smooth) return;
    const bool perVertex = smoothness == Smoothness::Smooth;
    const auto corner = [&](std::int64_t r, std::int64_t j) {
        if (perVertex) {
            const GridPoint& v = n.V(r, j);
            Gl::Normal3d(v.x, v.y, v.z);
        }
        // The colour is recomputed from each corner's position every time the corner is drawn.
        const ColorTriple c = colour(e(r, j));
        Gl::Color3d(c.red, c.green, c.blue);
        const GridPoint& p = e(r, j);
        Gl::Vertex3d(p.x, p.y, p.z);
    };
    // One primitive for all quads: separate quads draw the same as one
    // begin/end pair each, and compile faster.
    Gl::Begin(GL_QUADS);
    // Corners go in the order p1, p2, p3, p4, the same order ComputeFaceNormals uses for its
    // diagonals.
    for (std::int64_t j = 0; j < e.StepV(); ++j) {
        if (!QuadDefined(e, j)) continue;
        if (!perVertex) {
            const GridPoint& f = n.F(0, j);
            Gl::Normal3d(f.x, f.y, f.z);
        }
        corner(0, j);
        corner(1, j);
        corner(1, j + 1);
        corner(0, j + 1);
    }
    Gl::End();
}

} // namespace

// A strip is a grid with one row of quads (rows 0 and 1) and StepV columns. If StepV is below 1,
// or a table's range check fails, the grid is filled as empty with no source points.
bool ChooseStripEdges(Cls9& g, std::int32_t lngAnimStep, SurfaceGrid& edges) {
    const std::int64_t sv = g.StepV;
    const auto none = [](std::int64_t, std::int64_t) -> const Cls2* { return nullptr; };
    if (sv < 1) return edges.Fill(-1, -1, none);
    switch (g.GraphType) {
    case GraphType::Strip25DAnimation:
        return edges.Fill(1, sv, [&](std::int64_t r, std::int64_t j) { return g.Anim25D.Find(r, j, lngAnimStep); });
    case GraphType::Table25D:
        if (!PointTable::InRange(1, sv)) return edges.Fill(-1, -1, none);
        return edges.Fill(1, sv, [&](std::int64_t r, std::int64_t j) { return &g.VertTab3D(r, j); });
    default: return edges.Fill(1, sv, [&](std::int64_t r, std::int64_t j) { return g.Vert3D.Find(r, j); });
    }
}

// Quads with an undefined corner get a zero face normal, so they add nothing to the vertex normals
// around them. Only row 0 has faces, so both rows get the same vertex normals: the sum of the
// faces on either side, or the single face at an end.
void ComputeStripNormals(const SurfaceGrid& e, SurfaceNormals& n) {
    const std::int64_t sv = e.StepV();
    ComputeFaceNormals(e, false, 0, n);
    for (std::int64_t j = 0; j < sv; ++j)
        if (!QuadDefined(e, j)) n.F(0, j) = GridPoint{};

    GridPoint first = n.F(0, 0), last = n.F(0, sv - 1);
    // If both rows' first and last points meet within 0.001, the strip is closed, and both ends
    // share the sum of the first and last face normals.
    if (Meet(e(0, 0), e(0, sv)) && Meet(e(1, 0), e(1, sv))) first = last = Plus(n.F(0, 0), n.F(0, sv - 1));
    for (std::int64_t r = 0; r <= 1; ++r) {
        n.V(r, 0) = first;
        n.V(r, sv) = last;
        for (std::int64_t j = 1; j < sv; ++j) n.V(r, j) = Plus(n.F(0, j), n.F(0, j - 1));
    }
    // A zero-length sum stays zero, because its length is replaced by 1.
    NormalizeVertexNormals(e, n);
}

void DrawStrip(Cls9& g, GraphDrawing& work, std::int32_t lngAnimStep) {
    SurfaceGrid edges;
    if (!ChooseStripEdges(g, lngAnimStep, edges)) return;

    Gl::Disable(GL_TEXTURE_2D);
    Gl::LineWidth(1);
    // Any other Show value keeps whatever polygon mode is currently set.
    switch (g.Show) {
    case Show::Vertices: Gl::PolygonMode(GL_FRONT_AND_BACK, GL_POINT); break;
    case Show::Wireframe: Gl::PolygonMode(GL_FRONT_AND_BACK, GL_LINE); break;
    case Show::FilledSurface: Gl::PolygonMode(GL_FRONT_AND_BACK, GL_FILL); break;
    default: break;
    }

    SurfaceNormals normals;
    ComputeStripNormals(edges, normals);

    if (g.Smoothness == Smoothness::Faceted)
        Gl::ShadeModel(GL_FLAT);
    else if (g.Smoothness == Smoothness::Smoother || g.Smoothness == Smoothness::Smooth)
        Gl::ShadeModel(GL_SMOOTH);

    CornerColours colour;
    colour.style = g.FillStyle;
    colour.box = g.BoxFields();
    const auto range = [](float lo, float hi) {
        const float d = Single(double(hi) - lo);
        // An extent of zero becomes 1e-9 so the colour division stays defined. A flat axis puts
        // every offset at 0, which gives colour S.
        return d == 0 ? 1e-9f : d;
    };
    colour.dx = range(colour.box.MinX, colour.box.MaxX);
    colour.dy = range(colour.box.MinY, colour.box.MaxY);
    colour.dz = range(colour.box.MinZ, colour.box.MaxZ);
    colour.S = work.SecondRGB;
    colour.F = work.FirstRGB;
    DrawQuads(edges, normals, g.Smoothness, colour);

    // Restores fill mode and smooth shading for the graphs drawn after this one.
    Gl::PolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    Gl::ShadeModel(GL_SMOOTH);
}
