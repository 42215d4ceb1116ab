// Output the disk refuses: the program stops with the output-error text and
// a non-zero status, never ends as if its files were complete.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "dialogs/dialog1_ids.h"
#include "dialogs/dialog2_ids.h"
#include "platform/gui/scripted_user.h"
#include "tests/e2e/program_fixture.h"

namespace qor {
namespace {

using namespace gui::scripted;
namespace fs = std::filesystem;

// "/dev/full" takes the open and the writes the buffer holds, and refuses
// the bytes when they are flushed: the debug trace is lost at its close.
TEST(OutputErrors, TraceLostOnAFullDiskStopsTheProgram) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  test::WorkDir work;
  fs::create_symlink("/dev/full", "QORDEBUG.DAT");
  answer_dialog(101, DialogScript()  // Ne over altitude, 50 to 1000 km by 100 km
                         .choose_text(id101::VAR1, "ALTITUDE (km)")
                         .choose(id101::V1_STEP, 1)
                         .press(id101::OK));
  answer_dialog(112, DialogScript().press(id112::OK));
  answer_message_box(gui::MsgAnswer::yes);                               // the instruction
  deliver_mouse(gui::MESSAGE_UNIT, gui::MOUSE_LBUTTONDOWN, 200, 200);   // ends the program
  answer_message_box(gui::MsgAnswer::yes);                               // the stop
  EXPECT_EQ(test::run_program(), ProgramEnd::stopped);
  const auto& boxes = last_run().message_boxes;
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().caption, "ERROR");
  EXPECT_EQ(boxes.back().text.rfind("OUTPUT ERROR ON UNIT=120: ", 0), 0u) << boxes.back().text;
  EXPECT_NE(boxes.back().text.find("QORDEBUG.DAT"), std::string::npos) << boxes.back().text;
}

// "TEMP.OUT" that cannot be created stops the program at start-up, as the
// log and the trace do, with the file and the cause named.
TEST(OutputErrors, BatchResultsThatCannotBeCreatedStopTheProgram) {
  const struct {
    const char* what;
    bool as_root;  // root may write into any directory
    std::function<void()> make;
    const char* cause;
  } cases[] = {
      {"a directory of that name", true, [] { fs::create_directory("TEMP.OUT"); }, "\"TEMP.OUT\" is a directory"},
      {"a read-only working directory", false,
       [] {
         std::ofstream("QORDEBUG.DAT");  // the trace, opened first, is there and may be rewritten
         fs::permissions(".", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                         fs::perm_options::remove);
       },
       "cannot open \"TEMP.OUT\": "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.as_root && ::geteuid() == 0) continue;
    test::WorkDir work(false);
    std::ofstream("TEMP.QTF") << "no record here\n";
    c.make();
    answer_message_box(gui::MsgAnswer::yes);  // the stop
    EXPECT_EQ(test::run_program(), ProgramEnd::stopped);
    fs::permissions(".", fs::perms::owner_all, fs::perm_options::add);
    EXPECT_TRUE(last_run().dialogs.empty());
    const auto& boxes = last_run().message_boxes;
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().caption, "ERROR");
    EXPECT_EQ(boxes.back().text.rfind(std::string("OPEN ERROR ON UNIT=126: ") + c.cause, 0), 0u) << boxes.back().text;
  }
}

}  // namespace
}  // namespace qor
