// The main listing of major and sub periods, and the level 3 and 4 listing of
// one of its lines in the sub-period window.

#include "forms/ZodiacF.h"

#include "calendar/DateTime.h"
#include "controls/RadioGroup.h"
#include "controls/SpinEdit.h"
#include "desktop/Handlers.h"
#include "forms/Level3F.h"
#include "forms/LineTables.h"
#include "forms/ListSaver.h"
#include "listing/LineText.h"
#include "listing/Listing.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"
#include "periods/Chronocrators.h"
#include "rtl/SysUtils.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace {

// Appends the entries that make produces to the list in one step, which keeps long
// listings fast; made is told of them first. On an error the entries made so far
// are appended before it goes on, so the list shows what appending line by line
// would have shown. Either way the list is then marked: make returns the listing's
// end, and cutShort gives the end of a listing that an error cut short after so
// many entries.
template <class TMake, class TMade, class TCutShort>
void AppendListing(TListingView& list, const TLineStyle& style, TMake&& make, TMade&& made,
                   TCutShort&& cutShort, const TMarkBasis& basis) {
    std::vector<TListingEntry> entries;
    const auto append = [&](double end) {
        made(entries);
        list.Lines().AppendEntries(std::move(entries), style);
        list.Lines().SetMarks(end, basis);
    };
    double end = 0.0;
    try {
        end = make(entries);
    } catch (...) {
        append(cutShort(entries.size()));
        throw;
    }
    append(end);
}

QStringList HeaderTexts(const std::array<std::string, KHeaderLineCount>& lines) {
    QStringList texts;
    for (const std::string& line : lines) {
        texts.append(QString::fromStdString(line));
    }
    return texts;
}

void RecordInLineTables(const std::vector<TListingEntry>& entries) {
    for (std::size_t n = 0; n < entries.size(); ++n) {
        LineJulianDays[n] = entries[n].JulianDay;
        LineSigns[n] = entries[n].Sign;
    }
}

