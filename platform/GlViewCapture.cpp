#include "platform/GlViewCapture.h"

#include "platform/GlDrawingArea.h"
#include "platform/PictureImage.h"

#include <QImage>

#include <new>

std::optional<PictureRows> GlViewCapture::CaptureView() {
    if (!area_.HasContext() || area_.width() <= 0 || area_.height() <= 0) return std::nullopt;
    // With a context and a size, Qt gives a null image, and the conversion
    // nothing, only for want of memory.
    const QImage frame = area_.grabFramebuffer();
    if (frame.isNull()) throw std::bad_alloc();
    std::optional<PictureRows> view = PictureRowsFromFramebuffer(frame);
    if (!view) throw std::bad_alloc();
    return view;
}
