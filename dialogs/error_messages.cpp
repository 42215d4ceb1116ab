/*
 * Keeps the numbered texts in one constant table and finds an entry by its number. The lookup is a
 * binary search, so the table must stay in strictly rising order, and a check at compile time
 * stops the build when it does not. Both functions refer callers to the same static table, so no
 * entry is copied and none has to be freed. The error dialog looks a number up, joins the pieces
 * of the entry itself, and takes nullptr to mean an unlisted number.
 */
#include "dialogs/error_messages.h"

#include <algorithm>
#include <iterator>

namespace qor {

namespace {

// Number, then the stored pieces (written one after the other).
constexpr ErrorMessage TABLE[] = {
    {1, {"No topic selected."}},
    {2, {"Variable 1 not selected or illegal editing."}},
    {3, {"Variable 2 not selected or illegal editing."}},
    {4, {"Wrong editing in STARTING box for variable 1."}},
    {5, {"Wrong editing in ENDING box for variable 1."}},
    {6, {"Wrong editing in STEP box for variable 1."}},
    {7, {"ENDING = or < STARTING for variable 1."}},
    {8, {"STEP > (ENDING-STARTING) for variable 1."}},
    {9, {"Wrong editing in STARTING box for variable 2."}},
    {10, {"Wrong editing in ENDING box for variable 2."}},
    {11, {"Wrong editing in STEP box for variable 2."}},
    {12, {"ENDING = or < STARTING for variable 2."}},
    {13, {"STEP  > (ENDING-STARTING) for variable 2."}},
    {14, {"Invalid selection of variable combination: TWO ARE THE SAME."}},
    {15, {"Two-dimensional plotting for Tn, Ti and Te cannot be created", " in one figure. You can only do it one by one."}},
    {16, {"Two-dimensional plotting for all ion species cannot be created", " in one figure. You can only do it one by one."}},
    {17, {"Invalid selection of variables: MEANINGLESS combination"}},
    {18, {"The Program cannot open so many windows as to list over 1400 of data sets and you have to change steps LARGER."}},
    {20, {"QQQQQQQQQ"}},
    {99, {"Wrong entry."}},
    {101, {"Illegal entry for the value of foF2."}},
    {102, {"Illegal entry for the value of hmF2."}},
    {103, {"Illegal entry for the value of B0."}},
    {104, {"Illegal entry for the value of B1."}},
    {105, {"Illegal entry for the value of foF1."}},
    {106, {"Illegal entry for the value of foF1."}},
    {107, {"Illegal entry for the value of C1 or D1."}},
    {108, {"Illegal entry for the value of foE."}},
    {109, {"Illegal entry for the value of foE."}},
    {110, {"Illegal entry for the value of hmE."}},
    {111, {"Illegal entry for the variable LATITUDE."}},
    {112, {"Illegal entry for the variable LONGITUDE."}},
    {113, {"Illegal entry for the variable YEAR. (YEAR=1900 - 2010)"}},
    {114, {"Illegal entry for the variable MONTH."}},
    {115, {"Illegal entry for the variable DATE."}},
    {116, {"Illegal entry for the variable DAY/YEAR."}},
    {117, {"Illegal entry for the variable UT HOUR."}},
    {118, {"Illegal entry for the variable LT HOUR."}},
    {119, {"Illegal entry for the variable SUNSPOT NUMBER.", " Valid range: 0.0 - 250.0"}},
    {120, {"Illegal entry for the variable IG INDEX.      ", " Valid range: -12.3 - 187.4"}},
    {121, {"Illegal entry for the variable ALTITUDE. (50 - 3000km)"}},
    {122, {"Illegal entry for the value of Ne(300km)."}},
    {123, {"Illegal entry for the value of Ne(400km)."}},
    {124, {"Illegal entry for the value of Ne(600km)."}},
    {130, {"foE>=foF2 is found and you have to specify again."}},
    {131, {"hmE>=hmF2 is found: Possiblly input hmE is too large,", " or input hmF2 too small, or foE too close to foF2,",
           " and you have to specify again."}},
    {132, {"foE>=foF1 is found and you have to specify again."}},
    {133, {"foF1>=foF2 is found and you have to specify again."}},
    {134, {"hmF1 is found lower than the valley top."}},
    {151, {"URSI COEFFICIENT FILES NOT FOUND IN THE CURRENT SUBDIRECTORY OR ERRORS IN THE FILE FOUND. THE EXECUTION STOPS."}},
    {152, {"CCIR COEFFICIENT FILES NOT FOUND IN THE CURRENT SUBDIRECTORY OR ERRORS IN THE FILE FOUND. THE EXECUTION STOPS."}},
    {501, {"You should reset your screen with 1024x768 pixels or higher resolution. Otherwise the figures may not been "
           "shown properly though the Program is still executable."}},
    {502, {}},  // no text of its own: the previous message is shown again
    {503, {"The DATA FILE to get the solar index not found in the CURRENT SUBDIRECTORY. Please install it or input the "
           "index yourself in the INDEX BOX."}},
    {504, {"The TIME specified is beyong the range that the Program can do predictions for solar index. Please input the "
           "index yourself."}},
    {1011, {"The input value of foF2 >25.0MHz."}},
};

// Equal neighbours fail as well as misplaced ones, so a duplicate number is refused too. Gaps are
// allowed: 18 followed by 20 passes, while a 19 added after the 20 gives 20 >= 19 and returns
// false.
constexpr bool sorted() {
  // Starts at 1 because each entry is compared with the one before it.
  for (std::size_t i = 1; i < std::size(TABLE); ++i)
    if (TABLE[i - 1].number >= TABLE[i].number) return false;
  return true;
}
// Evaluated by the compiler, at no cost when the program runs. A new message therefore has to go
// in at its place by number, not at the end of the table.
static_assert(sorted(), "ERROR_MESSAGES in number order");

}  // namespace

// The span points at the static table, so it stays valid for the whole run and gives read access
// without a copy.
std::span<const ErrorMessage> ERROR_MESSAGES() { return TABLE; }

// The result points into the table and must not be deleted. Entry 502 is found although its pieces
// are empty, which lets DODIALOG3 tell "repeat the previous text" from an unknown number.
const ErrorMessage* find_error_message(int32_t number) {
  // Gives the first entry whose number is not below the wanted one, which need not be a match: 19
  // stops at entry 20, and 2000 runs to the end.
  auto it = std::lower_bound(std::begin(TABLE), std::end(TABLE), number,
                             [](const ErrorMessage& m, int32_t n) { return m.number < n; });
  // The end is tested first because the end position must not be read. The equality test then
  // turns a near miss into nullptr: a search for 19 stops at 20 and fails, a search for 20 returns
  // that entry.
  return it != std::end(TABLE) && it->number == number ? &*it : nullptr;
}

}  // namespace qor
