#include "platform/FontChooser.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// The sixteen colours of the classic desktop palette, as font dialogs offer them.
struct TNamedColor {
    const char* Name;
    QRgb Rgb;
};
constexpr TNamedColor StandardColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

// Qt's font panel selects a style by name and takes the first style of the family
// when the font names none, which for some families is an italic one; naming the
// style the font really resolves to keeps an unchanged confirmation unchanged.
QFont WithResolvedStyle(const QFont& font) {
    const QFontInfo resolved(font);
    if (!font.styleName().isEmpty() || resolved.family() != font.family()) {
        return font;
    }
    QFont styled(font);
    styled.setStyleName(resolved.styleName());
    return styled;
}

QPixmap Swatch(const QColor& color) {
    QPixmap swatch(16, 12);
    swatch.fill(color);
    return swatch;
}

} // namespace

TFontChooser::TFontChooser(const QFont& font, const QColor& color, QWidget* parent)
    : QDialog(parent), FFonts(new QFontDialog(WithResolvedStyle(font), this)),
      FColors(new QComboBox(this)) {
    setObjectName("FontChooser");
    setWindowTitle(tr("Font"));
    // Qt's own font panel, embedded; its buttons give way to ours below.
    FFonts->setWindowFlags(Qt::Widget);
    FFonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    FColors->setObjectName("FontColor");
    for (const TNamedColor& named : StandardColors) {
        AddColor(named.Name, QColor::fromRgb(named.Rgb));
    }
    SetCurrentColor(color.isValid() ? color : QColor(Qt::black));

    auto* colorRow = new QFormLayout();
    colorRow->addRow(tr("Colo&r:"), FColors);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

QFont TFontChooser::CurrentFont() const {
    return FFonts->currentFont();
}

QColor TFontChooser::CurrentColor() const {
    return FColors->currentData().value<QColor>();
}

void TFontChooser::SetCurrentColor(const QColor& color) {
    int index = FColors->findData(color);
    if (index < 0) {
        AddColor(color.name(), color);
        index = FColors->count() - 1;
    }
    FColors->setCurrentIndex(index);
}

void TFontChooser::AddColor(const QString& name, const QColor& color) {
    FColors->addItem(Swatch(color), name, color);
}
