#include "forms/ZodiacF.h"

#include "appearance/FontScale.h"
#include "appearance/Fonts.h"
#include "calendar/DateTime.h"
#include "controls/SpinEdit.h"
#include "desktop/Application.h"
#include "desktop/ScreenCentre.h"
#include "forms/ToolWindows.h"
#include "listviews/ListWidth.h"
#include "periods/Chronocrators.h"
#include "periods/Releasing.h"
#include "rtl/Clock.h"
#include "rtl/SysUtils.h"
#include "rtl/Trunc.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

TFormZodiac* FormZodiac = nullptr;

namespace {

const QSize DesignedSize(640, 480);

} // namespace

TFormZodiac::TFormZodiac() : FToolWindows(std::make_unique<TToolWindows>(*this)) {
    setObjectName("FormZodiac");
    setWindowTitle("Zodiacal Orvanel 1.11");
    setFont(PixelFont("MS Sans Serif", 11));
    setCentralWidget(new QWidget(this));
    CreateDateEntry();
    CreateOptions();
    CreateStartBlock();
    CreatePanel();
    CreateList();
    CreateStatusBar();
    ArrangeControls();
    CreateMainMenu();
    CreateEditAndViewMenus();
    CreatePopupMenu();
    CreateDialogs();
    SetControlHints();
    NameControls();
    SetTabOrder();
    ConnectHandlers();
    ConnectMenuHandlers();
    PlaceWindow();
}

TFormZodiac::~TFormZodiac() {
    FormDestroy();
    // The hint handler must not outlive the window.
    if (FShowsHints && Application != nullptr) {
        Application->OnHint = nullptr;
    }
}

void TFormZodiac::FormCreate() {
    ListSubPeriods1->setEnabled(false);
    Print1->setEnabled(false);
    Print2->setEnabled(false);
    DisableClearListButtons();
    GetCurrentDateTime();
    ComboBoxStartSign->setCurrentIndex(0);
    FChronocrator = std::make_unique<TChronocrator>();
    FDate = std::make_unique<TDate>();
    BtnShowJulianClick();
    Application->OnHint = [this] { ShowHint(); };
    FShowsHints = true;
}

void TFormZodiac::FormDestroy() {
    FDate.reset();
    FChronocrator.reset();
}

void TFormZodiac::GetCurrentDateTime() {
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Date(), year, month, day);
    SpinEditYear->SetValue(year);
    SpinEditDay->SetValue(day);
    EditTime->setText(QString::fromStdString(TimeToStr(Time())));
    ComboBoxMonth->setCurrentIndex(month - 1);
}

void TFormZodiac::DisableClearListButtons() {
    BtnClearList->setEnabled(false);
    ClearList1->setEnabled(false);
}

void TFormZodiac::ShowHint() {
    FStatusText->setText(Application->Hint());
}

void TFormZodiac::BtnShowJulianClick() {
    const double day = SpinEditDay->Value();
    const int32_t month = ComboBoxMonth->currentIndex() + 1;
    const int32_t year = SpinEditYear->Value();
    FDate->DateToJulian(year, month, day);
    const double timeOfDay = StrToTime(EditTime->text().toStdString());
    // Formatted from the extended sum: rounding it to a double first could change
    // the fifteenth digit.
    EditJD->setText(
        QString::fromStdString(FloatToStr(MomentJulianDay(FDate->GetJulianDay(), timeOfDay))));
}

void TFormZodiac::BtnShowDateClick() {
    const double julianDay = static_cast<double>(StrToFloat(EditJD->text().toStdString()));
    FDate->JulianToDate(julianDay);
    SpinEditYear->SetValue(FDate->GetYear());
    ComboBoxMonth->setCurrentIndex(FDate->GetMonth() - 1);
    SpinEditDay->SetValue(Trunc(FDate->GetDay()));
    EditTime->setText(QString::fromStdString(TimeToStr(FDate->GetDay())));
}

void TFormZodiac::SpinEditDayEnter() {
    const double day = SpinEditDay->Value();
    const int32_t month = ComboBoxMonth->currentIndex() + 1;
    FDate->SetDate(SpinEditYear->Value(), month, day);
    if (FDate->DaysInMonthOf(month) >= day) {
        return;
    }
    ComboBoxMonth->setCurrentIndex(ComboBoxMonth->currentIndex() + 1);
    const int32_t nextLength = FDate->DaysInMonthOf(ComboBoxMonth->currentIndex() + 1);
    SpinEditDay->SetValue(static_cast<int>(day - nextLength));
}

void TFormZodiac::Exit1Click() {
    if (Application->CloseQuery()) {
        Application->Terminate();
    }
}

QSize TFormZodiac::OuterSize() const {
    const int listWidth = ListWidthFor(*ListBoxOrvanel);
    const int needed =
        FInputColumn->maximumWidth() + centralWidget()->layout()->spacing() + listWidth;
    return {qMax(Scaled(DesignedSize.width()), needed), Scaled(DesignedSize.height())};
}

void TFormZodiac::PlaceWindow() {
    // The list measures its lines in its polished style and font, which are what
    // the window shows with: the size holds from here to the first showing.
    FOuterSize = OuterSize();
    resize(FOuterSize);
    CentreOnScreen(this);
    new TFrameFit(this);
}

void TFormZodiac::setVisible(bool visible) {
    // A platform that draws the frame itself knows it before the first showing: the
    // window then takes its inner size before its first layout, and is laid out once
    // instead of at the outer size and again at the inner one.
    if (visible && !FPlaced && windowState() == Qt::WindowNoState) {
        create();
        if (const QWindow* handle = windowHandle(); handle != nullptr) {
            const QMargins margins = handle->frameMargins();
            FitFrame({margins.left() + margins.right(), margins.top() + margins.bottom()});
        }
    }
    QMainWindow::setVisible(visible);
}

void TFormZodiac::FitFrame(const QSize& frame) {
    resize(FOuterSize - frame);
    CentreOnScreen(this);
}

void TFormZodiac::showEvent(QShowEvent* event) {
    // The designed size is the outer one: the frame is known once the window shows.
    if (!FPlaced && windowState() == Qt::WindowNoState) {
        FitFrame(frameGeometry().size() - size());
    }
    FPlaced = true;
    QMainWindow::showEvent(event);
    // The focused control shows its focus mark from the start, as it does after a
    // Tab; Qt shows it only once the keyboard has moved the focus.
    setAttribute(Qt::WA_KeyboardFocusChange);
}
