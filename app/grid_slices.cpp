/*
 * Carries the output of grid slices from worker threads to the program thread in grid order. On a
 * worker, compute_slice() captures what the passes write and keep_point() marks where each point
 * ends; write_slice() later replays the records up to each mark. OrderedSlices keeps the slices in
 * a ring of slots under one mutex: workers wait on room_, the consumer on done_. The consumer
 * calls wait() and then release() for each index in ascending order.
 */
#include "app/grid_slices.h"

#include <pthread.h>

#include <algorithm>
#include <span>
#include <utility>

#include "app/debug_trace.h"
#include "app/grid_point.h"
#include "app/progress.h"
#include "app/run_log.h"
#include "platform/gui/window.h"

namespace qor {

void compute_slice(SliceOut& out, const std::function<int32_t()>& passes) {
  try {
    UnitCapture trace(DEBUG_UNIT, out.trace);
    UnitCapture messages({gui::MESSAGE_UNIT, gui::STDOUT_UNIT, gui::DEFAULT_UNIT}, out.messages);
    out.stop = passes();
  } catch (const ProgramStop& stop) {
    // This handler has to precede the general one, which would otherwise store the stop as an
    // error.
    out.request = stop.request;
  } catch (...) {
    out.error = std::current_exception();
  }
}

void keep_point(SliceOut& out, const RunValues& rv, const Settings& s, const PointOut& point, bool batch_mode) {
  {
    // The inner scope closes both captures before the sizes are taken below.
    UnitCapture log(LOG_UNIT, out.log), batch(BATCH_UNIT, out.batch);
    write_result_line(rv, s, point, batch_mode);
  }
  // Marks are running ends, not lengths: two log lines of 80 bytes give 80 and 160.
  out.points.push_back({out.trace.size(), out.messages.size(), out.log.size(), out.batch.size(), point});
  out.bytes = out.trace.size() + out.log.size() + out.batch.size() + out.points.size() * sizeof(PointMark) +
              out.messages.size() * sizeof(UnitRecord);
}

std::optional<WriteFailure> write_slice(RunValues& rv, const SliceOut& o, const std::function<void()>& keep_height) {
  std::optional<WriteFailure> failed;
  std::size_t trace = 0, messages = 0, log = 0, batch = 0;
  // Records from..to of a file unit; a failure stops the writing.
  auto records_to = [&failed](int unit, const std::string& r, std::size_t& from, std::size_t to) {
    if (failed || to <= from) return;
    if (IoStatus st = write_text(unit, std::string_view(r).substr(from, to - from)); st.error())
      failed = WriteFailure{unit, std::move(st)};
    from = to;
  };
  // The message window's lines, whose writes the model does not check either.
  auto messages_to = [&o, &messages](std::size_t to) {
    if (to > messages) write_records(std::span<const UnitRecord>(o.messages.data() + messages, to - messages));
    messages = std::max(messages, to);
  };
  for (const PointMark& p : o.points) {
    records_to(DEBUG_UNIT, o.trace, trace, p.trace);
    messages_to(p.messages);
    if (failed) return failed;
    keep_height();
    // update_ranges() reads rv.POINTOUT, so the point is copied in first.
    rv.POINTOUT = p.out;
    ++rv.NDONE;
    update_ranges(rv);
    // The result line as write_result_line() made it on the worker.
    records_to(LOG_UNIT, o.log, log, p.log);
    records_to(BATCH_UNIT, o.batch, batch, p.batch);
    if (failed) return failed;
    advance_progress(rv.progress, rv.NDONE, rv.NTOTAL);
  }
  // Records after the last mark, such as the trace of a point whose check failed.
  records_to(DEBUG_UNIT, o.trace, trace, o.trace.size());
  messages_to(o.messages.size());
  records_to(LOG_UNIT, o.log, log, o.log.size());
  records_to(BATCH_UNIT, o.batch, batch, o.batch.size());
  return failed;
}

// At least one slot, because slot() divides by max_held_.
OrderedSlices::OrderedSlices(int32_t count, int max_held, std::size_t max_bytes)
    : count_(count), max_held_(std::max(max_held, 1)), max_bytes_(max_bytes),
      slots_(static_cast<std::size_t>(max_held_)) {}

void OrderedSlices::start(int workers, Compute compute) {
  // Set before the first thread starts, since workers read it without the lock.
  compute_ = std::move(compute);
  for (int k = 0; k < workers; ++k) threads_.emplace_back(&OrderedSlices::work, this, k);
}

OrderedSlices::~OrderedSlices() { stop(); }

void OrderedSlices::work(int worker) {
  pthread_setname_np(pthread_self(), kWorkerName);
  for (;;) {
    int32_t index = 0;
    {
      std::unique_lock<std::mutex> g(lock_);
      // With max_held_ 4 and released_ 3, slices 3 to 6 may be taken; slice 7 would reuse the slot
      // of slice 3.
      room_.wait(g, [this] { return cancel_ || next_ >= count_ || next_ < released_ + max_held_; });
      if (cancel_ || next_ >= count_) return;
      index = next_++;
      high_water_ = std::max(high_water_, static_cast<int>(next_ - released_));
    }
    Slot& s = slot(index);
    s.out.worker = worker;
    // An exception leaving a thread function would terminate the program.
    try {
      compute_(worker, index, s.out);
    } catch (...) {
      s.out.error = std::current_exception();
    }
    // Read before `done` is set: after that the consumer may release the slot and empty it.
    const bool ends = s.out.ends();
    {
      std::lock_guard<std::mutex> g(lock_);
      s.done = true;
    }
    done_.notify_all();
    if (ends) return;
  }
}

void OrderedSlices::hold(int32_t index, std::size_t bytes) {
  std::unique_lock<std::mutex> g(lock_);
  Slot& s = slot(index);
  // `bytes` is the slice's new total, so its previous figure is taken out first.
  held_bytes_ = held_bytes_ - s.bytes + bytes;
  s.bytes = bytes;
  const std::size_t others = held_bytes_ - slot(released_).bytes;
  high_water_bytes_ = std::max(high_water_bytes_, others);
  // The consumer's next slice must not wait here: the consumer waits for it, and only release()
  // makes room.
  room_.wait(g, [&] { return cancel_ || index == released_ || held_bytes_ - slot(released_).bytes <= max_bytes_; });
}

// The reference holds until release(index), which empties the slot.
SliceOut& OrderedSlices::wait(int32_t index) {
  Slot& s = slot(index);
  std::unique_lock<std::mutex> g(lock_);
  done_.wait(g, [&s] { return s.done; });
  return s.out;
}

void OrderedSlices::release(int32_t index) {
  // Declared outside the lock's scope, so the records are freed after the mutex is unlocked.
  SliceOut freed;
  {
    std::lock_guard<std::mutex> g(lock_);
    Slot& s = slot(index);
    std::swap(freed, s.out);
    s.done = false;
    held_bytes_ -= s.bytes;
    s.bytes = 0;
    ++released_;
  }
  // Workers in work() and hold() wait on room_ for different conditions, so all are woken.
  room_.notify_all();
}

void OrderedSlices::stop() {
  {
    std::lock_guard<std::mutex> g(lock_);
    // Set under the lock so that a worker about to sleep cannot miss the wake-up.
    cancel_ = true;
  }
  room_.notify_all();
  // Joined without the lock, which the workers need to finish.
  for (std::thread& t : threads_) t.join();
  // Lets the destructor call stop() again after an explicit call.
  threads_.clear();
}

int OrderedSlices::high_water() const {
  // Workers update the figure under this lock.
  std::lock_guard<std::mutex> g(lock_);
  return high_water_;
}

std::size_t OrderedSlices::high_water_bytes() const {
  std::lock_guard<std::mutex> g(lock_);
  return high_water_bytes_;
}

}  // namespace qor
