// Starting the program: the Qt application with the frame window (menus
// File: Print, Save; Window: Tile; State: Pause, Resume) on the calling
// (GUI) thread, and the program routine on a program thread of its own.
//
//   int main(int argc, char** argv) {
//     return qor::gui::run_program(argc, argv, [] { MAIN$QOR_WIN(); });
//   }
//
// The routine's return ends the program (exit status 0). A ProgramStop
// escaping it ends the program with status 1; FrameClosed (the user closed
// the frame, see window.h) with status 0. Closing the frame never waits on
// the program thread: it wakes a waiting program thread with a closed result,
// and the routine then ends at its next call of the layer.
#pragma once

#include <functional>
#include <string>

namespace qor::gui {

struct RunOptions {
  std::string frame_title = "QOR WINDOWS";
  int frame_width = 1280;   // initial client size of the frame, pixels
  int frame_height = 1024;
  int screen_width = 0;     // largest window size offered; 0: the screen's
  int screen_height = 0;
};

int run_program(int argc, char** argv, std::function<void()> routine, const RunOptions& options = {});

// Pause and resume of the program thread (State menu): while paused, the
// program thread stops at its next call of the layer.
void pause_program(bool paused);
bool program_paused();

}  // namespace qor::gui
