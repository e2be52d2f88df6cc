// The chart collection driven through the windows by object names: saving from
// the chart window (button and Ctrl+S), the title naming the chart, finding by
// typing, opening by button, Return and double-click, every field coming back,
// deleting after a question, and the question on unsaved changes with each of
// its answers, also on leaving the program.

#include "CollectionTesting.h"

#include "aaf/ChartMoment.h"
#include "chart/Coordinates.h"
#include "support/ChartSamples.h"

#include <QHeaderView>

namespace {

// Types a chart into the chart window as the user does.
void TypeChart(const QString& name, const QString& place, const QString& notes) {
    Retype(ChartPart<QLineEdit>("EditChartName"), name);
    // Chooses from the box by the first letters, as at the keyboard; "Fe" ends at Female, which
    // the save test reads back from the stored chart.
    TypeAhead(ChartPart<QComboBox>("ComboBoxChartSex"), "Fe");
    Retype(ChartPart<QLineEdit>("EditChartPlace"), place);
    TypeDateAndZone();
    Retype(ChartPart<QLineEdit>("EditChartTime"), "10:30:15");
    // The coordinates are typed after the place, so what the chart holds in the end is this text
    // and nothing that came from the place.
    Retype(ChartPart<QLineEdit>("EditChartLatitude"), "47 22 N");
    Retype(ChartPart<QLineEdit>("EditChartLongitude"), "8 33 E");
    auto* memo = ChartPart<QPlainTextEdit>("MemoChartNotes");
    // The notes are emptied by keys before typing, since keyClicks() adds to what is there and
    // text of an earlier chart would otherwise remain.
    memo->setFocus();
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, notes);
}

// Stores charts straight into the collection and shows the collection window.
void StoreAndShow(const QStringList& names) {
    // The charts go into the collection before its window is shown, so they are there when it
    // reads. The second argument grows with the position, so the birth dates follow the order of
    // the names given: the first name has the earliest. The second chart alone gets the Swiss
    // place, which the search test relies on.
    for (int i = 0; i < names.size(); ++i) {
        TChartRecord chart = SampleChart(names[i], 1000 * i);
        chart.Place = i == 1 ? "Z\u00FCrich, Switzerland" : "London, United Kingdom";
        SaveElsewhere(chart);
    }
    // Ctrl+O belongs to the main window, which has to be active to receive it. A check that fails
    // in this helper leaves the helper alone: the calling test runs on, already marked as failed.
    QVERIFY(ActivateMainWindow());
    QTest::keyClick(FormZodiac, Qt::Key_O, Qt::ControlModifier);
    QTRY_VERIFY(CollectionWindow()->isVisible());
}

} // namespace

