#pragma once
// The program's icon, as images of 16, 24, 32, 48, 64, 128 and 256 pixels drawn
// from its SVG when the program is built (16 and 32 hand-tuned), read when a
// picture of it is first asked for. Shown for the program, its windows and in the
// about window.

#include <QIcon>

QIcon ProgramIcon();
// The same icon with its two hand-tuned images alone (16 and 32 pixels): what a
// window needs to be first shown with. Handing the larger images to the window
// system costs more than all the rest of the main window's first showing.
QIcon HandTunedProgramIcon();
