#include "platform/PictureImage.h"

#include "core/ReadableFile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace {

// Opens `file` on the file at `path` as core/ReadableFile.h opens it; false
// when it is no readable regular file.
bool OpenImageFile(const std::string& path, QFile& file) {
    ReadableFile opened(path);
    if (!opened.IsOpen()) return false;
    const int fd = opened.Release();
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

QImage ReadImageFile(const std::string& path, bool autoTransform) {
    QFile file;
    if (!OpenImageFile(path, file)) return QImage();
    QImageReader reader(&file);
    reader.setAutoTransform(autoTransform);
    return reader.read();
}

std::optional<PictureSize> ReadImageFileSize(const std::string& path) {
    QFile file;
    if (!OpenImageFile(path, file)) return std::nullopt;
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    // Qt's decoders refuse an image whose bytes in the format they decode to
    // pass the reader's allocation limit; a format the header does not tell
    // is taken at 32 bits a pixel (GIF pictures are decoded so).
    if (const int limit = QImageReader::allocationLimit(); limit > 0) {
        const QImage::Format format = reader.imageFormat();
        const std::int64_t depth =
            format == QImage::Format_Invalid ? 32 : std::int64_t(QImage::toPixelFormat(format).bitsPerPixel());
        const std::int64_t rowBytes = (std::int64_t(size.width()) * depth + 31) / 32 * 4;
        if (rowBytes * size.height() > (std::int64_t(limit) << 20)) return std::nullopt;
    }
    return PictureSize{size.width(), size.height()};
}

std::optional<PictureRows> PictureRowsFromImage(const QImage& source) {
    if (source.isNull()) return std::nullopt;
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return std::nullopt;
    PictureRows rows;
    rows.Width = image.width();
    rows.Height = image.height();
    const std::size_t rowBytes = std::size_t(rows.Width) * 3;
    try {
        rows.Rgb.resize(rowBytes * std::size_t(rows.Height));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    // Qt's rows run top to bottom, each padded to 4 bytes; ours bottom first, unpadded.
    for (int r = 0; r < rows.Height; ++r)
        std::memcpy(rows.Rgb.data() + std::size_t(r) * rowBytes, image.constScanLine(rows.Height - 1 - r), rowBytes);
    return rows;
}

std::optional<PictureRows> PictureRowsFromFramebuffer(QImage image) {
    if (image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return PictureRowsFromImage(image);
}

QImage ImageFromPictureRows(const PictureRows& picture) {
    if (picture.Width <= 0 || picture.Height <= 0 ||
        picture.Rgb.size() != std::size_t(picture.Width) * std::size_t(picture.Height) * 3)
        return QImage();
    QImage image(picture.Width, picture.Height, QImage::Format_RGB888);
    if (image.isNull()) return image;
    const std::size_t rowBytes = std::size_t(picture.Width) * 3;
    for (int r = 0; r < picture.Height; ++r)
        std::memcpy(image.scanLine(picture.Height - 1 - r), picture.Rgb.data() + std::size_t(r) * rowBytes, rowBytes);
    return image;
}
