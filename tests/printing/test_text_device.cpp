// The printer's text device on a PDF printer: font size carried in whole points,
// line heights, page breaks, over-long lines, page numbers with the count of pages,
// and the job's beginning and end.

#include "appearance/Fonts.h"
#include "printing/TextDevice.h"
#include "rtl/Errors.h"
#include "support/GuiTest.h"
#include "support/PdfText.h"

#include <QFontMetrics>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

namespace {

std::unique_ptr<QPrinter> PdfPrinter(const QString& file, int dpi) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setResolution(dpi);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    printer->setOutputFileName(file);
    return printer;
}

// Lines drawn on each page, pages counted from 1.
QList<int> LinesPerPage(const std::vector<TPrintedLine>& lines) {
    QList<int> counts;
    for (const TPrintedLine& line : lines) {
        while (counts.size() < line.Page) {
            counts.append(0);
        }
        ++counts[line.Page - 1];
    }
    return counts;
}

// The printer font a device makes of a DejaVu Sans of pixels at 96 DPI.
QFont PrinterFont(QPrinter& printer, int pixels) {
    TTextDevice device(printer);
    device.Open();
    device.SetFont(PixelFont("DejaVu Sans", pixels), Qt::black, 96);
    return device.Font();
}

// Writes lines in DejaVu Sans of pixels at 96 DPI, each page numbered.
void WriteNumbered(TTextDevice& device, const QStringList& lines, int pixels) {
    device.Open();
    device.SetFont(PixelFont("DejaVu Sans", pixels), Qt::black, 96);
    device.NumberPages(lines);
    for (const QString& line : lines) {
        device.WriteLine(line);
    }
    device.Close();
}

// The lines a numbered page of printer holds in that font.
int NumberedLinesPerPage(QPrinter& printer, int pixels) {
    TTextDevice device(printer);
    WriteNumbered(device, {"measure"}, pixels);
    return device.PageHeight() / device.Lines().front().Height - 1;
}

// The page numbers as pdftotext reads them, in order.
QStringList PageNumbers(const QString& file) {
    QStringList numbers;
    for (const QString& line : PdfLayoutLines(file)) {
        const qsizetype at = line.indexOf("Page ");
        if (at >= 0) {
            numbers.append(line.mid(at).simplified());
        }
    }
    return numbers;
}

} // namespace

