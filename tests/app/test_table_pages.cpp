// Data-table pages of whole runs: page 1 summary, data-page headings, page
// breaks at NROWS, page 35 taking the rest, the tabulation grid.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/readback.h"
#include "app/run_log.h"
#include "app/run_values.h"
#include "core/settings.h"
#include "display/plotframe.h"
#include "model/markers.h"
#include "platform/gui/window.h"
#include "platform/io/units.h"
#include "tests/app/run_fixture.h"

namespace qor::testing_run {
namespace {

// One table window as text. Trailing blanks are stripped from the lines, but leading blanks stay
// because the tests compare columns.
struct Page {
  std::string title;
  std::vector<std::string> lines;
};

// Every page of the run, read on the program thread.
std::vector<Page> read_pages(int32_t PAGE) {
  std::vector<Page> pages;
  for (int unit = 1; unit <= PAGE; ++unit) {
    Page p;
    // get_window_config takes no unit number and reports on the active one, so the unit must be
    // made active first. Page numbers serve directly as unit numbers.
    gui::set_active_unit(unit);
    gui::WindowConfig wc;
    gui::get_window_config(wc);
    p.title = std::string(wc.title.trimmed());
    std::istringstream in(gui::window_text(unit));
    for (std::string l; std::getline(in, l);) p.lines.push_back(std::string(trim_right(l)));
    pages.push_back(p);
  }
  return pages;
}

// Result lines of a data page: the lines after its nine heading lines.
std::vector<std::string> page_results(const Page& p) {
  // The size check keeps begin() + 9 inside the vector; a page with headings only, or a shorter
  // one, gives an empty list.
  return p.lines.size() > 9 ? std::vector<std::string>(p.lines.begin() + 9, p.lines.end())
                            : std::vector<std::string>{};
}

struct TablesTest : RunTest {
  // The base set-up runs first, so the two flags set here have the last word.
  void SetUp() override {
    RunTest::SetUp();
    SETTINGS.TABULATED = true;
    SETTINGS.PLOTTED = false;  // altitude computed every km, listed at the typed step
  }
  // Runs the program with the current SETTINGS and copies the pages from inside the callback,
  // where the windows can be read. The outcome is checked with EXPECT because ASSERT cannot be
  // used in a function that returns a value.
  std::vector<Page> run_tables() {
    std::vector<Page> pages;
    EXPECT_EQ(run({}, [&] { pages = read_pages(run_values().PAGE); }), RunOutcome::completed) << shown_message_;
    return pages;
  }
};

TEST_F(TablesTest, DataPagesRepeatTheHeadingsAndBreakAtNrows) {
  // Ten lines at four to a page fill data pages of 4, 4 and 2, which with the summary page makes
  // four.
  display().PLOTFRAME.NROWS = 4;
  const auto pages = run_tables();  // 100 .. 1000 km, typed step 100: ten listed lines
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].title, "DATA TABLE (PAGE  1)");
  EXPECT_EQ(pages[3].title, "DATA TABLE (PAGE  4)");
  // Heading rows begin with an asterisk and result rows with a blank. Result lines are told apart
  // from headings in the log by that first character.
  const std::vector<std::string> headings = {"", "", "", "*ALTITUDE   ELECTRON DENSITY", "",
                                             "*(km)       Ne (1/cm^3)", "", "*---------  ----------------", ""};
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(std::vector<std::string>(pages[k].lines.begin(), pages[k].lines.begin() + 9), headings) << k;
  const std::size_t counts[] = {4, 4, 2};
  std::vector<std::string> listed;
  for (int k = 1; k <= 3; ++k) {
    const auto r = page_results(pages[k]);
    EXPECT_EQ(r.size(), counts[k - 1]) << k;
    // The pages are joined again, so a line lost or repeated at a page break shows up in the
    // comparison with the log.
    listed.insert(listed.end(), r.begin(), r.end());
  }
  // In the log's own layout, on the typed grid.
  const auto logged = result_lines(log());
  // The log holds one line per km, 1000 - 100 + 1 = 901, so each listed 100 km step is 100 log
  // lines further on.
  ASSERT_EQ(logged.size(), 901u);
  ASSERT_EQ(listed.size(), 10u);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(listed[i], std::string(trim_right(logged[i * 100]))) << i;
    // Character 0 is the format's leading blank, and the next seven are the F7.2 variable.
    EXPECT_EQ(std::stod(listed[i].substr(1, 7)), 100.0 * (i + 1));
  }
}

