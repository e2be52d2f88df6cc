// The program's own start-up, exactly as main() runs it, ending at the first
// idle moment after the main window is shown.

#include "StartupProbe.h"
#include "app/Startup.h"
#include "desktop/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    StartProgram(application);
    InstallStartupProbe(application.MainForm());
    return application.Run();
}
