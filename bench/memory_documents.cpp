// Writes the documents whose graphs, each legal alone, together ask for more
// memory than a machine has, into the folder named on the command line:
//   two_vector_fields.pgp       2 vector fields at the sample point cap
//   eight_spheres.pgp           8 surfaces in spherical coordinates at the cap
//   four_animated_surfaces.pgp  4 animated surfaces of 1,000 frames at the cap
//   sixty_four_surfaces.pgp     64 surfaces at the cap
//   three_series.pgp            3 series at the evaluation cap (long to sample)
//   one_surface.pgp             1 surface at the cap (fits)
// and those whose drawing makes more than its samples tell:
//   roots.pgp                   y = sin(kx) at 1,666,665 segments, a root, extremum or
//                               inflection point at nearly every one
//   ten_roots.pgp               ten of them
//   roots_400000.pgp            y = sin(62831x) at 400,000 segments, a root at nearly every
//                               one, its roots shown
//   roots_25000.pgp ...         the same at 25,000, 50,000 and 100,000 segments
//   animated_axes.pgp           a 1 x 1 animated surface of 1,000 frames, 3,332 intervals an axis
//   long_titles.pgp             the same with axis titles of 100,000 characters
//   beside_an_animation.pgp     an animated plane function beside 1,000 one-segment ones
//   never_merging.pgp           ten curves of 1,000,000 segments that never merge
//   points.pgp                  20,000 points in a plane document
//   space_points.pgp            2,000 points in a space document (each a sphere's list called)
//   wire_surface.pgp            1 surface at the cap shown as its wires
//   tiny_tables.pgp             200,000 one-point plane tables
//   busy_contours.pgp           1,000 level lines of a function that crosses every level at
//                               nearly every cell of its 1824 x 1824 grid
// and those whose paint bins far more than they record (llvmpipe bins each
// primitive into every 64 x 64 tile its box or its line crosses):
//   folded_surface.pgp          z = 80 sin(2865x) over -3..3 on the 1824 x 1824 grid: a fold,
//                               tall as the view, at nearly every cell
//   folded_surfaces.pgp         two of them (the second z = 80 sin(2865x + 1))
//   folded_surface_N.pgp        the one on an N x N grid, folding as often (written when named)
//   crossing_curves.pgp         ten curves y = 50 cos(52360x) over -10..10 at 333,333
//                               segments, nearly each segment crossing the whole view
//   crossing_curves_N.pgp       N of them (written when named)
// and those whose textures take more than everything else:
//   sixteen_textures.pgp        16 small surfaces, each textured with a raw picture of its own
//                               of 16384 x 16384 texels (texture1.mot ... texture16.mot, written
//                               sparse beside the documents: 768 MiB each, no disk used)
//   one_texture.pgp             one of them (1.75 GiB to load and upload)
// and those textured with pictures, read one at a time, each scaled to at most
// 256 x 256 texels before the next:
//   ten_photos.pgp              10 small surfaces, each textured with a JPEG photo of its own of
//                               4000 x 3000 pixels (photo1.jpg ... photo10.jpg, about 2.9 MB each)
//   sixteen_photos.pgp          16 surfaces, each with a 5000 x 5000 JPEG of its own
//                               (large1.jpg ... large16.jpg)
//   shared_photo.pgp            64 surfaces sharing one 5000 x 5000 JPEG (large1.jpg)
//   mono_bmp.pgp                a surface textured with a 1-bit BMP of 12000 x 12000 pixels and
//   grey_jpeg.pgp               one with an 8-bit grey JPEG of 11000 x 11000: pictures Qt's
//                               decoders refuse (beyond their allocation limit), drawn plain
//   ten_small_photos.pgp        10 surfaces, each with a JPEG of its own of 2000 x 1500 pixels
//   refused_pictures.pgp        a surface with mono1.bmp, one with a GIF of 90 bytes whose screen is
//                               8192 x 4097 pixels (wide1.gif): both refused, drawn plain
// (tests/app/texture_memory_test.sh opens the last two under an address-space limit).
// and ordinary curves with their roots, maxima, minima and inflection points shown, which fit:
//   analysed_50000.pgp          y = sin(x) x over -10..10 at 50,000 segments
//   analysed_400000.pgp         the same at 400,000
//   parabola_400000.pgp         y = x^2 - 2 at 400,000 segments
//   parabola_1000000.pgp        the same at 1,000,000
// Each graph is built as its dialog's OK builds it. Opening them measures the
// program under /usr/bin/time -v; not a Google Benchmark. Documents named
// after the folder are the only ones written (with their pictures).
#include "core/Globals.h"
#include "core/MessageService.h"
#include "document/DocumentFile.h"
#include "scene/Cls3.h"
#include "scene/Cls8.h"
#include "tools/mksamples/DialogBoxes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtGui/QImage>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

