// The print command of both windows, printed to PDF and read back: the dialog,
// the lines with their margin of 12 spaces, the font carried over, long lines,
// empty lists and the failures.

#include "appearance/Fonts.h"
#include "desktop/PrintDialog.h"
#include "forms/ListPrinter.h"
#include "printing/Printer.h"
#include "rtl/Errors.h"
#include "support/GuiTest.h"
#include "support/PdfText.h"

#include <QFile>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

namespace {

// There are 72 points and 25.4 millimetres to an inch. PDF word positions are compared in points,
// while the page margins are set in millimetres.
constexpr double MillimetresToPoints = 72.0 / 25.4;
constexpr double MarginMillimetres = 10.0;

// The lines of a level 3 and 4 listing as the sub-period window holds them.
const QStringList SubListing = {
    "Level 3 - 4 Releasings For:",
    "Time Lords",
    " ",
    "Gemini L3 begins 4/15/2001, 12:00 am",
    "     Gemini L4 begins 4/15/2001, 12:00 am",
    "     Cancer L4 begins 4/19/2001, 04:00 am",
};

// A blank line stays in the list as an empty string, so comparing two trimmed listings still
// notices a lost or added blank line. Indents are lost here and have to be checked from word
// positions.
QStringList Trimmed(const QStringList& lines) {
    QStringList trimmed;
    for (const QString& line : lines) {
        trimmed.append(line.trimmed());
    }
    return trimmed;
}

// The words of one printed line, left to right.
struct TPrintedRow {
    double Top;
    QList<TPdfWord> Words;
};

// A word opens a new row when its top differs from that of the current row, so the words must come
// line by line. Blank lines have no words and give no row: the six lines of SubListing make five
// rows.
QList<TPrintedRow> Rows(const QList<TPdfWord>& words) {
    QList<TPrintedRow> rows;
    for (const TPdfWord& word : words) {
        if (rows.isEmpty() || std::abs(rows.back().Top - word.YMin) > 0.01) {
            rows.append(TPrintedRow{word.YMin, {}});
        }
        rows.back().Words.append(word);
    }
    return rows;
}

// A recording desktop: each print dialog turns the printer to landscape after
// noting the orientation it started from.
class TOrientationDesktop : public TFakeDesktop {
public:
    // Returning false answers like a cancelled dialog, so nothing is printed, yet the landscape
    // setting stays on the printer for the next dialog to find.
    bool ExecPrintDialog(QWidget*, QPrinter& printer) override {
        Printers.append(&printer);
        StartOrientations.append(printer.pageLayout().orientation());
        printer.setPageOrientation(QPageLayout::Landscape);
        return false;
    }
    QList<QPrinter*> Printers;
    QList<QPageLayout::Orientation> StartOrientations;
};

} // namespace

