// The executable: the Qt frame window on the main (GUI) thread and the
// program routine MAIN$QOR_WIN on the program thread.
#include "app/main_qor_win.h"
#include "platform/gui/runner.h"
#include "platform/io/units.h"

int main(int argc, char** argv) {
  qor::ignore_file_size_signal();  // a file-size limit gives the output-error stop, not a silent kill
  return qor::gui::run_program(argc, argv, [] { qor::MAIN_QOR_WIN(); });
}
