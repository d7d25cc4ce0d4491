/*
 * Turns a picture's RGB rows into the bytes of a BMP file and writes them through
 * ReplaceFileContents. BmpFileBytes checks the picture, sizes the file in 64 bits, fills both
 * headers and copies each pixel with its bytes reversed; WriteBmpFile turns what it throws into an
 * error number.
 */
#include "core/BmpFile.h"

#include "core/LittleEndian.h"
#include "core/ReplacementFile.h"

#include <cerrno>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// The product is taken in 64 bits, so sizes near the int32 limit cannot wrap into a false match.
bool IsPicture(const PictureRows& p) {
    return p.Width > 0 && p.Height > 0 &&
           p.Rgb.size() == static_cast<std::uint64_t>(p.Width) * static_cast<std::uint64_t>(p.Height) * 3;
}

} // namespace

std::uint32_t BmpRowBytes(std::int32_t width) {
    // Rounds three bytes a pixel up to a multiple of 4: width 5 gives 15, padded to 16.
    return (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
}

std::vector<std::uint8_t> BmpFileBytes(const PictureRows& picture) {
    if (!IsPicture(picture)) throw std::invalid_argument("not a picture of at least one pixel");
    // The same rounding as BmpRowBytes, but in 64 bits, so that the size check below sees the true
    // size.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(picture.Width) * 3 + 3) & ~std::uint64_t{3};
    const std::uint64_t imageSize = rowBytes * static_cast<std::uint64_t>(picture.Height);
    if (imageSize + BmpHeadersSize > std::numeric_limits<std::uint32_t>::max())
        throw std::invalid_argument("picture too large for a BMP file");

    // Zero-filled, so each row's padding and the header fields left unset stay 0.
    std::vector<std::uint8_t> out(BmpHeadersSize + imageSize, 0);
    // File header.
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, BmpHeadersSize);
    // Information header; resolution, colours used and important stay 0.
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<std::uint32_t>(picture.Width));
    Put32(out, 22, static_cast<std::uint32_t>(picture.Height));
    Put16(out, 26, 1);
    Put16(out, 28, 24);
    Put32(out, 30, 0); // BI_RGB
    Put32(out, 34, static_cast<std::uint32_t>(imageSize));

    // Pixels: blue, green, red; the bottom row first, as the picture has them.
    const std::size_t width = static_cast<std::size_t>(picture.Width);
    const std::size_t height = static_cast<std::size_t>(picture.Height);
    for (std::size_t row = 0; row < height; ++row) {
        // Row `row` of the picture becomes row `row` of the file, so the picture's row order is
        // kept; only each pixel's byte order is reversed.
        const std::uint8_t* src = picture.Rgb.data() + row * width * 3;
        std::uint8_t* dst = out.data() + BmpHeadersSize + row * rowBytes;
        for (std::size_t x = 0; x < width; ++x, src += 3, dst += 3) {
            dst[0] = src[2];
            dst[1] = src[1];
            dst[2] = src[0];
        }
    }
    return out;
}

bool WriteBmpFile(const std::string& path, const PictureRows& picture, int& error) {
    error = 0;
    std::vector<std::uint8_t> bytes;
    // bad_alloc and length_error from the vector become ENOMEM; invalid_argument, like any other
    // exception, leaves `error` at 0.
    try {
        bytes = BmpFileBytes(picture);
    } catch (const std::bad_alloc&) {
        error = ENOMEM;
        return false;
    } catch (const std::length_error&) {
        error = ENOMEM;
        return false;
    } catch (const std::exception&) {
        return false;
    }
    return ReplaceFileContents(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                               error);
}

bool WriteBmpFile(const std::string& path, const PictureRows& picture) {
    int error = 0;
    return WriteBmpFile(path, picture, error);
}
