// What loading and uploading textures takes in memory, against what
// TextureLoadMemory (scene/Cls15.h) tells from the files: each case writes
// its texture files (raw files sparse, pictures made with Qt), then, in a
// process of its own with a GL context of the drawing area's format, loads
// them one after the other with Cls15::LoadGLTextures, as the compile does,
// and measures the peak resident size while they load and what stays
// resident after, once the allocator has given back what it holds free (the
// driver's textures). The figures of scene/Cls15.cpp are kept at or above
// what is measured: the peak of one load against its kept and passing bytes
// together, what stays against the kept bytes, the peak of a series of loads
// against what the estimate counts for them (GraphMemory::TextureBytes: every
// texture kept, the largest load's passing bytes once).
// Needs a display (xvfb-run); prints its figures, not a Google Benchmark.
#include "bench/OffscreenGlContext.h"
#include "bench/ChildMeasure.h"
#include "core/FreedMemory.h"
#include "core/MemoryJudge.h"
#include "platform/GlFormat.h"
#include "platform/QtPictureReader.h"
#include "scene/Cls15.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The peak resident size starts again from the resident size now.
void ResetPeak() {
    std::ofstream refs("/proc/self/clear_refs");
    refs << "5";
}

struct Case {
    const char* name;
    const char* file;   // its name: its ending chooses the loader
    std::int32_t width; // of the raw file or the picture
    std::int32_t height;
    int count = 1;      // files of the kind, each its own, loaded one after the other
};

struct Measured {
    long peak = 0;      // peak growth while the textures load
    long kept = 0;      // resident growth after they loaded, freed memory given back
    long toldKept = 0;  // what TextureLoadMemory tells they keep
    long toldPeak = 0;  // the most it tells they hold at once: all kept, the largest passing
    int loaded = 0;
};

// Writes the case's file: a raw file's header with its rows sparse, a
// picture of a colour pattern.
bool WriteFile(const Case& c, const QString& path) {
    if (path.endsWith(QStringLiteral(".mot"))) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        char header[8];
        for (int k = 0; k < 4; ++k) {
            header[k] = char((std::uint32_t(c.width) >> (8 * k)) & 0xff);
            header[4 + k] = char((std::uint32_t(c.height) >> (8 * k)) & 0xff);
        }
        return file.write(header, 8) == 8 && file.resize(8 + std::int64_t(c.width) * c.height * 3);
    }
    QImage image(c.width, c.height, QImage::Format_RGB32);
    for (int y = 0; y < c.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < c.width; ++x) row[x] = qRgb(x % 256, y % 256, (x + y) % 256);
    }
    return image.save(path);
}

// The case's files: `count` of them, the first's name with a number after.
QString FilePath(const QString& first, int k) {
    if (k == 1) return first;
    const QFileInfo info(first);
    return info.dir().filePath(info.completeBaseName() + QString::number(k) + QStringLiteral(".") + info.suffix());
}

Measured Run(const Case& c, const QString& path) {
    int argc = 1;
    char name[] = "texture_memory";
    char* argv[] = {name, nullptr};
    InstallDrawingSurfaceFormat();
    QGuiApplication app(argc, argv);
    const OffscreenGlContext context;
    Measured m;
    if (!context.Made()) return m;
    QtPictureReader pictures;
    SetPictureService(&pictures);
    const MemoryJudge judge;
    // The driver's first texture, the decoder's first picture of the kind
    // and the allocator's first large blocks set up what every load shares.
    const QString small = QFileInfo(path).dir().filePath(QStringLiteral("first.") + QFileInfo(path).suffix());
    WriteFile(Case{"", "", 1024, 1024}, small);
    Cls15 first;
    first.LoadGLTextures(small.toStdString());
    glFinish();
    long passing = 0;
    for (int k = 1; k <= c.count; ++k) {
        const TextureLoad load = TextureLoadMemory(FilePath(path, k).toStdString());
        m.toldKept += long(load.kept);
        passing = std::max(passing, long(load.passing));
    }
    m.toldPeak = m.toldKept + passing;
    ReturnFreedMemory();
    ResetPeak();
    const long before = StatusBytes("VmRSS:");
    for (int k = 1; k <= c.count; ++k) {
        Cls15 loader;
        m.loaded += loader.LoadGLTextures(FilePath(path, k).toStdString()) ? 1 : 0;
    }
    glFinish();
    m.peak = StatusBytes("VmHWM:") - before;
    ReturnFreedMemory();
    m.kept = StatusBytes("VmRSS:") - before;
    SetPictureService(nullptr);
    return m;
}

} // namespace

int main() {
    // Before any thread starts, as the program does.
    KeepAllocatorArenasFew();
    const Case cases[] = {
        {"raw 1024 x 1024", "a.mot", 1024, 1024},        {"raw 4096 x 4096", "b.mot", 4096, 4096},
        {"raw 8192 x 8192", "c.mot", 8192, 8192},        {"raw 16384 x 16384", "d.mot", 16384, 16384},
        {"raw 16384 x 2048", "e.mot", 16384, 2048},      {"BMP 1200 x 1200", "f.bmp", 1200, 1200},
        {"BMP 4000 x 3000", "g.bmp", 4000, 3000},        {"JPG 4000 x 3000", "h.jpg", 4000, 3000},
        {"JPG 5000 x 5000", "i.jpg", 5000, 5000},        {"BMP 200 x 100 (not scaled down)", "j.bmp", 200, 100},
        {"BMP 600 x 600", "k.bmp", 600, 600},            {"BMP 1600 x 1600", "l.bmp", 1600, 1600},
        {"BMP 2000 x 2000", "m.bmp", 2000, 2000},        {"JPG 1200 x 1200", "n.jpg", 1200, 1200},
        {"JPG 2500 x 2500", "o.jpg", 2500, 2500},        {"JPG 5792 x 5792 (Qt's limit)", "p.jpg", 5792, 5792},
        // Series: each file its own, loaded one after the other.
        {"10 JPG 4000 x 3000", "q.jpg", 4000, 3000, 10}, {"16 JPG 5000 x 5000", "r.jpg", 5000, 5000, 16},
        {"10 BMP 1200 x 1200", "s.bmp", 1200, 1200, 10}, {"20 BMP 600 x 600", "t.bmp", 600, 600, 20},
        {"4 raw 4096 x 4096", "u.mot", 4096, 4096, 4},
    };
    QTemporaryDir dir;
    std::printf("%-32s %11s %11s %11s %11s %8s %8s %8s\n", "case", "peak", "told peak", "kept", "told kept",
                "peak/px", "told/pk", "told/kp");
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        const Measured m = InChild(
            [&] {
                for (int k = 1; k <= c.count; ++k)
                    if (!(k == 1 ? WriteFile(c, path) : QFile::copy(path, FilePath(path, k)))) return Measured{};
                return Run(c, path);
            },
            Measured{});
        const double pixels = double(c.width) * c.height * c.count;
        std::printf("%-32s %11ld %11ld %11ld %11ld %8.2f %8.2f %8.2f%s\n", c.name, m.peak, m.toldPeak, m.kept,
                    m.toldKept, m.peak / pixels, m.peak > 0 ? double(m.toldPeak) / double(m.peak) : 0,
                    m.kept > 0 ? double(m.toldKept) / double(m.kept) : 0, m.loaded == c.count ? "" : "  NOT LOADED");
        std::fflush(stdout);
        for (int k = 1; k <= c.count; ++k) QFile::remove(FilePath(path, k));
    }
    return 0;
}
