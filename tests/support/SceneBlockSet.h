#pragma once
// llvmpipe's bin data blocks (lp_scene.h, struct data_block: 64 KiB of data,
// its use and its link), kept by address as a program's own malloc and free
// see them, over every thread and without allocating: how many live now, the
// most live since the last Restart, and how many were ever made.
// Invariant: Live() counts the blocks noted Made and not yet Freed; a block
// freed that was never noted (made before the watch, or another size) is
// passed over.
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

class SceneBlockSet {
public:
    static constexpr std::size_t BlockBytes = 64 * 1024 + 16;

    // Called by malloc for a block of `size` bytes it handed out.
    void Made(void* block, std::size_t size) noexcept {
        if (size != BlockBytes || block == nullptr) return;
        const auto p = reinterpret_cast<std::uintptr_t>(block);
        for (std::size_t i = SlotOf(p), n = 0; n < Slots; ++n, i = (i + 1) % Slots) {
            std::uintptr_t seen = slots_[i].load();
            if ((seen == Free || seen == Emptied) && slots_[i].compare_exchange_strong(seen, p)) break;
        }
        const std::int64_t live = ++live_;
        ++made_;
        std::int64_t most = most_.load();
        while (live > most && !most_.compare_exchange_weak(most, live)) {
        }
    }

    // Called by free (and realloc) before the block goes back.
    void Freed(void* block) noexcept {
        if (block == nullptr) return;
        const std::size_t usable = malloc_usable_size(block);
        if (usable < BlockBytes || usable >= BlockBytes + 64) return;
        const auto p = reinterpret_cast<std::uintptr_t>(block);
        for (std::size_t i = SlotOf(p), n = 0; n < Slots; ++n, i = (i + 1) % Slots) {
            std::uintptr_t seen = slots_[i].load();
            if (seen == Free) return;
            if (seen == p && slots_[i].compare_exchange_strong(seen, Emptied)) {
                --live_;
                return;
            }
        }
    }

    std::int64_t Live() const noexcept { return live_.load(); }
    std::int64_t MostSinceRestart() const noexcept { return most_.load(); }
    std::int64_t MadeEver() const noexcept { return made_.load(); }
    // The most is the number live from now on.
    void Restart() noexcept { most_ = live_.load(); }

private:
    // Open addressing: a slot free, emptied, or a live block's address.
    static constexpr std::uintptr_t Free = 0, Emptied = 1;
    static constexpr int SlotBits = 18;
    static constexpr std::size_t Slots = std::size_t{1} << SlotBits;
    static std::size_t SlotOf(std::uintptr_t p) noexcept {
        return std::size_t((p >> 4) * 0x9E3779B97F4A7C15ull >> (64 - SlotBits));
    }

    std::atomic<std::uintptr_t> slots_[Slots] = {};
    std::atomic<std::int64_t> live_{0}, most_{0}, made_{0};
};
