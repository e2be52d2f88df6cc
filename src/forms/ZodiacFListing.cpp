// The main listing of major and sub periods, and the level 3 and 4 listing of
// one of its lines in the sub-period window.

#include "forms/ZodiacF.h"

#include "calendar/DateTime.h"
#include "forms/Level3F.h"
#include "forms/LineTables.h"
#include "periods/Chronocrators.h"
#include "periods/Releasing.h"
#include "platform/Handlers.h"
#include "platform/RadioGroup.h"
#include "platform/SpinEdit.h"
#include "rtl/SysUtils.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <string_view>

namespace {

// Appends the lines that fill produces with one call, which keeps long listings
// fast. On an error the lines made so far are appended before it goes on, so the
// list shows what appending line by line would have shown.
template <class TFill> void AppendLines(QListWidget& list, TFill&& fill) {
    QStringList lines;
    try {
        fill(lines);
    } catch (...) {
        list.addItems(lines);
        throw;
    }
    list.addItems(lines);
}

// One line of a listing, put together from its pieces in place. The lines hold
// only ASCII (sign names, digits, "/", ", ", the time separator and "am"/"pm"),
// so the text becomes a QString without decoding, in one allocation: this keeps
// a listing of 2,600 lines quick.
class TLineWriter {
public:
    TLineWriter& operator<<(std::string_view piece) {
        const std::size_t length = std::min(piece.size(), sizeof(FText) - FLength);
        std::copy_n(piece.data(), length, FText + FLength);
        FLength += length;
        return *this;
    }

    QString Text() const { return QString::fromLatin1(FText, static_cast<qsizetype>(FLength)); }

private:
    // More than twice the longest line, a level-4 line of "Sagittarius" in a
    // negative year.
    char FText[128];
    std::size_t FLength = 0;
};

// The keyboard's ways to ask for a context menu: the context-menu key, Shift+F10,
// and the context menu event that a platform makes of them.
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
    walk.YearType = RadioGroupOrvanelType->ItemIndex();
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
    AppendLines(*ListBoxOrvanel, [&](QStringList& lines) {
        int32_t nextEntry = 0;
        TLineTexts texts;
        WalkMajorPeriods(*FDate, *FChronocrator, walk, [&](const TPeriodStart& start) {
            LineJulianDays[nextEntry] = start.JulianDay;
            LineSigns[nextEntry] = start.Sign;
            ++nextEntry;
            lines.append(MainListingLine(start, texts));
        });
    });
    SetListingCommands(true);
}

void TFormZodiac::BtnClearListClick() {
    ListBoxOrvanel->clear();
    SetListingCommands(false);
}

void TFormZodiac::SetListingCommands(bool listed) {
    QPushButton* const offered = listed ? BtnClearList : BtnCalculateOrvanel;
    QPushButton* const done = listed ? BtnCalculateOrvanel : BtnClearList;
    // The button that disables itself hands its focus to its counterpart; Qt would
    // pass it on to E&xit, where the next Space ends the program.
    const bool doneHadFocus = focusWidget() == done;
    offered->setEnabled(true);
    done->setEnabled(false);
    if (doneHadFocus) {
        offered->setFocus(Qt::OtherFocusReason);
    }
    ClearList1->setEnabled(listed);
    ListOrvanel1->setEnabled(!listed);
    ListSubPeriods1->setEnabled(listed);
    Print1->setEnabled(listed);
    Print2->setEnabled(listed);
}

void TFormZodiac::DoMajorHeader() {
    ListBoxOrvanel->clear();
    ListBoxOrvanel->addItems({"Major and Sub Period Releasings For:", EditName->text(), " "});
}

void TFormZodiac::DoSubHeader() {
    FormLevel3->ListBoxLevel3->addItems({"Level 3 - 4 Releasings For:", EditName->text(), " "});
}

void TFormZodiac::FormatDateStyle(std::string& text) const {
    const std::string year = IntToStr(FDate->GetYear());
    const std::string month = IntToStr(FDate->GetMonth());
    const std::string day = IntToStr(FDate->GetDayNumber());
    switch (RGDateStyle->ItemIndex()) {
    case 0:
        text.assign(day).append("/").append(month).append("/").append(year);
        break;
    case 2:
        text.assign(year).append("/").append(month).append("/").append(day);
        break;
    default:
        text.assign(month).append("/").append(day).append("/").append(year);
        break;
    }
}

void TFormZodiac::FormatSignNames(int32_t sign, std::string& text) const {
    text = RGSignNames->ItemIndex() == 0 ? FChronocrator->ShortSignName(sign)
                                         : FChronocrator->LongSignName(sign);
}

QString TFormZodiac::MainListingLine(const TPeriodStart& start, TLineTexts& texts) const {
    FormatSignNames(start.Sign, texts.Sign);
    FormatDateStyle(texts.Date);
    TLineWriter line;
    if (start.Level == 1) {
        line << texts.Sign << " major and sub begin ";
    } else {
        line << "        " << texts.Sign << " sub begins ";
    }
    line << texts.Date;
    return line.Text();
}

QString TFormZodiac::SubListingLine(const TPeriodStart& start, TLineTexts& texts) const {
    FormatSignNames(start.Sign, texts.Sign);
    FormatDateStyle(texts.Date);
    TLineWriter line;
    if (start.Level == 3) {
        line << texts.Sign << " L3 begins ";
    } else {
        line << "     " << texts.Sign << " L4 begins ";
    }
    line << texts.Date << ", " << FormatDateTime("hh:mm am/pm", FDate->GetDay());
    return line.Text();
}

void TFormZodiac::ListBoxOrvanelDblClick() {
    QListWidget& level3List = *FormLevel3->ListBoxLevel3;
    level3List.clear();
    const int32_t line = ListItemIndex();
    if (line < 3) {
        return;
    }
    DoSubHeader();
    const int32_t sign = LineSigns[line - 3];
    const double start = LineJulianDays[line - 3];
    const int32_t yearType = RadioGroupOrvanelType->ItemIndex();
    AppendLines(level3List, [&](QStringList& lines) {
        TLineTexts texts;
        WalkSubPeriods(
            *FDate, *FChronocrator, yearType, start, sign,
            [&](const TPeriodStart& period) { lines.append(SubListingLine(period, texts)); });
    });
    FormLevel3->ShowForm();
}

void TFormZodiac::ListSubPeriods1Click() {
    ListBoxOrvanelDblClick();
}

void TFormZodiac::ListBoxOrvanelMouseMove() {
    ListSubPeriods1->setEnabled(ListItemIndex() >= 3);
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
    if (QListWidgetItem* line = ListBoxOrvanel->currentItem()) {
        ListBoxOrvanel->scrollToItem(line);
        place = ListBoxOrvanel->visualItemRect(line).bottomLeft();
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

bool TFormZodiac::eventFilter(QObject* watched, QEvent* event) {
    const bool onList = watched == ListBoxOrvanel || watched == ListBoxOrvanel->viewport();
    if (onList && IsKeyboardPopupRequest(*event)) {
        PopupAtCurrentLine();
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
        return false;
    case QEvent::MouseButtonPress:
        // The right button opens the popup menu and leaves the selection alone.
        return mouse->button() == Qt::RightButton;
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
