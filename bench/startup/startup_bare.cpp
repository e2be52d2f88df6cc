// The yardstick of the start-up measurement: the least a Qt Widgets program
// with a main window and one list does before it is shown and idle. The list
// shows one line, as the program's does: a window without any text would not
// even load a font, which is most of the cost of a first showing.

#include "StartupProbe.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    auto* list = new QListWidget(&window);
    list->addItem("Major and Sub Period Releasings:");
    window.setCentralWidget(list);
    window.resize(640, 480);
    window.show();
    InstallStartupProbe(&window);
    return QApplication::exec();
}
