#pragma once
// The font dialog's window: face, size, bold and italic, underline and strike-out
// (Qt's font panel, no size limit beyond its own) plus the text colour, which a
// QFont does not carry. Modal use goes through Desktop().ExecFontDialog only.

#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontDialog;

class TFontChooser : public QDialog {
    Q_OBJECT
public:
    // Starts from font as it is drawn, and color; an invalid color starts from
    // black. Return confirms and Escape cancels from every field.
    TFontChooser(const QFont& font, const QColor& color, QWidget* parent = nullptr);

    // The font chosen; the start font itself while the choice is unchanged.
    QFont CurrentFont() const;
    QColor CurrentColor() const;
    // Selects color, adding it to the colour list when it is none of the sixteen.
    void SetCurrentColor(const QColor& color);
    QComboBox* ColorBox() const { return FColors; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddColor(const QString& name, const QColor& color);

    QFont FStartFont;
    QFontDialog* FFonts;
    // What the panel showed at the start.
    QFont FStartShown;
    QComboBox* FColors;
};
