// Opens a document as the program opens one named on its command line: the
// main window shown under a display, the document read, sampled, drawn and
// painted. Every message is printed ("message: ..."), then the graphs in
// view and the peak resident size, and the program ends. Run under
// `prlimit --as=...` it shows how the program meets a machine without the
// memory a document asks for: the message, or a signal (bench/memory_limits.sh).
// Needs a display (xvfb-run); prints its figures, not a Google Benchmark.
#include "app/frmF1.h"
#include "bench/BenchMainWindow.h"
#include "bench/ChildMeasure.h"
#include "bench/PrintedMessages.h"
#include "core/MessageService.h"
#include "platform/GlFormat.h"
#include "scene/Cls8.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: open_in_window DOCUMENT\n");
        return 2;
    }
    InstallDrawingSurfaceFormat();
    QApplication app(argc, argv);
    PrintedMessages messages;
    SetMessageService(&messages);
    frmF1 window;
    window.SetCommandLine(argv[1]);
    if (!ShowWithContext(window)) {
        std::fprintf(stderr, "no GL context\n");
        return 1;
    }
    QElapsedTimer waited;
    waited.start();
    while (window.OpeningCommandLine() && waited.elapsed() < 600000) QApplication::processEvents();
    // The paint after the open.
    for (int k = 0; k < 20; ++k) QApplication::processEvents();
    window.picDraw()->repaint();
    std::printf("graphs in view: %lld, peak %ld MB, %.1f s\n", static_cast<long long>(VisibleScene.FunSurfs.Count()),
                StatusBytes("VmHWM:") / 1000000, double(waited.elapsed()) / 1000);
    SetMessageService(nullptr);
    return 0;
}
