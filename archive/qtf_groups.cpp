/*
 * Keeps what a reader must know about the 60 groups of a record in one constant table, and answers
 * lookups and sizes the record's storage from it. The constructor allocates by the same capacities
 * that the capacity lookup returns, so a count that READQTF has checked against that limit fits
 * the array it is read into. Changing a row therefore moves limit and storage together. Lookup
 * goes by position, so the rows must stay in group order without gaps.
 */
#include "archive/qtf_groups.h"

#include <cassert>

namespace qor {

namespace {

using S = QtfStore;
using W = QtfWhen;

// One row a group, in group order. Slots: 2 "(15E8.3E1)" and the other
// format texts of the record's version (archive/qtf_formats.h).
constexpr QtfGroupRow GROUPS[QTF_GROUPS] = {
    {1, S::real, 11, 16, 16, W::always},
    {2, S::lines, 10, 2, 2, W::present},
    {3, S::chars, 9, 120, 120, W::present},
    {4, S::real, 8, 120, 120, W::present},
    {5, S::integer, 7, 60, 60, W::present},
    {6, S::real, 11, 16, 16, W::present},
    {7, S::converted, 12, 400, 400, W::present},
    {8, S::int_or_real, 12, 400, 1000, W::present},
    {9, S::integer, 3, 400, 400, W::present},
    {10, S::integer, 6, 400, 400, W::present},
    {11, S::real, 5, 400, 400, W::present},
    {12, S::converted, 12, 150, 150, W::present},
    {13, S::int_or_real, 12, 150, 1000, W::present},
    {14, S::integer, 3, 150, 150, W::present},
    {15, S::integer, 6, 150, 150, W::present},
    {16, S::real, 5, 150, 150, W::present},
    {17, S::converted, 12, 150, 150, W::present},
    {18, S::int_or_real, 12, 150, 1000, W::present},
    {19, S::integer, 3, 150, 150, W::present},
    {20, S::integer, 6, 150, 150, W::present},
    {21, S::real, 5, 150, 150, W::present},
    {22, S::int_or_real, 12, 400, 400, W::present},
    {23, S::integer, 3, 400, 400, W::present},
    {24, S::integer, 6, 400, 400, W::present},
    {25, S::real, 5, 400, 400, W::present},
    {26, S::int_or_real, 12, 150, 150, W::present},
    {27, S::integer, 3, 150, 150, W::present},
    {28, S::integer, 6, 150, 150, W::present},
    {29, S::real, 5, 150, 150, W::present},
    {30, S::int_or_real, 12, 150, 150, W::present},
    {31, S::integer, 3, 150, 150, W::present},
    {32, S::integer, 6, 150, 150, W::present},
    {33, S::real, 5, 150, 150, W::present},
    {34, S::integer, 7, 20, 20, W::present},
    {35, S::integer, 7, 20, 20, W::present},
    {36, S::integer, 7, 20, 20, W::present},
    {37, S::real, 4, 20, 20, W::present},
    {38, S::real, 4, 20, 20, W::present},
    {39, S::real, 4, 20, 20, W::present},
    {40, S::group40, 4, 20, 121, W::present},  // slot 1 from version 2 on
    {41, S::integer, 6, 120, 120, W::present},
    {42, S::real, 4, 20, 20, W::present},
    {43, S::int_or_real, 12, 150, 150, W::present},
    {44, S::integer, 3, 150, 150, W::present},
    {45, S::integer, 6, 150, 150, W::present},
    {46, S::real, 5, 150, 150, W::present},
    {47, S::real, 12, 150, 150, W::present},  // slot 12 in every version
    {48, S::integer, 3, 150, 150, W::present},
    {49, S::integer, 6, 150, 150, W::present},
    {50, S::real, 5, 150, 150, W::present},
    {51, S::real, 2, 999, 999, W::present},
    {52, S::real, 2, 999, 999, W::after_51},
    {53, S::dropped, 2, -1, -1, W::after_51},
    {54, S::chars, 9, 120, 120, W::present},
    {55, S::chars, 9, 120, 120, W::present},
    {56, S::integer, 6, 120, 120, W::present},
    {57, S::real, 4, 20, 20, W::present},
    {58, S::real, 2, 150, 150, W::ends_record},
    {59, S::real, 2, 150, 150, W::after_58},
    {60, S::dropped, 2, -1, -1, W::after_58},
};

}  // namespace

// The group number is not searched for: row g - 1 is taken as it stands. The assert is gone in
// builds with NDEBUG, so callers must keep g within 1 to 60 themselves.
const QtfGroupRow& qtf_group_row(int g) {
  assert(g >= 1 && g <= QTF_GROUPS);
  return GROUPS[g - 1];
}

int qtf_capacity(int g, int32_t version) {
  const QtfGroupRow& row = qtf_group_row(g);
  switch (row.store) {
    case S::lines:
    // No limit is needed here: the reader takes at most two text lines whatever the count, and
    // sizes its scratch array for dropped items by the count itself.
    case S::dropped:
      return -1;
    case S::int_or_real:
    case S::group40:
      // The limit follows the array that the layout fills. A count of 500 for group 8 is refused
      // in version 1 (400 integers) but accepted in version 2 (1000 reals).
      return qtf_old_layout(version) ? row.capacity : row.capacity_new;
    default:
      return row.capacity;
  }
}

// Arrays of a kind that a group does not use stay empty, as does entry 0, so real() or integer()
// on the wrong kind of group throws from at().
QtfRecord::QtfRecord() {
  for (const QtfGroupRow& row : GROUPS) {
    const auto n = static_cast<std::size_t>(row.capacity);
    const auto n_new = static_cast<std::size_t>(row.capacity_new);
    switch (row.store) {
      case S::real:
        // Sized to full capacity, not to a record's count: INPUT_FROM_QTF evaluates real(4, 41)
        // even when the record holds fewer items, and that access must stay in range.
        reals[row.group].assign(n, 0.0f);
        break;
      case S::integer:
        ints[row.group].assign(n, 0);
        break;
      case S::chars:
        chars[row.group].assign(n, ' ');
        break;
      case S::converted:
        ints[row.group].assign(n, 0);
        reals[row.group].assign(n, 0.0f);
        break;
      case S::int_or_real:
        ints[row.group].assign(n, 0);
        // The two arrays differ in length: for group 13, 150 integers but 1000 reals.
        reals[row.group].assign(n_new, 0.0f);
        break;
      case S::group40:
        // Since the old layout reads group 40 into reals[42], the capacity in row 40 must not
        // exceed that of row 42 (both are 20).
        doubles[row.group].assign(n_new, 0.0);  // versions 0, 1 use group 42's reals
        break;
      case S::lines:
      case S::dropped:
        break;
    }
  }
}

}  // namespace qor
