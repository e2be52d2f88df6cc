#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cstdio>

namespace {

// Runs a poppler tool and returns what it wrote; empty when it failed.
QString RunTool(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(tool),
                     qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QStringList PdfLayoutLines(const QString& pdfFile) {
    QString text = RunTool("pdftotext", {"-layout", "-enc", "UTF-8", pdfFile, "-"});
    // The final form feed closes the last page; no line follows it.
    if (text.endsWith(QChar('\f'))) {
        text.chop(1);
    }
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

int PdfPageCount(const QString& pdfFile) {
    const QRegularExpressionMatch match =
        QRegularExpression(R"(^Pages:\s+(\d+)\s*$)", QRegularExpression::MultilineOption)
            .match(RunTool("pdfinfo", {pdfFile}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QList<TPdfWord> PdfWords(const QString& pdfFile) {
    QXmlStreamReader reader(RunTool("pdftotext", {"-bbox", "-enc", "UTF-8", pdfFile, "-"}));
    QList<TPdfWord> words;
    int page = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (reader.name() == QLatin1String("page")) {
            ++page;
        } else if (reader.name() == QLatin1String("word")) {
            const QXmlStreamAttributes box = reader.attributes();
            const double xMin = box.value("xMin").toDouble();
            const double yMin = box.value("yMin").toDouble();
            const double xMax = box.value("xMax").toDouble();
            const double yMax = box.value("yMax").toDouble();
            words.append({page, xMin, yMin, xMax, yMax, reader.readElementText()});
        }
    }
    return words;
}

QStringList PdfFontNames(const QString& pdfFile) {
    QStringList names;
    bool inTable = false;
    for (const QString& line : RunTool("pdffonts", {pdfFile}).split('\n', Qt::SkipEmptyParts)) {
        if (inTable) {
            names.append(line.section(' ', 0, 0, QString::SectionSkipEmpty));
        }
        inTable = inTable || line.startsWith("---");
    }
    return names;
}

QImage PdfPageImage(const QString& pdfFile, int page, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath("page");
    const QString number = QString::number(page);
    RunTool("pdftoppm", {"-png", "-singlefile", "-r", QString::number(dpi), "-f", number, "-l",
                         number, pdfFile, prefix});
    return QImage(prefix + ".png");
}