class TestTextDevice : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(FDir.isValid()); }

    void MulDivRoundsHalvesAwayFromZero_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("expected");
        QTest::newRow("13 px at 96 dpi is 9.75 pt") << 13 << 72 << 96 << 10;
        QTest::newRow("10 pt at 600 dpi is 83.3 px") << 10 << 600 << 72 << 83;
        QTest::newRow("exact half rounds up") << 14 << 72 << 96 << 11;
        QTest::newRow("just below a half rounds down") << 1 << 49 << 100 << 0;
        QTest::newRow("negative half rounds down") << -14 << 72 << 96 << -11;
        QTest::newRow("product beyond 32 bits") << 10000000 << 600 << 72 << 83333333;
    }
    void MulDivRoundsHalvesAwayFromZero() {
        QFETCH(int, value);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, expected);
        QCOMPARE(MulDivRounded(value, numerator, denominator), expected);
    }

    void FontSizeIsCarriedInWholePoints_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("screenDpi");
        QTest::addColumn<int>("printerDpi");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("printerPixels");
        const QFont list = PixelFont("MS Sans Serif", 13);
        QTest::newRow("list font, 600 dpi") << list << 96 << 600 << 10 << 83;
        QTest::newRow("list font, 300 dpi") << list << 96 << 300 << 10 << 42;
        QTest::newRow("list font, 1200 dpi") << list << 96 << 1200 << 10 << 167;
        QTest::newRow("window font 11 px")
            << PixelFont("MS Sans Serif", 11) << 96 << 600 << 8 << 67;
        QTest::newRow("14 px is 10.5 pt, rounded up")
            << PixelFont("DejaVu Sans", 14) << 96 << 600 << 11 << 92;
        QTest::newRow("13 px on a 120 dpi screen") << list << 120 << 600 << 8 << 67;
        QTest::newRow("12 pt font") << QFont("DejaVu Serif", 12) << 96 << 600 << 12 << 100;
        QTest::newRow("10 pt font is 13 px") << QFont("DejaVu Sans", 10) << 96 << 600 << 10 << 83;
    }
    void FontSizeIsCarriedInWholePoints() {
        QFETCH(QFont, font);
        QFETCH(int, screenDpi);
        QFETCH(int, printerDpi);
        QFETCH(int, points);
        QFETCH(int, printerPixels);
        auto printer = PdfPrinter(FDir.filePath("size.pdf"), printerDpi);
        TTextDevice device(*printer);
        device.Open();
        device.SetFont(font, Qt::black, screenDpi);
        device.WriteLine("Aries major and sub begin 1/1/2000");
        device.Close();

        QCOMPARE(device.PointSize(), points);
        QCOMPARE(device.PixelHeight(), printerPixels);
        QFont printed(font);
        printed.setPixelSize(printerPixels);
        QCOMPARE(device.Lines().at(0).Height, QFontMetrics(printed, printer.get()).height() + 2);
    }

    void HalfPointFontRoundsFromItsScreenPixels() {
        // 10.5 pt at 96 dpi is 14 screen pixels, which give 10.5 pt again: 11 whole points.
        QFont font("DejaVu Sans");
        font.setPointSizeF(10.5);
        auto printer = PdfPrinter(FDir.filePath("half.pdf"), 600);
        TTextDevice device(*printer);
        device.Open();
        device.SetFont(font, Qt::black, 96);
        device.Close();
        QCOMPARE(device.PointSize(), 11);
        QCOMPARE(device.PixelHeight(), 92);
    }

    void PageHoldsFloorOfHeightOverLineHeightMinusOne_data() {
        QTest::addColumn<int>("screenPixels");
        QTest::addColumn<int>("printerDpi");
        QTest::newRow("list font, 600 dpi") << 13 << 600;
        QTest::newRow("list font, 300 dpi") << 13 << 300;
        QTest::newRow("large font") << 48 << 600;
        QTest::newRow("very large font") << 160 << 300;
    }
    void PageHoldsFloorOfHeightOverLineHeightMinusOne() {
        QFETCH(int, screenPixels);
        QFETCH(int, printerDpi);
        const QString file = FDir.filePath("pages.pdf");
        auto printer = PdfPrinter(file, printerDpi);
        TTextDevice device(*printer);
        device.Open();
        device.SetFont(PixelFont("DejaVu Sans", screenPixels), Qt::black, 96);
        int written = 0;
        while (device.Lines().empty() || device.Lines().back().Page < 3) {
            device.WriteLine(QString("line %1").arg(++written));
        }
        device.Close();

        const int height = device.Lines().front().Height;
        const int perPage = device.PageHeight() / height - 1;
        QCOMPARE(LinesPerPage(device.Lines()), QList<int>({perPage, perPage, 1}));
        for (int index = 0; index < written; ++index) {
            const TPrintedLine& line = device.Lines().at(index);
            QCOMPARE(line.Y, (index % perPage) * height);
            QCOMPARE(line.Height, height);
            QCOMPARE(line.Text, QString("line %1").arg(index + 1));
        }
        QCOMPARE(PdfPageCount(file), 3);
    }

    // Numbered pages keep their last two lines' room for the number, which stands at
    // the foot of each page, below every line, and counts the pages from 1 of all.
    void NumberedPagesKeepTheirFootForTheirNumbers() {
        const QString file = FDir.filePath("numbered.pdf");
        auto printer = PdfPrinter(file, 300);
        const int perPage = NumberedLinesPerPage(*printer, 13);
        QStringList lines;
        for (int n = 1; n <= 2 * perPage + 1; ++n) {
            lines.append(QString("line %1").arg(n));
        }
        TTextDevice device(*printer);
        WriteNumbered(device, lines, 13);
        const int height = device.Lines().front().Height;
        QCOMPARE(device.PageHeight(), printer->height() - 2 * height);
        QCOMPARE(LinesPerPage(device.Lines()), QList<int>({perPage, perPage, 1}));
        QList<int> numbered;
        const QList<TPdfWord> words = PdfWords(file);
        for (const TPdfWord& word : words) {
            if (word.Text != "Page") {
                continue;
            }
            numbered.append(word.Page);
            for (const TPdfWord& other : words) {
                if (other.Page == word.Page && other.Text.startsWith("line")) {
                    QVERIFY(other.YMax < word.YMin);
                }
            }
        }
        QCOMPARE(numbered, QList<int>({1, 2, 3}));
        QCOMPARE(PageNumbers(file), QStringList({"Page 1 of 3", "Page 2 of 3", "Page 3 of 3"}));
    }

    // The count each number gives is known before the first page is drawn: it must
    // be the pages the lines then fill, however they wrap or end.
    void EveryNumberCountsThePagesTheLinesFill_data() {
        QTest::addColumn<int>("fullPages");
        QTest::addColumn<int>("moreLines");
        QTest::addColumn<int>("emptyAtTheEnd");
        QTest::addColumn<int>("piecesPerLine");
        QTest::newRow("no lines") << 0 << 0 << 0 << 1;
        QTest::newRow("only empty lines") << 0 << 0 << 5 << 1;
        QTest::newRow("one line") << 0 << 1 << 0 << 1;
        QTest::newRow("a page exactly full") << 1 << 0 << 0 << 1;
        QTest::newRow("a full page and one line") << 1 << 1 << 0 << 1;
        QTest::newRow("a full page, then empty lines") << 1 << 0 << 3 << 1;
        QTest::newRow("lines of three pieces each") << 2 << 4 << 0 << 3;
    }
    void EveryNumberCountsThePagesTheLinesFill() {
        QFETCH(int, fullPages);
        QFETCH(int, moreLines);
        QFETCH(int, emptyAtTheEnd);
        QFETCH(int, piecesPerLine);
        const QString file = FDir.filePath("counted.pdf");
        auto printer = PdfPrinter(file, 300);
        const int perPage = NumberedLinesPerPage(*printer, 40);
        // A line of W's wider than the page by a little less than piecesPerLine - 1
        // widths: drawn as exactly piecesPerLine pieces.
        const QFontMetrics metrics(PrinterFont(*printer, 40), printer.get());
        const int across = printer->width() / metrics.horizontalAdvance('W');
        const QString line = QString("W").repeated((piecesPerLine - 1) * across + 1);
        const int drawn = fullPages * perPage + moreLines;
        QStringList lines;
        for (int n = 0; n < drawn; n += piecesPerLine) {
            lines.append(line);
        }
        for (int n = 0; n < emptyAtTheEnd; ++n) {
            lines.append(QString());
        }
        TTextDevice device(*printer);
        WriteNumbered(device, lines, 40);
        const int pages = PdfPageCount(file);
        QCOMPARE(pages, qMax(1, LinesPerPage(device.Lines()).size()));
        QStringList expected;
        for (int page = 1; page <= pages; ++page) {
            expected.append(QString("Page %1 of %2").arg(page).arg(pages));
        }
        QCOMPARE(PageNumbers(file), expected);
    }

    void FullPageStartsNoEmptyPage() {
        const QString file = FDir.filePath("full.pdf");
        auto printer = PdfPrinter(file, 600);
        TTextDevice device(*printer);
        device.Open();
        device.SetFont(PixelFont("DejaVu Sans", 40), Qt::black, 96);
        device.WriteLine("first");
        const int perPage = device.PageHeight() / device.Lines().front().Height - 1;
        for (int index = 1; index < perPage; ++index) {
            device.WriteLine("more");
        }
        device.Close();
        QCOMPARE(LinesPerPage(device.Lines()), QList<int>({perPage}));
        QCOMPARE(PdfPageCount(file), 1);
    }

    void OverlongLineIsCutAfterTheLastCharacterThatFits_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("words")
            << QString("            ") +
                   QString("Sagittarius major and sub begin 12/31/2022 ").repeated(3);
        QTest::newRow("no spaces at all") << QString("W").repeated(60);
        QTest::newRow("three pages wide") << QString("Time Lords of Valens ").repeated(6);
    }
    void OverlongLineIsCutAfterTheLastCharacterThatFits() {
        QFETCH(QString, text);
        auto printer = PdfPrinter(FDir.filePath("long.pdf"), 300);
        TTextDevice device(*printer);
        device.Open();
        device.SetFont(PixelFont("DejaVu Sans", 40), Qt::black, 96);
        device.WriteLine(text);
        device.WriteLine("next");
        device.Close();

        const QFontMetrics metrics(device.Font(), printer.get());
        const std::vector<TPrintedLine>& pieces = device.Lines();
        QVERIFY(pieces.size() > 2);
        QString joined;
        for (size_t index = 0; index + 1 < pieces.size(); ++index) {
            const QString& piece = pieces[index].Text;
            joined += piece;
            QVERIFY(metrics.horizontalAdvance(piece) <= device.PageWidth());
            QCOMPARE(pieces[index].Y, static_cast<int>(index) * pieces[0].Height);
            if (index + 2 < pieces.size()) {
                const QChar nextCharacter = text.at(joined.size());
                QVERIFY2(metrics.horizontalAdvance(piece + nextCharacter) > device.PageWidth(),
                         qPrintable("cut too early: " + piece));
            }
        }
        QCOMPARE(joined, text);
        QCOMPARE(pieces.back().Text, QString("next"));
        QCOMPARE(pieces.back().Y, static_cast<int>(pieces.size() - 1) * pieces[0].Height);
    }

    void ContinuedLineCountsForThePageBreak() {
        auto printer = PdfPrinter(FDir.filePath("continued.pdf"), 300);
        TTextDevice device(*printer);
        device.Open();
        device.SetFont(PixelFont("DejaVu Sans", 40), Qt::black, 96);
        device.WriteLine("first");
        const int perPage = device.PageHeight() / device.Lines().front().Height - 1;
        for (int index = 2; index < perPage; ++index) {
            device.WriteLine("more");
        }
        device.WriteLine(QString("X").repeated(80));
        device.Close();

        // The long line's first piece ends page 1; its continuation begins page 2.
        const TPrintedLine& continuation = device.Lines().at(perPage);
        QCOMPARE(LinesPerPage(device.Lines()).front(), perPage);
        QCOMPARE(continuation.Page, 2);
        QCOMPARE(continuation.Y, 0);
    }

    void EmptyJobHoldsOneEmptyPage() {
        const QString file = FDir.filePath("empty.pdf");
        auto printer = PdfPrinter(file, 600);
        TTextDevice device(*printer);
        device.Open();
        device.SetFont(PixelFont("MS Sans Serif", 13), Qt::black, 96);
        device.Close();
        QVERIFY(device.Lines().empty());
        QCOMPARE(PdfPageCount(file), 1);
        QVERIFY(PdfWords(file).isEmpty());
    }

    void OpenBeginsAtTheTopLeftWithAnEmptyDocumentName() {
        auto printer = PdfPrinter(FDir.filePath("name.pdf"), 600);
        printer->setDocName("left over");
        TTextDevice device(*printer);
        device.Open();
        device.SetFont(PixelFont("MS Sans Serif", 13), Qt::black, 96);
        device.WriteLine("top");
        QCOMPARE(printer->docName(), QString());
        QCOMPARE(device.Lines().front().Y, 0);
        QCOMPARE(device.Lines().front().Page, 1);
        QCOMPARE(device.PageWidth(), printer->width());
        QCOMPARE(device.PageHeight(), printer->height());
    }

    void PrinterThatCannotBeginFailsWithPrinterError() {
        auto printer = PdfPrinter(FDir.filePath("missing/folder/out.pdf"), 600);
        TTextDevice device(*printer);
        try {
            device.Open();
            QFAIL("Open did not fail");
        } catch (const EPrinter& error) {
            QCOMPARE(QString(error.what()), QString("Printer selected is not valid"));
        }
        device.Close();
    }

    void JobIsClosedWhenTheDeviceGoesAway() {
        const QString file = FDir.filePath("unwound.pdf");
        auto printer = PdfPrinter(file, 600);
        try {
            TTextDevice device(*printer);
            device.Open();
            device.SetFont(PixelFont("MS Sans Serif", 13), Qt::black, 96);
            device.WriteLine("drawn before the error");
            throw EPrinter("failed");
        } catch (const EPrinter&) {
        }
        QCOMPARE(PdfPageCount(file), 1);
        QCOMPARE(PdfLayoutLines(file).join(' ').simplified(), QString("drawn before the error"));
    }

private:
    QTemporaryDir FDir;
};

ORVANEL_TEST_MAIN(TestTextDevice)
#include "test_text_device.moc"
