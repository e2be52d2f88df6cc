#include "app/Startup.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    StartProgram(application);
    return application.Run();
}
