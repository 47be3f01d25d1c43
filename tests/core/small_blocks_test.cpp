// The program's operator new: small blocks from per-thread free lists,
// larger ones from the C library, every block aligned as new promises.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include "engine/core/sanitizers.h"

namespace {

bool Aligned(const void* p) { return reinterpret_cast<uintptr_t>(p) % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0; }

TEST(SmallBlocksTest, BlocksOfEverySizeAreAlignedAndKeepTheirBytes) {
  // Sizes across the small classes, their edges and past them.
  std::vector<size_t> sizes{0, 1, 15, 16, 17, 100, 239, 240, 241, 256, 495, 496, 497, 512, 4096, 1 << 20};
  for (size_t n = 1; n <= 600; n += 7) sizes.push_back(n);
  std::vector<std::pair<unsigned char*, size_t>> live;
  for (int round = 0; round < 3; ++round)
    for (size_t n : sizes) {
      auto* p = static_cast<unsigned char*>(::operator new(n));
      ASSERT_TRUE(Aligned(p)) << n << " bytes";
      std::memset(p, static_cast<int>((n + round) & 0xff), n);
      live.push_back({p, n});
    }
  // No block overlaps another: each still holds its own bytes.
  for (size_t i = 0; i < live.size(); ++i) {
    const auto [p, n] = live[i];
    const auto fill = static_cast<unsigned char>((n + i / sizes.size()) & 0xff);
    for (size_t k = 0; k < n; ++k) ASSERT_EQ(p[k], fill) << n << " bytes, byte " << k;
  }
  for (auto [p, n] : live) ::operator delete(p);
}

TEST(SmallBlocksTest, BlocksFromManySlabsStayApart) {
  // Well past one slab's worth of the largest small class.
  constexpr size_t kBlock = 496, kCount = 3 * (2 << 20) / 512 + 100;
  std::vector<unsigned char*> live;
  for (size_t i = 0; i < kCount; ++i) {
    auto* p = static_cast<unsigned char*>(::operator new(kBlock));
    ASSERT_TRUE(Aligned(p));
    std::memset(p, static_cast<int>(i & 0xff), kBlock);
    live.push_back(p);
  }
  for (size_t i = 0; i < kCount; ++i)
    ASSERT_TRUE(live[i][0] == (i & 0xff) && live[i][kBlock - 1] == (i & 0xff)) << "block " << i;
  for (unsigned char* p : live) ::operator delete(p);
}

// The sanitizer keeps its own allocator (and its own answer to a size too
// large: it stops the program).
#if !LB_ADDRESS_SANITIZER
TEST(SmallBlocksTest, AFreedSmallBlockIsTheNextOneOfItsSize) {
  // With its header a block of 33 to 48 bytes takes 64: one class.
  void* a = ::operator new(48);
  ::operator delete(a);
  void* b = ::operator new(33);
  EXPECT_EQ(b, a);
  void* c = ::operator new(48);
  EXPECT_NE(c, b);
  ::operator delete(b);
  ::operator delete(c);
}

TEST(SmallBlocksTest, ASizeNoBlockCanHoldFailsAsNewShould) {
  // Read at run time, so that the compiler does not warn of the size.
  volatile size_t asked = SIZE_MAX - 8;
  const size_t huge = asked;
  EXPECT_THROW((void)::operator new(huge), std::bad_alloc);
  EXPECT_EQ(::operator new(huge, std::nothrow), nullptr);
  EXPECT_EQ(::operator new[](huge, std::nothrow), nullptr);
}
#endif

TEST(SmallBlocksTest, BlocksFreedOnAnotherThreadAreTakenBackThere) {
  std::vector<std::unique_ptr<int[]>> made;
  for (int i = 0; i < 1000; ++i) {
    made.emplace_back(new int[i % 50 + 1]);
    made.back()[0] = i;
  }
  std::thread([&] {
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(made[i][0], i);
    made.clear();  // freed here
    // And this thread's own blocks work as the main thread's do.
    std::vector<std::unique_ptr<std::vector<int>>> own;
    for (int i = 0; i < 1000; ++i) own.emplace_back(new std::vector<int>(i % 60, i));
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(own[i]->size(), static_cast<size_t>(i % 60));
  }).join();
  EXPECT_TRUE(made.empty());
}

}  // namespace
