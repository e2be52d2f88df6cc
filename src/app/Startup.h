#pragma once
// The program's start-up, shared by main() and the tests.

class TApplication;

// Sets the title and the help file and creates the three windows in order:
// main window, about window, sub-period window.
void StartProgram(TApplication& application);
