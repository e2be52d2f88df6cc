#include "appearance/FontChooser.h"

#include "appearance/Accessibility.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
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

// Qt's font panel as part of our dialog. As a dialog of its own it would hide
// itself on Return or Escape (family list, size field) and leave ours empty; here
// those keys confirm or cancel the whole dialog.
class TFontPanel : public QFontDialog {
public:
    TFontPanel(const QFont& font, QDialog* dialog) : QFontDialog(font, dialog), FDialog(dialog) {}

    void done(int result) override { FDialog->done(result); }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Return goes on to our dialog's default button; the panel has none.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            event->ignore();
            return;
        }
        QFontDialog::keyPressEvent(event);
    }

private:
    QDialog* FDialog;
};

// The face the font is drawn in: the family, style and size as the user sees
// them. Qt's panel, given a family it does not list (an alias, a designed face
// the system lacks), falls back to the first family and style it lists.
QFont DrawnFace(const QFont& font) {
    const QFontInfo drawn(font);
    QFont face(font);
    face.setFamilies({drawn.family()});
    face.setStyleName(font.styleName().isEmpty() ? drawn.styleName() : font.styleName());
    face.setPointSize(qMax(drawn.pointSize(), 1));
    return face;
}

QPixmap Swatch(const QColor& color) {
    QPixmap swatch(16, 12);
    swatch.fill(color);
    return swatch;
}

} // namespace

TFontChooser::TFontChooser(const QFont& font, const QColor& color, QWidget* parent)
    : QDialog(parent), FStartFont(font), FFonts(new TFontPanel(DrawnFace(font), this)),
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
    const QString colorCaption = tr("Colo&r:");
    colorRow->addRow(colorCaption, FColors);
    // Spoken by its label, not by the colour it shows.
    NameAfter(FColors, colorCaption);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Ours, not the panel's hidden one, is the button Return presses.
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FFonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    FStartShown = FFonts->currentFont();
    // The family list has the focus at start, under every platform theme.
    if (auto* families = FFonts->findChild<QListView*>()) {
        families->setFocus();
    }
    // Some platform themes (GTK) open a drop-down list on Return.
    FColors->installEventFilter(this);
}

bool TFontChooser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FColors && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QFont TFontChooser::CurrentFont() const {
    // Unchanged, the font stays exactly the one asked for: the panel can only show
    // what it lists, which is not always the font itself.
    const QFont shown = FFonts->currentFont();
    return shown == FStartShown ? FStartFont : shown;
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
