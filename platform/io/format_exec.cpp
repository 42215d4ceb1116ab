#include "platform/io/format_exec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string_view>

#include "platform/io/edit_in.h"
#include "platform/io/edit_out.h"

namespace qor::fmt {
namespace {

// Walks the operations of a format: group repeats, then reversion.
class Walker {
 public:
  explicit Walker(const Format& f) : f_(f) {}

  // Next operation that is not a group mark; null at the end of the format.
  // `steps` counts every operation passed, to stop formats that loop forever.
  const Op* next(long& steps) {
    while (pc_ < f_.ops.size()) {
      if (++steps > kMaxSteps) return nullptr;
      const Op& op = f_.ops[pc_];
      if (op.kind == OpKind::GroupBegin) {
        stack_[depth_++] = {pc_, op.n};
        ++pc_;
      } else if (op.kind == OpKind::GroupEnd) {
        Frame& fr = stack_[depth_ - 1];
        if (--fr.left > 0) {
          pc_ = fr.begin + 1;
        } else {
          --depth_;
          ++pc_;
        }
      } else {
        return &f_.ops[pc_++];
      }
    }
    return nullptr;
  }
  void revert() {
    pc_ = f_.reversion;
    depth_ = 0;
  }

 private:
  struct Frame {
    std::size_t begin;
    int left;
  };
  const Format& f_;
  std::size_t pc_ = 0;
  // Open groups: at most kMaxDepth parenthesised ones and a repeated
  // edit descriptor inside the innermost.
  std::array<Frame, kMaxDepth + 2> stack_;
  std::size_t depth_ = 0;
};

const char* kind_name(ItemKind k) {
  switch (k) {
    case ItemKind::integer:
    case ItemKind::int16: return "integer";
    case ItemKind::real4:
    case ItemKind::real8: return "real";
    case ItemKind::logical: return "logical";
    case ItemKind::text: return "text";
  }
  return "item";
}

char descriptor_letter(OpKind k) {
  switch (k) {
    case OpKind::I: return 'I';
    case OpKind::F: return 'F';
    case OpKind::E: return 'E';
    default: return 'A';
  }
}

IoStatus mismatch(ItemKind item, OpKind op) {
  return IoStatus::fail(iostat::wrong_item,
                        std::string(kind_name(item)) + " item under edit descriptor " + descriptor_letter(op));
}

IoStatus too_long() { return IoStatus::fail(iostat::record_overflow, "record too long"); }
IoStatus too_much() { return IoStatus::fail(iostat::record_overflow, "statement writes too many records"); }
IoStatus loops() { return IoStatus::fail(iostat::bad_format, "bad format: it runs without end"); }
IoStatus no_data() {
  return IoStatus::fail(iostat::bad_format, "bad format: items remain but the format has no edit descriptor for them");
}

// Position in an item list whose arrays stand for their elements.
template <typename Item>
class Cursor {
 public:
  explicit Cursor(std::span<const Item> items) : items_(items) { skip_empty(); }
  bool done() const { return i_ >= items_.size(); }
  const Item& item() const { return items_[i_]; }
  std::size_t element() const { return j_; }
  void advance() {
    ++j_;
    if (j_ >= count(items_[i_])) {
      ++i_;
      j_ = 0;
      skip_empty();
    }
  }

 private:
  static std::size_t count(const Out& o) { return o.is_array ? o.count : 1; }
  static std::size_t count(const In& in) { return in.is_array ? in.len : 1; }
  void skip_empty() {
    while (i_ < items_.size() && count(items_[i_]) == 0) ++i_;
  }
  std::span<const Item> items_;
  std::size_t i_ = 0, j_ = 0;
};

// The value of element j of an Out item.
std::int64_t int_value(const Out& o, std::size_t j) {
  return o.is_array ? static_cast<const std::int32_t*>(o.array)[j] : o.i;
}
double real_value(const Out& o, std::size_t j) {
  if (!o.is_array) return o.d;
  return o.kind == ItemKind::real4 ? static_cast<double>(static_cast<const float*>(o.array)[j])
                                   : static_cast<const double*>(o.array)[j];
}

// One record being built at the end of `text`, from `start`: its
// characters and the position of the next one (from the record's start).
struct OutRecord {
  std::string& text;
  std::size_t start = 0;
  std::size_t pos = 0;

