// The marks in both lists and the saving of both listings, driven through the
// Tools menus: peaks, the loosing of the bond and now as the lines' accessible
// descriptions, the marks switched off and on, Ctrl+T, and Ctrl+S in each format.

#include "ZodiacTesting.h"

#include "forms/ListSaver.h"
#include "printing/PrintModule.h"
#include "support/PdfText.h"

#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

QStringList Descriptions(const QAbstractItemView* list) {
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        texts.append(list->model()->index(row, 0).data(Qt::AccessibleDescriptionRole).toString());
    }
    return texts;
}

// The rows whose description holds part.
QList<int> RowsMarked(const QAbstractItemView* list, const QString& part) {
    QList<int> rows;
    const QStringList texts = Descriptions(list);
    for (int row = 0; row < texts.size(); ++row) {
        if (texts[row].split("; ").contains(part)) {
            rows.append(row);
        }
    }
    return rows;
}

QByteArray FileBytes(const QString& file) {
    QFile saved(file);
    return saved.open(QIODevice::ReadOnly) ? saved.readAll() : QByteArray();
}

// The list's lines as the saved files and headed printouts show them: each with its
// marks after it, as its description names them.
QStringList MarkedLines(const QAbstractItemView* list) {
    QStringList lines = ListLines(*list);
    const QStringList marks = Descriptions(list);
    for (int row = 0; row < lines.size(); ++row) {
        if (!marks[row].isEmpty()) {
            lines[row] += "   (" + marks[row] + ")";
        }
    }
    return lines;
}

// Lines with their spaces simplified, page breaks and empty lines left out.
QStringList SimplifiedLines(const QStringList& lines) {
    QStringList trimmed;
    for (const QString& line : lines) {
        const QString text = QString(line).remove(QChar('\f')).simplified();
        if (!text.isEmpty()) {
            trimmed.append(text);
        }
    }
    return trimmed;
}

// A saved text: its heading (the lines up to the first empty one), and the rest.
std::pair<QStringList, QStringList> HeadingAndLines(const QString& text) {
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    const qsizetype gap = lines.indexOf(QString());
    return {lines.mid(0, gap), lines.mid(gap + 1)};
}

} // namespace

