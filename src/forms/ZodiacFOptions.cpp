// The option commands: year type, sign names and date style, each of which
// relists; the font of both listings; help, printing and the about window.

#include "forms/ZodiacF.h"

#include "controls/MenuItems.h"
#include "controls/RadioGroup.h"
#include "desktop/Application.h"
#include "desktop/FontDialog.h"
#include "forms/AboutF.h"
#include "forms/Level3F.h"
#include "forms/ListPrinter.h"
#include "listviews/ListingView.h"

#include "periods/Chronocrators.h"

#include <QAbstractItemView>
#include <QPalette>

void TFormZodiac::Modern1Click() {
    SelectYearType(Modern1, Egyptian1, Valens1, TYearType::Modern);
}

void TFormZodiac::Egyptian1Click() {
    SelectYearType(Egyptian1, Modern1, Valens1, TYearType::Egyptian);
}

void TFormZodiac::Valens1Click() {
    SelectYearType(Valens1, Egyptian1, Modern1, TYearType::Valens);
}

void TFormZodiac::SelectYearType(QAction* chosen, QAction* first, QAction* second,
                                 TYearType yearType) {
    SetItemChecked(chosen, true);
    SetItemChecked(first, false);
    SetItemChecked(second, false);
    // A change of index runs RadioGroupOrvanelTypeClick, relisting, before this returns.
    RadioGroupOrvanelType->SetItemIndex(static_cast<int32_t>(yearType));
}

void TFormZodiac::RadioGroupOrvanelTypeClick() {
    const TYearType yearType = YearType();
    SetItemChecked(Modern1, yearType == TYearType::Modern);
    SetItemChecked(Egyptian1, yearType == TYearType::Egyptian);
    SetItemChecked(Valens1, yearType == TYearType::Valens);
    BtnCalculateOrvanelClick();
}

void TFormZodiac::ShortSignNames1Click() {
    SelectSignNames(0);
}

void TFormZodiac::LongSignNames1Click() {
    SelectSignNames(1);
}

void TFormZodiac::SelectSignNames(int32_t index) {
    // A change of index runs RGSignNamesClick, relisting, before the marks are set.
    RGSignNames->SetItemIndex(index);
    SetItemChecked(ShortSignNames2, index == 0);
    SetItemChecked(LongSignNames2, index != 0);
}

void TFormZodiac::RGSignNamesClick() {
    const bool shortNames = RGSignNames->ItemIndex() == 0;
    SetItemChecked(ShortSignNames2, shortNames);
    SetItemChecked(LongSignNames2, !shortNames);
    BtnCalculateOrvanelClick();
}

void TFormZodiac::RGDateStyleClick() {
    BtnCalculateOrvanelClick();
}

namespace {

// A list's font with its text colour, which QFont does not carry.
void SetListFont(QAbstractItemView& list, const QFont& font, const QColor& color) {
    list.setFont(font);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Text, color);
    list.setPalette(palette);
}

} // namespace

void TFormZodiac::Font1Click() {
    FontDialog1->SetFont(ListBoxOrvanel->font());
    FontDialog1->SetColor(ListBoxOrvanel->palette().color(QPalette::Text));
    if (!FontDialog1->Execute(this)) {
        return;
    }
    SetListFont(*ListBoxOrvanel, FontDialog1->Font(), FontDialog1->Color());
    // The sub-period window takes it also while hidden, for its next showing.
    SetListFont(*FormLevel3->ListBoxLevel3, FontDialog1->Font(), FontDialog1->Color());
}

void TFormZodiac::Contents1Click() {
    Application->HelpContext(0);
}

void TFormZodiac::Print1Click() {
    PrintListBox(*PrintDialog1, this, *ListBoxOrvanel);
}

void TFormZodiac::About1Click() {
    FormAbout->ShowForm();
}