  std::size_t size() const { return text.size() - start; }
  std::string_view view() const { return std::string_view(text).substr(start); }

  bool put(std::string_view s) {
    if (pos + s.size() > kMaxRecord) return false;
    if (size() <= pos) {  // at the end (after blanks for a skip past it)
      text.resize(start + pos, ' ');
      text.append(s);
    } else {
      text.replace(start + pos, std::min(s.size(), size() - pos), s);
    }
    pos += s.size();
    return true;
  }
  // A field that `append` adds to the end of a text, made in place when pos
  // is at or past the end (always, as positions only move forward), else in
  // `scratch` and put there.
  template <typename Append>
  bool put_made(const Append& append, std::string& scratch) {
    if (size() > pos) {
      scratch.clear();
      append(scratch);
      return put(scratch);
    }
    const std::size_t old = text.size();
    text.resize(start + pos, ' ');
    append(text);
    if (size() > kMaxRecord) {
      text.resize(old);
      return false;
    }
    pos = size();
    return true;
  }
  bool skip(int n) {
    pos += static_cast<std::size_t>(n);
    return pos <= kMaxRecord;
  }
};

// Element j of an Out item edited under `op` into the record.
IoStatus put_field(const Op& op, const Out& o, std::size_t j, int k, OutRecord& rec, std::string& scratch) {
  bool fits = true;
  switch (op.kind) {
    case OpKind::I: {
      if (o.kind != ItemKind::integer) return mismatch(o.kind, op.kind);
      const std::int64_t v = int_value(o, j);
      fits = rec.put_made([&](std::string& out) { append_i(out, v, op.w, op.m); }, scratch);
      break;
    }
    case OpKind::F:
    case OpKind::E: {
      if (o.kind != ItemKind::real4 && o.kind != ItemKind::real8) return mismatch(o.kind, op.kind);
      const double v = real_value(o, j);
      if (op.kind == OpKind::F)
        fits = rec.put_made([&](std::string& out) { append_f(out, v, op.w, op.d, k); }, scratch);
      else
        fits = rec.put(edit_e(v, op.w, op.d, op.e, k));
      break;
    }
    case OpKind::A: {
      if (o.kind != ItemKind::text) return mismatch(o.kind, op.kind);
      const std::size_t w = static_cast<std::size_t>(op.w);
      if (op.w == 0 || o.t.size() >= w) {  // the text, or its first w characters
        fits = rec.put(op.w == 0 ? o.t : o.t.substr(0, w));
      } else {  // right-aligned
        fits = rec.put_made(
            [&](std::string& out) {
              out.append(w - o.t.size(), ' ');
              out.append(o.t);
            },
            scratch);
      }
      break;
    }
    default:
      break;
  }
  return fits ? IoStatus{} : too_long();
}

IoStatus store(const Op& op, const In& in, std::size_t j, std::string_view field, int k) {
  switch (op.kind) {
    case OpKind::I: {
      std::int64_t v = 0;
      if (in.kind == ItemKind::integer) {
        IoStatus st = read_i(field, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), v);
        if (st.ok()) static_cast<std::int32_t*>(in.p)[j] = static_cast<std::int32_t>(v);
        return st;
      }
      if (in.kind == ItemKind::int16) {
        IoStatus st = read_i(field, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max(), v);
        if (st.ok()) *static_cast<std::int16_t*>(in.p) = static_cast<std::int16_t>(v);
        return st;
      }
      // A real place under I takes the field read as an integer, converted
      // (the archive reads a group of reals with an integer format).
      if (in.kind == ItemKind::real4 || in.kind == ItemKind::real8) {
        IoStatus st = read_i(field, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), v);
        if (!st.ok()) return st;
        if (in.kind == ItemKind::real4)
          static_cast<float*>(in.p)[j] = static_cast<float>(v);
        else
          static_cast<double*>(in.p)[j] = static_cast<double>(v);
        return st;
      }
      return mismatch(in.kind, op.kind);
    }
    case OpKind::F:
    case OpKind::E:
      if (in.kind == ItemKind::real4) {
        float v = 0;
        IoStatus st = read_real(field, op.d, k, v);
        if (st.ok()) static_cast<float*>(in.p)[j] = v;
        return st;
      }
      if (in.kind == ItemKind::real8) {
        double v = 0;
        IoStatus st = read_real(field, op.d, k, v);
        if (st.ok()) static_cast<double*>(in.p)[j] = v;
        return st;
      }
      return mismatch(in.kind, op.kind);
    case OpKind::A: {
      if (in.kind != ItemKind::text) return mismatch(in.kind, op.kind);
      // Field of w characters into a place of len: its last len characters
      // when w >= len, else the field then blanks.
      std::size_t len = in.is_array ? in.each : in.len;
      char* dst = static_cast<char*>(in.p) + (in.is_array ? j * in.each : 0);
      if (field.size() >= len) {
        std::memcpy(dst, field.data() + (field.size() - len), len);
      } else {
        std::memcpy(dst, field.data(), field.size());
        std::memset(dst + field.size(), ' ', len - field.size());
      }
      return {};
    }
    default:
      return {};
  }
}

