// What a screen reader is told beyond the controls' names: labels that show a state
// or a message say what they are and read what they show, our own windows are
// windows with their titles, the focus after a listing is on its lines, the
// collection sorts from the keyboard, and the font dialog's colour box and the
// help text have names.

#include "CollectionTesting.h"

#include "appearance/FontChooser.h"
#include "appearance/Fonts.h"
#include "desktop/Application.h"
#include "help/HelpViewer.h"
#include "support/ChartSamples.h"

#include <QAccessible>
#include <QComboBox>
#include <QMenu>
#include <QTextBrowser>

namespace {

// Drives the program's real windows with simulated typing and keys, then asks Qt's accessibility
// interface what it reports for a widget: its name, description, value or role. The helper here
// turns an object into that interface and logs the object's name when there is none. The windows
// and the saved charts are shared by the tests, so they are reset before each one; a test then
// opens the window it needs, changes something and compares the reported text with what the widget
// shows. Checks on windows, focus or counts that may settle late are retried.
QAccessibleInterface* NodeOf(QObject* object) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(object);
    if (node == nullptr) {
        qWarning("%s is not in the tree", qPrintable(object->objectName()));
    }
    return node;
}

} // namespace

class TestScreenReaderStates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartWithTemporaryData()); }
    // Qt Test calls this before every test function and every data row, so charts saved by one
    // test do not add to the count or the order another expects.
    void init() { ResetWindowsAndCollection(); }

    void chartLabelsSayWhatTheyAreAndReadWhatTheyShow_data() {
        QTest::addColumn<QString>("latitude");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("message") << "99x"
                                 << "LabelChartMessage"
                                 << "Chart message"
                                 << "'99x' is not a valid latitude";
        // The empty text is compared exactly here, because the message label is one of the three
        // checked with QCOMPARE: a valid latitude has to leave it blank.
        QTest::newRow("message gone") << "51 30 N"
                                      << "LabelChartMessage"
                                      << "Chart message" << QString();
        QTest::newRow("latitude read back") << "51 30 N"
                                            << "LabelChartLatitude"
                                            << "Latitude as read"
                                            << "51\u00B030'N";
        // Only the latitude is typed; the longitude shown comes from the default chart.
        QTest::newRow("longitude read back") << "51 30 N"
                                             << "LabelChartLongitude"
                                             << "Longitude as read"
                                             << "0\u00B007'W";
        // An empty start matches any text, so this row asks only that the label is not blank and
        // that its description repeats it.
        QTest::newRow("offset") << "51 30 N"
                                << "LabelChartOffset"
                                << "Offset from Universal Time" << QString();
        QTest::newRow("nearest place") << "51 30 N"
                                       << "LabelChartNearest"
                                       << "Nearest place" << QString("Nearest place: ");
    }
    // shown empty: whatever the label shows; "Nearest place: " its start.
    void chartLabelsSayWhatTheyAreAndReadWhatTheyShow() {
        QFETCH(QString, latitude);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        OpenChartWindowOnTheDefaultChart();
        // The labels are read straight after the typing with no wait, so the window has to update
        // them while it handles the keys.
        Retype(ChartPart<QLineEdit>("EditChartLatitude"), latitude);
        auto* shownBy = ChartPart<QLabel>(label.toLatin1().constData());
        QVERIFY(shownBy);
        QAccessibleInterface* node = NodeOf(shownBy);
        QVERIFY(node);
        // The name stays fixed and says what the label is; the text that changes goes into the
        // description, checked last.
        QCOMPARE(node->text(QAccessible::Name), name);
        if (label == "LabelChartMessage" || label == "LabelChartLatitude" ||
            label == "LabelChartLongitude") {
            QCOMPARE(shownBy->text(), shown);
        } else {
            QVERIFY2(shownBy->text().startsWith(shown), qPrintable(shownBy->text()));
            QVERIFY(!shownBy->text().isEmpty());
        }
        QCOMPARE(node->text(QAccessible::Description), shownBy->text());
    }

    // As a form relates an error to its field: a screen reader speaks a change of the
    // focused field's description.
    void theMessageDescribesTheFieldBeingTypedInUntilItGoes() {
        OpenChartWindowOnTheDefaultChart();
        auto* latitude = ChartPart<QLineEdit>("EditChartLatitude");
        auto* time = ChartPart<QLineEdit>("EditChartTime");
        Retype(latitude, "99x");
        // Window activation is asynchronous, so the focus is waited for before the description is
        // read.
        QTRY_COMPARE(QApplication::focusWidget(), latitude);
        QCOMPARE(latitude->accessibleDescription(), QString("'99x' is not a valid latitude"));
        // A new message replaces it.
        QTest::keyClick(latitude, Qt::Key_Backspace);
        // Backspace turns "99x" into "99", which reads as a number but exceeds 90, so the
        // complaint changes from the form of the text to its range.
        QCOMPARE(latitude->accessibleDescription(),
                 QString("The latitude must lie between 90\u00B0S and 90\u00B0N"));
        // Another field typed into takes the message it causes; the first is itself again.
        Retype(latitude, "51 30 N");
        QCOMPARE(latitude->accessibleDescription(), QString());
        Retype(time, "25:99");
        QVERIFY(!time->accessibleDescription().isEmpty());
        // The wording for a bad time is not fixed here; it only has to be the same text the
        // message label shows.
        QCOMPARE(time->accessibleDescription(), ChartPart<QLabel>("LabelChartMessage")->text());
        // A message is on show, yet the latitude did not cause it and so must not carry it.
        QCOMPARE(latitude->accessibleDescription(), QString());
        Retype(time, "12:00");
        QCOMPARE(time->accessibleDescription(), QString());
    }

    void theCollectionsCountIsReadAsItShows() {
        for (const char* name : {"Ada", "Bea"}) {
            TChartRecord chart = SampleChart(name, 0);
            SaveElsewhere(chart);
        }
        QVERIFY(ActivateMainWindow());
        QTest::keyClick(FormZodiac, Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(CollectionWindow()->isVisible());
        QAccessibleInterface* count = NodeOf(CollectionWindow()->LabelChartsCount);
        QVERIFY(count);
        QCOMPARE(count->text(QAccessible::Name), QString("Chart count"));
        QTRY_COMPARE(count->text(QAccessible::Description), QString("2 charts"));
        // The same interface pointer is read before and after the search, so the description has
        // to follow the label's text rather than keep an earlier one. "Ada" matches one of the two
        // saved charts.
        QTest::keyClicks(CollectionWindow()->EditChartsSearch, "Ada");
        QTRY_COMPARE(count->text(QAccessible::Description), QString("1 of 2 charts"));
    }

    void ourWindowsAreWindowsNamedByTheirTitles() {
        ShowChartWindow();
        QVERIFY(ActivateMainWindow());
        QTest::keyClick(FormZodiac, Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(CollectionWindow()->isVisible());
        QVERIFY(TriggerAction(FormZodiac, "TimeLords1"));
        auto* lords = Application->FindForm<QWidget>("FormTimeLords");
        QVERIFY(lords != nullptr);
        // A failed QVERIFY returns from the test at once; the guard hides the window on that path
        // too, so it does not stay open for the next test.
        const auto closeLords = qScopeGuard([lords] { lords->hide(); });
        FormZodiac->Contents1Click();
        QVERIFY(Application->HelpViewer() != nullptr);
        const auto help = qScopeGuard([] { Application->HelpViewer()->hide(); });
        // The first two titles are fixed texts. The other two are taken from the windows
        // themselves, so the loop also checks that they are not empty: an unnamed window without a
        // title would otherwise match.
        const QList<QPair<QWidget*, QString>> windows = {
            {ChartWindow(), "Start from Chart"},
            {CollectionWindow(), "Chart Collection"},
            {lords, lords->windowTitle()},
            {Application->HelpViewer(), Application->HelpViewer()->windowTitle()}};
        for (const auto& [window, title] : windows) {
            QAccessibleInterface* node = NodeOf(window);
            QVERIFY(node);
            QCOMPARE(node->role(), QAccessible::Window);
            QCOMPARE(node->text(QAccessible::Name), title);
            QVERIFY(!title.isEmpty());
        }
        QAccessibleInterface* text = NodeOf(ApplicationHelpViewer()->Browser());
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Name), QString("Help text"));
        // The main window stays what it was.
        QCOMPARE(NodeOf(FormZodiac)->role(), QAccessible::Window);
    }

    void theFontDialogsColourBoxIsNamedByItsLabel() {
        // The dialog is never shown: its widgets can be asked for their accessible texts as soon
        // as it is constructed.
        TFontChooser chooser(PixelFont("MS Sans Serif", 13), QColor(Qt::black));
        auto* colours = FindChildByName<QComboBox>(&chooser, "FontColor");
        QVERIFY(colours);
        QAccessibleInterface* node = NodeOf(colours);
        QVERIFY(node);
        QCOMPARE(node->text(QAccessible::Name), QString("Color"));
        QCOMPARE(node->text(QAccessible::Value), colours->currentText());
    }

    void aListingTakesTheFocusFromItsButtonAndAClearGivesItBack() {
        QVERIFY(ActivateMainWindow());
        FormZodiac->BtnCalculateOrvanel->setFocus();
        QTest::keyClick(FormZodiac->BtnCalculateOrvanel, Qt::Key_Space);
        QTRY_COMPARE(CommandStates(), Listed);
        QCOMPARE(QApplication::focusWidget(), FormZodiac->ListBoxOrvanel);
        // A second Space keeps the listing.
        QTest::keyClick(FormZodiac->ListBoxOrvanel, Qt::Key_Space);
        // Space now goes to the list, not to the button, so it must neither clear the lines nor
        // change the commands.
        QCOMPARE(CommandStates(), Listed);
        FormZodiac->BtnClearList->setFocus();
        QTest::keyClick(FormZodiac->BtnClearList, Qt::Key_Space);
        QTRY_COMPARE(CommandStates(), Cleared);
        QCOMPARE(QApplication::focusWidget(), FormZodiac->BtnCalculateOrvanel);
    }

    void theCollectionSortsByAColumnFromItsMenuKey() {
        // The day offsets are chosen so that the orders differ: by name A, B, C, by birth date B
        // (0), C (1000), A (2000). A sort that did nothing could not pass.
        for (const auto& [name, day] : {std::pair{"B", 0}, {"C", 1000}, {"A", 2000}}) {
            TChartRecord chart = SampleChart(name, day);
            SaveElsewhere(chart);
        }
        QVERIFY(ActivateMainWindow());
        QTest::keyClick(FormZodiac, Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(CollectionWindow()->isVisible());
        QTableView* view = CollectionWindow()->ListViewCharts;
        QTRY_COMPARE(ListedNames(), QStringList({"A", "B", "C"}));
        // Runs the whole way from the keyboard: focus the table, open its menu, choose the second
        // entry. It is called twice, so it activates the window afresh each time.
        const auto sortByBirthDate = [view] {
            CollectionWindow()->activateWindow();
            QTRY_VERIFY(CollectionWindow()->isActiveWindow());
            view->setFocus();
            QTest::keyClick(view, Qt::Key_F10, Qt::ShiftModifier);
            QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            // The first Down highlights the first entry, the second Down the one after it; its
            // text is checked before Return triggers it.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(menu->activeAction()->text(), QString("Sort by Birth date"));
            QTest::keyClick(menu, Qt::Key_Return);
            // The menu must be gone before the second call, which would otherwise take the old
            // popup for its own.
            QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        };
        sortByBirthDate();
        QCOMPARE(ListedNames(), QStringList({"B", "C", "A"}));
        sortByBirthDate();
        // Choosing the column that already sorts the table reverses it: B, C, A becomes A, C, B.
        QCOMPARE(ListedNames(), QStringList({"A", "C", "B"}));
        // The description has to mention the key, since nothing else tells a screen reader's user
        // that the table has this menu.
        QVERIFY(NodeOf(view)->text(QAccessible::Description).contains("Shift+F10"));
    }
};

ORVANEL_TEST_MAIN(TestScreenReaderStates)
#include "test_screen_reader_states.moc"
