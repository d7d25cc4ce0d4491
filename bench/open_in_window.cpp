// Opens a document as the program opens one named on its command line: the
// main window shown under a display, the document read, sampled, drawn and
// painted. Every message is printed ("message: ..."), then the graphs in
// view, the textures uploaded, the peak resident size and the address space
// mapped, and the program ends; before the document, the memory it has left
// for graphs and what the document asks of it (the estimate the window
// judges it by). Pictures are read with Qt's decoders, as in the program. Run under
// `prlimit --as=...` it shows how the program meets a machine without the
// memory a document asks for: the message, or a signal (bench/memory_limits.sh).
// Needs a display (xvfb-run); prints its figures, not a Google Benchmark.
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
#include <QElapsedTimer>

#include <cstdio>
#include <set>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: open_in_window DOCUMENT\n");
        return 2;
    }
    // Before any thread starts, as the program does.
    KeepAllocatorArenasFew();
    PrepareDrawingThreads();
    InstallDrawingSurfaceFormat();
    QApplication app(argc, argv);
    PrintedMessages messages;
    SetMessageService(&messages);
    QtPictureReader pictures;
    SetPictureService(&pictures);
    frmF1 window;
    window.SetCommandLine(argv[1]);
    if (!ShowWithContext(window)) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    // What the program has left for graphs once its window is shown, before
    // the document is read.
    std::printf("memory for graphs: %lld MB\n", static_cast<long long>(MemoryForGraphs() / 1000000));
    // What opening it asks, judged as frmF1::ApplyDocument judges it.
    if (std::optional<LoadedDocument> d = LoadDocument(argv[1], Axes)) {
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
    while (window.OpeningCommandLine() && waited.elapsed() < 600000) QApplication::processEvents();
    // The paint after the open.
    for (int k = 0; k < 20; ++k) QApplication::processEvents();
    window.picDraw()->repaint();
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
    SetPictureService(nullptr);
    SetMessageService(nullptr);
    return 0;
}
