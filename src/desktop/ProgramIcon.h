#pragma once
// The program's icon, as images of 16, 24, 32, 48, 64, 128 and 256 pixels drawn
// from its SVG when the program is built (16 and 32 hand-tuned), read when a
// picture of it is first asked for. Shown for the program, its windows and in the
// about window.

#include <QIcon>

QIcon ProgramIcon();
