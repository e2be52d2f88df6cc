/*
 * Replaces the plain global operator new and delete so that a block's usable size joins a running
 * total when taken and leaves it when freed, while the highest total is kept. A reset makes the
 * present total both baseline and peak, so a reading straight after it is zero.
 */
#include "AllocationPeak.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<size_t> Held{0};
std::atomic<size_t> Peak{0};
std::atomic<size_t> HeldAtReset{0};

void* Take(size_t size) {
    // malloc(0) may return null, which would pass for a failure.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    const size_t held = Held += malloc_usable_size(block);
    size_t peak = Peak.load();
    // A failed exchange reloads peak, so the loop ends once another thread has stored a higher
    // one.
    while (held > peak && !Peak.compare_exchange_weak(peak, held)) {
    }
    return block;
}

void Give(void* block) noexcept {
    if (block != nullptr) {
        Held -= malloc_usable_size(block);
        std::free(block);
    }
}

} // namespace

void ResetAllocationPeak() {
    HeldAtReset = Held.load();
    Peak = Held.load();
}

size_t AllocationPeak() {
    return Peak.load() - HeldAtReset.load();
}

void* operator new(size_t size) {
    return Take(size);
}
void* operator new[](size_t size) {
    return Take(size);
}
void operator delete(void* block) noexcept {
    Give(block);
}
void operator delete[](void* block) noexcept {
    Give(block);
}
void operator delete(void* block, size_t) noexcept {
    Give(block);
}
void operator delete[](void* block, size_t) noexcept {
    Give(block);
}
