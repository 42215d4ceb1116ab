// Archives that the tests write themselves, in a scratch working directory,
// and a fresh reader and import state for each test.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/settings.h"
#include "archive/input_from_qtf.h"
#include "archive/qtf_formats.h"
#include "platform/io/units.h"
#include "tests/model/scratch_dir.h"

namespace qor::testing_archive {

// The two index lines (40 fields of 3 columns each) of a record whose
// entries are `entries` (entry -> value) and 0 elsewhere; entry 80 is the
// version.
inline std::string index_lines(const std::map<int, int>& entries) {
  std::string out;
  for (int e = 1; e <= 80; ++e) {
    const auto it = entries.find(e);
    std::string field = std::to_string(it == entries.end() ? 0 : it->second);
    out += std::string(3 - field.size(), ' ') + field;
    if (e % 40 == 0) out += '\n';
  }
  return out;
}

inline std::string blanks(std::size_t n) { return std::string(n, ' '); }

struct ArchiveTest : ::testing::Test {
  testing_support::ScratchDir dir;
  ArchiveImport archive;  // the import's state, fresh for each test
  void SetUp() override { SETTINGS = Settings{}; }
  void TearDown() override {
    close_unit(QTF_UNIT);
    close_unit(QTF_OUT_UNIT);
  }
  // "TEMP.QTF" with the text, open on unit 99; "TEMP.OUT" open on unit 126.
  void open_archive(const std::string& text) {
    testing_support::ScratchDir::write("TEMP.QTF", text);
    ASSERT_TRUE(open_unit(QTF_UNIT, "TEMP.QTF", {FileStatus::old_file, Access::sequential, 0, Action::read}).ok());
    ASSERT_TRUE(open_unit(QTF_OUT_UNIT, "TEMP.OUT", {FileStatus::replace, Access::sequential, 0, Action::write}).ok());
  }
};

}  // namespace qor::testing_archive

namespace qor::testing_archive {

// "  0" n times: index entries of absent groups.
inline std::string zeros(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "  0";
  return s;
}

// Three records back to back, written line by line: version 2, version 0,
// version 1; the file ends after the third (which has no group 58).
inline std::string hand_written_archive() {
  std::string a;
  // record 1, version 2: groups 1, 2 (count 2), 3, 4 (43), 7, 37, 38, 39, 51, 52 (count 0), 53, 58, 59, 60
  a += "  4  2 18 43  0  0  3" + zeros(29) + "  3  2  3  0\n";
  a += zeros(10) + "  2  0  1" + zeros(4) + "  2  1  1" + zeros(19) + "  2\n";
  a += " 45.000-71.500 42.600288.500\n";        // 1: (16F7.3)
  a += "MILLSTONE HILL, FIRST COMMENT LINE\n";  // 2: (A120)
  a += "SECOND COMMENT LINE\n";
  a += "xx2004123050214307\n";                  // 3: (120A1)
  a += "   1.000   2.000\n";                    // 4: (15F8.3), items 1 to 15
  a += "  16.000\n";                            //    items 16 to 30
  a += blanks(80) + " 120.500   1.800   0.950\n";  // items 31 to 43
  a += "  12.700  -3.900 999.000\n";            // 7: (15F8.3), converted to integers
  a += "0.100000E+10.850000E+10.312500E+3\n";   // 37: (10E11.6E1)
  a += "0.200000E+10.520000E+1\n";              // 38
  a += "0.300000E+10.310000E+10.112000E+3\n";   // 39
  a += "0.150E+10.250E+1\n";                    // 51: (15E8.3E1)
  a += "this line belongs to group 52, which holds no item\n";
  a += "0.999E+3\n";                            // 53: dropped
  a += "0.580E+20.581E+2\n";                    // 58
  a += "0.590E+2\n";                            // 59
  a += "0.600E+2\n";                            // 60: dropped

  // record 2, version 0: groups 1, 3, 4 (42), 7 (integers), 8, 37 (14: 13 a line), 39, 40 (in 42's storage), 42, 47
  a += "  4  0 17 42  0  0  2  2" + zeros(28) + " 14  0  3  2\n";
  a += "  0  1" + zeros(4) + "  3" + zeros(32) + "  0\n";
  a += blanks(14) + "-33.800 18.500\n";  // 1: items 1 and 2 blank
  a += "ab199803101310945\n";            // 3: 17 characters
  a += "  -1.000\n";                     // 4: (15F8.3)
  a += "\n";
  a += blanks(80) + "  98.700   2.600\n";
  a += "999 42\n";                       // 7: (40I3)
  a += "  7 -8\n";                       // 8: (40I3)
  a += "0.1000E+10.6250E+10.2805E+3" + blanks(90) + "\n";  // 37: (13E9.4E1)
  a += "0.1400E+2\n";
  a += "0.2000E+10.2750E+10.1050E+3\n";  // 39
  a += "0.4010E+20.4020E+2\n";           // 40: (13E9.4E1)
  a += "0.4200E+2\n";                    // 42
  a += " 47 48 49\n";                    // 47: reals under (40I3)

  // record 3, version 1: groups 1, 3, 12 (integers), 37 (11: 10 a line), 39
  a += "  4  0 17" + zeros(8) + "  2" + zeros(24) + " 11  0  3  0\n";
  a += zeros(39) + "  1\n";
  a += "  1.000  2.000 52.000 13.400\n";
  a += "zz201020007191205\n";
  a += "  5999\n";                       // 12: (40I3)
  a += "0.100000E+10.700000E+10.290000E+3" + blanks(77) + "\n";  // 37: (10E11.6E1)
  a += "0.110000E+2\n";
  a += "0.300000E+10.290000E+10.110000E+3\n";  // 39
  return a;
}

// Lines of a small version-2 record, for fixtures made of pieces.
inline const std::string G1 = " 45.000-71.500 42.600288.500\n";  // latitude 42.6, longitude 288.5
inline const std::string G3 = "xx2004123050214307\n";
inline const std::string G37 = "0.100000E+10.850000E+10.312500E+3\n";  // foF2 8.5, hmF2 312.5
inline const std::string G38 = "0.200000E+10.520000E+1\n";             // foF1 5.2
inline const std::string G39 = "0.300000E+10.310000E+10.112000E+3\n";  // foE 3.1, hmE 112
inline std::string usable_record() {
  return index_lines({{1, 4}, {3, 18}, {37, 3}, {39, 3}, {80, 2}}) + G1 + G3 + G37 + G39;
}

}  // namespace qor::testing_archive
