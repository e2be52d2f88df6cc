#pragma once
// Reading back a printed PDF with poppler's tools (pdftotext, pdfinfo). A tool
// that cannot run or fails makes the result empty (and -1 pages) and prints why.

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

// The text as pdftotext -layout gives it, one entry per text line; pages are
// separated by a form feed at the start of the next page's first line.
QStringList PdfLayoutLines(const QString& pdfFile);

// The number of pages pdfinfo reports, or -1.
int PdfPageCount(const QString& pdfFile);

// A word with its box in points from the page's top-left corner (pdftotext -bbox).
struct TPdfWord {
    int Page;
    double XMin;
    double YMin;
    double XMax;
    double YMax;
    QString Text;
};
QList<TPdfWord> PdfWords(const QString& pdfFile);

// The names of the fonts the PDF uses (pdffonts).
QStringList PdfFontNames(const QString& pdfFile);

// One page rendered at dpi (pdftoppm); a null image when that fails.
QImage PdfPageImage(const QString& pdfFile, int page, int dpi);
