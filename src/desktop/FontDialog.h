#pragma once
// The font dialog as a non-visual component of a window: it holds a font and a
// text colour (a QFont has none), and Execute runs the dialog from them through
// Desktop(), keeping the user's choice on confirmation and nothing on cancel.

#include <QColor>
#include <QFont>
#include <QObject>

class QWidget;

class TFontDialog : public QObject {
    Q_OBJECT
public:
    explicit TFontDialog(QObject* parent = nullptr);

    QFont Font() const { return FFont; }
    void SetFont(const QFont& font) { FFont = font; }
    // The text colour; black until set.
    QColor Color() const { return FColor; }
    void SetColor(const QColor& color) { FColor = color; }

    // Runs the dialog modally over owner; true when the user confirmed.
    bool Execute(QWidget* owner);

private:
    QFont FFont;
    QColor FColor = Qt::black;
};