// Each test prints FList through a fresh PDF printer that init hands to the program, then reads
// FFile back. Tests change the list or printer first and call Print() last, since the fonts and
// resolution are read at printing.
class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(FDir.isValid());
        FakeDesktop().Reset();
        FFile = FDir.filePath(QString("%1.pdf").arg(QTest::currentTestFunction()));
        // The rows of a data-driven test share one function name and so one file. Removing it
        // keeps an earlier row's output from being read, and lets a test take a missing file as
        // proof that nothing was printed.
        QFile::remove(FFile);
        FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        FPrinter->setOutputFormat(QPrinter::PdfFormat);
        FPrinter->setResolution(600);
        FPrinter->setPageSize(QPageSize(QPageSize::A4));
        FPrinter->setPageMargins(
            QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
            QPageLayout::Millimeter);
        FPrinter->setOutputFileName(FFile);
        // The program gets a bare pointer while FPrinter keeps ownership, so the pointer has to be
        // withdrawn before the printer is replaced.
        SetPrinter(FPrinter.get());
        FList = std::make_unique<QListWidget>();
        FList->setFont(PixelFont("MS Sans Serif", 13));
        FakeDesktop().AnswerPrintDialog(true);
    }
    void cleanup() {
        // Withdraws the pointer before the next init destroys the old printer.
        SetPrinter(nullptr);
        // Some tests set another desktop, one of them a local object that is already gone when
        // this runs.
        SetDesktop(&FakeDesktop());
    }

    void EveryLinePrintsWithTwelveLeadingSpaces() {
        FList->addItems(SubListing);
        // A selected line must make no difference: the whole listing is still expected.
        FList->setCurrentRow(4);
        Print();

        QCOMPARE(Trimmed(PdfLayoutLines(FFile)), Trimmed(SubListing));
        // Each line's first word stands where its leading spaces, 12 more than the
        // list line's own, end.
        const QFontMetricsF metrics(PrinterFont(83), FPrinter.get());
        const QList<TPrintedRow> rows = Rows(PdfWords(FFile));
        QCOMPARE(rows.size(), 5);
        // One entry for each printed row, with the blank line left out: two header lines and the
        // level 3 line have no indent, the level 4 lines have five spaces.
        const QList<int> ownSpaces = {0, 0, 0, 5, 5};
        for (int row = 0; row < rows.size(); ++row) {
            // The metrics are in printer pixels at 600 dpi, and 72 / 600 turns them into points. A
            // level 4 line is measured with 12 + 5 = 17 spaces.
            const double indent =
                metrics.horizontalAdvance(QString(12 + ownSpaces[row], ' ')) * 72.0 / 600;
            QVERIFY2(
                std::abs(rows[row].Words.front().XMin - Left() - indent) < 0.5,
                qPrintable(
                    QString("row %1 starts at %2").arg(row).arg(rows[row].Words.front().XMin)));
        }
    }

    void BlankHeaderLineKeepsTheFullLineHeight() {
        FList->addItems(SubListing);
        Print();

        const QList<TPrintedRow> rows = Rows(PdfWords(FFile));
        QCOMPARE(rows.size(), 5);
        // Lines advance by the font height plus 2 printer pixels, here converted to points.
        const double pitch =
            (QFontMetricsF(PrinterFont(83), FPrinter.get()).height() + 2) * 72 / 600;
        QVERIFY(std::abs(rows[1].Top - rows[0].Top - pitch) < 0.1);
        // The blank line lies between these two rows, hence two pitches.
        QVERIFY(std::abs(rows[2].Top - rows[1].Top - 2 * pitch) < 0.1);
        QVERIFY(std::abs(rows[3].Top - rows[2].Top - pitch) < 0.1);
    }

    void PrintedSizeIsTheListsInWholePoints_data() {
        QTest::addColumn<int>("listPixels");
        QTest::addColumn<int>("printerDpi");
        QTest::addColumn<int>("points");
        // At 96 dpi 13 pixels are 13 * 72 / 96 = 9.75 points, rounded to 10. The next two rows
        // show that the printer's resolution does not change the result.
        QTest::newRow("list font at 600 dpi") << 13 << 600 << 10;
        QTest::newRow("list font at 300 dpi") << 13 << 300 << 10;
        QTest::newRow("list font at 1200 dpi") << 13 << 1200 << 10;
        QTest::newRow("10.5 points print as 11") << 14 << 600 << 11;
        QTest::newRow("large font") << 32 << 600 << 24;
    }
    void PrintedSizeIsTheListsInWholePoints() {
        QFETCH(int, listPixels);
        QFETCH(int, printerDpi);
        QFETCH(int, points);
        FPrinter->setResolution(printerDpi);
        FList->setFont(PixelFont("MS Sans Serif", listPixels));
        FList->addItem("Aries major and sub begin 1/1/2000");
        Print();

        const QList<TPdfWord> words = PdfWords(FFile);
        QVERIFY(!words.isEmpty());
        // poppler's word box is the font's ascent plus descent at the printed size.
        const QFontMetricsF reference(PrinterFont(1000), FPrinter.get());
        // Font height grows in proportion to size, so the box height over the height at size 1000
        // gives the printed size. With a reference height of 1200, a box of 12 points means a 10
        // point font.
        const double printedPoints =
            (words.front().YMax - words.front().YMin) * 1000 / reference.height();
        // The tolerance takes up rounding to whole printer pixels, for example 83 pixels at 600
        // dpi are 9.96 points, but is too narrow for an unrounded 10.5 to pass as 11.
        QVERIFY2(std::abs(printedPoints - points) < 0.25,
                 qPrintable(QString("printed at %1 points").arg(printedPoints)));
    }

    void FaceStyleAndColourAreTheLists() {
        QFont font = PixelFont("DejaVu Serif", 20);
        font.setBold(true);
        font.setItalic(true);
        FList->setFont(font);
        QPalette red = FList->palette();
        red.setColor(QPalette::Text, Qt::red);
        FList->setPalette(red);
        FList->addItem(QString("M").repeated(30));
        Print();

        // The embedded font's name proves face, bold and italic in one comparison.
        QCOMPARE(PdfFontNames(FFile), QStringList({"DejaVuSerif-BoldItalic"}));
        const QImage page = PdfPageImage(FFile, 1, 50);
        QVERIFY(!page.isNull());
        bool redInk = false;
        for (int y = 0; y < page.height() && !redInk; ++y) {
            for (int x = 0; x < page.width() && !redInk; ++x) {
                const QColor ink = page.pixelColor(x, y);
                // The limits leave room for edge pixels blended with the white paper, while black
                // or grey text cannot pass.
                redInk = ink.red() > 200 && ink.green() < 80 && ink.blue() < 80;
            }
        }
        QVERIFY(redInk);
    }

    void LineWiderThanThePageContinuesBelow() {
        // A name as long as the name field takes, without blanks, so that every
        // printed piece is one word.
        const QString name = "Releasings-for-the-Time-Lords-of-Vettius-Valens";
        FList->setFont(PixelFont("MS Sans Serif", 40));
        FList->addItems({name, "next"});
        Print();

        const QList<TPrintedRow> rows = Rows(PdfWords(FFile));
        // The name must break at least once: two pieces and the row of "next" make three.
        QVERIFY(rows.size() >= 3);
        QString printed;
        // The last row is left out, as it belongs to the second list line.
        for (int row = 0; row + 1 < rows.size(); ++row) {
            QCOMPARE(rows[row].Words.size(), 1);
            printed += rows[row].Words.front().Text;
            if (row > 0) {
                // A continuation starts at the left edge, without the 12 spaces.
                QVERIFY(std::abs(rows[row].Words.front().XMin - Left()) < 0.5);
            }
        }
        // Joined without separators, the pieces must give the name again, so no character is lost
        // or repeated at a break.
        QCOMPARE(printed, name);
        QCOMPARE(rows.back().Words.front().Text, QString("next"));
    }

    void LongListingFillsPagesBelowOneLineShort() {
        for (int line = 0; line < 200; ++line) {
            FList->addItem(QString("     Line %1").arg(line));
        }
        Print();

        const double lineHeight = QFontMetricsF(PrinterFont(83), FPrinter.get()).height() + 2;
        // The lines that fit the printable height, less one that stays free at the foot of the
        // page.
        const int perPage = static_cast<int>(FPrinter->height() / lineHeight) - 1;
        // Division rounded up: with 60 lines to a page, (200 + 59) / 60 gives 4 pages, the last
        // holding 20 lines.
        QCOMPARE(PdfPageCount(FFile), (200 + perPage - 1) / perPage);
        const QList<TPdfWord> words = PdfWords(FFile);
        int onFirstPage = 0;
        for (const TPdfWord& word : words) {
            // The word "Line" occurs once in each list line, so counting it counts the lines on
            // page 1.
            onFirstPage += word.Page == 1 && word.Text == "Line" ? 1 : 0;
        }
        QCOMPARE(onFirstPage, perPage);
        // The plain printout numbers no page: only the headed one does.
        QVERIFY(!PdfLayoutLines(FFile).join('\n').contains("Page "));
    }

    void EmptyListPrintsOneEmptyPage() {
        Print();
        QCOMPARE(PdfPageCount(FFile), 1);
        QVERIFY(PdfWords(FFile).isEmpty());
    }

    void CancelledDialogPrintsNothing() {
        FakeDesktop().AnswerPrintDialog(false);
        FList->addItems(SubListing);
        Print();
        // Shows that the dialog was really asked, so the missing file is due to its answer.
        QCOMPARE(FakeDesktop().PrintDialogCalls(), 1);
        QVERIFY(!QFile::exists(FFile));
    }

    void NoDefaultPrinterIsAPrinterError() {
        // The expected error can only arise where the system has no default printer.
        if (!QPrinterInfo::defaultPrinter().isNull()) {
            QSKIP("this machine has a default printer");
        }
        SetDesktop(nullptr);
        FList->addItems(SubListing);
        try {
            Print();
            QFAIL("printing without a default printer did not fail");
        } catch (const EPrinter& error) {
            QCOMPARE(QString(error.what()),
                     QString("There is no default printer currently selected"));
        }
        QVERIFY(!QFile::exists(FFile));
    }

    void BothDialogsWorkOnTheOneProgramPrinter() {
        // Takes the test's own printer away, so that both dialogs have to work on the one
        // Printer() returns.
        SetPrinter(nullptr);
        TOrientationDesktop desktop;
        SetDesktop(&desktop);
        TPrintDialog mainWindowDialog;
        TPrintDialog subWindowDialog;
        PrintListBox(mainWindowDialog, nullptr, *FList);
        PrintListBox(subWindowDialog, nullptr, *FList);

        QCOMPARE(desktop.Printers.size(), 2);
        QCOMPARE(desktop.Printers[0], desktop.Printers[1]);
        QCOMPARE(desktop.Printers[0], &Printer());
        // The second dialog starts from the landscape the first one left, so settings carry over
        // between the windows.
        QCOMPARE(desktop.StartOrientations[1], QPageLayout::Landscape);
        // This printer outlives the test, so the orientation is put back for later users.
        Printer().setPageOrientation(QPageLayout::Portrait);
    }

private:
    void Print() {
        TPrintDialog dialog;
        PrintListBox(dialog, nullptr, *FList);
    }
    // 10 mm are about 28.35 points: the position of text without any indent.
    double Left() const { return MarginMillimetres * MillimetresToPoints; }
    // Copies the list's font at the time of the call and changes only the size, so call it after
    // the list has its final font.
    QFont PrinterFont(int pixels) const {
        QFont font = FList->font();
        font.setPixelSize(pixels);
        return font;
    }

    QTemporaryDir FDir;
    QString FFile;
    std::unique_ptr<QPrinter> FPrinter;
    std::unique_ptr<QListWidget> FList;
};

ORVANEL_TEST_MAIN(TestPrinting)
#include "test_printing.moc"
