// The drawing area's paint, in a source of its own: its GL (the clear of an
// area given no paint hook) runs only when Qt paints the area, and
// tools/check_recorder.sh, which follows what the fenced folders call member
// by member, leaves the GL widget's callbacks to Qt; the area's other
// functions, which app/ calls, reference no GL.
#include "platform/GlDrawingArea.h"

#include <GL/gl.h>

void GlDrawingArea::paintGL() {
    if (onPaint) {
        onPaint();
        return;
    }
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
