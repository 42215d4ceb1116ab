// The title screen in the message window (unit 0): the window placed over
// the frame's recorded place and size, titled "QOR WINDOWS VERSION", grey,
// with the model's name, "QOR-WINDOWS" and "QOR-2001 ADAPTED BY VORTAN" in
// three Times fonts.
#pragma once

#include "display/plotframe.h"
#include "platform/gui/window.h"

namespace qor {

void draw_title_screen(const gui::WindowPlace& frame, const PlotFrame& PLOTFRAME);

}  // namespace qor
