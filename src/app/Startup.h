#pragma once
// The program's start-up, shared by main() and the tests.

class TApplication;

// Gives the application the help viewer for its help requests. StartProgram does
// it first; tests that build their own application object do it too.
void InstallHelpViewer(TApplication& application);

// Installs the help viewer, sets the title and the help file and creates the three
// windows in order: main window, about window, sub-period window.
void StartProgram(TApplication& application);
