#include "app/Startup.h"

#include "appearance/Fonts.h"
#include "appearance/ProgramIcon.h"
#include "desktop/Application.h"
#include "desktop/FirstPaint.h"
#include "forms/AboutF.h"
#include "forms/Level3F.h"
#include "forms/ZodiacF.h"
#include "help/HelpViewer.h"

#include <QApplication>

void InstallHelpViewer(TApplication& application) {
    application.OnShowHelp = ShowHelpTopic;
}

void StartProgram(TApplication& application) {
    InstallHelpViewer(application);
    application.SetTitle("Zodiacal Orvanel 1.1");
    application.SetHelpFile("C:\\Orvanel32\\Orvanel.hlp");
    // The program's icon, for the task bar and every window that has none of its own:
    // its two hand-tuned images as the main window first shows, and the larger ones
    // (for desktops that show it large) once that window is on the screen.
    QApplication::setWindowIcon(HandTunedProgramIcon());
    // Menus are windows of their own and take no font from the windows they
    // belong to: they get the windows' font, which the menu bars show.
    QApplication::setFont(PixelFont("MS Sans Serif", 11), "QMenu");
    // Lets the desktop shell match the windows to their launcher (and its icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("zodiacal-orvanel"));
    application.CreateForm(FormZodiac);
    application.CreateForm(FormAbout);
    application.CreateForm(FormLevel3);
    RunAfterFirstPaint(application.MainForm(), [] { QApplication::setWindowIcon(ProgramIcon()); });
}
