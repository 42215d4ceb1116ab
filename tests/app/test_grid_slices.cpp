// The ordered slice executor of the grid evaluation: slices reach the
// consumer in order, and workers never hold more slices than the bound,
// however long the consumer keeps them waiting.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "app/grid_slices.h"

namespace qor {
namespace {

// Each slice's one log line names it; `started` counts the slices begun, and
// every slice checks, as it begins, that it lies within the bound of the
// slices the consumer has released so far.
struct Counting {
  std::atomic<int32_t> started{0}, released{0};
  int max_held = 0;
  OrderedSlices::Compute compute() {
    return [this](int, int32_t index, SliceOut& out) {
      ++started;
      EXPECT_LT(index, released.load() + max_held) << "slice taken beyond the bound";
      out.log = "slice " + std::to_string(index) + "\n";
    };
  }
  // Waits (without a clock) until the workers have taken `n` slices.
  void wait_started(int32_t n) const {
    while (started.load() < n) std::this_thread::yield();
  }
};

TEST(OrderedSlices, APausedConsumerHoldsTheWorkersAtTheBound) {
  struct Case {
    int32_t count;
    int workers;
  };
  for (const Case c : {Case{200, 4}, Case{50, 15}, Case{7, 3}}) {
    SCOPED_TRACE(std::to_string(c.count) + " slices, " + std::to_string(c.workers) + " workers");
    Counting k;
    k.max_held = OrderedSlices::bound_for(c.workers);
    OrderedSlices slices(c.count, k.max_held);
    slices.start(c.workers, k.compute());
    const int32_t window = std::min(c.count, k.max_held);
    // Paused: nothing is released until the workers have filled the window.
    k.wait_started(window);
    for (int32_t i = 0; i < c.count; ++i) {
      SliceOut& out = slices.wait(i);
      EXPECT_EQ(out.log, "slice " + std::to_string(i) + "\n");
      ++k.released;
      slices.release(i);
    }
    EXPECT_EQ(k.started.load(), c.count);
    EXPECT_EQ(slices.high_water(), window);
  }
}

TEST(OrderedSlices, StoppingWhileTheWorkersWaitForRoomJoinsThem) {
  Counting k;
  k.max_held = OrderedSlices::bound_for(3);
  OrderedSlices slices(1000, k.max_held);
  slices.start(3, k.compute());
  k.wait_started(k.max_held);
  EXPECT_EQ(slices.wait(0).log, "slice 0\n");
  slices.stop();  // returns: no worker is left waiting
  EXPECT_TRUE(slices.cancelled());
  EXPECT_EQ(k.started.load(), k.max_held);
  EXPECT_EQ(slices.high_water(), k.max_held);
}

TEST(OrderedSlices, AWorkerWhoseSliceEndsTheRunTakesNoMore) {
  // One worker: slice 2 fails its check, so slices 3 on are never begun.
  std::atomic<int32_t> started{0};
  OrderedSlices slices(100, OrderedSlices::bound_for(1));
  slices.start(1, [&started](int, int32_t index, SliceOut& out) {
    ++started;
    if (index == 2) out.stop = 132;
  });
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_FALSE(slices.wait(i).ends());
    slices.release(i);
  }
  EXPECT_EQ(slices.wait(2).stop, 132);
  slices.stop();
  EXPECT_EQ(started.load(), 3);
}

TEST(OrderedSlices, LongSlicesWaitWithinTheBytesBoundUnlessNextForTheConsumer) {
  // Slices of 50 points of 1000 bytes each; 5 of them fill the bound, and
  // the slices held besides the consumer's next never pass it by more than
  // one point a worker.
  constexpr int kWorkers = 4, kPoints = 50;
  constexpr std::size_t kPointBytes = 1000, kMaxBytes = 5 * kPoints * kPointBytes;
  std::atomic<int32_t> points{0};
  OrderedSlices slices(40, OrderedSlices::bound_for(kWorkers), kMaxBytes);
  slices.start(kWorkers, [&](int, int32_t index, SliceOut& out) {
    for (int p = 1; p <= kPoints; ++p) {
      ++points;
      slices.hold(index, p * kPointBytes);
    }
    out.log = std::to_string(index) + "\n";
  });
  // Paused until the workers can go no further: the consumer's next slice
  // whole and one point past the bound.
  while (points.load() < static_cast<int32_t>(kMaxBytes / kPointBytes) + kPoints + 1) std::this_thread::yield();
  for (int32_t i = 0; i < 40; ++i) {
    EXPECT_EQ(slices.wait(i).log, std::to_string(i) + "\n");
    slices.release(i);
  }
  EXPECT_LE(slices.high_water_bytes(), kMaxBytes + kWorkers * kPointBytes);
  EXPECT_GE(slices.high_water_bytes(), kMaxBytes);
}

}  // namespace
}  // namespace qor
