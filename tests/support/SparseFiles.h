#pragma once
// Texture files of any size without the disk they would take: the header
// written, the file then made as long as its pixels say (truncate), so that
// the rows read as zeros and are never stored. Standard library and POSIX.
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

// A 24-bit BMP of w x h pixels at `path` (black), rows padded to 4 bytes.
inline std::string SparseBmp(const std::string& path, std::int32_t w, std::int32_t h) {
    using sparse_files_detail::PutLittleEndian;
    const std::uint32_t rowBytes = (std::uint32_t(w) * 3 + 3) / 4 * 4;
    const std::uint32_t pixels = rowBytes * std::uint32_t(h);
    std::string header = "BM";
    PutLittleEndian(header, 54 + pixels, 4); // the file's size
    PutLittleEndian(header, 0, 4);
    PutLittleEndian(header, 54, 4); // where the pixels begin
    PutLittleEndian(header, 40, 4); // the information header's size
    PutLittleEndian(header, std::uint32_t(w), 4);
    PutLittleEndian(header, std::uint32_t(h), 4);
    PutLittleEndian(header, 1, 2);  // planes
    PutLittleEndian(header, 24, 2); // bits a pixel
    PutLittleEndian(header, 0, 4);  // no compression
    PutLittleEndian(header, pixels, 4);
    PutLittleEndian(header, 2835, 4);
    PutLittleEndian(header, 2835, 4);
    PutLittleEndian(header, 0, 4);
    PutLittleEndian(header, 0, 4);
    sparse_files_detail::Write(path, header, std::int64_t(54) + pixels);
    return path;
}