namespace {

// The documents to write; all when empty.
std::set<std::string> wanted;

bool Wanted(const char* name) { return wanted.empty() || wanted.count(name) != 0; }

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

// y = f over -10..10 in `segments` segments, as the plane dialog makes it.
PlaneFunctionBoxes PlaneFunction(std::string f, std::string segments) {
    PlaneFunctionBoxes b;
    b.f = std::move(f);
    b.from = std::string("-10");
    b.to = std::string("10");
    b.segments = std::move(segments);
    return b;
}

// Its roots, maxima, minima and inflection points shown: sin(kx) crosses the
// axis at nearly every one of its 1,666,665 segments (the cap of its six
// arrays).
std::shared_ptr<Cls9> Roots() {
    PlaneFunctionBoxes b = PlaneFunction("sin(261799*x)", "1666665");
    b.roots.on = b.maxima.on = b.minima.on = b.inflections.on = true;
    return BuildGraph(b);
}

// Its roots shown: sin(kx), k = pi n / 20, crosses the axis at nearly every
// one of its n segments (sin(62831x) at 400,000).
std::shared_ptr<Cls9> RootsOnly(int n) {
    PlaneFunctionBoxes b = PlaneFunction("sin(" + std::to_string(int(3.14159265 * n / 20)) + "*x)", std::to_string(n));
    b.roots.on = true;
    return BuildGraph(b);
}

std::shared_ptr<Cls9> TinyAnimatedSurface() {
    SpaceFunctionBoxes b = SurfaceBoxes(SpaceCoord::Cartesian, "sin(x+t)*cos(y)", "-3", "3", "1");
    b.animated = true;
    b.tFrom = std::string("0");
    b.tTo = std::string("6");
    return BuildGraph(b);
}

// y = f over -10..10 in `segments` segments with every analysis shown, as
// the plane dialog makes it.
std::shared_ptr<Cls9> Analysed(std::string f, std::string segments) {
    PlaneFunctionBoxes b = PlaneFunction(std::move(f), std::move(segments));
    b.roots.on = b.maxima.on = b.minima.on = b.inflections.on = true;
    return BuildGraph(b);
}

// Level lines that the estimate, made for a usual function, cannot foresee.
std::shared_ptr<Cls9> BusyContours() {
    FieldBoxes b;
    b.kind = FieldKind::Contour;
    b.x = std::string("u");
    b.y = std::string("v");
    b.z = std::string("sin(900*u)*sin(900*v)*u*v");
    b.uFrom = b.vFrom = std::string("-3");
    b.uTo = b.vTo = std::string("3");
    b.uSegments = b.vSegments = CapSegments;
    b.levels = std::string("1000");
    FieldDialogValues kept;
    return BuildGraph(b, kept);
}

// z = 80 sin(2865x + k) over -3..3 at the cap: nearly every cell a fold from
// the bottom of the view to its top. On a grid of n x n cells, the frequency
// scaled so that each cell takes as much of a period.
std::shared_ptr<Cls9> FoldedSurface(int k, int n = 1824) {
    std::string z = "80*sin(";
    z += std::to_string(std::lround(2865.0 * n / 1824));
    z += "*x";
    if (k != 0) {
        z += '+';
        z += std::to_string(k);
    }
    z += ')';
    return BuildGraph(SurfaceBoxes(SpaceCoord::Cartesian, std::move(z), "-3", "3", std::to_string(n)));
}

// The number in a wanted name `prefix`N".pgp"; 0 when none.
int NumberIn(const std::string& name, const std::string& prefix) {
    if (name.rfind(prefix, 0) != 0 || name.size() <= prefix.size() + 4 || name.substr(name.size() - 4) != ".pgp")
        return 0;
    const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 5) return 0;
    return std::stoi(digits);
}