// Qt Test runs the slots in the order they are declared, with init() before each test and each
// data row. All of them share one running program and one collection file, so a test may count
// charts from zero only because init() has reset both windows and collection.
class TestChartCollection : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartWithTemporaryData()); }
    void init() { ResetWindowsAndCollection(); }

    // First, while the collection window has never been shown.
    void aLargeCollectionShowsItsFirstRowsAtOnceAndTheRestInSteps() {
        QCOMPARE(CollectionWindow(), nullptr);
        std::vector<TChartRecord> charts;
        for (int i = 0; i < 12000; ++i) {
            // Padding to five digits makes the order of the texts that of the numbers: 7 becomes
            // "Chart 00007", and the last of the 12000 is "Chart 11999".
            TChartRecord chart = SampleChart(QString("Chart %1").arg(i, 5, 10, QChar('0')), i);
            // One chart loses its name, to show that an empty name is listed too and where it
            // sorts.
            chart.Name = i == 7 ? "" : chart.Name;
            charts.push_back(chart);
        }
        // A second store opened on the same file does the writing, so the program's own collection
        // learns of the charts from the file alone.
        TChartStore other(Collection().File());
        QVERIFY(other.Open());
        QCOMPARE(other.Import(charts).Imported, 12000);
        QVERIFY(ActivateMainWindow());
        QTest::keyClick(FormZodiac, Qt::Key_O, Qt::ControlModifier);
        // Plain QVERIFY is used on purpose: QTRY_VERIFY would run the event loop while it waits,
        // further rows could arrive, and the first step of 200 rows could no longer be seen.
        QVERIFY(CollectionWindow()->isVisible());
        QVERIFY(CollectionWindow()->Loading());
        QCOMPARE(ListedNames().size(), 200);
        // The unnamed chart sorts first.
        QCOMPARE(ListedNames().mid(0, 2), QStringList({"", "Chart 00000"}));
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("Reading the charts ..."));
        // Here the event loop has to run, because the remaining rows come in while it does. The
        // count label changes from its notice to the total once loading is over.
        QTRY_VERIFY(!CollectionWindow()->Loading());
        QCOMPARE(ListedNames().size(), 12000);
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("12000 charts"));
        QCOMPARE(ListedNames().back(), QString("Chart 11999"));
        QVERIFY(CollectionWindow()->MemoChartsReport->toPlainText().isEmpty());
    }

    void anotherCopysChangesShowWhenTheWindowIsShownAgain() {
        StoreAndShow({"A"});
        // The window is hidden while the other copy writes, so the new chart can appear only if
        // showing the window reads the collection again.
        CollectionWindow()->hide();
        TChartRecord chart = SampleChart("From the other copy");
        SaveElsewhere(chart);
        FormZodiac->Charts1Click();
        QCOMPARE(ListedNames(), QStringList({"A", "From the other copy"}));
    }

    void saveStoresTheChartShownAndAgainTheSameOne() {
        QTest::keyClick(FormZodiac, Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(ChartWindow()->isVisible());
        QCOMPARE(ChartWindow()->windowTitle(), QString("Start from Chart"));
        TypeChart("Doe, Jane", "Zurich, Switzerland", "First consultation");
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(ChartWindow()->windowTitle(), QString("Start from Chart - Doe, Jane"));
        QVERIFY(QFile::exists(DataFolder().filePath("orvanel/charts.sqlite")));
        QCOMPARE(Collection().Count(), 1);
        // A copy of the record as first saved; its Id is what shows later that the second save
        // changed this chart and added no other.
        const TChartRecord first = ChartWindow()->StoredChart();
        QCOMPARE(first.Place, std::string("Zurich, Switzerland"));
        QCOMPARE(first.Notes, std::string("First consultation"));
        QCOMPARE(first.LatitudeText, std::string("47 22 N"));
        QCOMPARE(first.Sex, TChartSex::Female);
        // Ctrl+S within the chart window saves the same chart again, not the listing.
        Retype(ChartPart<QLineEdit>("EditChartName"), "Doe, Jane Mary");
        TypeAhead(ChartPart<QComboBox>("ComboBoxChartSex"), "Un");
        QVERIFY(ChartWindow()->Modified());
        ChartWindow()->activateWindow();
        QApplication::setActiveWindow(ChartWindow());
        // The main window has a Ctrl+S of its own for the listing, so the chart window must really
        // be active before the key is sent.
        QVERIFY(QTest::qWaitForWindowActive(ChartWindow()));
        QTest::keyClick(ChartWindow(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!ChartWindow()->Modified());
        // One chart in the collection and the same Id mean that the record was updated in place;
        // the new name and sex are read back from the collection, not from the window.
        QCOMPARE(Collection().Count(), 1);
        QCOMPARE(ChartWindow()->StoredChart().Id, first.Id);
        QCOMPARE(Collection().Load(first.Id).Name, std::string("Doe, Jane Mary"));
        QCOMPARE(Collection().Load(first.Id).Sex, TChartSex::Unknown);
        QCOMPARE(ChartWindow()->windowTitle(), QString("Start from Chart - Doe, Jane Mary"));
        // Saving the listing would have asked for a file name. No call to the dialog shows that
        // the key did not reach the main window.
        QCOMPARE(FakeDesktop().SaveDialogCalls(), 0);
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void aSaveFromTheChartWindowKeepsTheListsSelection() {
        StoreAndShow({"A", "B", "C"});
        SelectNames({"B", "C"});
        // The selection is compared by chart Ids and not by rows, because the save makes the list
        // take in a new chart, and row numbers may then mean other charts.
        const std::vector<int64_t> selected = CollectionWindow()->SelectedIds();
        ShowChartWindow();
        TypeChart("D", "Bern", "");
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(ListedNames(), QStringList({"A", "B", "C", "D"}));
        QCOMPARE(CollectionWindow()->SelectedIds(), selected);
    }

    void aSaveFromTheChartWindowLeavesTheListWhereItWasScrolled() {
        QStringList names;
        for (int n = 0; n < 200; ++n) {
            names.append(QString("Chart %1").arg(n, 3, 10, QChar('0')));
        }
        StoreAndShow(names);
        auto* list = ChartsPart<QTableView>("ListViewCharts");
        // Puts row 120 at the upper edge; rowAt(0) below gives the row at the top pixel of the
        // viewport, and so the name the user sees first.
        list->scrollTo(list->model()->index(120, 0), QAbstractItemView::PositionAtTop);
        const QString top = list->model()->index(list->rowAt(0), 0).data().toString();
        QCOMPARE(top, QString("Chart 120"));
        ShowChartWindow();
        // This name sorts just after "Chart 050", so the new row goes in above the visible part
        // and "Chart 120" moves from row 120 to 121. A list that merely kept its scroll position
        // would now begin with "Chart 119".
        TypeChart("Chart 050a", "Bern", "");
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(list->model()->rowCount(), 201);
        QCOMPARE(list->model()->index(list->rowAt(0), 0).data().toString(), top);
    }

    void typingFindsByAnyWordIgnoringCaseAndDiacritics() {
        StoreAndShow({"Doe, Jane", "M\u00FCller, J\u00FCrgen", "Smith, John"});
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("3 charts"));
        auto* search = ChartsPart<QLineEdit>("EditChartsSearch");
        CollectionWindow()->activateWindow();
        QApplication::setActiveWindow(CollectionWindow());
        QVERIFY(QTest::qWaitForWindowActive(CollectionWindow()));
        // The search field has the focus as soon as the window is active, so the user can type at
        // once.
        QCOMPARE(QApplication::focusWidget(), search);
        // Capitals and a plain U have to find the name with its small letters and umlaut.
        QTest::keyClicks(search, "MULL");
        QCOMPARE(ListedNames(), QStringList{"M\u00FCller, J\u00FCrgen"});
        QCOMPARE(ChartsPart<QLabel>("LabelChartsCount")->text(), QString("1 of 3 charts"));
        // None of the names contains this. The match is in the place, Zürich, which StoreAndShow()
        // gives to the second chart.
        Retype(search, "zur");
        QCOMPARE(ListedNames(), QStringList{"M\u00FCller, J\u00FCrgen"});
        // Every word has to be found, but not in the same field: "london" is in the place and "j"
        // in the name. Jürgen has the j too, but his place is Zürich, so he is left out.
        Retype(search, "london j");
        QCOMPARE(ListedNames(), QStringList({"Doe, Jane", "Smith, John"}));
        Retype(search, "");
        QCOMPARE(ListedNames().size(), 3);
    }

    void theListShowsEveryColumnWhole() {
        TChartRecord chart = SampleChart("Gaius Julius Caesar", 23 * 60 + 59);
        // Long values are set on purpose, a year with a minus sign among them, since a column
        // sized for common dates and short names would cut them off.
        chart.Year = -1000;
        chart.Zone = "America/Los_Angeles";
        chart.Place = "Liverpool, England, United Kingdom";
        SaveElsewhere(chart);
        // With no names nothing is stored; the call just opens the window on the chart saved
        // above.
        StoreAndShow({});
        QTableView* view = ChartsPart<QTableView>("ListViewCharts");
        // The item view's text margin on each side.
        const int margin =
            view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        // The collection holds this single chart, so row 0 has the widest text of each column. The
        // column must take that text plus a margin on both sides.
        for (int column = 0; column < TChartsModel::ColumnCount; ++column) {
            const QString text = view->model()->index(0, column).data().toString();
            QVERIFY2(view->columnWidth(column) >=
                         view->fontMetrics().horizontalAdvance(text) + 2 * margin,
                     qPrintable(text));
        }
    }

    void theListSortsByItsHeaders() {
        // Stored in this order, B has the earliest birth date and A the latest, so sorting by name
        // and sorting by date give different lists.
        StoreAndShow({"B", "C", "A"});
        QTableView* view = ChartsPart<QTableView>("ListViewCharts");
        QCOMPARE(ListedNames(), QStringList({"A", "B", "C"}));
        // A point five pixels inside the second column's header, in the header viewport's
        // coordinates, where the click has to be sent.
        const QPoint dateHeader(view->horizontalHeader()->sectionViewportPosition(1) + 5, 5);
        QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, dateHeader);
        // The first click sorts by date with the earliest first, the second click turns the order
        // round.
        QCOMPARE(ListedNames(), QStringList({"B", "C", "A"}));
        QTest::mouseClick(view->horizontalHeader()->viewport(), Qt::LeftButton, {}, dateHeader);
        QCOMPARE(ListedNames(), QStringList({"A", "C", "B"}));
        QCOMPARE(view->model()->headerData(1, Qt::Horizontal).toString(), QString("Birth date"));
    }

    void openShowsEveryFieldOfTheStoredChart_data() {
        // The three ways of opening go through the same checks, so none of them may bring back
        // less of the chart than the others.
        QTest::addColumn<QString>("how");
        QTest::newRow("the Open button") << "button";
        QTest::newRow("Return") << "return";
        QTest::newRow("a double-click") << "double-click";
    }
    void openShowsEveryFieldOfTheStoredChart() {
        QFETCH(QString, how);
        TChartRecord chart = SampleChart("Sidereal, One", 30000);
        chart.Zone = "UTC+01:00";
        chart.Zodiac = "Sidereal Lahiri";
        chart.Lot = "Spirit";
        chart.Sex = TChartSex::Organisation;
        // The time is stored as a fraction of a day: 10:30:15 is 37815 s or 37815000 ms, and
        // divided by 86400000 ms gives about 0.43767. Dividing in long double and rounding once to
        // double matters, because the record is later compared with the one the window saves.
        chart.TimeOfDay = static_cast<double>((10 * 3600 + 30 * 60 + 15) * 1000 / 86400000.0L);
        chart.LatitudeText = "47 22 10 N";
        // The number is read from the very text stored beside it, so the two agree as they do in a
        // chart saved by the window.
        chart.Latitude = ReadLatitude(chart.LatitudeText);
        SaveElsewhere(chart);
        StoreAndShow({});
        SelectNames({"Sidereal, One"});
        QTableView* view = ChartsPart<QTableView>("ListViewCharts");
        if (how == "button") {
            QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsOpen"), Qt::LeftButton);
        } else if (how == "return") {
            QTest::keyClick(view, Qt::Key_Return);
        } else {
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                               view->visualRect(view->model()->index(0, 0)).center());
        }
        QTRY_VERIFY(ChartWindow()->isVisible());
        QCOMPARE(ChartWindow()->windowTitle(), QString("Start from Chart - Sidereal, One"));
        QCOMPARE(ChartPart<QLineEdit>("EditChartName")->text(), QString("Sidereal, One"));
        QCOMPARE(ChartPart<QComboBox>("ComboBoxChartSex")->currentText(), QString("Organisation"));
        QCOMPARE(ChartPart<QLineEdit>("EditChartTime")->text(), QString("10:30:15"));
        QCOMPARE(ChartPart<QComboBox>("ComboBoxChartZone")->currentText(), QString("UTC+01:00"));
        QCOMPARE(ChartPart<QLabel>("LabelChartOffset")->text(),
                 QString("UTC+01:00 (fixed offset)"));
        // The latitude comes back as it was typed, seconds included, and not as rebuilt from the
        // number.
        QCOMPARE(ChartPart<QLineEdit>("EditChartLatitude")->text(), QString("47 22 10 N"));
        QCOMPARE(ChartPart<QLineEdit>("EditChartPlace")->text(),
                 QString("London, England, United Kingdom"));
        QCOMPARE(ChartPart<QPlainTextEdit>("MemoChartNotes")->toPlainText(),
                 QString::fromStdString(chart.Notes));
        QCOMPARE(ChartPart<TRadioGroup>("RGChartZodiac")->ItemIndex(), 2);
        QCOMPARE(ChartPart<TRadioGroup>("RGChartLot")->ItemIndex(), 1);
        // Filling the fields changes them one after another, yet opening must not count as a
        // change by the user, or the next chart would bring a needless question.
        QVERIFY(!ChartWindow()->Modified());
        // Saved unchanged, it keeps every field, and its moment is the one the
        // window casts: the local time an hour east of Greenwich.
        ChartWindow()->BtnChartSaveClick();
        TChartRecord once = Collection().Load(chart.Id);
        // The offset is 3600 s east, so the moment lies an hour before the local time: 10:30:15
        // becomes 09:30:15 in Universal Time.
        QCOMPARE(once.JulianDayUT, MomentAtOffset(ChartLocalJulianDay(chart), 3600.0));
        QVERIFY(once.ChangedMs >= chart.ChangedMs);
        // Saving works out the moment anew and stamps the time of the change. Both were checked
        // above and are now copied over, so that the text comparison covers all the other fields
        // strictly.
        chart.JulianDayUT = once.JulianDayUT;
        chart.ChangedMs = once.ChangedMs;
        QCOMPARE(ChartText(once), ChartText(chart));
        // Opened and saved again, it comes back bit for bit.
        ChartWindow()->OpenChart(chart.Id);
        ChartWindow()->BtnChartSaveClick();
        TChartRecord twice = Collection().Load(chart.Id);
        // The time of the change is the one value that may differ between the two saves, so it is
        // made equal before comparing.
        twice.ChangedMs = once.ChangedMs;
        QCOMPARE(ChartText(twice), ChartText(once));
        QCOMPARE(Collection().Count(), 1);
    }

    void aLotNoLongerOfferedOpensAsFortuneAndTheAddedZoneGoes() {
        TChartRecord chart = SampleChart("Unknown lot", 10);
        // A lot the window does not offer must still open: the group falls back to its first
        // entry.
        chart.Lot = "Exaltation";
        chart.Zone = "UTC-00:11:55";
        SaveElsewhere(chart);
        TChartRecord plain = SampleChart("Plain", 20);
        SaveElsewhere(plain);
        ChartWindow()->OpenChart(chart.Id);
        QCOMPARE(ChartPart<TRadioGroup>("RGChartLot")->ItemIndex(), 0);
        auto* zones = ChartPart<QComboBox>("ComboBoxChartZone");
        // Counted while the chart with the odd offset is open. That zone is not among the usual
        // ones, so the box has one entry more for it, and this entry has to go when the next chart
        // opens, or such zones would pile up.
        const int withAdded = zones->count();
        QCOMPARE(zones->currentText(), QString("UTC-00:11:55"));
        ChartWindow()->OpenChart(plain.Id);
        QCOMPARE(zones->currentText(), QString("Europe/London"));
        QCOMPARE(zones->count(), withAdded - 1);
        QCOMPARE(zones->findText("UTC-00:11:55"), -1);
    }

    // The "&Delete" button, or the Delete key in the list, which asks the same.
    void deleteAsksNamingHowManyAndRemovesTheSelected_data() {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("byKey");
        // Runs the three cases twice, by button and by key, which makes six rows; the suffix keeps
        // their names apart. One chart is asked about by its name, several by their number.
        for (const bool byKey : {false, true}) {
            const QString by = byKey ? " (Delete key)" : "";
            QTest::newRow(qPrintable("two, yes" + by))
                << QStringList{"A", "C"} << int(QMessageBox::Yes) << "Delete the 2 selected charts?"
                << QStringList{"B"} << byKey;
            QTest::newRow(qPrintable("one, yes" + by))
                << QStringList{"B"} << int(QMessageBox::Yes) << "Delete the chart B?"
                << QStringList{"A", "C"} << byKey;
            QTest::newRow(qPrintable("two, no" + by))
                << QStringList{"A", "B"} << int(QMessageBox::No) << "Delete the 2 selected charts?"
                << QStringList{"A", "B", "C"} << byKey;
        }
    }
    void deleteAsksNamingHowManyAndRemovesTheSelected() {
        QFETCH(QStringList, selected);
        QFETCH(int, answer);
        QFETCH(QString, question);
        QFETCH(QStringList, left);
        QFETCH(bool, byKey);
        StoreAndShow({"A", "B", "C"});
        SelectNames(selected);
        // The answer is laid ready before the click, because the question is put and answered
        // while the click is being handled.
        FakeDesktop().AnswerQuestions({static_cast<QMessageBox::StandardButton>(answer)});
        if (byKey) {
            QTest::keyClick(ChartsPart<QTableView>("ListViewCharts"), Qt::Key_Delete);
        } else {
            QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsDelete"), Qt::LeftButton);
        }
        QCOMPARE(FakeDesktop().Questions(), QStringList{question});
        QCOMPARE(ListedNames(), left);
        // The list and the collection are both checked, so a row that merely vanished from the
        // view would not pass.
        QCOMPARE(Collection().Count(), left.size());
    }

    void deleteTakesTheRowTheKeyboardReachedWhenNoneIsSelected() {
        StoreAndShow({"A", "B"});
        // Nothing is selected and no row is current yet, so there is nothing to delete: the report
        // says so and no question is asked.
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsDelete"), Qt::LeftButton);
        QVERIFY(FakeDesktop().Questions().isEmpty());
        QCOMPARE(ReportText(), QString("Select the charts to delete first."));
        // Tab from the search field marks the first row as current, unselected.
        CollectionWindow()->activateWindow();
        QApplication::setActiveWindow(CollectionWindow());
        QVERIFY(QTest::qWaitForWindowActive(CollectionWindow()));
        auto* search = ChartsPart<QLineEdit>("EditChartsSearch");
        search->setFocus();
        QTest::keyClick(search, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ChartsPart<QTableView>("ListViewCharts"));
        // The row is current but not selected, so the question about chart A below can come only
        // from the current row.
        QVERIFY(CollectionWindow()->SelectedIds().empty());
        FakeDesktop().AnswerQuestions({QMessageBox::Yes});
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsDelete"), Qt::LeftButton);
        QCOMPARE(FakeDesktop().Questions(), QStringList{"Delete the chart A?"});
        QCOMPARE(ListedNames(), QStringList{"B"});
    }

    void aDeletedChartStaysInTheChartWindowAsANewOne() {
        StoreAndShow({"Kept"});
        SelectNames({"Kept"});
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsOpen"), Qt::LeftButton);
        FakeDesktop().AnswerQuestions({QMessageBox::Yes});
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsDelete"), Qt::LeftButton);
        // Deleting takes the chart out of the collection but leaves the fields filled. The window
        // drops its tie to the stored record: the title loses the name and the contents count as
        // unsaved.
        QCOMPARE(ChartWindow()->windowTitle(), QString("Start from Chart"));
        QVERIFY(ChartWindow()->Modified());
        // Saving now has to add a record, since the old one is gone; the count goes from none back
        // to one.
        ChartWindow()->BtnChartSaveClick();
        QCOMPARE(Collection().Count(), 1);
    }

    void unsavedChangesAreAskedAboutBeforeNew_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("sexAfter");
        // Cancel stops the whole action: fields and sex stay and nothing is stored. No and Yes
        // both end with empty fields and differ in whether a chart was stored first.
        QTest::newRow("Cancel keeps everything")
            << int(QMessageBox::Cancel) << "Changed" << 0 << "Male";
        QTest::newRow("No empties the fields") << int(QMessageBox::No) << "" << 0 << "Unknown";
        QTest::newRow("Yes saves, then empties") << int(QMessageBox::Yes) << "" << 1 << "Unknown";
    }
    void unsavedChangesAreAskedAboutBeforeNew() {
        QFETCH(int, answer);
        QFETCH(QString, nameAfter);
        QFETCH(int, stored);
        QFETCH(QString, sexAfter);
        ChartWindow()->ShowForm();
        Retype(ChartPart<QLineEdit>("EditChartName"), "Changed");
        TypeAhead(ChartPart<QComboBox>("ComboBoxChartSex"), "M");
        // Without a time that reads the chart could not be saved, and the row that answers Yes
        // would fail for that reason.
        Retype(ChartPart<QLineEdit>("EditChartTime"), "12:00");
        TypeDateAndZone();
        FakeDesktop().AnswerQuestions({static_cast<QMessageBox::StandardButton>(answer)});
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartNew"), Qt::LeftButton);
        QCOMPARE(FakeDesktop().Questions(), QStringList{"Save the changes to the chart Changed?"});
        QCOMPARE(ChartPart<QLineEdit>("EditChartName")->text(), nameAfter);
        QCOMPARE(ChartPart<QComboBox>("ComboBoxChartSex")->currentText(), sexAfter);
        QCOMPARE(Collection().Count(), stored);
        // The stored sex is Male although the box now shows Unknown, so the save took place before
        // the fields were emptied.
        if (stored == 1) {
            QCOMPARE(Collection().Charts().front().Sex, TChartSex::Male);
        }
        QCOMPARE(ChartWindow()->Modified(), answer == QMessageBox::Cancel);
    }

    void unsavedChangesAreAskedAboutBeforeAnotherChartOpens() {
        StoreAndShow({"Other"});
        ChartWindow()->ShowForm();
        // With an empty name the question cannot name the chart and says "this chart" instead; the
        // typed place is what makes it changed.
        Retype(ChartPart<QLineEdit>("EditChartName"), "");
        Retype(ChartPart<QLineEdit>("EditChartPlace"), "Typed, not saved");
        SelectNames({"Other"});
        FakeDesktop().AnswerQuestions({QMessageBox::Cancel});
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsOpen"), Qt::LeftButton);
        QCOMPARE(FakeDesktop().Questions(), QStringList{"Save the changes to this chart?"});
        QCOMPARE(ChartPart<QLineEdit>("EditChartPlace")->text(), QString("Typed, not saved"));
        // The questions asked so far stay recorded when a new answer is laid ready, which is why
        // the count at the end is two: one for Cancel, one for No, and none for New.
        FakeDesktop().AnswerQuestions({QMessageBox::No});
        QTest::mouseClick(ChartsPart<QPushButton>("BtnChartsOpen"), Qt::LeftButton);
        QCOMPARE(ChartPart<QLineEdit>("EditChartName")->text(), QString("Other"));
        // Nothing changed since: no question.
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartNew"), Qt::LeftButton);
        QCOMPARE(FakeDesktop().Questions().size(), 2);
    }

    void aChartWhoseTimeDoesNotReadIsNotSavedAndSaysWhy() {
        ChartWindow()->ShowForm();
        Retype(ChartPart<QLineEdit>("EditChartName"), "No time");
        // The latitude is out of range and the time is empty, but the message names the time
        // alone: a bad latitude does not prevent saving.
        Retype(ChartPart<QLineEdit>("EditChartLatitude"), "95 N");
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(FakeDesktop().LastMessageText(), QString("'' is not a valid time."));
        QCOMPARE(Collection().Count(), 0);
        QVERIFY(ChartWindow()->Modified());
        // A latitude that does not read is kept as typed.
        Retype(ChartPart<QLineEdit>("EditChartTime"), "7:00");
        TypeDateAndZone();
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartSave"), Qt::LeftButton);
        QCOMPARE(Collection().Count(), 1);
        // The stored text is the one typed, so the user finds it again and can correct it later.
        QCOMPARE(ChartWindow()->StoredChart().LatitudeText, std::string("95 N"));
    }

    void leavingTheProgramAsksAndCancelKeepsItRunning() {
        ChartWindow()->ShowForm();
        Retype(ChartPart<QLineEdit>("EditChartName"), "Unsaved");
        Retype(ChartPart<QLineEdit>("EditChartTime"), "6:15");
        TypeDateAndZone();
        // Leaving is tried in two ways, by the menu command and by closing the main window. Each
        // asks its own question, so each needs its own Cancel.
        FakeDesktop().AnswerQuestions({QMessageBox::Cancel});
        FormZodiac->Exit1Click();
        QVERIFY(!Application->Terminated());
        FakeDesktop().AnswerQuestions({QMessageBox::Cancel});
        // close() returns false when the window refuses to close, which is how Cancel shows here.
        QVERIFY(!FormZodiac->close());
        QVERIFY(FormZodiac->isVisible());
        QCOMPARE(FakeDesktop().Questions(),
                 QStringList(2, "Save the changes to the chart Unsaved?"));
        QCOMPARE(Collection().Count(), 0);
        // Yes saves the chart, and the program ends.
        FakeDesktop().AnswerQuestions({QMessageBox::Yes});
        // The exit is handed over as a function so that it can be run while the message loop whose
        // end is being tested is going.
        QVERIFY(MessageLoopEndsBy([] { FormZodiac->Exit1Click(); }));
        // The chart is in the collection and the window no longer counts as changed, so answering
        // Yes lost nothing on the way out.
        QCOMPARE(Collection().Count(), 1);
        QVERIFY(!ChartWindow()->Modified());
    }
};

ORVANEL_TEST_MAIN(TestChartCollection)
#include "test_chart_collection.moc"