// The w characters of a record from pos: a view of the record, or, where
// the record is shorter, its characters there padded with blanks in `padded`.
std::string_view field_at(const std::string& rec, std::size_t pos, std::size_t w, std::string& padded) {
  if (pos <= rec.size() && w <= rec.size() - pos) return std::string_view(rec).substr(pos, w);
  padded.assign(rec, std::min(pos, rec.size()));
  padded.resize(w, ' ');
  return padded;
}

// Runs a format over the items, building each record at the end of `text`;
// `hand_on(rec)` passes a finished record on and sets `rec` up for the next.
template <typename HandOn>
IoStatus write_into(const Format& f, std::span<const Out> items, std::string& text, const HandOn& hand_on) {
  Cursor<Out> cur(items);
  Walker walk(f);
  OutRecord rec{text, text.size()};
  std::string scratch;  // a field made apart from the record, reused
  int k = 0;
  long steps = 0;
  std::size_t made = 0;  // characters of the records handed on, with kRecordCost each
  // Hands the record on and starts the next; a statement that would make
  // more than kMaxOutput stops and drops the record instead.
  auto emit = [&]() -> IoStatus {
    made += rec.size() + kRecordCost;
    if (made > kMaxOutput) {
      text.resize(rec.start);
      return too_much();
    }
    return hand_on(rec);
  };
  auto finish = [&](IoStatus st) {
    IoStatus s2 = emit();  // the record so far, also after a failure
    return st.ok() ? s2 : st;
  };
  for (;;) {
    const Op* op = walk.next(steps);
    if (!op) {
      if (steps > kMaxSteps) return finish(loops());
      if (cur.done()) break;
      if (!f.reversion_has_data) return finish(no_data());
      if (IoStatus st = emit(); !st.ok()) return st;
      walk.revert();
      continue;
    }
    switch (op->kind) {
      case OpKind::I:
      case OpKind::F:
      case OpKind::E:
      case OpKind::A: {
        if (cur.done()) return finish({});
        if (IoStatus st = put_field(*op, cur.item(), cur.element(), k, rec, scratch); !st.ok()) return finish(st);
        cur.advance();
        break;
      }
      case OpKind::X:
        if (!rec.skip(op->n)) return finish(too_long());
        break;
      case OpKind::Slash:
        for (int s = 0; s < op->n; ++s) {
          if (s > 0 && ++steps > kMaxSteps) return finish(loops());
          if (IoStatus st = emit(); !st.ok()) return st;
        }
        break;
      case OpKind::Literal:
        if (!rec.put(op->text)) return finish(too_long());
        break;
      case OpKind::Scale:
        k = op->n;
        break;
      default:
        break;
    }
  }
  return finish({});
}

}  // namespace

