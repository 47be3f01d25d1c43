// The program's operator new and delete. A frame makes and drops a few
// thousand small objects (routine frames and their states, tweens and their
// callbacks, pieces of the draw list, strings), and the C library's
// allocator spends more on each than most of what they do. Small blocks
// come from per-thread free lists instead, one per 16-byte size class,
// carved from slabs that are never given back: a thread's lists hold at
// most its peak of live small blocks. Larger blocks go to the C library.
// A slab is 2 MB, aligned to 2 MB and, where the system has them, asked to
// be backed by one huge page: a frame reads components, routines and
// tweens spread over the slabs, and with small pages the address lookups
// missed often enough to show in the frame time. A block freed on another
// thread than the one that made it joins the freeing thread's lists; a
// thread that ends leaves its free blocks unused (the game's threads live
// as long as the program).
//
// Under AddressSanitizer the sanitizer's own allocator stays, so that it
// still sees every block.
#include "engine/core/sanitizers.h"

#if !LB_ADDRESS_SANITIZER

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Each block starts with a 16-byte header, so that what it gives keeps the
// 16-byte alignment new promises: its size class (0: the C library's), and
// while the block is free, the next free block of its class.
constexpr size_t kHeader = 16;
constexpr size_t kGrain = 16;
constexpr size_t kClasses = 32;  // blocks of up to 512 bytes, header included
constexpr size_t kSlab = 2 * 1024 * 1024;

char* NewSlab() {
#if defined(__linux__)
  // Twice the size mapped, so that an aligned slab lies within; the rest is
  // given back at once.
  void* p = mmap(nullptr, 2 * kSlab, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  auto* raw = static_cast<char*>(p);
  auto at = reinterpret_cast<uintptr_t>(raw);
  auto* aligned = reinterpret_cast<char*>((at + kSlab - 1) & ~(uintptr_t{kSlab} - 1));
  if (aligned > raw) munmap(raw, static_cast<size_t>(aligned - raw));
  if (char* tail = aligned + kSlab; tail < raw + 2 * kSlab) munmap(tail, static_cast<size_t>(raw + 2 * kSlab - tail));
  madvise(aligned, kSlab, MADV_HUGEPAGE);  // a hint: small pages serve as well
  return aligned;
#else
  return static_cast<char*>(std::malloc(kSlab));
#endif
}

struct Header {
  size_t sizeClass;
  Header* next;
};
static_assert(sizeof(Header) == kHeader);

// Plain data, zero at the start of every thread: usable at any moment of a
// thread's life, before and after any constructor or destructor.
struct Lists {
  Header* free[kClasses + 1];
  char* cursor;  // the unused rest of the current slab
  char* end;
};
thread_local Lists lists;

void* Allocate(size_t n) {
  if (n <= kClasses * kGrain - kHeader) {
    const size_t k = (n + kHeader + kGrain - 1) / kGrain;  // 1..kClasses
    Lists& l = lists;
    if (Header* h = l.free[k]) {
      l.free[k] = h->next;
      return reinterpret_cast<char*>(h) + kHeader;
    }
    const size_t bytes = k * kGrain;
    if (static_cast<size_t>(l.end - l.cursor) < bytes) {
      // The rest of the old slab is too small for this class: left unused.
      char* slab = NewSlab();
      if (!slab) return nullptr;
      l.cursor = slab;
      l.end = slab + kSlab;
    }
    auto* h = reinterpret_cast<Header*>(l.cursor);
    l.cursor += bytes;
    h->sizeClass = k;
    return reinterpret_cast<char*>(h) + kHeader;
  }
  if (n > SIZE_MAX - kHeader) return nullptr;
  auto* h = static_cast<Header*>(std::malloc(n + kHeader));
  if (!h) return nullptr;
  h->sizeClass = 0;
  return reinterpret_cast<char*>(h) + kHeader;
}

void Release(void* p) noexcept {
  if (!p) return;
  auto* h = reinterpret_cast<Header*>(static_cast<char*>(p) - kHeader);
  const size_t k = h->sizeClass;
  if (k == 0) {
    std::free(h);
    return;
  }
  Lists& l = lists;
  h->next = l.free[k];
  l.free[k] = h;
}

void* AllocateOrThrow(size_t n) {
  for (;;) {
    if (void* p = Allocate(n)) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* AllocateOrNull(size_t n) noexcept {
  try {
    return AllocateOrThrow(n);
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

void* operator new(size_t n) { return AllocateOrThrow(n); }
void* operator new[](size_t n) { return AllocateOrThrow(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return AllocateOrNull(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return AllocateOrNull(n); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

#endif
