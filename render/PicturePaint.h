#pragma once
// The paint of a picture recorded in parts and the axes' texts over it, paced
// where memory is short (core/DriverMemory.h): what it can bin at most is
// counted from the picture's parts, each at the tiles its box reaches in the
// frame painted now, the texts and the frame's own commands at every tile;
// with a budget, it waits for the driver between groups of parts whose bins
// would pass it.
#include "core/DriverMemory.h"
#include "scene/ListElements.h"

#include <cstdint>
#include <functional>

// What a frame's own commands bin: its clear, a command in every tile (as a
// triangle covering the view), and the change of fragment state its first
// primitive finds (the light, the shading, the camera set before).
inline constexpr BinnedCount FrameCommands{1, 0, 0, 0, 1};

// How a paint went: what it could bin at most (BinnedBytes of all it drew),
// the budget it was paced by (0: not paced) and how often it waited.
struct PaintRecord {
    std::int64_t bytes = 0;
    std::int64_t budget = 0;
    std::int64_t waits = 0;
};

// What painting `picture` with the texts filed under `texts` can bin at most
// into `viewport` (device pixels), in the matrices GL holds now.
std::int64_t PaintBytes(const Gl::Parts& picture, std::uint32_t texts, const DrawableSize& viewport);

// Paints `picture`, then the texts filed under `texts`, into `viewport`, with
// the driver `driver`; `room` answers the room for graphs, read only for a
// paint the reserve alone may not hold.
PaintRecord PaintPicture(const Gl::Parts& picture, std::uint32_t texts, const DrawableSize& viewport,
                         const DriverMemory& driver, const std::function<std::int64_t()>& room);
