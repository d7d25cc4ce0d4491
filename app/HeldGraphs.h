#pragma once
// What the document's graphs hold in memory, as the judge tells it: what a
// deletion or an open releases (core/FreedMemory.h, NoteMemoryReleased).
#include <cstdint>
#include <optional>

// The samples of the graphs of both scenes (only those of `id`, when given)
// and their part of the view's lists, as render/GraphMemory.h tells them.
std::int64_t HeldGraphBytes(std::optional<std::int32_t> id = std::nullopt);
