#pragma once
// Texture files of any size without the disk they would take: the header
// written, the file then made as long as its pixels say (truncate), so that
// the rows read as zeros and are never stored; a GIF as large as its screen
// says in a few bytes. Standard library and POSIX.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace sparse_files_detail {
inline void PutLittleEndian(std::string& out, std::uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k) out += char((v >> (8 * k)) & 0xff);
}
inline void Write(const std::string& path, const std::string& header, std::int64_t length) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << header;
    EXPECT_EQ(truncate(path.c_str(), off_t(length)), 0) << path;
}
} // namespace sparse_files_detail

// A raw "MOT" file at `path`: the sides as little-endian 32-bit numbers, then
// `rowBytes` bytes of rows (zeros).
inline std::string SparseRaw(const std::string& path, std::int32_t w, std::int32_t h, std::int64_t rowBytes) {
    std::string header;
    sparse_files_detail::PutLittleEndian(header, std::uint32_t(w), 4);
    sparse_files_detail::PutLittleEndian(header, std::uint32_t(h), 4);
    sparse_files_detail::Write(path, header, 8 + rowBytes);
    return path;
}

// A raw file whose rows are all there: w x h x 3 bytes.
inline std::string SparseRaw(const std::string& path, std::int32_t w, std::int32_t h) {
    return SparseRaw(path, w, h, std::int64_t(w) * h * 3);
}

// A BMP of w x h pixels at `path` (black), `bits` a pixel (1, 4, 8 with a
// palette of greys, or 24), rows padded to 4 bytes; a negative h for rows
// that run top down (|h| of them).
inline std::string SparseBmp(const std::string& path, std::int32_t w, std::int32_t h, int bits = 24) {
    using sparse_files_detail::PutLittleEndian;
    const std::uint32_t colours = bits <= 8 ? 1u << bits : 0;
    const std::uint32_t rowBytes = (std::uint32_t(w) * std::uint32_t(bits) + 31) / 32 * 4;
    const std::uint32_t pixels = rowBytes * std::uint32_t(h < 0 ? -std::int64_t(h) : h);
    const std::uint32_t offset = 54 + 4 * colours;
    std::string header = "BM";
    PutLittleEndian(header, offset + pixels, 4); // the file's size
    PutLittleEndian(header, 0, 4);
    PutLittleEndian(header, offset, 4); // where the pixels begin
    PutLittleEndian(header, 40, 4);     // the information header's size
    PutLittleEndian(header, std::uint32_t(w), 4);
    PutLittleEndian(header, std::uint32_t(h), 4);
    PutLittleEndian(header, 1, 2); // planes
    PutLittleEndian(header, std::uint32_t(bits), 2);
    PutLittleEndian(header, 0, 4); // no compression
    PutLittleEndian(header, pixels, 4);
    PutLittleEndian(header, 2835, 4);
    PutLittleEndian(header, 2835, 4);
    PutLittleEndian(header, colours, 4);
    PutLittleEndian(header, 0, 4);
    for (std::uint32_t c = 0; c < colours; ++c) PutLittleEndian(header, c * 255 / (colours - 1) * 0x010101u, 4);
    sparse_files_detail::Write(path, header, std::int64_t(offset) + pixels);
    return path;
}

// A GIF at `path` whose screen is w x h pixels (sides up to 65,535), a few
// dozen bytes whatever its sides: one red pixel at its top left, the rest its
// background. Qt decodes the whole screen. `version`: "GIF89a" or "GIF87a"
// (the same blocks: none is an extension).
inline std::string ScreenGif(const std::string& path, std::int32_t w, std::int32_t h,
                             const std::string& version = "GIF89a") {
    using sparse_files_detail::PutLittleEndian;
    std::string gif = version;
    PutLittleEndian(gif, std::uint32_t(w), 2);
    PutLittleEndian(gif, std::uint32_t(h), 2);
    gif += std::string("\x80\x00\x00", 3);                  // a colour table of 2, background 0
    gif += std::string("\xff\x00\x00\x00\x00\x00", 6);      // red, black
    gif += std::string("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10); // a 1 x 1 image at 0, 0
    gif += std::string("\x02\x02\x44\x01\x00\x3b", 6);      // its pixel (colour 0), the end
    sparse_files_detail::Write(path, gif, std::int64_t(gif.size()));
    return path;
}