// y = 50 cos(52360x) over -10..10 at 333,333 segments: half a period a
// segment, so nearly every segment runs from above the view to below it.
std::shared_ptr<Cls9> CrossingCurve() { return BuildGraph(PlaneFunction("50*cos(52360*x)", "333333")); }

// A raw texture of side x side texels at `path`: its header, then its rows
// as zeros the file system does not store.
bool WriteSparseTexture(const QString& path, std::int32_t side) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    char header[8];
    for (int k = 0; k < 8; ++k) header[k] = char((std::uint32_t(side) >> (8 * (k % 4))) & 0xff);
    return file.write(header, 8) == 8 && file.resize(8 + std::int64_t(side) * side * 3);
}

// A picture of w x h pixels saved at `path` in the format its ending names:
// RGB32, compressing as a photo does (smooth colours with grain), a smooth
// Grayscale8 (a grey JPEG) or a Mono BMP of sparse dots, by `format`.
bool WritePicture(const QString& path, int w, int h, QImage::Format format = QImage::Format_RGB32) {
    if (format == QImage::Format_Mono) {
        QImage image(w, h, QImage::Format_Mono);
        image.fill(0);
        for (int y = 0; y < h; y += 8)
            for (int x = y % 16; x < w; x += 16) image.setPixel(x, y, 1);
        return image.save(path, "BMP");
    }
    QImage image(w, h, format);
    std::uint32_t grain = 12345;
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            grain = grain * 1103515245u + 12345u;
            const int n = format == QImage::Format_Grayscale8 ? 0 : int((grain >> 16) & 31);
            const int r = (x * 255 / w + n) & 255, g = (y * 255 / h + n) & 255, b = ((x + y) / 16 + n) & 255;
            if (format == QImage::Format_Grayscale8)
                row[x] = uchar((r + g + b) / 3);
            else
                reinterpret_cast<QRgb*>(row)[x] = qRgb(r, g, b);
        }
    }
    return image.save(path);
}

// A GIF of a few dozen bytes whose screen is w x h pixels: one red pixel at
// its top left, the rest its background (Qt decodes the whole screen).
bool WriteScreenGif(const QString& path, int w, int h) {
    QByteArray gif("GIF89a");
    for (int side : {w, h}) {
        gif.append(char(side & 0xff));
        gif.append(char((side >> 8) & 0xff));
    }
    gif.append("\x80\x00\x00\xff\x00\x00\x00\x00\x00", 9);         // two colours, background 0
    gif.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // a 1 x 1 image at 0, 0
    gif.append("\x02\x02\x44\x01\x00\x3b", 6);                     // its pixel, the end
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(gif) == gif.size();
}

// A surface of 20 x 20 segments textured with the picture at `path`.
std::shared_ptr<Cls9> TexturedSurface(const QString& path) {
    std::shared_ptr<Cls9> g = BuildGraph(SurfaceBoxes(SpaceCoord::Cartesian, "sin(x)*cos(y)", "-3", "3", "20"));
    g->ShowTex = true;
    g->TexName = path.toStdString();
    return g;
}

bool Write(const QString& folder, const char* name, std::int32_t kind, int count,
           const std::function<std::shared_ptr<Cls9>(int k)>& make, const Cls3& axes) {
    if (!Wanted(name)) return true;
    Cls8 scene;
    for (int k = 1; k <= count; ++k) {
        std::shared_ptr<Cls9> g = make(k);
        g->ID = k;
        scene.FunSurfs.Add(g, GraphKey(k));
    }
    const std::string text = ComposeDocumentText(kind, scene, axes);
    const bool written = SaveDocumentFile(QDir(folder).filePath(QString::fromLatin1(name)), text) == SaveResult::Written;
    std::printf("%s: %d graphs, %zu bytes of text%s\n", name, count, text.size(), written ? "" : " NOT WRITTEN");
    return written;
}