class TestMarksSaving : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetMainWindow()); }

    void cancerValensLinesCarryTheirMarks() {
        ListWith(Input(3, TYearType::Valens, 2));
        const TListingView* list = FormZodiac->ListBoxOrvanel;
        // Now (2024-06-15) lies in the Cancer major and its Taurus sub.
        QCOMPARE(RowsMarked(list, "now"), QList<int>({3, 19}));
        QCOMPARE(RowsMarked(list, "loosing of the bond"), QList<int>({15, 32}));
        QCOMPARE(RowsMarked(list, "peak, tenth from Fortune"), QList<int>({12, 18, 28}));
        QCOMPARE(Descriptions(list)[15], QString("peak; loosing of the bond"));
        QCOMPARE(Descriptions(list)[3], QString("peak; now"));
        QVERIFY(Descriptions(list)[0].isEmpty());
        QVERIFY(Descriptions(list)[4].isEmpty());
    }

    void aChartsListingCountsThePeaksFromFortuneTillTheNextListing() {
        // Released from Cancer, the Spirit's sign, with Fortune in Leo.
        TListingStart start;
        start.Name = "Chart";
        start.Year = 2000;
        start.Day = 1;
        start.Time = "12:00:00";
        start.StartSign = 3;
        start.FortuneSign = 4;
        FormZodiac->SpinEditNumMajPeriods->SetValue(1);
        RunHandler([&] { FormZodiac->StartListingFrom(start); });
        const TListingView* list = FormZodiac->ListBoxOrvanel;
        // Le Sc Aq Ta Aq Ta: Taurus is the tenth from Leo.
        QCOMPARE(RowsMarked(list, "peak"), QList<int>({4, 7, 10, 16}));
        QCOMPARE(RowsMarked(list, "peak, tenth from Fortune"), QList<int>({13, 19}));
        DoubleClickLine(13);
        // Its first level 3 and level 4 periods are Taurus's too.
        QCOMPARE(Descriptions(FormLevel3->ListBoxLevel3)[3], QString("peak, tenth from Fortune"));
        QCOMPARE(Descriptions(FormLevel3->ListBoxLevel3)[4], QString("peak, tenth from Fortune"));
        // Relisted in short sign names, it still counts from Fortune.
        FormZodiac->RGSignNames->Item(0)->click();
        QCOMPARE(RowsMarked(list, "peak, tenth from Fortune"), QList<int>({13, 19}));
        // Listed again by the user, the peaks count from the start sign.
        RunHandler([] {
            FormZodiac->BtnClearListClick();
            FormZodiac->BtnCalculateOrvanelClick();
        });
        QCOMPARE(RowsMarked(list, "peak, tenth from Fortune"), QList<int>({12, 18}));
    }

    void markPeaksSwitchesTheMarksOfBothListsOffAndOn() {
        ListWith(Input(3, TYearType::Valens, 2));
        DoubleClickLine(19);
        const TListingView* sub = FormLevel3->ListBoxLevel3;
        QCOMPARE(RowsMarked(sub, "now").size(), 2);
        const QStringList lines = Lines(FormZodiac->ListBoxOrvanel);
        FormZodiac->MarkPeaks1->trigger();
        QVERIFY(!FormZodiac->MarkPeaks1->isChecked());
        for (const TListingView* list : {FormZodiac->ListBoxOrvanel, FormLevel3->ListBoxLevel3}) {
            QVERIFY(Descriptions(list).join("").isEmpty());
        }
        QCOMPARE(Lines(FormZodiac->ListBoxOrvanel), lines);
        FormZodiac->MarkPeaks1->trigger();
        QVERIFY(FormZodiac->MarkPeaks1->isChecked());
        QCOMPARE(RowsMarked(sub, "now").size(), 2);
        QCOMPARE(RowsMarked(FormZodiac->ListBoxOrvanel, "now"), QList<int>({3, 19}));
    }

    void ctrlTSelectsTheLineOfNowAndDoesNothingOutsideTheListing() {
        ListWith(Input(3, TYearType::Valens, 2));
        // The Taurus sub line, the most precise of the two lines that hold now.
        QTest::keyClick(FormZodiac, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(CurrentLine(*FormZodiac->ListBoxOrvanel), 19);
        QVERIFY(IsLineSelected(*FormZodiac->ListBoxOrvanel, 19));
        QVERIFY(FormZodiac->ListSubPeriods1->isEnabled());
        QCOMPARE(QApplication::focusWidget(), FormZodiac->ListBoxOrvanel);
        // The clock moves on into the Leo major's first sub period, which shares its
        // line: the marks and Ctrl+T follow it.
        SetNowSource([] { return EncodeDateTime(2026, 1, 1, 0, 0, 0, 0); });
        QTest::keyClick(FormZodiac, Qt::Key_T, Qt::ControlModifier);
        SetNowSource(FixedNow);
        QCOMPARE(CurrentLine(*FormZodiac->ListBoxOrvanel), 20);
        QCOMPARE(RowsMarked(FormZodiac->ListBoxOrvanel, "now"), QList<int>({20}));
        TListingInput later = Input(3, TYearType::Valens, 1);
        later.Year = 2030;
        ListWith(later);
        QTest::keyClick(FormZodiac, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(FormZodiac->ListBoxOrvanel->selectionModel()->selectedIndexes().size(), 0);
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void ctrlSSavesEachFormatAndTheTextEqualsTheList() {
        QVERIFY(!FormZodiac->SaveListing1->isEnabled());
        TListingInput input = Input(3, TYearType::Valens, 2);
        input.Name = "=Smith, \"Jo\"; a\\b Åsa";
        const QStringList lines = ListWith(input);
        QVERIFY(FormZodiac->SaveListing1->isEnabled());
        QTemporaryDir folder;
        const QStringList files = {"l.pdf", "l.txt", "l.csv", "l.ics"};
        for (int format = 0; format < files.size(); ++format) {
            FakeDesktop().AnswerSaveDialog(folder.filePath(files[format]), format);
            QTest::keyClick(FormZodiac, Qt::Key_S, Qt::ControlModifier);
        }
        QCOMPARE(FakeDesktop().SaveDialogCalls(), 4);
        QCOMPARE(FakeDesktop().SaveDialogFilters(), SaveFilters());
        const auto [heading, saved] = HeadingAndLines(FileBytes(folder.filePath("l.txt")));
        QCOMPARE(heading, QStringList({"Chart: =Smith, \"Jo\"; a\\b Åsa",
                                       "Start: Cancer, start sign chosen by hand",
                                       "Year type: Valens", "Loose bond in major: Always"}));
        QCOMPARE(saved, MarkedLines(FormZodiac->ListBoxOrvanel));
        QCOMPARE(saved[3], lines[3] + "   (peak; now)");
        QVERIFY(FileBytes(folder.filePath("l.pdf")).startsWith("%PDF"));
        QVERIFY(FileBytes(folder.filePath("l.csv")).startsWith("\"# Chart: =Smith"));
        QVERIFY(FileBytes(folder.filePath("l.csv")).contains("\r\n\r\nname,level,sign"));
        QVERIFY(FileBytes(folder.filePath("l.ics")).startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(FakeDesktop().Messages().isEmpty());
        RunHandler([] { FormZodiac->BtnClearListClick(); });
        QVERIFY(!FormZodiac->SaveListing1->isEnabled());
    }

    void theFileExtensionChoosesTheFormatBeforeTheFilter() {
        const QList<std::tuple<QString, int, TSaveFormat>> cases = {
            {"a.csv", 0, TSaveFormat::Csv},      {"a.ICS", 1, TSaveFormat::ICalendar},
            {"a.txt", 3, TSaveFormat::Text},     {"a.pdf", 2, TSaveFormat::Pdf},
            {"a", 2, TSaveFormat::Csv},          {"a.listing", 3, TSaveFormat::ICalendar},
            {"dir.csv/a", 1, TSaveFormat::Text},
        };
        for (const auto& [file, filter, format] : cases) {
            QCOMPARE(SaveFormatOf(file, filter), format);
        }
        ListWith(Input(3, TYearType::Valens, 1));
        QTemporaryDir folder;
        FakeDesktop().AnswerSaveDialog(folder.filePath("typed.csv"), 0);
        FormZodiac->SaveListing1->trigger();
        QVERIFY(FileBytes(folder.filePath("typed.csv")).startsWith("# Chart: Time Lords\r\n"));
    }

    void theDialogOffersTheListingsNameAsAFileName() {
        QCOMPARE(QFileInfo(OfferedFile("Time Lords")).fileName(), QString("Time Lords.pdf"));
        QCOMPARE(QFileInfo(OfferedFile("a/b:c*?\"<>|d")).fileName(), QString("a-b-c------d.pdf"));
        QCOMPARE(QFileInfo(OfferedFile("  ")).fileName(), QString("Listing.pdf"));
        QCOMPARE(QFileInfo(OfferedFile("..")).fileName(), QString("Listing...pdf"));
        ListWith(Input(3, TYearType::Valens, 1));
        FormZodiac->SaveListing1->trigger();
        QCOMPARE(QFileInfo(FakeDesktop().SaveDialogOffer()).fileName(), QString("Time Lords.pdf"));
    }

    // The saved PDF against "Print with Heading" into a PDF file: the same text on as
    // many pages, each numbered at its foot; the text is the heading and the list's
    // lines with their marks.
    void thePdfReadsAsThePrintedPages() {
        ListWith(Input(3, TYearType::Valens, 12));
        QTemporaryDir folder;
        const QString saved = folder.filePath("saved.pdf");
        FakeDesktop().AnswerSaveDialog(saved, 0);
        FormZodiac->SaveListing1->trigger();
        const QString printed = folder.filePath("printed.pdf");
        FakeDesktop().AnswerPrintDialog(true, printed);
        QTest::keyClick(FormZodiac, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(FakeDesktop().FilePrintDialogCalls(), 1);
        QCOMPARE(FakeDesktop().PrintDialogCalls(), 0);
        // The file was this printout's: the printer is a printer again.
        QVERIFY(PrintModule().Printer().outputFileName().isEmpty());
        const int pages = PdfPageCount(saved);
        QVERIFY(pages > 1);
        QCOMPARE(PdfPageCount(printed), pages);
        QStringList read = SimplifiedLines(PdfLayoutLines(saved));
        QCOMPARE(SimplifiedLines(PdfLayoutLines(printed)), read);
        QStringList numbers;
        for (int page = 1; page <= pages; ++page) {
            numbers.append(QString("Page %1 of %2").arg(page).arg(pages));
        }
        QCOMPARE(Containing(read, "Page "), numbers);
        for (const QString& number : numbers) {
            read.removeOne(number);
        }
        QStringList expected =
            QStringList({"Chart: Time Lords", "Start: Cancer, start sign chosen by hand",
                         "Year type: Valens", "Loose bond in major: Always"}) +
            SimplifiedLines(MarkedLines(FormZodiac->ListBoxOrvanel));
        QCOMPARE(read, expected);
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void anUnwritableTargetShowsTheErrorBoxAndLeavesNoFile() {
        ListWith(Input(3, TYearType::Valens, 1));
        QTemporaryDir folder;
        const QString file = folder.filePath("missing/listing.csv");
        FakeDesktop().AnswerSaveDialog(file, 2);
        FormZodiac->SaveListing1->trigger();
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        QVERIFY2(FakeDesktop().LastMessageText().startsWith("Cannot save "),
                 qPrintable(FakeDesktop().LastMessageText()));
        QVERIFY(!QFile::exists(file));
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }

    // The last line of a listing that a date cut short ends where its next period
    // would have begun, and the listing can still be saved.
    void aListingCutShortByAnErrorIsMarkedAndCanBeSaved() {
        ListPastTheLastConvertibleDay();
        QTRY_COMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().LastMessageText(), QString("Invalid floating point operation."));
        const TListingModel& lines = FormZodiac->ListBoxOrvanel->Lines();
        QVERIFY(!lines.Entries().empty());
        QVERIFY(lines.ListingEnd() > lines.Entries().back().JulianDay);
        QVERIFY(FormZodiac->SaveListing1->isEnabled());
        QCOMPARE(RowsMarked(FormZodiac->ListBoxOrvanel, "peak").first(), 3);
    }

    void theSubPeriodWindowSavesItsListing() {
        ListWith(Input(3, TYearType::Valens, 1));
        QVERIFY(!FormLevel3->SaveSubPeriods1->isEnabled());
        DoubleClickLine(6);
        QVERIFY(FormLevel3->SaveSubPeriods1->isEnabled());
        QTemporaryDir folder;
        FakeDesktop().AnswerSaveDialog(folder.filePath("sub.txt"), 1);
        FormLevel3->activateWindow();
        QApplication::setActiveWindow(FormLevel3);
        QVERIFY(QTest::qWaitForWindowActive(FormLevel3));
        QTest::keyClick(FormLevel3, Qt::Key_S, Qt::ControlModifier);
        const auto [heading, saved] = HeadingAndLines(FileBytes(folder.filePath("sub.txt")));
        QCOMPARE(heading.first(), QString("Chart: Time Lords"));
        QCOMPARE(saved, MarkedLines(FormLevel3->ListBoxLevel3));
        FakeDesktop().AnswerSaveDialog(QString());
        FormLevel3->SaveSubPeriods1->trigger();
        QCOMPARE(FakeDesktop().SaveDialogCalls(), 2);
    }
};

ORVANEL_TEST_MAIN(TestMarksSaving)
#include "test_marks_saving.moc"
