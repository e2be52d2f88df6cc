/*
 * Builds the application, sets up its windows, then runs it.
 */
#include "app/Startup.h"
#include "desktop/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    StartProgram(application);
    return application.Run();
}
