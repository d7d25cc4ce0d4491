// Writes the documents whose graphs, each legal alone, together ask for more
// memory than a machine has, into the folder named on the command line:
//   two_vector_fields.pgp       2 vector fields at the sample point cap
//   eight_spheres.pgp           8 surfaces in spherical coordinates at the cap
//   four_animated_surfaces.pgp  4 animated surfaces of 1,000 frames at the cap
//   sixty_four_surfaces.pgp     64 surfaces at the cap
//   three_series.pgp            3 series at the evaluation cap (long to sample)
//   one_surface.pgp             1 surface at the cap (fits)
//   tiny_tables.pgp             200,000 plane tables of one point each (their
//                               graphs take some 60 times the file's bytes)
// Each graph is built as its dialog's OK builds it. Opening them measures the
// program under /usr/bin/time -v; not a Google Benchmark.
#include "core/Globals.h"
#include "core/MessageService.h"
#include "document/DocumentFile.h"
#include "scene/Cls3.h"
#include "scene/Cls8.h"
#include "tools/mksamples/DialogBoxes.h"

#include <QtCore/QDir>
#include <QtCore/QString>

#include <cstdio>
#include <functional>
#include <string>

namespace {

// The largest square grid whose sample arrays (the grid and the two kept
// derivative rows) stay within the point cap: 1825 x 1825 nodes.
const std::string CapSegments = "1824";

// The boxes of a surface, as typed (texts moved in: GCC 12 warns wrongly
// about literals assigned to the boxes' strings).
SpaceFunctionBoxes SurfaceBoxes(SpaceCoord coord, std::string f, std::string from, std::string to,
                                std::string segments) {
    SpaceFunctionBoxes b;
    b.coord = coord;
    b.f1 = std::move(f);
    b.uFrom = from;
    b.uTo = to;
    b.uSegments = segments;
    b.vFrom = std::move(from);
    b.vTo = std::move(to);
    b.vSegments = std::move(segments);
    return b;
}

std::shared_ptr<Cls9> Surface(SpaceCoord coord, std::string f) {
    if (coord == SpaceCoord::Cartesian) return BuildGraph(SurfaceBoxes(coord, std::move(f), "0", "3", CapSegments));
    SpaceFunctionBoxes b = SurfaceBoxes(coord, std::move(f), "0", "2*pi", CapSegments);
    b.vTo = std::string("pi");
    return BuildGraph(b);
}

// An animated surface of FrameCount (1,000) frames: 99 x 99 nodes, so that
// its frames and its three grids stay within the cap.
std::shared_ptr<Cls9> AnimatedSurface() {
    SpaceFunctionBoxes b = SurfaceBoxes(SpaceCoord::Cartesian, "sin(x+t)*cos(y)", "-3", "3", "98");
    b.animated = true;
    b.tFrom = std::string("0");
    b.tTo = std::string("6");
    return BuildGraph(b);
}

std::shared_ptr<Cls9> VectorField() {
    const SpaceFunctionBoxes s = SurfaceBoxes(SpaceCoord::Cartesian, "u*exp(-u^2-v^2)", "-2", "2", CapSegments);
    FieldBoxes b;
    b.kind = FieldKind::VectorField;
    b.x = std::string("u");
    b.y = std::string("v");
    b.z = s.f1;
    b.uFrom = b.vFrom = s.uFrom;
    b.uTo = b.vTo = s.uTo;
    b.uSegments = b.vSegments = s.uSegments;
    FieldDialogValues kept;
    return BuildGraph(b, kept);
}

// 50,000 terms at 1,000 positions: the 50,000,000 evaluations of the cap.
std::shared_ptr<Cls9> Series() {
    SeriesBoxes b;
    b.a0 = std::string("0");
    b.n1 = std::string("1");
    b.n2 = std::string("50000");
    b.term = std::string("sin(n*x)/n");
    b.from = std::string("-3");
    b.to = std::string("3");
    b.segments = std::string("999");
    return BuildGraph(b);
}

// A plane table of one point, as the table dialog makes it.
std::shared_ptr<Cls9> OnePointTable() {
    static int made = 0;
    auto g = std::make_shared<Cls9>();
    g->GraphType = GraphType::Table2D;
    g->NameS.assign(1, 't');
    g->StepU = 0;
    g->StepV = 0;
    Cls2& p = g->VertTab3D(0, 0);
    p.x = float(++made % 100);
    p.y = float(made % 7);
    return g;
}

bool Write(const QString& folder, const char* name, std::int32_t kind, int count,
           const std::function<std::shared_ptr<Cls9>()>& make) {
    Cls8 scene;
    for (int k = 1; k <= count; ++k) {
        std::shared_ptr<Cls9> g = make();
        g->ID = k;
        scene.FunSurfs.Add(g, GraphKey(k));
    }
    Cls3 axes;
    axes.Show = true;
    const std::string text = ComposeDocumentText(kind, scene, axes);
    const bool written = SaveDocumentFile(QDir(folder).filePath(QString::fromLatin1(name)), text) == SaveResult::Written;
    std::printf("%s: %d graphs, %zu bytes of text%s\n", name, count, text.size(), written ? "" : " NOT WRITTEN");
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: memory_documents FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    FrameCount = 1000;
    FramesPerSecond = 10;
    bool ok = true;
    ok &= Write(folder, "two_vector_fields.pgp", 7, 2, VectorField);
    ok &= Write(folder, "eight_spheres.pgp", 3, 8, [] { return Surface(SpaceCoord::Spherical, "2"); });
    ok &= Write(folder, "four_animated_surfaces.pgp", 3, 4, AnimatedSurface);
    ok &= Write(folder, "sixty_four_surfaces.pgp", 3, 64,
                [] { return Surface(SpaceCoord::Cartesian, "sin(x)*cos(y)"); });
    ok &= Write(folder, "three_series.pgp", 1, 3, Series);
    ok &= Write(folder, "one_surface.pgp", 3, 1, [] { return Surface(SpaceCoord::Cartesian, "sin(x)*cos(y)"); });
    ok &= Write(folder, "tiny_tables.pgp", 1, 200000, OnePointTable);
    return ok ? 0 : 1;
}
