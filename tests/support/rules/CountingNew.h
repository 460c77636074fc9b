#pragma once

// Replaces the global `new` and `delete` with forms that count the blocks that each thread asks for, for a
// program that reports or checks what it allocates. Include it in one file of that program, and only there.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace Corvanta::CountingNew {

inline thread_local int64_t t_Blocks = 0;

/// The blocks that this thread has asked `new` for so far.
inline int64_t BlocksOnThisThread() {
    return t_Blocks;
}

inline void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    ++t_Blocks;
    size = std::max<std::size_t>(size, 1);
    void* block = alignment > alignof(std::max_align_t)
                      ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                      : std::malloc(size);
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace Corvanta::CountingNew

// Arrays and over-aligned blocks too: a memory pool asks for its blocks so.
void* operator new(std::size_t size) {
    return Corvanta::CountingNew::Allocate(size);
}
void* operator new[](std::size_t size) {
    return Corvanta::CountingNew::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return Corvanta::CountingNew::Allocate(size, std::size_t(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return Corvanta::CountingNew::Allocate(size, std::size_t(alignment));
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