TEST_F(TablesTest, AFullLastPageOpensOneWithHeadingsOnly) {
  display().PLOTFRAME.NROWS = 4;
  // Eight lines fill two data pages exactly. The next page is opened as soon as the second is
  // full, so it exists even though nothing follows.
  SETTINGS.V1_END = 800.0f;  // eight listed lines
  const auto pages = run_tables();
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(page_results(pages[2]).size(), 4u);
  EXPECT_EQ(pages[3].lines.size(), 9u);
}

TEST_F(TablesTest, PageThirtyFiveTakesEverythingBeyond) {
  display().PLOTFRAME.NROWS = 1;
  SETTINGS.V1_END = 490.0f;
  // 100 to 490 km by 10 gives 40 lines. At one line a page, pages 2 to 34 take 33 of them and page
  // 35 the remaining 7, beyond its NROWS.
  SETTINGS.V1_STEP = 10.0f;  // forty listed lines
  const auto pages = run_tables();
  ASSERT_EQ(pages.size(), 35u);
  for (int k = 1; k <= 33; ++k) EXPECT_EQ(page_results(pages[k]).size(), 1u) << k;
  EXPECT_EQ(page_results(pages[34]).size(), 40u - 33u);
  EXPECT_EQ(pages[34].title, "DATA TABLE (PAGE 35)");
}

TEST_F(TablesTest, FinerComputedGridListsOnlyTheTypedSteps) {
  Settings& s = SETTINGS;
  s.PLOTTED = true;  // computed every degree (span 60 degrees)
  s.VAR1NAME = "LATITUDE (Deg)";
  // Latitude is now the variable, so its fixed value is withdrawn, and altitude needs a fixed
  // value instead.
  s.XLAT = NOT_GIVEN;
  s.fixedHEIGHT = 300.0f;
  s.V1_START = 0.0f;
  s.V1_END = 60.0f;
  // (typed step, listed latitudes)
  struct Case {
    float step;
    // For 2.5 only latitude 0 is expected, although 5, 10 and so on lie on both grids: once 2.5
    // has been missed, nothing later is listed.
    std::vector<double> listed;
  } cases[] = {{20.0f, {0, 20, 40, 60}}, {2.5f, {0}}};  // 2.5 never occurs on the computed grid
  for (const Case& c : cases) {
    // The typed name and step are put back before each run, so no case depends on what the run
    // before left in SETTINGS.
    s.VAR1NAME = "LATITUDE (Deg)";
    s.V1_STEP = c.step;
    const auto pages = run_tables();
    EXPECT_EQ(result_lines(log()).size(), 61u);
    ASSERT_EQ(pages.size(), 2u);
    const auto r = page_results(pages[1]);
    ASSERT_EQ(r.size(), c.listed.size()) << c.step;
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(std::stod(r[i].substr(1, 7)), c.listed[i]);
  }
}

