#include "archive/input_from_qtf.h"

#include <string>

#include "archive/readqtf.h"
#include "core/settings.h"
#include "core/vocabulary.h"
#include "model/geometry/calendar.h"
#include "model/markers.h"
#include "platform/io/format.h"

namespace qor {

namespace {

// MODELOPT slots and the list positions of "User-input" in the options
// dialog's lists (3 in the foF2 and B0 lists, 2 in the others).
struct Choice {
  int slot;
  int32_t user_input;
};
constexpr Choice FOF2{slot::FOF2, 3}, HMF2{slot::HMF2, 2}, B0{slot::B0, 3}, B1{slot::B1, 2}, FOF1{slot::FOF1, 2},
    C1{slot::C1D1, 2}, FOE{slot::FOE, 2}, HME{slot::HME, 2};
constexpr int32_t MODEL_OPTION = 1;  // the first entry of each list is a model

// Whether the record's group g holds item k.
bool holds(const QtfRecord& r, int g, int k) { return r.count(g) >= k; }

// A measured value as the typed value of its choice; a value the record
// does not hold sets the choice back to its model.
void preset(const Choice& c, float& typed, bool held, float value) {
  SETTINGS.MODELOPT(c.slot) = held ? c.user_input : MODEL_OPTION;
  typed = held ? value : NOT_GIVEN;
}

// One line on the message window and in "TEMP.OUT".
void tell(const std::string& line) {
  write_list(QTF_MESSAGE_UNIT, {line});
  write_list(QTF_OUT_UNIT, {line});
}

std::string record_label(const QtfImportState& q) { return "TEMP.QTF record " + std::to_string(q.records_read) + ": "; }

// Digit value of a time-stamp character (not checked, as the stamp is
// written by the archive's own software).
int32_t digit(char c) { return c - '0'; }

void decode_time_stamp(const std::string& stamp) {
  Settings& s = SETTINGS;
  auto c = [&stamp](int i) { return digit(stamp[static_cast<std::size_t>(i - 1)]); };  // character i from 1
  s.UTDATE(1) = 1000 * c(3) + 100 * c(4) + 10 * c(5) + c(6);  // year
  s.UTDATE(4) = 100 * c(7) + 10 * c(8) + c(9);                // day of year
  s.UTDATE(2) = 10 * c(10) + c(11);                           // month
  s.UTDATE(3) = 10 * c(12) + c(13);                           // day of month
  s.UTHOUR = static_cast<float>(10 * c(14) + c(15)) + static_cast<float>(10 * c(16) + c(17)) / 60.0f;
}

}  // namespace

void INPUT_FROM_QTF(ArchiveImport& archive, bool& more, bool& ready) {
  QtfImportState& q = archive.QTF_IMPORT;
  const QtfRecord& r = q.record;
  Settings& s = SETTINGS;
  ready = true;

  auto end_batch = [&] {
    if (q.records_used == 0)
      tell("TEMP.QTF: " +
           (q.records_read == 0 ? std::string("no record whose index reads")
                                : "no usable record among the " + std::to_string(q.records_read) + " read") +
           "; the batch ends without a run");
    close_unit(QTF_UNIT);
    more = false;
    ready = false;
  };
  if (q.eof) {
    end_batch();
    return;
  }

  int16_t err = 0;
  std::string failure;
  READQTF(q.eof, QTF_UNIT, q.record, archive.QTFFORMATS, err, failure);
  const bool at_end = err == 1 && failure.empty();  // the end of the archive where an index should be
  if (!at_end) ++q.records_read;
  if (err == 1) {  // the end of the archive at an index, or a failure
    if (!failure.empty()) tell(record_label(q) + failure + "; the batch ends here");
    end_batch();
    return;
  }
  if (q.eof) {  // its later groups would be those of an earlier record
    tell(record_label(q) + failure + "; the record is not used");
    ready = false;
    return;
  }

  // station
  if (!holds(r, 1, 4)) {
    ready = false;
    return;
  }
  s.JMAG = 0;
  s.XLAT = r.real(1, 3);
  s.XLONG = r.real(1, 4);

  // time stamp, UT and LT
  if (!holds(r, 3, 17)) {
    ready = false;
    return;
  }
  decode_time_stamp(r.chars[3]);
  UT_LT_HOUR(s.XLONG, s.UTHOUR, s.LTHOUR);
  UT_LT_DATE(s.XLONG, s.UTDATE(1), s.UTDATE(2), s.UTDATE(3), s.UTDATE(4), s.UTHOUR, s.LTDATE(1), s.LTDATE(2),
             s.LTDATE(3), s.LTDATE(4), s.LTHOUR);

  // F2 peak, thickness and shape
  if (!holds(r, 37, 3)) {
    ready = false;
    return;
  }
  preset(FOF2, s.TYPED_FOF2, true, r.real(37, 2));
  preset(HMF2, s.TYPED_HMF2, true, r.real(37, 3));
  preset(B0, s.TYPED_B0, holds(r, 4, 41), r.real(4, 41));
  preset(B1, s.TYPED_B1, holds(r, 4, 42), r.real(4, 42));

  // F1 layer: without group 38 the record has none (foF1 and C1/D1 typed as 0)
  if (r.count(38) <= 0) {
    preset(FOF1, s.TYPED_FOF1, true, 0.0f);
    preset(C1, s.TYPED_C1, true, 0.0f);
  } else {
    preset(FOF1, s.TYPED_FOF1, holds(r, 38, 2), r.real(38, 2));
    preset(C1, s.TYPED_C1, holds(r, 4, 43), r.real(4, 43));
  }

  // E peak
  if (!holds(r, 39, 3)) {
    ready = false;
    return;
  }
  preset(FOE, s.TYPED_FOE, true, r.real(39, 2));
  preset(HME, s.TYPED_HME, true, r.real(39, 3));
  ++q.records_used;
}

}  // namespace qor
