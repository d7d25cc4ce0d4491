#pragma once
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>

// A current GL context of the drawing area's format on an offscreen surface,
// for as long as it lives (a QGuiApplication must exist). Made() says whether
// the context could be made current.
class OffscreenGlContext {
public:
    OffscreenGlContext() {
        surface_.setFormat(QSurfaceFormat::defaultFormat());
        surface_.create();
        context_.setFormat(QSurfaceFormat::defaultFormat());
        made_ = context_.create() && context_.makeCurrent(&surface_);
    }
    bool Made() const { return made_; }

private:
    QOffscreenSurface surface_;
    QOpenGLContext context_;
    bool made_ = false;
};
