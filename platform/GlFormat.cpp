/*
 * Builds the drawing surface format and can install it as the default for contexts created later.
 * It also finds the largest drawable the screens offer, in device pixels.
 */
#include "platform/GlFormat.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>
#include <cmath>

QSurfaceFormat DrawingSurfaceFormat() {
    QSurfaceFormat f;
    f.setRenderableType(QSurfaceFormat::OpenGL);
    f.setProfile(QSurfaceFormat::CompatibilityProfile);
    f.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    f.setRedBufferSize(8);
    f.setGreenBufferSize(8);
    f.setBlueBufferSize(8);
    f.setAlphaBufferSize(8);
    f.setDepthBufferSize(16);
    return f;
}

void InstallDrawingSurfaceFormat() { QSurfaceFormat::setDefaultFormat(DrawingSurfaceFormat()); }

DrawableSize LargestDrawable() {
    DrawableSize most;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize size = screen->virtualSize();
        const double ratio = std::max(screen->devicePixelRatio(), 1.0);
        // For a 1920×1080 virtual desktop at ratio 1.5, this gives 2880×1620. Ratios below 1 count
        // as 1 and negative sides as 0.
        const auto side = [ratio](int n) { return std::int64_t(std::ceil(double(std::max(n, 0)) * ratio)); };
        most.width = std::max(most.width, side(size.width()));
        most.height = std::max(most.height, side(size.height()));
    }
    return most;
}
