// Opens a document as the program opens one named on its command line: the
// main window shown under a display, the document read, sampled, drawn and
// painted. Every message is printed ("message: ..."), then the graphs in
// view, the textures uploaded, the peak resident size and the address space
// mapped, and the program ends; before the document, the memory it has left
// for graphs and what the document asks of it (the estimate the window
// judges it by). Pictures are read with Qt's decoders, as in the program. Run under
// `prlimit --as=...` it shows how the program meets a machine without the
// memory a document asks for: the message, or a signal (bench/memory_limits.sh).
// Options: --size WxH shows the window at that size instead of 800 x 600
// ("screen": the screen's available size, as a maximised window takes with
// no window manager); --resize WxH (or "screen") resizes the window once the
// document has drawn and paints it again, a paint with no compile, and
// prints the drawing area's new size; --shrink MIB shows the window first
// with no document, then lowers the process's address-space limit to MIB MiB
// beyond what it maps (memory that shrinks after the start, as when another
// program takes it) and opens the document as 打开 does. Needs a display
// (xvfb-run) as large as the sizes asked; prints its figures, not a Google
// Benchmark.
#include "app/frmF1.h"
#include "bench/BenchMainWindow.h"
#include "bench/ChildMeasure.h"
#include "bench/PrintedMessages.h"
#include "core/AvailableMemory.h"
#include "core/FreedMemory.h"
#include "core/Globals.h"
#include "core/MessageService.h"
#include "document/DocumentFile.h"
#include "document/LoadedDocument.h"
#include "graph/Cls9.h"
#include "platform/GlFormat.h"
#include "platform/QtPictureReader.h"
#include "render/GraphMemory.h"
#include "scene/Cls8.h"
#include "scene/TextureCache.h"

#include <QApplication>

#include <sys/resource.h>
#include <QElapsedTimer>
#include <QScreen>

#include <cstdio>
#include <optional>
#include <set>
#include <string>

namespace {

// "WxH", or "screen" for the screen's available size; empty when neither.
std::optional<QSize> SizeOption(const std::string& text) {
    if (text == "screen") return QApplication::primaryScreen()->availableGeometry().size();
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x' || w <= 0 || h <= 0)
        return std::nullopt;
    return QSize(w, h);
}

int Usage() {
    std::fprintf(stderr, "usage: open_in_window [--size WxH|screen] [--resize WxH|screen] [--shrink MIB] DOCUMENT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string sizeText = "800x600", resizeText;
    long shrinkMib = -1;
    const char* document = nullptr;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if ((a == "--size" || a == "--resize") && k + 1 < argc)
            (a == "--size" ? sizeText : resizeText) = argv[++k];
        else if (a == "--shrink" && k + 1 < argc)
            shrinkMib = std::atol(argv[++k]);
        else if (a.rfind("--", 0) != 0 && document == nullptr)
            document = argv[k];
        else
            return Usage();
    }
    if (document == nullptr) return Usage();
    // Before any thread starts, as the program does.
    KeepAllocatorArenasFew();
    PrepareDrawingThreads();
    InstallDrawingSurfaceFormat();
    QApplication app(argc, argv);
    PrintedMessages messages;
    SetMessageService(&messages);
    QtPictureReader pictures;
    SetPictureService(&pictures);
    const std::optional<QSize> size = SizeOption(sizeText);
    const std::optional<QSize> resized = resizeText.empty() ? std::optional<QSize>() : SizeOption(resizeText);
    if (!size || (!resizeText.empty() && !resized)) return Usage();
    frmF1 window;
    if (shrinkMib < 0) window.SetCommandLine(document);
    if (!ShowWithContext(window, *size)) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    if (shrinkMib >= 0) {
        for (int k = 0; k < 20; ++k) QApplication::processEvents();
        const long mapped = StatusBytes("VmSize:");
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = rlim_t(mapped) + (rlim_t(shrinkMib) << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0) {
            std::fprintf(stderr, "the address-space limit could not be lowered\n");
            return 1;
        }
        std::printf("address room lowered to %ld MiB beyond the %ld MiB mapped\n", shrinkMib, mapped >> 20);
    }
    // What the program has left for graphs once its window is shown, before
    // the document is read.
    std::printf("memory for graphs: %lld MB\n", static_cast<long long>(MemoryForGraphs() / 1000000));
    // What opening it asks, judged as frmF1::ApplyDocument judges it.
    if (std::optional<LoadedDocument> d = LoadDocument(document, Axes)) {
        GraphMemory next(d->Animation ? d->Animation->FrameCount : FrameCount);
        next.TakeDocument(d->DocumentKind, d->Axes);
        for (DocumentRow& row : d->Rows) {
            next.AddShown(*row.Graph);
            next.AddSampled(*row.Graph);
        }
        std::printf("estimate: %lld MB\n",
                    static_cast<long long>(MemoryAsked(GraphMemory(VisibleScene, FrameCount), next) / 1000000));
    }
    QElapsedTimer waited;
    waited.start();
    if (shrinkMib >= 0) window.OpenDocument(document);
    while (window.OpeningCommandLine() && waited.elapsed() < 600000) QApplication::processEvents();
    // The paint after the open.
    for (int k = 0; k < 20; ++k) QApplication::processEvents();
    window.picDraw()->repaint();
    std::printf("drawing area: %dx%d\n", window.picDraw()->width(), window.picDraw()->height());
    if (resized) {
        // The window resized after the drawing: the lists as they are,
        // painted at the new size.
        const QSize before = window.picDraw()->size();
        window.resize(*resized);
        QElapsedTimer laidOut;
        laidOut.start();
        while (window.picDraw()->size() == before && laidOut.elapsed() < 5000) QApplication::processEvents();
        for (int k = 0; k < 20; ++k) QApplication::processEvents();
        window.picDraw()->repaint();
        std::printf("resized: drawing area %dx%d\n", window.picDraw()->width(), window.picDraw()->height());
    }
    std::set<std::string> textured, uploaded;
    for (const auto& e : VisibleScene.FunSurfs)
        if (DrawsTexture(*e.graph)) {
            textured.insert(e.graph->TexName);
            if (CachedTextureName(e.graph->TexName) != 0) uploaded.insert(e.graph->TexName);
        }
    std::printf("graphs in view: %lld, textures %zu of %zu, peak %ld MB, %.3f s\n",
                static_cast<long long>(VisibleScene.FunSurfs.Count()), uploaded.size(), textured.size(),
                StatusBytes("VmHWM:") / 1000000, double(waited.nsecsElapsed()) / 1e9);
    // What the process has mapped (what an address-space limit counts).
    std::printf("address space: %ld MiB\n", StatusBytes("VmSize:") >> 20);
    std::printf("address space at its peak: %ld MiB\n", StatusBytes("VmPeak:") >> 20);
    SetPictureService(nullptr);
    SetMessageService(nullptr);
    return 0;
}
