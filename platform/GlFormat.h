#pragma once
// The OpenGL surface the drawing area asks for: a compatibility-profile
// context (immediate mode, display lists), double-buffered RGBA with 24 colour
// bits and 16 depth bits. Call before the QApplication is created.
#include <cstdint>

class QSurfaceFormat;

QSurfaceFormat DrawingSurfaceFormat();
void InstallDrawingSurfaceFormat();

// The pixels of the largest drawable the desktop can show: its screens'
// virtual desktop at their device pixel ratio (a maximised window, every
// screen spanned). A QGuiApplication must exist; 0 without a screen.
std::int64_t LargestDrawablePixels();
