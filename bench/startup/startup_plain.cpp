// The floor of the program's start-up: plain Qt building the main window's controls
// in the same layout, with the same captions, fonts, menus and list line, and the
// two windows start-up creates hidden after it, the about window and the sub-period
// window, as plain copies in the same order; nothing of the program (no handlers,
// hints, accessible names or settings). What the program takes beyond this is the
// cost of its own code.

#include "StartupProbe.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

QFont Pixels(int height) {
    QFont font("MS Sans Serif");
    font.setPixelSize(height);
    return font;
}

QComboBox* DropDown(QWidget* parent, const QStringList& items) {
    auto* list = new QComboBox(parent);
    list->addItems(items);
    list->setMaxVisibleItems(12);
    return list;
}

// An edit with two arrow buttons beside it, as the program's number fields are.
QWidget* NumberField(QWidget* parent, const QString& value) {
    auto* field = new QWidget(parent);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* button = new QToolButton(field);
        button->setArrowType(arrow);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
        button->setFixedWidth(16);
        buttons->addWidget(button);
    }
    auto* row = new QHBoxLayout(field);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new QLineEdit(value, field));
    row->addLayout(buttons);
    return field;
}

QGroupBox* Choices(QWidget* parent, const QString& caption, const QStringList& items, int checked) {
    auto* group = new QGroupBox(caption, parent);
    auto* column = new QVBoxLayout(group);
    for (qsizetype k = 0; k < items.size(); ++k) {
        auto* button = new QRadioButton(items[k], group);
        button->setChecked(k == checked);
        column->addWidget(button);
    }
    column->addStretch();
    return group;
}

// A label that underlines its letter, as a label with a buddy does.
QLabel* BuddyLabel(QWidget* parent, const QString& caption, QWidget* buddy) {
    auto* label = new QLabel(caption, parent);
    label->setBuddy(buddy);
    return label;
}

QGroupBox* DateEntry(QWidget* parent) {
    auto* group = new QGroupBox("Enter Date to Start Orvanel:", parent);
    auto* grid = new QGridLayout(group);
    QComboBox* month =
        DropDown(group, {"January", "February", "March", "April", "May", "June", "July", "August",
                         "September", "October", "November", "December"});
    QWidget* day = NumberField(group, "23");
    QWidget* year = NumberField(group, "2026");
    grid->addWidget(BuddyLabel(group, "&Month:", month), 0, 0);
    grid->addWidget(BuddyLabel(group, "&Day:", day), 0, 1);
    grid->addWidget(BuddyLabel(group, "&Year:", year), 0, 2);
    grid->addWidget(month, 1, 0);
    grid->addWidget(day, 1, 1);
    grid->addWidget(year, 1, 2);
    grid->addWidget(new QPushButton("&Show Julian", group), 1, 3);
    grid->addWidget(new QLabel("Time:", group), 2, 0);
    QLabel* julianLabel = new QLabel("&Julian Date:", group);
    julianLabel->setBuddy(julianLabel);
    grid->addWidget(julianLabel, 2, 1, 1, 2);
    grid->addWidget(new QLineEdit("12:00:00 PM", group), 3, 0);
    grid->addWidget(new QLineEdit("2461398.02083333", group), 3, 1, 1, 2);
    grid->addWidget(new QPushButton("Show &Date", group), 3, 3);
    grid->setColumnStretch(0, 89);
    grid->setColumnStretch(1, 41);
    grid->setColumnStretch(2, 57);
    return group;
}

QBoxLayout* StyleRow(QWidget* parent) {
    auto* start = new QVBoxLayout;
    start->addWidget(new QLabel("Start Orvanel From:", parent));
    start->addWidget(
        DropDown(parent, {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
                          "Sagittarius", "Capricorn", "Aquarius", "Pisces"}));
    start->addWidget(new QLabel("Number of Major Periods:", parent));
    start->addWidget(NumberField(parent, "6"));
    start->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(Choices(parent, "List Dates:", {"European", "American", "Scientific"}, 1), 81);
    row->addWidget(Choices(parent, "Sign Names:", {"Short", "Long"}, 1), 89);
    row->addLayout(start, 121);
    return row;
}

QFrame* ButtonPanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* row = new QHBoxLayout(panel);
    for (const char* caption : {"&List Orvanel", "&Clear List", "E&xit"}) {
        row->addWidget(new QPushButton(caption, panel));
    }
    // Nothing is listed yet.
    row->itemAt(1)->widget()->setEnabled(false);
    return panel;
}

