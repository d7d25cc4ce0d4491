// What loading and uploading a texture takes in memory, against what
// TextureLoadBytes (scene/Cls15.h) tells from the file: each case writes its
// texture file (raw files sparse, pictures made with Qt), then, in a process
// of its own with a GL context of the drawing area's format, loads it with
// Cls15::LoadGLTextures and measures the peak resident size while it loads
// and what stays resident after (the driver's texture). The figures of
// scene/Cls15.cpp are kept at or above the peak measured.
// Needs a display (xvfb-run); prints its figures, not a Google Benchmark.
#include "bench/OffscreenGlContext.h"
#include "bench/ChildMeasure.h"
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
};

struct Measured {
    long peak = 0;     // peak growth while the texture loads
    long kept = 0;     // resident growth after it loaded
    long told = 0;     // TextureLoadBytes
    bool loaded = false;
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

Measured Run(const QString& path) {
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
    const std::string file = path.toStdString();
    // The driver's first texture, and the decoder's first picture of the
    // kind, set up what every one shares.
    const QString small = QFileInfo(path).dir().filePath(QStringLiteral("small.") + QFileInfo(path).suffix());
    WriteFile(Case{"", "", 256, 2}, small);
    Cls15 first;
    first.LoadGLTextures(small.toStdString());
    glFinish();
    m.told = long(TextureLoadBytes(file));
    ResetPeak();
    const long before = StatusBytes("VmRSS:");
    Cls15 loader;
    m.loaded = loader.LoadGLTextures(file);
    glFinish();
    m.peak = StatusBytes("VmHWM:") - before;
    m.kept = StatusBytes("VmRSS:") - before;
    SetPictureService(nullptr);
    return m;
}

} // namespace

int main() {
    const Case cases[] = {
        {"raw 1024 x 1024", "a.mot", 1024, 1024},        {"raw 4096 x 4096", "b.mot", 4096, 4096},
        {"raw 8192 x 8192", "c.mot", 8192, 8192},        {"raw 16384 x 16384", "d.mot", 16384, 16384},
        {"raw 16384 x 2048", "e.mot", 16384, 2048},      {"BMP 1200 x 1200", "f.bmp", 1200, 1200},
        {"BMP 4000 x 3000", "g.bmp", 4000, 3000},        {"JPG 4000 x 3000", "h.jpg", 4000, 3000},
        {"JPG 5000 x 5000 (Qt's limit)", "i.jpg", 5000, 5000}, {"BMP 200 x 100 (not scaled down)", "j.bmp", 200, 100},
        {"BMP 600 x 600", "k.bmp", 600, 600},            {"BMP 1600 x 1600", "l.bmp", 1600, 1600},
        {"BMP 2000 x 2000", "m.bmp", 2000, 2000},        {"JPG 1200 x 1200", "n.jpg", 1200, 1200},
        {"JPG 2500 x 2500", "o.jpg", 2500, 2500},
    };
    QTemporaryDir dir;
    std::printf("%-34s %12s %12s %12s %9s %9s %9s\n", "case", "peak", "kept", "told", "peak/px", "told/px",
                "told/pk");
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        const Measured m = InChild(
            [&] {
                if (!WriteFile(c, path)) return Measured{};
                return Run(path);
            },
            Measured{});
        const double pixels = double(c.width) * c.height;
        std::printf("%-34s %12ld %12ld %12ld %9.2f %9.2f %9.2f%s\n", c.name, m.peak, m.kept, m.told, m.peak / pixels,
                    m.told / pixels, m.peak > 0 ? double(m.told) / double(m.peak) : 0, m.loaded ? "" : "  NOT LOADED");
        std::fflush(stdout);
        QFile::remove(path);
    }
    return 0;
}
