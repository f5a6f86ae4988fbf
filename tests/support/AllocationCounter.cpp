/*
 * Supplies the program's global new and delete on top of malloc and free, and the counter that
 * reads their totals. Every new goes through Allocate or AllocateAligned, which note the request
 * first and then try to serve it; OrThrow turns a null result into bad_alloc for the throwing
 * forms. The totals are shared by all threads and only grow, so a counter reports the difference
 * between the current total and the one it saw at its start.
 */
#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Totals only move while some counter is active, so the cost elsewhere is one relaxed load.
std::atomic<int> active{0};
// Never reset, so counters can overlap without disturbing each other. Atomics with constant
// initial values are ready before any dynamic initialisation, which matters because new may be
// called by other static objects first.
std::atomic<uint64_t> allocationTotal{0};
std::atomic<uint64_t> byteTotal{0};

// Must not allocate through new itself, or it would call itself without end. It records the size
// asked for, so a request for 0 bytes counts as one allocation and adds no bytes.
void Note(std::size_t size) {
  if (active.load(std::memory_order_relaxed) == 0) return;
  allocationTotal.fetch_add(1, std::memory_order_relaxed);
  byteTotal.fetch_add(size, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
  Note(size);
  if (size == 0) size = 1;  // new never returns null, even for nothing
  for (;;) {
    if (void* p = std::malloc(size)) return p;
    // The usual new-handler protocol: an installed handler may free some memory or install another
    // handler, and then the request is tried again. Without a handler the loop ends with null.
    std::new_handler handler = std::get_new_handler();
    if (!handler) return nullptr;
    handler();
  }
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  Note(size);
  // posix_memalign accepts only multiples of the pointer size. With 8-byte pointers, an alignment
  // of 4 is therefore raised to 8.
  const std::size_t a = std::max(static_cast<std::size_t>(align), sizeof(void*));
  if (size == 0) size = 1;
  for (;;) {
    void* p = nullptr;
    if (posix_memalign(&p, a, size) == 0) return p;
    std::new_handler handler = std::get_new_handler();
    if (!handler) return nullptr;
    handler();
  }
}

// Used by the throwing forms only; the nothrow forms hand the null on to their caller.
void* OrThrow(void* p) {
  if (!p) throw std::bad_alloc();
  return p;
}

}  // namespace

namespace wl::test {

AllocationCounter::AllocationCounter() {
  // Active before the snapshot, so nothing made after the snapshot can go uncounted.
  active.fetch_add(1, std::memory_order_seq_cst);
  allocationsAtStart_ = allocationTotal.load(std::memory_order_seq_cst);
  bytesAtStart_ = byteTotal.load(std::memory_order_seq_cst);
}

// Lowers the count of active counters by one, so noting stops only when the last overlapping
// counter is gone.
AllocationCounter::~AllocationCounter() { active.fetch_sub(1, std::memory_order_seq_cst); }

// If the total was 120 at the start and is 123 now, the result is 3.
uint64_t AllocationCounter::allocations() const {
  return allocationTotal.load(std::memory_order_seq_cst) - allocationsAtStart_;
}

uint64_t AllocationCounter::bytes() const { return byteTotal.load(std::memory_order_seq_cst) - bytesAtStart_; }

}  // namespace wl::test

// The replaced forms: plain, array, nothrow and aligned news; every delete frees.
void* operator new(std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new[](std::size_t size) { return OrThrow(Allocate(size)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return OrThrow(AllocateAligned(size, align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return OrThrow(AllocateAligned(size, align)); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, align);
}

// Memory from malloc and from posix_memalign is both released with free, so the size, alignment
// and nothrow arguments can be ignored in all the forms below.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
