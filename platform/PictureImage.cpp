#include "platform/PictureImage.h"

#include "core/ReadableFile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <limits>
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
    const QByteArray head = file.peek(10);
    QImageReader reader(&file);
    QSize size = reader.size();
    // A BMP whose rows run top down says so by a negative height, which Qt's
    // size query passes on as it stands; its decoder makes the picture of
    // the absolute height (the most negative height it refuses).
    if (reader.format() == "bmp" && size.height() < 0 && size.height() != std::numeric_limits<int>::min())
        size.setHeight(-size.height());
    if (!size.isValid() || size.isEmpty()) return std::nullopt;
    // Qt's GIF decoder makes the image as large as the picture's screen (or,
    // where a side of the screen is 0, as its first frame reaches), while its
    // size query tells the first frame's side where the screen's is more than
    // ten times it and above 2000 pixels: the screen's sides are what is read.
    if (reader.format() == "gif" && head.size() == 10 && head.startsWith("GIF")) {
        const auto side = [&head](int at) { return int(std::uint8_t(head[at])) | int(std::uint8_t(head[at + 1])) << 8; };
        if (side(6) > 0) size.setWidth(side(6));
        if (side(8) > 0) size.setHeight(side(8));
    }
    // Qt 6.4's reader refuses a picture whose image at 32 bits a pixel would
    // pass its allocation limit, whatever format it decodes into: a 1-bit or
    // 8-bit BMP, a grey JPEG and a GIF alike, though their own headers tell
    // narrower formats (measured: each refused a row beyond 4 bytes a pixel).
    if (const int limit = QImageReader::allocationLimit(); limit > 0) {
        const std::int64_t bytes = std::int64_t(size.width()) * 4 * size.height();
        if (bytes > (std::int64_t(limit) << 20)) return std::nullopt;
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