Cls3 ShownAxes() {
    Cls3 axes;
    axes.Show = true;
    return axes;
}

bool Write(const QString& folder, const char* name, std::int32_t kind, int count,
           const std::function<std::shared_ptr<Cls9>()>& make) {
    return Write(folder, name, kind, count, [&make](int) { return make(); }, ShownAxes());
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: memory_documents FOLDER [DOCUMENT.pgp ...]\n");
        return 2;
    }
    for (int k = 2; k < argc; ++k) wanted.insert(argv[k]);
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
    ok &= Write(folder, "roots.pgp", 1, 1, Roots);
    ok &= Write(folder, "ten_roots.pgp", 1, 10, Roots);
    for (const int n : {25000, 50000, 100000, 400000})
        ok &= Write(folder, ("roots_" + std::to_string(n) + ".pgp").c_str(), 1, 1, [n] { return RootsOnly(n); });
    Cls3 busy = ShownAxes();
    busy.LabelNumX = busy.LabelNumY = busy.LabelNumZ = 3332;
    ok &= Write(folder, "animated_axes.pgp", 3, 1, [](int) { return TinyAnimatedSurface(); }, busy);
    busy.TitleX = std::string(100000, 'X');
    busy.TitleY = std::string(100000, 'Y');
    busy.TitleZ = std::string(100000, 'Z');
    ok &= Write(folder, "long_titles.pgp", 3, 1, [](int) { return TinyAnimatedSurface(); }, busy);
    ok &= Write(
        folder, "beside_an_animation.pgp", 1, 1001,
        [](int k) {
            PlaneFunctionBoxes b = PlaneFunction(k == 1 ? "sin(x+t)" : "x+" + std::to_string(k), "1");
            if (k == 1) {
                b.animated = true;
                b.tFrom = std::string("0");
                b.tTo = std::string("6");
            }
            return BuildGraph(b);
        },
        ShownAxes());
    ok &= Write(folder, "never_merging.pgp", 1, 10, [] { return BuildGraph(PlaneFunction("sin(150000*x)", "1000000")); });
    ok &= Write(
        folder, "points.pgp", 1, 20000,
        [](int k) {
            PointBoxes b;
            b.x = std::to_string(k % 100);
            b.y = std::to_string(k / 100);
            return BuildGraph(b, 1);
        },
        ShownAxes());
    ok &= Write(
        folder, "space_points.pgp", 3, 2000,
        [](int k) {
            PointBoxes b;
            b.x = std::to_string(k % 10);
            b.y = std::to_string(k / 10 % 10);
            b.z = std::to_string(k / 100);
            return BuildGraph(b, 3);
        },
        ShownAxes());
    ok &= Write(folder, "wire_surface.pgp", 3, 1, [] {
        SpaceFunctionBoxes b = SurfaceBoxes(SpaceCoord::Cartesian, "sin(x)*cos(y)", "0", "3", CapSegments);
        b.look.show = Show::Wireframe;
        return BuildGraph(b);
    });
    ok &= Write(
        folder, "tiny_tables.pgp", 1, 200000,
        [](int k) {
            PlaneTableBoxes b;
            b.rows.push_back({std::to_string(k % 1000), std::to_string(k / 1000), std::string()});
            return BuildGraph(b);
        },
        ShownAxes());
    ok &= Write(folder, "busy_contours.pgp", 7, 1, BusyContours);
    ok &= Write(folder, "folded_surface.pgp", 3, 1, [](int) { return FoldedSurface(0); }, ShownAxes());
    ok &= Write(folder, "folded_surfaces.pgp", 3, 2, [](int k) { return FoldedSurface(k - 1); }, ShownAxes());
    ok &= Write(folder, "crossing_curves.pgp", 1, 10, CrossingCurve);
    for (const std::string& name : wanted) {
        if (const int n = NumberIn(name, "folded_surface_"); n > 0 && n <= 1824)
            ok &= Write(folder, name.c_str(), 3, 1, [n](int) { return FoldedSurface(0, n); }, ShownAxes());
        if (const int n = NumberIn(name, "crossing_curves_"); n > 0)
            ok &= Write(folder, name.c_str(), 1, n, CrossingCurve);
    }
    const auto texture = [&folder](int k) {
        return QDir(folder).absoluteFilePath(QStringLiteral("texture%1.mot").arg(k));
    };
    for (int k = 1; k <= (Wanted("sixteen_textures.pgp") ? 16 : Wanted("one_texture.pgp") ? 1 : 0); ++k)
        ok &= WriteSparseTexture(texture(k), 16384);
    ok &= Write(folder, "sixteen_textures.pgp", 3, 16, [&](int k) { return TexturedSurface(texture(k)); },
                ShownAxes());
    ok &= Write(folder, "one_texture.pgp", 3, 1, [&](int) { return TexturedSurface(texture(1)); }, ShownAxes());
    const auto picture = [&folder](const char* name, int k) {
        return QDir(folder).absoluteFilePath(QString::fromLatin1(name).arg(k));
    };
    // Each picture written once, and copied for the others of its kind.
    const auto pictures = [&picture](const char* name, int count, int w, int h,
                                     QImage::Format format = QImage::Format_RGB32) {
        bool written = WritePicture(picture(name, 1), w, h, format);
        for (int k = 2; k <= count; ++k) {
            QFile::remove(picture(name, k));
            written &= QFile::copy(picture(name, 1), picture(name, k));
        }
        return written;
    };
    if (Wanted("ten_photos.pgp")) ok &= pictures("photo%1.jpg", 10, 4000, 3000);
    if (Wanted("sixteen_photos.pgp") || Wanted("shared_photo.pgp"))
        ok &= pictures("large%1.jpg", Wanted("sixteen_photos.pgp") ? 16 : 1, 5000, 5000);
    ok &= Write(folder, "ten_photos.pgp", 3, 10, [&](int k) { return TexturedSurface(picture("photo%1.jpg", k)); },
                ShownAxes());
    ok &= Write(folder, "sixteen_photos.pgp", 3, 16,
                [&](int k) { return TexturedSurface(picture("large%1.jpg", k)); }, ShownAxes());
    ok &= Write(folder, "shared_photo.pgp", 3, 64, [&](int) { return TexturedSurface(picture("large%1.jpg", 1)); },
                ShownAxes());
    if (Wanted("mono_bmp.pgp") || Wanted("refused_pictures.pgp"))
        ok &= pictures("mono%1.bmp", 1, 12000, 12000, QImage::Format_Mono);
    if (Wanted("grey_jpeg.pgp")) ok &= pictures("grey%1.jpg", 1, 11000, 11000, QImage::Format_Grayscale8);
    ok &= Write(folder, "mono_bmp.pgp", 3, 1, [&](int) { return TexturedSurface(picture("mono%1.bmp", 1)); },
                ShownAxes());
    ok &= Write(folder, "grey_jpeg.pgp", 3, 1, [&](int) { return TexturedSurface(picture("grey%1.jpg", 1)); },
                ShownAxes());
    if (Wanted("ten_small_photos.pgp")) ok &= pictures("small%1.jpg", 10, 2000, 1500);
    ok &= Write(folder, "ten_small_photos.pgp", 3, 10,
                [&](int k) { return TexturedSurface(picture("small%1.jpg", k)); }, ShownAxes());
    if (Wanted("refused_pictures.pgp")) ok &= WriteScreenGif(picture("wide%1.gif", 1), 8192, 4097);
    ok &= Write(folder, "refused_pictures.pgp", 3, 2,
                [&](int k) { return TexturedSurface(picture(k == 1 ? "mono%1.bmp" : "wide%1.gif", 1)); }, ShownAxes());
    ok &= Write(folder, "analysed_50000.pgp", 1, 1, [] { return Analysed("sin(x)*x", "50000"); });
    ok &= Write(folder, "analysed_400000.pgp", 1, 1, [] { return Analysed("sin(x)*x", "400000"); });
    ok &= Write(folder, "parabola_400000.pgp", 1, 1, [] { return Analysed("x^2-2", "400000"); });
    ok &= Write(folder, "parabola_1000000.pgp", 1, 1, [] { return Analysed("x^2-2", "1000000"); });
    return ok ? 0 : 1;
}