// The keyboard's ways to ask for a context menu: the context-menu key, Shift+F10,
// and the context menu event that a platform makes of them.
bool IsReturnKey(const QEvent& event) {
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsKeyboardPopupRequest(const QEvent& event) {
    if (event.type() == QEvent::ContextMenu) {
        return static_cast<const QContextMenuEvent&>(event).reason() == QContextMenuEvent::Keyboard;
    }
    if (event.type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(event);
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

} // namespace

void TFormZodiac::BtnCalculateOrvanelClick() {
    DoMajorHeader();
    TMajorWalk walk{};
    walk.YearType = YearType();
    walk.StartSign = ComboBoxStartSign->currentIndex();
    FDate->DateToJulian(SpinEditYear->Value(), ComboBoxMonth->currentIndex() + 1,
                        SpinEditDay->Value());
    const double timeOfDay = StrToTime(EditTime->text().toStdString());
    walk.Start = static_cast<double>(MomentJulianDay(FDate->GetJulianDay(), timeOfDay));
    walk.MajorCount = SpinEditNumMajPeriods->Value();
    walk.LooseBondAlways = RGLooseBondType->ItemIndex() == 1;
    // A count typed beyond 200 must not write past the tables: the walk ends
    // when they are full.
    walk.Capacity = LineTableCapacity;
    FMarkReference = FChartFortuneSign >= 0 ? FChartFortuneSign : walk.StartSign;
    FListingSource = SourceOfFields();
    AppendListing(
        *ListBoxOrvanel, LineStyle(),
        [&](std::vector<TListingEntry>& entries) {
            entries.reserve(LineTableCapacity);
            return ListMajorPeriods(*FChronocrator, *FDate, walk, entries);
        },
        RecordInLineTables,
        [&walk](std::size_t listed) {
            TChronocrator scratch;
            return MajorListingEnd(scratch, walk, listed);
        },
        MarkBasis());
    SetListingCommands(true);
}

void TFormZodiac::BtnClearListClick() {
    FChartFortuneSign = -1;
    ListBoxOrvanel->Lines().Clear();
    SetListingCommands(false);
}

void TFormZodiac::SetListingCommands(bool listed) {
    QPushButton* const offered = listed ? BtnClearList : BtnCalculateOrvanel;
    QPushButton* const done = listed ? BtnCalculateOrvanel : BtnClearList;
    // The button that disables itself hands its focus on (Qt would pass it to E&xit,
    // where the next Space ends the program): a listing to its lines, which the next
    // keys explore (a second Space on "&Clear List" would wipe them), a clear to the
    // button that lists again.
    const bool doneHadFocus = focusWidget() == done;
    offered->setEnabled(true);
    done->setEnabled(false);
    if (doneHadFocus) {
        QWidget* const next = listed ? static_cast<QWidget*>(ListBoxOrvanel) : offered;
        next->setFocus(Qt::OtherFocusReason);
    }
    ClearList1->setEnabled(listed);
    ListOrvanel1->setEnabled(!listed);
    ListSubPeriods1->setEnabled(listed);
    Print1->setEnabled(listed);
    Print2->setEnabled(listed);
}

void TFormZodiac::DoMajorHeader() {
    ListBoxOrvanel->Lines().Clear();
    ListBoxOrvanel->Lines().AppendTexts(
        HeaderTexts(MainHeaderLines(EditName->text().toStdString())));
}

void TFormZodiac::DoSubHeader() {
    FormLevel3->ListBoxLevel3->Lines().AppendTexts(
        HeaderTexts(SubHeaderLines(EditName->text().toStdString())));
}

TLineStyle TFormZodiac::LineStyle() const {
    return {static_cast<TDateStyle>(RGDateStyle->ItemIndex()),
            static_cast<TSignNameStyle>(RGSignNames->ItemIndex())};
}

TYearType TFormZodiac::YearType() const {
    return static_cast<TYearType>(RadioGroupOrvanelType->ItemIndex());
}

void TFormZodiac::ListBoxOrvanelDblClick() {
    ListSubPeriodsOfLine(ListItemIndex());
}

void TFormZodiac::ListSubPeriodsOfLine(int32_t line) {
    TListingView& level3List = *FormLevel3->ListBoxLevel3;
    level3List.Lines().Clear();
    if (line < KHeaderLineCount) {
        return;
    }
    DoSubHeader();
    const int32_t sign = LineSigns[line - KHeaderLineCount];
    const double start = LineJulianDays[line - KHeaderLineCount];
    AppendListing(
        level3List, LineStyle(),
        [&](std::vector<TListingEntry>& entries) {
            return ListSubPeriods(*FChronocrator, *FDate, YearType(), start, sign, entries);
        },
        [](const std::vector<TListingEntry>&) {},
        [&](std::size_t listed) {
            TChronocrator scratch;
            return SubListingEnd(scratch, YearType(), start, sign, listed);
        },
        MarkBasis());
    FormLevel3->SetSource(FListingSource, SubListingFileName(FListingSource, sign, start));
    FormLevel3->ShowForm();
}

void TFormZodiac::ListSubPeriods1Click() {
    ListBoxOrvanelDblClick();
}

void TFormZodiac::ListBoxOrvanelMouseMove() {
    ListSubPeriods1->setEnabled(ListItemIndex() >= KHeaderLineCount);
}

int32_t TFormZodiac::ListItemIndex() const {
    // The selected line; a current line without selection (keyboard focus alone)
    // does not count.
    const QModelIndexList selected = ListBoxOrvanel->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void TFormZodiac::PopupAtCurrentLine() {
    // Some platforms send both the key and a context menu event made of it.
    if (PopupMenu1->isVisible()) {
        return;
    }
    QPoint place(0, 0);
    const QModelIndex line = ListBoxOrvanel->currentIndex();
    if (line.isValid()) {
        ListBoxOrvanel->scrollTo(line);
        place = ListBoxOrvanel->visualRect(line).bottomLeft();
    }
    PopupMenu1->popup(ListBoxOrvanel->viewport()->mapToGlobal(place));
    // As a menu opened from the menu bar by a key, it starts on its first command.
    const QList<QAction*> items = PopupMenu1->actions();
    const auto first = std::find_if(items.begin(), items.end(), [](const QAction* item) {
        return item->isEnabled() && !item->isSeparator();
    });
    if (first != items.end()) {
        PopupMenu1->setActiveAction(*first);
    }
}

bool TFormZodiac::IsBelowTheLines(const QMouseEvent& mouse) const {
    return !ListBoxOrvanel->indexAt(mouse.position().toPoint()).isValid();
}

bool TFormZodiac::eventFilter(QObject* watched, QEvent* event) {
    const bool onList = watched == ListBoxOrvanel || watched == ListBoxOrvanel->viewport();
    if (onList && IsKeyboardPopupRequest(*event)) {
        PopupAtCurrentLine();
        return true;
    }
    if (watched == ListBoxOrvanel && IsReturnKey(*event)) {
        RunHandler([this] { SubPeriodsOfLine1Click(); });
        return true;
    }
    if (watched != ListBoxOrvanel->viewport()) {
        return QMainWindow::eventFilter(watched, event);
    }
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseMove:
        RunHandler([this] { ListBoxOrvanelMouseMove(); });
        return false;
    case QEvent::MouseButtonDblClick:
        if (mouse->button() == Qt::LeftButton) {
            RunHandler([this] { ListBoxOrvanelDblClick(); });
        }
        return IsBelowTheLines(*mouse);
    case QEvent::MouseButtonPress:
        // The right button opens the popup menu and leaves the selection alone, and
        // so does a click in the blank space below the last line.
        return mouse->button() == Qt::RightButton || IsBelowTheLines(*mouse);
    case QEvent::MouseButtonRelease:
        if (mouse->button() != Qt::RightButton) {
            return false;
        }
        PopupMenu1->popup(mouse->globalPosition().toPoint());
        return true;
    case QEvent::ContextMenu:
        // The mouse's popup opens on the right button's release.
        return true;
    default:
        return false;
    }
}
