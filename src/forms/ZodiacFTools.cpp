// The Tools menu: the program's own commands beyond the designed menus, between
// "&View" and "&Help".

#include "forms/ZodiacF.h"

#include "forms/ChartF.h"
#include "forms/TimelineF.h"
#include "platform/Application.h"
#include "platform/Hints.h"
#include "platform/ListingModel.h"
#include "platform/ListingView.h"
#include "platform/MenuItems.h"
#include "platform/SpinEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

void TFormZodiac::CreateToolsMenu() {
    Tools1 = new QMenu("&Tools", MainMenu1);
    Tools1->setObjectName("Tools1");
    MainMenu1->addMenu(Tools1);
    StartFromChart1 = AddToolsItem(
        "StartFromChart1", "Start from &Chart ...", QKeySequence(Qt::CTRL | Qt::Key_K),
        "Computes the Lots of Fortune and Spirit of a birth chart and starts the listing from "
        "the sign of one of them.",
        [this] { StartFromChart1Click(); });
    Timeline1 = AddToolsItem("Timeline1", "&Timeline ...", QKeySequence(Qt::CTRL | Qt::Key_L),
                             "Draws the listing's periods to scale along a time line.",
                             [this] { Timeline1Click(); });
    // Enabled while the main list holds a data line.
    Timeline1->setEnabled(false);
    const TListingModel& lines = ListBoxOrvanel->Lines();
    const auto offerTimeline = [this] {
        Timeline1->setEnabled(!ListBoxOrvanel->Lines().Entries().empty());
    };
    connect(&lines, &TListingModel::modelReset, Timeline1, offerTimeline);
    connect(&lines, &TListingModel::rowsInserted, Timeline1, offerTimeline);
}

QAction* TFormZodiac::AddToolsItem(const char* name, const QString& caption,
                                   const QKeySequence& shortcut, const QString& hint,
                                   std::function<void()> handler) {
    QAction* item = AddMenuItem(Tools1, name, caption);
    item->setShortcut(shortcut);
    // The shortcut works while the main window has the focus, not from other windows.
    item->setShortcutContext(Qt::WindowShortcut);
    SetHint(item, hint);
    ConnectMenuItem(item, std::move(handler));
    return item;
}

void TFormZodiac::StartFromChart1Click() {
    // Created on first use, so that start-up does not grow.
    if (FormChart == nullptr) {
        Application->CreateForm(FormChart);
    }
    FormChart->ShowForm();
}

void TFormZodiac::Timeline1Click() {
    // Created on first use, so that start-up does not grow.
    if (FormTimeline == nullptr) {
        Application->CreateForm(FormTimeline);
    }
    FormTimeline->ShowForm();
}

void TFormZodiac::StartListingFrom(const TListingStart& start) {
    EditName->setText(start.Name);
    SpinEditYear->SetValue(start.Year);
    ComboBoxMonth->setCurrentIndex(start.MonthIndex);
    SpinEditDay->SetValue(start.Day);
    EditTime->setText(start.Time);
    ComboBoxStartSign->setCurrentIndex(start.StartSign);
    BtnClearListClick();
    BtnCalculateOrvanelClick();
    show();
    raise();
    activateWindow();
}
