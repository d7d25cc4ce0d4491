#pragma once
// The OpenGL surface the drawing area asks for: a compatibility-profile
// context (immediate mode, display lists), double-buffered RGBA with 24 colour
// bits and 16 depth bits. Call before the QApplication is created.
#include "core/DriverMemory.h"

class QSurfaceFormat;

QSurfaceFormat DrawingSurfaceFormat();
void InstallDrawingSurfaceFormat();

// The largest drawable the desktop can show, in device pixels: its screens'
// virtual desktop at their device pixel ratio (a maximised window, every
// screen spanned), the widest and the tallest of them. A QGuiApplication must
// exist; empty without a screen.
DrawableSize LargestDrawable();
