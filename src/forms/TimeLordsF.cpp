// The time lords' window: its controls, their arrangement, names and wiring.

#include "forms/TimeLordsF.h"

#include "appearance/Accessibility.h"
#include "appearance/Fonts.h"
#include "chartviews/ChartWheel.h"
#include "chartviews/WheelAccessible.h"
#include "controls/SpinEdit.h"
#include "desktop/Handlers.h"
#include "desktop/ScreenCentre.h"
#include "forms/Named.h"
#include "listviews/ListingModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QTreeWidget* NewTable(QWidget* parent, const char* name, const QStringList& columns) {
    auto* table = Named(new QTreeWidget(parent), name);
    table->setColumnCount(static_cast<int>(columns.size()));
    table->setHeaderLabels(columns);
    table->setRootIsDecorated(false);
    table->setUniformRowHeights(true);
    table->setAllColumnsShowFocus(true);
    table->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return table;
}

// A label for control, its buddy, in the grid's next column pair of row.
void AddField(QGridLayout* grid, int column, const QString& caption, QWidget* control) {
    auto* label = new QLabel(caption, control->parentWidget());
    label->setBuddy(control);
    grid->addWidget(label, 0, column);
    grid->addWidget(control, 1, column);
    // A drop-down list is named as one, so that its item stays its value.
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        NameAfter(list, AccessibleCaption(caption));
    } else {
        NameAfter(control, AccessibleCaption(caption));
    }
}

QLabel* Caption(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    NameAfter(buddy, AccessibleCaption(text));
    return label;
}

} // namespace

TFormTimeLords::TFormTimeLords(TToolContext& context) : FContext(context) {
    setObjectName("FormTimeLords");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Only the main window's close ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    ExposeAsWindow(this);
    setFont(PixelFont("MS Sans Serif", 11));
    InstallChartWheelInterface();
    CreateMomentFields();
    CreateResults();
    ArrangeControls();
    ConnectControls();
    ShowNoChart();
    FKeptWindow = std::make_unique<TKeptWindow>(this, FPlaced);
}

void TFormTimeLords::CreateMomentFields() {
    SpinEditLordsDay = Named(new TSpinEdit(1, 31, 1, this), "SpinEditLordsDay");
    ComboBoxLordsMonth = Named(new QComboBox(this), "ComboBoxLordsMonth");
    ComboBoxLordsMonth->addItems(FContext.MonthNames());
    ComboBoxLordsMonth->setMaxVisibleItems(12);
    SpinEditLordsYear = Named(new TSpinEdit(-4712, 10000, 2000, this), "SpinEditLordsYear");
    EditLordsTime = Named(new QLineEdit(this), "EditLordsTime");
    BtnLordsNow = Named(new QPushButton("&Now", this), "BtnLordsNow");
    LabelLordsMessage = Named(new QLabel(this), "LabelLordsMessage");
    LabelLordsMessage->setWordWrap(true);
    QPalette red = LabelLordsMessage->palette();
    red.setColor(QPalette::WindowText, Qt::darkRed);
    LabelLordsMessage->setPalette(red);
    NameAfter(BtnLordsNow, "Now");
    NameAfter(LabelLordsMessage, "Message");
}

void TFormTimeLords::CreateResults() {
    ListViewTimeLords =
        NewTable(this, "ListViewTimeLords", {"From", "Level", "Sign", "Begins", "Ends", "Marks"});
    LabelLordsProfection = Named(new QLabel(this), "LabelLordsProfection");
    // Reached by Tab, so that the keyboard and a screen reader come to it between the tables.
    LabelLordsProfection->setTextInteractionFlags(Qt::TextSelectableByKeyboard |
                                                  Qt::TextSelectableByMouse);
    LabelLordsProfection->setFocusPolicy(Qt::StrongFocus);
    NameAfter(LabelLordsProfection, "Profection");
    ListViewTransits =
        NewTable(this, "ListViewTransits", {"Planet", "Longitude", "Sign", "Retrograde", "In"});
    WheelLords = Named(new TChartWheel(this), "WheelLords");
    NameAfter(WheelLords, "Chart wheel with transits");
    CheckBoxWheelLots = Named(new QCheckBox("&Lots", this), "CheckBoxWheelLots");
    CheckBoxWheelLots->setChecked(true);
    CheckBoxWheelAspects = Named(new QCheckBox("&Aspects", this), "CheckBoxWheelAspects");
    CheckBoxWheelAspects->setChecked(true);
    BtnLordsSave = Named(new QPushButton("&Save Wheel ...", this), "BtnLordsSave");
    BtnLordsPrint = Named(new QPushButton("&Print ...", this), "BtnLordsPrint");
    BtnLordsClose = Named(new QPushButton("Close", this), "BtnLordsClose");
    NameAfter(CheckBoxWheelLots, "Lots");
    NameAfter(CheckBoxWheelAspects, "Aspects");
    NameAfter(BtnLordsSave, "Save Wheel");
    NameAfter(BtnLordsPrint, "Print");
    NameAfter(BtnLordsClose, "Close");
}

