#pragma once
// Shared steps of the chart window's tests: its parts by name, typing into its
// fields as the user does, a chart's birth data typed in, and what the user sees
// of the main window that "&Use" fills.

#include "ZodiacTesting.h"

#include "chartviews/ChartView.h"
#include "forms/ChartF.h"

#include <QRadioButton>

// What the user sees of the main window: the fields "&Use" sets and the list.
inline QStringList MainWindowState() {
    const TFormZodiac& f = *FormZodiac;
    return QStringList{
               f.EditName->text(),    f.SpinEditYear->Text(), f.ComboBoxMonth->currentText(),
               f.SpinEditDay->Text(), f.EditTime->text(),     f.ComboBoxStartSign->currentText()} +
           Lines(f.ListBoxOrvanel);
}

template <class T> T* ChartPart(const char* name) {
    return FindChildByName<T>(ChartWindow(), name);
}

inline void Retype(QWidget* field, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (edit == nullptr) {
        edit = static_cast<TSpinEdit*>(field)->Edit();
    }
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Picks the entry of a list that begins with start, as the user does by typing it;
// after the pause that ends an earlier type-ahead, which would run on into this one.
inline void TypeAhead(QComboBox* list, const QString& start) {
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    list->setFocus();
    QTest::keyClicks(list, start);
}

// A new chart has no date and no zone until they are given.
inline void TypeDateAndZone() {
    Retype(ChartPart<TSpinEdit>("SpinEditChartYear"), "1975");
    ChartPart<QComboBox>("ComboBoxChartMonth")->setCurrentIndex(2);
    Retype(ChartPart<TSpinEdit>("SpinEditChartDay"), "8");
    ChartPart<QComboBox>("ComboBoxChartZone")->setCurrentIndex(0);
}

// The birth data of a chart, typed as the user types it.
struct TBirthData {
    QString Name = "Native";
    QString Year = "2000";
    int MonthIndex = 0;
    QString Day = "1";
    QString Time = "12:05:20";
    QString Zone = "Universal Time";
    QString Latitude = "51 30 N";
    QString Longitude = "0 07 W";
    int Zodiac = 0;
    int Lot = 0;
};

inline void TypeBirthData(const TBirthData& data) {
    Retype(ChartPart<QLineEdit>("EditChartName"), data.Name);
    Retype(ChartPart<TSpinEdit>("SpinEditChartYear"), data.Year);
    ChartPart<QComboBox>("ComboBoxChartMonth")->setCurrentIndex(data.MonthIndex);
    Retype(ChartPart<TSpinEdit>("SpinEditChartDay"), data.Day);
    Retype(ChartPart<QLineEdit>("EditChartTime"), data.Time);
    auto* zone = ChartPart<QComboBox>("ComboBoxChartZone");
    zone->setFocus();
    // Type-ahead: the zone's name picks it, typed after a pause that starts a new search.
    QTest::qWait(QApplication::keyboardInputInterval() + 20);
    QTest::keyClicks(zone, data.Zone);
    Retype(ChartPart<QLineEdit>("EditChartLatitude"), data.Latitude);
    Retype(ChartPart<QLineEdit>("EditChartLongitude"), data.Longitude);
    ChartPart<TRadioGroup>("RGChartZodiac")->Item(data.Zodiac)->click();
    ChartPart<TRadioGroup>("RGChartLot")->Item(data.Lot)->click();
}

// Each row of the chart's table as a screen reader names it: the accessible text
// its cells give (tests/chartviews shows Qt's accessible cells speak it).
inline QStringList ChartLines() {
    const QAbstractItemModel* model = ChartPart<TChartView>("ListBoxChart")->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row) {
        lines.append(model->index(row, 0).data(Qt::AccessibleTextRole).toString());
        // Every cell of the row says the whole line.
        for (int column = 1; column < model->columnCount(); ++column) {
            if (model->index(row, column).data(Qt::AccessibleTextRole) != lines.back()) {
                lines.back() += " (cells differ)";
            }
        }
    }
    return lines;
}

// The program started for the chart window's tests.
inline void StartForChartWindowTests() {
    QVERIFY(StartProgramOnce());
    // A shorter pause between two searches of the type-ahead keeps the tests quick.
    QApplication::setKeyboardInputInterval(60);
}

// The main window as at start, the chart window opened by its key and the default
// birth data typed in.
inline void OpenChartWindowOnTheDefaultChart() {
    QVERIFY(ResetMainWindow());
    QTest::keyClick(FormZodiac, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(ChartWindow());
    QTRY_VERIFY(ChartWindow()->isVisible());
    TypeBirthData(TBirthData());
}
