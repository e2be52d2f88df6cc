#pragma once
// The sub-period window: shows, prints and clears the level 3 and 4 listing.
// One instance, FormLevel3, created hidden at start-up and only hidden and shown
// until the program ends. The main window fills ListBoxLevel3, sets its font and
// calls ShowForm.

#include "exports/ListingSource.h"

#include <QMainWindow>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class TListingView;
class TPrintDialog;

class TFormLevel3 : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormLevel3(QWidget* parent = nullptr);

    // Makes the window visible, centred on the screen the first time only, and
    // brings it to the front.
    void ShowForm();

    // Close of the window (menu, close box, Alt+F4): empties the list; the window
    // then hides.
    void FormClose();
    void Exit1Click();
    void Print1Click();
    void SaveSubPeriods1Click();
    void PrintWithHeading2Click();
    // What the listing shown was computed from, and the name its file is offered
    // under; the main window sets them with each level 3 and 4 listing.
    void SetSource(const TListingSource& source, const QString& fileName);

    TPrintDialog* PrintDialog1;
    QMenuBar* MainMenu1;
    QMenu* Orvanel1;
    QAction* Print1;
    TListingView* ListBoxLevel3;
    QAction* N1;
    QAction* Exit1;
    QMenu* Tools2;
    QAction* SaveSubPeriods1;
    QAction* PrintWithHeading2;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenu();
    // Our own commands, after the designed menu.
    void CreateToolsMenu();
    void CreateList();

    bool FCentred = false;
    TListingSource FSource;
    QString FFileName;
};

extern TFormLevel3* FormLevel3;
