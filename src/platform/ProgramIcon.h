#pragma once
// The program's icon: the drawing at any size, with hand-tuned images for 16 and
// 32 pixels. Shown for the program, its windows and in the about window.

#include <QIcon>

QIcon ProgramIcon();
