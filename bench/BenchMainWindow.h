#pragma once
// The benchmarks that drive the main window: shows it at 800 x 600 (or the
// size given) and waits (at most 5 s) for its drawing area's GL context.
#include "app/frmF1.h"
#include "platform/GlDrawingArea.h"

#include <QApplication>
#include <QElapsedTimer>

// True once the window's drawing area has its context.
inline bool ShowWithContext(frmF1& w, QSize size = QSize(800, 600)) {
    w.resize(size);
    w.show();
    QElapsedTimer waited;
    waited.start();
    while (!w.picDraw()->HasContext() && waited.elapsed() < 5000) QApplication::processEvents();
    return w.picDraw()->HasContext();
}
