#include "desktop/FontDialog.h"

#include "desktop/Desktop.h"

TFontDialog::TFontDialog(QObject* parent) : QObject(parent) {}

bool TFontDialog::Execute(QWidget* owner) {
    QFont font = FFont;
    QColor color = FColor;
    if (!Desktop().ExecFontDialog(owner, font, color)) {
        return false;
    }
    FFont = font;
    FColor = color;
    return true;
}
