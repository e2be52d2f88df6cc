#pragma once
// The print dialog as a non-visual component of a window. It works on the one
// program-wide printer, so a printer or setting chosen in one window's dialog is
// where the other window's next dialog starts.

#include <QObject>

class QWidget;

class TPrintDialog : public QObject {
    Q_OBJECT
public:
    explicit TPrintDialog(QObject* parent = nullptr);

    // Runs the dialog modally over owner on Printer(). True when the user
    // confirms; the chosen printer and its settings are then current. Throws
    // EPrinter when there is no default printer.
    bool Execute(QWidget* owner);
};
