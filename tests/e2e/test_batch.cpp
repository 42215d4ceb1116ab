// Batch mode, headless: an archive "TEMP.QTF" of four records (two usable,
// one without group 37, one broken) gives two runs preset from their
// records, "TEMP.OUT" with both runs' lines, and the end of the batch at
// the broken record with one line that names it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <map>
#include <string>
#include <vector>

#include "archive/input_from_qtf.h"
#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog2_ids.h"
#include "platform/gui/window.h"
#include "tests/e2e/program_fixture.h"

namespace qor {
namespace {

using namespace gui::scripted;
namespace fs = std::filesystem;

std::string text(dlg::Dialog& d, int id) {
  std::string s;
  dlg::get_char(d, id, s);
  return std::string(trim(s));
}

// The two index lines of a version-2 record with these group counts.
std::string index_lines(const std::map<int, int>& counts) {
  std::string out;
  for (int e = 1; e <= 80; ++e) {
    const auto it = counts.find(e);
    const std::string field = std::to_string(e == 80 ? 2 : it == counts.end() ? 0 : it->second);
    out += std::string(3 - field.size(), ' ') + field;
    if (e % 40 == 0) out += '\n';
  }
  return out;
}

std::string four_records() {
  const std::string g4 = "\n\n" + std::string(80, ' ') + " 120.500   1.800   0.950\n";  // B0, B1, C1/D1
  std::string a;
  // 1: Millstone-like station, 2 May 2004 14:30 UT, with an F1 layer
  a += index_lines({{1, 4}, {3, 18}, {4, 43}, {37, 3}, {38, 2}, {39, 3}});
  a += " 45.000-71.500 42.600288.500\n" "xx2004123050214307\n" + g4;
  a += "0.100000E+10.850000E+10.312500E+3\n" "0.200000E+10.520000E+1\n" "0.300000E+10.310000E+10.112000E+3\n";
  // 2: a southern station, 31 January 1998 09:45 UT, without an F1 layer
  a += index_lines({{1, 4}, {3, 17}, {4, 42}, {37, 3}, {39, 3}});
  a += "              -33.800 18.500\n" "ab199803101310945\n" "\n\n" + std::string(80, ' ') + "  98.700   2.600\n";
  a += "0.100000E+10.625000E+10.280500E+3\n" "0.200000E+10.275000E+10.105000E+3\n";
  // 3: no group 37
  a += index_lines({{1, 4}, {3, 18}, {39, 3}});
  a += " 10.000 10.000 10.000 10.000\n" "xx2001001010100000\n" "0.300000E+10.310000E+10.112000E+3\n";
  // 4: group 39 holds more items than it may
  a += index_lines({{1, 4}, {3, 18}, {37, 3}, {39, 21}});
  a += " 10.000 10.000 10.000 10.000\n" "xx2001001010100000\n" "0.100000E+10.850000E+10.312500E+3\n";
  return a;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

TEST(Batch, TwoUsableRecordsRunThenTheBrokenOneEndsTheBatch) {
  test::WorkDir work;
  {
    std::ofstream("TEMP.QTF") << four_records();
  }
  struct Expected {
    const char *lat, *lon, *year, *month, *day, *doy, *hour;
    std::vector<std::pair<int, const char*>> typed;  // value box of 112 -> text shown
  };
  const Expected runs[] = {
      {"42.6", "288.5", "2004", "5", "2", "123", "14.5",
       {{1150, "8.50"}, {1151, "312.5"}, {1152, "120.5"}, {1153, "1.800"}, {1154, "5.200"}, {1155, "0.950"},
        {1156, "3.100"}, {1157, "112.0"}}},
      {"-33.8", "18.5", "1998", "1", "31", "31", "9.75",
       {{1150, "6.25"}, {1151, "280.5"}, {1152, "98.7"}, {1153, "2.600"}, {1154, "0.000"}, {1155, "0.000"},
        {1156, "2.750"}, {1157, "105.0"}}},
  };
  for (const Expected& e : runs) {
    DialogScript main_dialog;
    main_dialog.inspect([e](dlg::Dialog& d) {
      using namespace id101;
      EXPECT_EQ(text(d, LAT), e.lat);
      EXPECT_EQ(text(d, LON), e.lon);
      EXPECT_EQ(text(d, UT_YEAR), e.year);
      EXPECT_EQ(text(d, UT_MONTH), e.month);
      EXPECT_EQ(text(d, UT_DAY), e.day);
      EXPECT_EQ(text(d, UT_DOY), e.doy);
      EXPECT_EQ(std::stof(text(d, UT_HOUR)), std::stof(e.hour));
      // the title screen stands behind the dialog
      gui::set_active_unit(gui::MESSAGE_UNIT);
      gui::WindowConfig wc;
      gui::get_window_config(wc);
      EXPECT_TRUE(wc.title == "QOR WINDOWS VERSION");
    });
    if (&e == &runs[0]) main_dialog.choose_text(id101::VAR1, "ALTITUDE (km)").choose(id101::V1_STEP, 1);
    answer_dialog(101, main_dialog.press(id101::OK));
    answer_dialog(112, DialogScript()
                           .inspect([e](dlg::Dialog& d) {
                             for (const auto& [box, shown] : e.typed) EXPECT_EQ(text(d, box), shown) << box;
                           })
                           .press(id112::OK));
    if (&e == &runs[0]) answer_message_box(gui::MsgAnswer::no);
    deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_RBUTTONDOWN, 200, 200);
  }
  static std::string message_window;
  EXPECT_EQ(test::run_program([] { message_window = gui::window_text(gui::MESSAGE_UNIT); }), ProgramEnd::returned);
  ASSERT_EQ(last_run().dialogs.size(), 4u);  // 101, 112 for each usable record
  EXPECT_FALSE(test::program().MAIN_STATE.QTFMODE);

  const std::string broken = " TEMP.QTF record 4: group 39 has 21 items, more than the 20 it may hold; the batch ends here";
  EXPECT_NE(message_window.find(broken), std::string::npos) << message_window;

  const std::vector<std::string> out = lines_of(test::file_text("TEMP.OUT"));
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), broken);
  std::vector<std::size_t> starts;  // each run starts with header line 3
  for (std::size_t i = 0; i < out.size(); ++i)
    if (out[i].rfind("**  TOPIC_TYPE(1-3) : ", 0) == 0) starts.push_back(i);
  ASSERT_EQ(starts.size(), 2u);
  EXPECT_EQ(starts[0], 0u);
  EXPECT_EQ(out[5], "**    2004       5       2     123   14.50");
  EXPECT_EQ(out[starts[1] + 5], "**    1998       1      31      31    9.75");
  int message_lines = 0;
  std::vector<std::string> results[2];  // each run's result lines
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::string& l = out[i];
    if (l.rfind(" TEMP.QTF", 0) == 0)
      ++message_lines;
    else if (!l.empty() && l[0] == ' ')
      results[i < starts[1] ? 0 : 1].push_back(l);
    EXPECT_NE(l.rfind("** QORLOG.DAT", 0), 0u) << "no first log line in the batch copy";
    EXPECT_EQ(l.find("VALUE MIN"), std::string::npos) << "no trailer in the batch copy";
  }
  EXPECT_EQ(message_lines, 1);  // none for the skipped record 3
  // header lines 3 to 10, variable blocks and heading lines, then the results
  EXPECT_EQ(out[starts[1] + 8], "**  ---VARIABLE 1------------ V1_START V1_END V1_STEP");
  EXPECT_EQ(out[starts[1] + 12].rfind("*ALTITUDE   ELECTRON DENSITY", 0), 0u);
  EXPECT_EQ(out[starts[1] + 15], results[1].front());
  EXPECT_FALSE(results[0].empty());
  // the last run's result lines are those of its log
  std::vector<std::string> log_results;
  for (const std::string& l : lines_of(test::file_text("QORLOG.DAT")))
    if (!l.empty() && l[0] == ' ') log_results.push_back(l);
  EXPECT_EQ(results[1], log_results);
  EXPECT_NE(results[0], results[1]);  // two stations, two times
  work.keep("TEMP.OUT");
}

}  // namespace
}  // namespace qor