QWidget* InputColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* name = new QHBoxLayout;
    name->addWidget(new QLabel("Name:", column));
    name->addWidget(new QLineEdit("Time Lords", column), 1);
    auto* type = new QHBoxLayout;
    type->addWidget(
        Choices(column, "Select Orvanel Type:",
                {"Modern (365 day year)", "Egyptian (360 day year)", "Valens (27 for Capricorn)"},
                2),
        169);
    type->addWidget(Choices(column, "Loose Bond In Major:", {"Never", "Always"}, 1), 129);
    auto* inputs = new QVBoxLayout(column);
    inputs->setContentsMargins(4, 4, 4, 4);
    inputs->setSpacing(4);
    inputs->addLayout(name);
    inputs->addWidget(DateEntry(column));
    inputs->addLayout(type);
    inputs->addLayout(StyleRow(column));
    inputs->addWidget(ButtonPanel(column));
    inputs->addStretch(1);
    column->setFixedWidth(qMax(305, column->minimumSizeHint().width()));
    return column;
}

void AddMenu(QMenuBar* bar, const QString& caption, const QStringList& items) {
    QMenu* menu = bar->addMenu(caption);
    for (const QString& item : items) {
        if (item == "-") {
            menu->addSeparator();
        } else {
            menu->addAction(item);
        }
    }
}

void AddMenus(QMainWindow& window) {
    QMenuBar* bar = window.menuBar();
    AddMenu(bar, "&Orvanel", {"&List Orvanel", "&Clear List", "-", "&Print ...", "-", "E&xit"});
    AddMenu(bar, "&Edit",
            {"&Modern 365 Days", "Egyp&tian 360 Days", "&Valens 27 for Cap", "-", "&Font ..."});
    AddMenu(bar, "&View", {"Shor&t Sign Names", "Lon&g Sign Names"});
    AddMenu(bar, "&Tools",
            {"Start from &Chart ...", "&Timeline ...", "-", "&Mark Peaks and Now", "Go to &Now",
             "Save Listing &As ..."});
    AddMenu(bar, "&Help", {"&Contents ...", "-", "&About ..."});
}

// A paragraph as long as one of the about window's, in words of its kind.
const char* const Paragraph =
    "The major periods of the signs are counted in years and their sub periods in months, "
    "from the sign and the moment you choose; any sub period divides into its third and "
    "fourth level periods with date and time of day, the bond loosed after the twelfth.";

// The about window hidden: picture places, captions, the button, two link captions and
// the information memo with as much text.
QDialog* AboutWindow() {
    auto* window = new QDialog;
    window->setWindowTitle("About Zodiacal Orvanel 1.11");
    window->setFont(Pixels(11));
    (new QLabel(window))->setGeometry(8, 8, 330, 234);
    auto* caption = new QLabel("Zodiacal Orvanel 32 bit", window);
    caption->move(352, 8);
    caption->adjustSize();
    (new QLabel(window))->setGeometry(448, 56, 32, 32);
    (new QPushButton("&OK", window))->setGeometry(352, 56, 75, 33);
    for (const char* link : {"Zodiacal releasing", "support@zodiacal-orvanel.org"}) {
        auto* label = new QLabel(link, window);
        label->move(352, caption->y() + 144);
        label->adjustSize();
    }
    window->setFixedSize(499, 389);
    auto* memo = new QPlainTextEdit(window);
    memo->setReadOnly(true);
    memo->setGeometry(0, 252, 499, 137);
    memo->setPlainText(QStringList(5, Paragraph).join("\n\n"));
    return window;
}

// The sub-period window hidden: its two menus and its list.
QMainWindow* SubPeriodWindow() {
    auto* window = new QMainWindow;
    window->setWindowTitle("View Level 3 and 4 Sub Periods:");
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setFont(Pixels(11));
    window->move(306, 113);
    AddMenu(window->menuBar(), "&Orvanel", {"&Print ...", "-", "E&xit"});
    AddMenu(window->menuBar(), "&Tools", {"Save Listing &As ..."});
    auto* list = new QListWidget(window);
    list->setUniformItemSizes(true);
    list->setFont(Pixels(13));
    window->setCentralWidget(list);
    window->resize(310, 479);
    return window;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Zodiacal Orvanel 1.11");
    window.setFont(Pixels(11));
    auto* central = new QWidget(&window);
    auto* list = new QListWidget(central);
    list->setUniformItemSizes(true);
    list->setFont(Pixels(13));
    list->addItem("Major and Sub Period Releasings:");
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(InputColumn(central));
    row->addWidget(list, 1);
    window.setCentralWidget(central);
    AddMenus(window);
    window.statusBar()->addWidget(new QLabel(&window), 1);
    window.resize(681, 480);
    const std::unique_ptr<QDialog> about(AboutWindow());
    const std::unique_ptr<QMainWindow> subPeriods(SubPeriodWindow());
    window.show();
    InstallStartupProbe(&window);
    return QApplication::exec();
}
