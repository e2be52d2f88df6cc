#pragma once
// The printer's text device: lines of text written one below the other, page
// after page, on a printer. Positions are printer pixels with the origin at the
// top-left corner of the printable area. The layout rules:
//  1. a line is drawn from x = 0 at the current y;
//  2. a line is as high as its drawn text in the printer font, plus 2 pixels;
//  3. a line wider than the printable width is cut after the last character
//     that still fits (tried one character at a time from the end, without
//     regard to words); the rest continues at x = 0 one line lower, as a line of
//     its own;
//  4. after a line y grows by its height; when the new y is greater than the
//     page height minus twice that height, the next line begins a new page at
//     y = 0. A page of height P thus holds floor(P / h) - 1 lines of height h.
// The device never reports an error while writing.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;

// value * numerator / denominator to the nearest whole number, halves away from
// zero; denominator > 0.
int MulDivRounded(int value, int numerator, int denominator);

// The character height of font in screen pixels: its pixel size, or its point
// size at screenDpi to the nearest pixel.
int ScreenPixelHeight(const QFont& font, int screenDpi);

// One piece of text as drawn: its page (from 1), top y and height in printer
// pixels, and the text.
struct TPrintedLine {
    int Page;
    int Y;
    int Height;
    QString Text;
};

class TTextDevice {
public:
    explicit TTextDevice(QPrinter& printer);
    // Closes a job that is still open, so an error never leaves one behind.
    ~TTextDevice();
    TTextDevice(const TTextDevice&) = delete;
    TTextDevice& operator=(const TTextDevice&) = delete;

    // Begins a job with an empty document name and its first page; the position
    // is the top-left corner. Throws EPrinter when the printer cannot begin one.
    void Open();
    // After Open: the printer font becomes a copy of font (face, style) in color,
    // its size carried over in whole points: the character height in screen
    // pixels at screenDpi gives the points, which give the printer pixels.
    void SetFont(const QFont& font, const QColor& color, int screenDpi);
    // After SetFont, before the first line: each page gets its number and the count
    // of the pages lines will fill ("Page 2 of 5") at its bottom right, in the last
    // two lines' room, which the lines above then keep free.
    void NumberPages(const QStringList& lines);
    // Writes text at the current position and ends the line (rules 1 to 4).
    void WriteLine(const QString& text);
    // Ends the last page and the job; does nothing when no job is open.
    void Close();

    // The printer font and its size in points and in printer pixels.
    QFont Font() const { return FFont; }
    int PointSize() const { return FPointSize; }
    int PixelHeight() const { return FPixelHeight; }
    int PageWidth() const { return FPageWidth; }
    int PageHeight() const { return FPageHeight; }
    // Every piece of text drawn since Open, in order.
    const std::vector<TPrintedLine>& Lines() const { return FLines; }

private:
    int FittingLength(const QString& text) const;
    // text cut into the lines it is drawn as (rule 3); none for an empty text.
    QStringList Pieces(const QString& text) const;
    // The pages lines fill from the top of the first.
    int PageCountOf(const QStringList& lines) const;
    void DrawPiece(const QString& text);
    void EndLine();
    void DrawPageNumber();

    QPrinter& FPrinter;
    QPainter FPainter;
    int FPageWidth = 0;
    int FPageHeight = 0;
    int FPage = 0;
    int FY = 0;
    int FLineHeight = 0;
    bool FNewPagePending = false;
    bool FNumbered = false;
    int FPageCount = 1;
    QFont FFont;
    int FPointSize = 0;
    int FPixelHeight = 0;
    std::vector<TPrintedLine> FLines;
};