IoStatus write_records(const Format& f, std::span<const Out> items, const RecordSink& sink) {
  std::string text;
  text.reserve(128);  // a record of the usual length
  return write_into(f, items, text, [&sink](OutRecord& rec) {
    IoStatus st = sink(rec.view());
    rec.text.clear();  // the next record, in the same storage
    rec.pos = 0;
    return st;
  });
}

IoStatus append_records(const Format& f, std::span<const Out> items, std::string& text) {
  // Room for a record of the usual length at once, not the growth steps of
  // a short text field by field (doubling, as a growing text does).
  constexpr std::size_t kRecordRoom = 128;
  if (text.capacity() - text.size() < kRecordRoom) text.reserve(std::max(text.size() + kRecordRoom, 2 * text.capacity()));
  return write_into(f, items, text, [](OutRecord& rec) {
    rec.text += '\n';
    rec.start = rec.text.size();
    rec.pos = 0;
    return IoStatus{};
  });
}

IoStatus read_records(const Format& f, std::span<const In> items, const RecordSource& source) {
  Cursor<In> cur(items);
  Walker walk(f);
  std::string rec;
  std::string padded;  // a field past the record's end, reused
  std::size_t pos = 0;
  int k = 0;
  long steps = 0;
  IoStatus st = source(rec);
  if (!st.ok()) return st;
  auto next_record = [&]() {
    pos = 0;
    rec.clear();
    return source(rec);
  };
  for (;;) {
    const Op* op = walk.next(steps);
    if (!op) {
      if (steps > kMaxSteps) return loops();
      if (cur.done()) return {};
      if (!f.reversion_has_data) return no_data();
      if (st = next_record(); !st.ok()) return st;
      walk.revert();
      continue;
    }
    switch (op->kind) {
      case OpKind::I:
      case OpKind::F:
      case OpKind::E:
      case OpKind::A: {
        if (cur.done()) return {};
        const In& in = cur.item();
        std::size_t w = op->w > 0 ? static_cast<std::size_t>(op->w) : (in.is_array ? in.each : in.len);
        if (op->kind == OpKind::A && op->w == 0 && in.kind != ItemKind::text) return mismatch(in.kind, op->kind);
        const std::string_view field = field_at(rec, pos, w, padded);
        pos += w;
        if (st = store(*op, in, cur.element(), field, k); !st.ok()) return st;
        cur.advance();
        break;
      }
      case OpKind::X:
        pos += static_cast<std::size_t>(op->n);
        break;
      case OpKind::Slash:
        for (int s = 0; s < op->n; ++s) {
          if (s > 0 && ++steps > kMaxSteps) return loops();
          if (st = next_record(); !st.ok()) return st;
        }
        break;
      case OpKind::Literal:
        return IoStatus::fail(iostat::bad_format, "bad format: literal text in a format used for input");
      case OpKind::Scale:
        k = op->n;
        break;
      default:
        break;
    }
  }
}

IoStatus write_records(std::string_view format, std::span<const Out> items, const RecordSink& sink) {
  IoStatus st;
  auto f = cached_format(format, st);
  if (!f) return st;
  return write_records(*f, items, sink);
}

IoStatus append_records(std::string_view format, std::span<const Out> items, std::string& text) {
  IoStatus st;
  auto f = cached_format(format, st);
  if (!f) return st;
  return append_records(*f, items, text);
}

IoStatus read_records(std::string_view format, std::span<const In> items, const RecordSource& source) {
  IoStatus st;
  auto f = cached_format(format, st);
  if (!f) return st;
  return read_records(*f, items, source);
}

}  // namespace qor::fmt
