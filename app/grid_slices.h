// Points on worker threads. The outermost loop with more than one pass (not
// the altitude loop) is cut into its passes, the slices; each worker takes
// the next slice not yet taken and computes it with a model state and
// caches of its own. All that a slice writes is kept with it: the trace
// records, the result lines of the log and of "TEMP.OUT", the lines for the
// message window, and how the slice ended (a failed check, a stop). The
// program thread alone writes them, slice by slice in grid order, so every
// output is that of a single-threaded run.
//
// Workers run ahead of the program thread by at most a fixed number of
// slices: a slice is held from the moment a worker takes it until the
// program thread has written it. While the program thread does not write
// (the run is paused, a window is busy) the workers wait, and the memory of
// a run stays that of its held slices on any grid.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/run_values.h"
#include "core/program_stop.h"
#include "core/settings.h"
#include "platform/io/io_status.h"
#include "platform/io/units.h"

namespace qor {

// What one point left for the program thread: how far (in bytes) the
// slice's records of each file unit, and how many of its message lines, had
// come when it was done, and its results.
struct PointMark {
  std::size_t trace = 0, messages = 0, log = 0, batch = 0;
  PointOut out{};
};

// Everything one slice writes, in the order written.
struct SliceOut {
  std::string trace, log, batch;       // records of the trace, the log and "TEMP.OUT", each ended by "\n"
  std::vector<UnitRecord> messages;    // lines for the message window (units 0, 6 and *)
  std::vector<PointMark> points;
  int32_t stop = 0;                    // failed check or index error that ended the slice
  std::optional<StopRequest> request;  // the model's stop that ended it
  std::exception_ptr error;            // any other failure
  int worker = -1;                     // who computed it
  std::size_t bytes = 0;               // memory of its records, about (keep_point)

  bool ends() const { return stop != 0 || request || error; }
};

// Runs `passes` (the loop passes of one slice, returning as the loop does)
// with all that the current thread writes to the trace and the message
// window kept in `out`, and a stop it raises kept there too.
void compute_slice(SliceOut& out, const std::function<int32_t()>& passes);

// On a worker, at the end of an altitude pass: the result line of `point`
// and its results kept in `out`, and out.bytes brought up to date.
void keep_point(SliceOut& out, const RunValues& rv, const Settings& s, const PointOut& point, bool batch_mode);

// A write of the program thread that failed while it wrote a slice.
struct WriteFailure {
  int unit = 0;
  IoStatus status;
};

// The program thread's part of a slice: its records and its points in
// order, each point taken into the run's values `rv` (counted, in the value
// ranges and in the progress display), the fixed height kept as the point
// left it (`keep_height`). Stops at the first write that fails and returns
// it.
std::optional<WriteFailure> write_slice(RunValues& rv, const SliceOut& out, const std::function<void()>& keep_height);

// The slices 0 .. count-1 computed on worker threads, handed to one consumer
// in order. At most `max_held` slices are held at once (taken by a worker
// and not yet released by the consumer); a worker waits for room before it
// takes the next. Within a slice, a worker that tells its records' memory
// (hold) waits while the held slices take more than `max_bytes`, unless
// its slice is the next for the consumer: so a grid of long slices keeps
// no more records waiting than one of short slices. A worker whose slice
// ends the run (SliceOut::ends) takes no more.
class OrderedSlices {
 public:
  // Computes slice `index` into `out` on worker `worker` (0 .. workers-1).
  using Compute = std::function<void(int worker, int32_t index, SliceOut& out)>;

  OrderedSlices(int32_t count, int max_held, std::size_t max_bytes = kMaxHeldBytes);
  ~OrderedSlices();  // stop()
  OrderedSlices(const OrderedSlices&) = delete;
  OrderedSlices& operator=(const OrderedSlices&) = delete;

  // Starts `workers` threads that compute the slices with `compute`.
  void start(int workers, Compute compute);

  // Worker: slice `index` now takes `bytes` of records; waits while the
  // held slices take more than max_bytes and `index` is not the next for
  // the consumer (or the slices are cancelled).
  void hold(int32_t index, std::size_t bytes);

  // Slice `index`, the one after the last released, once computed.
  SliceOut& wait(int32_t index);
  // The consumer is done with slice `index`: its memory is freed and a
  // worker may take one slice more.
  void release(int32_t index);
  // Cancels the slices not yet taken and joins the workers (a worker ends
  // its slice early when its computation watches cancelled()).
  void stop();

  const std::atomic<bool>& cancelled() const { return cancel_; }
  int max_held() const { return max_held_; }
  // Most slices held at once so far; most bytes that slices other than the
  // consumer's next held at once (each worker may pass max_bytes by one
  // point's records before it waits).
  int high_water() const;
  std::size_t high_water_bytes() const;

  // Name of the worker threads (as the system lists them).
  static constexpr const char* kWorkerName = "qor grid";

  // Slices that may wait for the consumer with `workers` workers.
  static int bound_for(int workers) { return 2 * workers; }
  // Records that may wait for the consumer: about 16 MiB.
  static constexpr std::size_t kMaxHeldBytes = std::size_t{16} << 20;

 private:
  struct Slot {
    SliceOut out;
    bool done = false;
    std::size_t bytes = 0;  // as last told by hold()
  };
  Slot& slot(int32_t index) { return slots_[static_cast<std::size_t>(index % max_held_)]; }
  void work(int worker);

  const int32_t count_;
  const int max_held_;
  const std::size_t max_bytes_;
  Compute compute_;
  std::vector<Slot> slots_;  // slice i in slot i % max_held
  std::vector<std::thread> threads_;
  mutable std::mutex lock_;
  std::condition_variable room_, done_;
  int32_t next_ = 0;      // next slice to take
  int32_t released_ = 0;  // slices the consumer is done with
  int high_water_ = 0;
  std::size_t held_bytes_ = 0;        // of all held slices
  std::size_t high_water_bytes_ = 0;  // of those not the consumer's next
  std::atomic<bool> cancel_{false};
};

}  // namespace qor
