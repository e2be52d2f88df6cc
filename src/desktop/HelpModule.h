#pragma once
// The help viewer, in the help module (rtl/Modules.h): made with the first help
// command, never at start-up, and not linked into the program (desktop/HelpViewer.h,
// desktop/HelpFindBar.h are the module's). The application reaches it through this
// table only.

class QString;
class QWidget;

struct THelpModule {
    // Shows context's topic of helpFile in viewer (a THelpViewer), made first (owned
    // by owner) when it is null; the focus goes back to returnFocus when the viewer
    // closes. Returns the viewer.
    QWidget* (*ShowHelp)(QWidget* viewer, QWidget* owner, QWidget* returnFocus,
                         const QString& helpFile, int context);
};

// The help module's functions, the module loaded at the first call. Throws
// EModuleError when it cannot be loaded.
const THelpModule& HelpModule();
