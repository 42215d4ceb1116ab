// The groups of a QTF archive record: how each group is stored, which
// format slot reads it, how many items its storage holds and when it is
// read; and the record's storage, owned by the caller and kept between
// records (a group that a record lacks keeps the items of the last record
// that had it).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/io/array1.h"
#include "platform/io/fixed_text.h"

namespace qor {

inline constexpr int QTF_GROUPS = 60;
inline constexpr int QTF_INDEX_ENTRIES = 80;
inline constexpr int QTF_VERSION_ENTRY = 80;  // QTFVERSION

enum class QtfStore {
  real,         // reals
  integer,      // integers
  chars,        // single characters
  lines,        // group 2: one or two text lines of 120 characters
  converted,    // int+real: one array read, the other filled from it
  int_or_real,  // integers in versions 0 and 1, reals from version 2 on
  group40,      // versions 0, 1: reals in group 42's storage; 2 on: doubles
  dropped,      // reals read and dropped
};

enum class QtfWhen {
  always,        // group 1
  present,       // its count is above 0
  after_51,      // right after group 51, when group 51 is present
  ends_record,   // group 58: a count of 0 or less ends the record
  after_58,      // right after group 58
};

struct QtfGroupRow {
  int group;
  QtfStore store;
  int slot;          // format slot (versions 0 and 1 for group 40)
  int capacity;      // items (integers of an int_or_real group; reals of group 40 in versions 0, 1)
  int capacity_new;  // reals of an int_or_real group; doubles of group 40; else as capacity
  QtfWhen when;
};

// Row of group g (1..60).
const QtfGroupRow& qtf_group_row(int g);

// True for a record of the old layout (versions 0 and 1); every other
// version, negative ones included, is read in the layout of version 2.
inline bool qtf_old_layout(int32_t version) { return version == 0 || version == 1; }

// Most items the group may hold in a record of the version; -1: no limit.
int qtf_capacity(int g, int32_t version);

// The record: the index and one array per group, sized by the group table,
// zero (or blank) before the first record that has the group. Group g's
// arrays are ints[g], reals[g], doubles[g] (group 40 of version 2 on) and
// chars[g]; group 2 is lines(1), lines(2).
struct QtfRecord {
  Array1<int32_t, QTF_INDEX_ENTRIES> QTFINDEX{};
  std::array<std::vector<int32_t>, QTF_GROUPS + 1> ints;
  std::array<std::vector<float>, QTF_GROUPS + 1> reals;
  std::array<std::vector<double>, QTF_GROUPS + 1> doubles;
  std::array<std::string, QTF_GROUPS + 1> chars;
  Array1<Text<120>, 2> lines;

  QtfRecord();

  int32_t count(int g) const { return QTFINDEX(g); }
  int32_t version() const { return QTFINDEX(QTF_VERSION_ENTRY); }
  // Item k (from 1) of group g's reals / integers.
  float real(int g, int k) const { return reals[g].at(static_cast<std::size_t>(k - 1)); }
  int32_t integer(int g, int k) const { return ints[g].at(static_cast<std::size_t>(k - 1)); }
};

}  // namespace qor