TEST_F(TablesTest, EveryLineReadBackReachesTheGraphStage) {
  Settings& s = SETTINGS;
  s.PLOTTED = true;
  s.VAR1NAME = "LATITUDE (Deg)";
  s.XLAT = NOT_GIVEN;
  s.fixedHEIGHT = 300.0f;
  s.V1_START = 0.0f;
  s.V1_END = 60.0f;
  s.V1_STEP = 20.0f;
  int windows = 0;
  std::vector<float> xs;
  // The graph stage is replaced by two recorders. They hold references to locals of this test, so
  // the run must take place inside its body.
  program_->graph_output.open_windows = [&](RunValues&, DisplayState&, const Settings&, const VariableRanges&) {
    ++windows;
  };
  program_->graph_output.plot_line = [&](RunValues& rv, DisplayState&, const Settings&, const VariableRanges&) {
    xs.push_back(rv.POINTOUT.XVAR1);
  };
  const auto pages = run_tables();
  EXPECT_EQ(windows, 1);
  ASSERT_EQ(xs.size(), 61u);  // every computed line, listed or not
  // The computed grid starts at 0 and advances by one degree, so point i has latitude i.
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_FLOAT_EQ(xs[i], float(i));
  // Listing is thinned to 0, 20, 40 and 60 while the graph receives all 61 points from the same
  // read-back.
  EXPECT_EQ(page_results(pages.at(1)).size(), 4u);
}

// foE typed as 0.1 MHz: Ne is infinite from 99 to 105 km. Such a result
// is logged as NO_RESULT, and the table lists every line.
TEST_F(TablesTest, NonFiniteResultsAreListedAsNoResult) {
  Settings& s = SETTINGS;
  s.TYPED_FOE = 0.1f;
  s.V1_START = 99.0f;
  s.V1_END = 108.0f;
  s.V1_STEP = 1.0f;
  std::vector<Page> pages;
  std::string messages;
  // Pages and messages are both taken within the one callback, so this test calls run directly
  // instead of run_tables.
  EXPECT_EQ(run({}, [&] {
              pages = read_pages(run_values().PAGE);
              messages = gui::window_text(gui::MESSAGE_UNIT);
            }),
            RunOutcome::completed)
      << shown_message_;
  const auto logged = result_lines(log());
  ASSERT_EQ(logged.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    const std::string& line = logged[i];
    // Asterisks would mean an overflowed field, and the letters catch Infinity and NaN in either
    // case.
    ASSERT_EQ(line.find_first_of("*IiNn"), std::string::npos) << line;
    // Line i is altitude 99 + i, so i from 0 to 6 covers 99 to 105 km.
    if (i <= 105 - 99) {
      EXPECT_EQ(std::stod(line.substr(11)), NO_RESULT) << line;
    }
  }
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(page_results(pages[1]).size(), 10u);
  // This is the phrase that the message of a shortened listing contains, as the next test shows.
  EXPECT_EQ(messages.find("listing stopped"), std::string::npos) << messages;
}

// A log line that does not read (a result that overflowed its field) ends
// the listing there, and the message window says at which grid point.
TEST_F(TablesTest, AListingCutShortSaysWhere) {
  Settings& s = SETTINGS;
  s.V1_START = 100.0f;
  s.V1_END = 109.0f;
  s.V1_STEP = 1.0f;
  std::string messages;
  std::vector<std::string> listed;
  EXPECT_EQ(run({}, [&] {
              // The run's log again, with the result of the fourth point overflowed.
              std::vector<std::string> lines = read_lines("QORLOG.DAT");
              std::string text;
              int results = 0;
              for (std::string& line : lines) {
                // Only result lines start with a blank, so the counter skips the headings; the
                // fourth result is 103 km.
                if (!line.empty() && line[0] == ' ' && ++results == 4) {
                  // Everything from character 11 on becomes asterisks, as Fortran output shows an
                  // overflowed number. The line keeps its length and its altitude stays readable,
                  // so only the result fails to read.
                  line.replace(11, line.size() - 11, std::string(line.size() - 11, '*'));
                }
                text += line + "\n";
              }
              std::FILE* f = std::fopen("QORLOG.DAT", "w");
              std::fputs(text.c_str(), f);
              std::fclose(f);
              // read_back_log is given no file name, so the rewritten log is attached to LOG_UNIT
              // first. A failed ASSERT here leaves only the lambda, not the test.
              ASSERT_TRUE(open_unit(LOG_UNIT, "QORLOG.DAT", {FileStatus::old_file}).ok());
              // The first listing's pages remain, so the second one starts on a new page. Its
              // number must be noted before read_back_log advances PAGE, and it is then used to
              // find the page by title.
              const int first_new_page = run_values().PAGE + 1;
              read_back_log(run_values(), display(), program_->graph_output, SETTINGS,
                            program_->model.run.VARIABLE_RANGES);
              for (const Page& p : read_pages(run_values().PAGE))
                if (p.title.find(std::to_string(first_new_page)) != std::string::npos) listed = page_results(p);
              messages = gui::window_text(gui::MESSAGE_UNIT);
            }),
            RunOutcome::completed)
      << shown_message_;
  // Points 1 to 3, at 100, 101 and 102 km, are listed before the unreadable one.
  EXPECT_EQ(listed.size(), 3u);
  EXPECT_NE(messages.find(" The listing stopped at grid point       4 of      10"), std::string::npos) << messages;
}