void TFormTimeLords::ArrangeControls() {
    auto* moment = new QGridLayout;
    AddField(moment, 0, "&Day:", SpinEditLordsDay);
    AddField(moment, 1, "&Month:", ComboBoxLordsMonth);
    AddField(moment, 2, "&Year:", SpinEditLordsYear);
    AddField(moment, 3, "&Time:", EditLordsTime);
    moment->addWidget(BtnLordsNow, 1, 4);
    moment->setColumnStretch(5, 1);
    auto* tables = new QVBoxLayout;
    tables->addLayout(moment);
    tables->addWidget(LabelLordsMessage);
    tables->addWidget(Caption("Time l&ords:", ListViewTimeLords));
    tables->addWidget(ListViewTimeLords, 3);
    tables->addWidget(LabelLordsProfection);
    tables->addWidget(Caption("Trans&its:", ListViewTransits));
    tables->addWidget(ListViewTransits, 2);
    auto* wheelChoices = new QHBoxLayout;
    wheelChoices->addWidget(CheckBoxWheelLots);
    wheelChoices->addWidget(CheckBoxWheelAspects);
    wheelChoices->addStretch();
    wheelChoices->addWidget(BtnLordsSave);
    wheelChoices->addWidget(BtnLordsPrint);
    wheelChoices->addWidget(BtnLordsClose);
    auto* wheel = new QVBoxLayout;
    wheel->addWidget(WheelLords, 1);
    wheel->addLayout(wheelChoices);
    auto* window = new QHBoxLayout(this);
    window->addLayout(tables, 1);
    window->addLayout(wheel, 1);
    // Room for the wheel beside the tables, on a screen of 1024 by 768 too.
    resize(QSize(980, 600).expandedTo(minimumSizeHint()));
}

void TFormTimeLords::ConnectControls() {
    const auto refresh = [this] { RefreshLords(); };
    for (QLineEdit* edit : {SpinEditLordsDay->Edit(), SpinEditLordsYear->Edit(), EditLordsTime}) {
        ConnectHandler(edit, &QLineEdit::textChanged, this, refresh);
    }
    ConnectHandler(ComboBoxLordsMonth, &QComboBox::currentIndexChanged, this, refresh);
    // A new listing or relisting may come with another year type or bond option.
    const TListingModel& lines = FContext.Listing();
    ConnectHandler(&lines, &TListingModel::modelReset, this, refresh);
    // Its lines restyled: another date style or sign names.
    ConnectHandler(&lines, &TListingModel::dataChanged, this, refresh);
    ConnectHandler(BtnLordsNow, &QPushButton::clicked, this, [this] { BtnLordsNowClick(); });
    ConnectHandler(CheckBoxWheelLots, &QCheckBox::toggled, this,
                   [this] { WheelLords->ShowLots(CheckBoxWheelLots->isChecked()); });
    ConnectHandler(CheckBoxWheelAspects, &QCheckBox::toggled, this,
                   [this] { WheelLords->ShowAspects(CheckBoxWheelAspects->isChecked()); });
    ConnectHandler(BtnLordsSave, &QPushButton::clicked, this, [this] { BtnLordsSaveClick(); });
    ConnectHandler(BtnLordsPrint, &QPushButton::clicked, this, [this] { BtnLordsPrintClick(); });
    ConnectHandler(BtnLordsClose, &QPushButton::clicked, this, [this] { hide(); });
}

void TFormTimeLords::ShowForm() {
    ShowOverOnce(this, FContext.HostWindow(), FPlaced);
}

void TFormTimeLords::keyPressEvent(QKeyEvent* event) {
    if (!HideOnEscape(this, *event)) {
        QWidget::keyPressEvent(event);
    }
}