TEST_F(TablesTest, ContourGridAdvancesTheInnerVariableFirst) {
  Settings& s = SETTINGS;
  s.PLOT_TYPE = 2;
  s.VAR1NAME = "ALTITUDE (km)";  // altitude becomes plot variable 2, the inner loop
  s.V1_START = 100.0f;
  s.V1_END = 300.0f;
  s.V1_STEP = 100.0f;
  s.VAR2NAME = "LATITUDE (Deg)";
  s.V2_START = 30.0f;
  s.V2_END = 50.0f;
  s.V2_STEP = 10.0f;
  s.XLAT = NOT_GIVEN;
  const auto pages = run_tables();
  // Three latitudes times 201 altitudes at every km; at the typed steps this thins to 3 x 3 = 9
  // listed lines.
  EXPECT_EQ(result_lines(log()).size(), 3u * 201u);
  ASSERT_EQ(pages.size(), 2u);
  const auto r = page_results(pages[1]);
  ASSERT_EQ(r.size(), 9u);
  for (std::size_t i = 0; i < r.size(); ++i) {
    // The outer variable changes after every three lines. Line i = 4 has 4 / 3 = 1, so 40 degrees,
    // and 4 % 3 + 1 = 2, so 200 km. The second variable starts at character 12, after a blank,
    // seven digits and four blanks.
    EXPECT_EQ(std::stod(r[i].substr(1, 7)), 30.0 + 10.0 * double(i / 3)) << i;  // latitude
    EXPECT_EQ(std::stod(r[i].substr(12, 7)), 100.0 * double(i % 3 + 1)) << i;   // altitude
  }
}

// Every combination of topic groups reads back through its own DATAFMT and
// is listed in the log's layout.
TEST_F(TablesTest, EveryTopicMaskReadsBackAndListsTheLogLines) {
  for (int32_t mask = 1; mask <= 7; ++mask) {
    Settings& s = SETTINGS;
    // Each bit of the mask switches on one topic group, so mask 5 selects groups 1 and 3. Mask 0,
    // with no topic at all, is left out.
    s.TOPIC_TYPE = {{mask & 1 ? 1 : 0, mask & 2 ? 1 : 0, mask & 4 ? 1 : 0}};
    s.VAR1NAME = "ALTITUDE (km)";
    s.V1_START = 100.0f;
    s.V1_END = 300.0f;
    const auto pages = run_tables();
    const auto logged = result_lines(log());
    ASSERT_EQ(logged.size(), 201u) << mask;
    ASSERT_EQ(pages.size(), 2u) << mask;
    const auto listed = page_results(pages[1]);
    ASSERT_EQ(listed.size(), 3u) << mask;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(listed[i], std::string(trim_right(logged[100 * i]))) << mask;
  }
}

TEST_F(TablesTest, SummaryPageListsTopicsCaptionsAndModelChoices) {
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(2) = 3;  // Ti
  s.TOPIC_TYPE(3) = 2;  // O+
  s.TOPICNAME(2) = "Ion Temperature(Ti)";
  s.TOPICNAME(3) = "Percentage of Ion O+";
  s.V1_END = 200.0f;
  // Each choice gets its own number, so a text printed beside the wrong caption is noticed.
  for (int k = 1; k <= 12; ++k) s.MODELTEXT(k) = "Model " + std::to_string(k);
  // Option 3 for the first choice makes the typed foF2 appear in brackets after the model text, as
  // in "User-input( 8.500)".
  s.MODELOPT(1) = 3;
  s.MODELTEXT(1) = "User-input";
  s.TYPED_FOF2 = 8.5f;
  // With this temperature model the three typed densities are listed beneath it. They print with a
  // mantissa below 1, so 1.5E5 appears as 0.150E+6.
  s.TEMPMODEL = "Related to User-input Ne";
  s.TYPED_NE300 = 1.5E5f;
  s.TYPED_NE400 = 2.0E5f;
  s.TYPED_NE600 = 5.0E4f;
  const auto pages = run_tables();
  ASSERT_GE(pages.size(), 2u);
  // Local time follows from the longitude: 288.5 / 15 = 19.2333 hours, and 17 + 19.2333 - 24 =
  // 12.2333, which is 12:14.
  const std::vector<std::string> expect = {
      "",
      "",
      "",
      " Ne (1/cm^3),       Ti(K), O+ ~ ALTITUDE (km)",
      " Geo. Latitude:  42.6(Deg)   Geo. Longitude: 288.5(Deg)",
      " UT 17:00  Year:1999  Month:10  Day:15  (288/Year)",
      " LT 12:14  Year:1999  Month:10  Day:15  (288/Year)",  // 12.233334 h in single precision
  };
  ASSERT_GE(pages[0].lines.size(), expect.size() + 1);
  for (std::size_t i = 0; i < expect.size(); ++i) EXPECT_EQ(pages[0].lines[i], expect[i]) << i;
  // Only the start of the sunspot line is compared, so its numbers are not fixed by this test.
  EXPECT_EQ(pages[0].lines[7].substr(0, 6), " SSN: ");
  const std::vector<std::string> models = {
      "",
      " Selected Parameters for Layer Model:",
      "      foF2: User-input( 8.500)",
      "      hmF2: Model 2",
      "        B0: Model 3",
      "        B1: Model 4",
      "  F1 Model: Model 5",
      "      foF1: Model 6",
      "     C1/D1: Model 7",
      "       foE: Model 8",
      "       hmE: Model 9",
      "   Topside: Model 10",
      "",
      " Selected Parameters for Temperature Model:",
      "     Model: Related to User-input Ne",
      "           Ne(300km): 0.150E+6",
      "           Ne(400km): 0.200E+6",
      "           Ne(600km): 0.500E+5",
      "",
      " Selected Parameters for Ion Composition Model:",
      "     Model: Standard",
  };
  // Seven fixed lines and the sunspot line come before the model section, hence the offset of 8.
  // The exact size also rules out extra lines at the end.
  ASSERT_EQ(pages[0].lines.size(), 8 + models.size());
  for (std::size_t i = 0; i < models.size(); ++i) EXPECT_EQ(pages[0].lines[8 + i], models[i]) << i;
}

TEST_F(TablesTest, TopicLineOfATemperatureAloneKeepsItsColumnBlanks) {
  Settings& s = SETTINGS;
  s.TOPIC_TYPE(1) = 0;
  s.TOPIC_TYPE(2) = 3;
  s.V1_END = 200.0f;
  const auto pages = run_tables();
  ASSERT_GE(pages[0].lines.size(), 4u);
  // The seven leading blanks are the ones that follow the comma when a density comes first, as in
  // the summary test above; they stay when the temperature stands alone.
  EXPECT_EQ(pages[0].lines[3], "       Ti(K) ~ ALTITUDE (km)");
}

}  // namespace
}  // namespace qor::testing_run
