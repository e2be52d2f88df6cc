// The controls of the chart window, their arrangement, names and wiring.

#include "forms/ChartF.h"

#include "appearance/Accessibility.h"
#include "appearance/Fonts.h"
#include "chartviews/ChartView.h"
#include "controls/RadioGroup.h"
#include "controls/ScrollingPane.h"
#include "controls/SpinEdit.h"
#include "desktop/Handlers.h"
#include "desktop/ScreenCentre.h"
#include "forms/Named.h"
#include "forms/ToolContext.h"
#include "zones/BirthZone.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A label for control, its buddy, in the grid's next row.
QLabel* AddRow(QGridLayout* grid, const QString& caption, QWidget* control,
               QWidget* extra = nullptr) {
    // An empty QGridLayout already counts one row, so the first field lands in row 1 and row 0
    // stays empty. The count is taken once, before the label goes in: adding the label raises it,
    // and the control and extra must share the label's row.
    const int row = grid->rowCount();
    auto* label = new QLabel(caption, control->parentWidget());
    // The buddy is what lets the letter after & in the caption move the focus to the control.
    label->setBuddy(control);
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (extra != nullptr) {
        grid->addWidget(extra, row, 2);
    }
    return label;
}

} // namespace

// The order of these calls matters. The controls must exist before they are arranged, named,
// filled or connected, and CreateWheel also needs ListBoxChart and BtnChartSave, between which it
// puts its tab stops. TakeEnteredStart fills the fields before ConnectRefresh, so that filling
// them does not cast a chart field by field; the one RefreshChart at the end then shows the chart
// for the finished set.
TFormChart::TFormChart(TToolContext& context) : FContext(context) {
    setObjectName("FormChart");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle("Start from Chart");
    ExposeAsWindow(this);
    // Only the main window's close ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(PixelFont("MS Sans Serif", 11));
    CreateBirthFields();
    CreatePlaceFields();
    CreateChoices();
    CreateResults();
    CreateCollectionControls();
    CreateWheel();
    ArrangeControls();
    NameControls();
    TakeEnteredStart();
    KeepWindowState();
    ConnectRefresh();
    ConnectAtlas();
    ConnectCollectionControls();
    RefreshChart();
}

void TFormChart::CreateBirthFields() {
    // Created in the order of the fields on the screen, which is the tab order.
    EditChartName = Named(new QLineEdit(this), "EditChartName");
    // The limit holds for setText as well as for typing, so TakeEnteredStart cuts a longer name to
    // its first 50 characters.
    EditChartName->setMaxLength(50);
    ComboBoxChartSex = Named(new QComboBox(this), "ComboBoxChartSex");
    for (const char* caption : ChartSexCaptions) {
        ComboBoxChartSex->addItem(caption);
    }
    ComboBoxChartMonth = Named(new QComboBox(this), "ComboBoxChartMonth");
    // The months of the main window's date, in its calendar.
    ComboBoxChartMonth->addItems(FContext.MonthNames());
    // Qt shows ten items by default, so a list of twelve months would scroll without this.
    ComboBoxChartMonth->setMaxVisibleItems(12);
    // The bounds do not follow the chosen month, so this field alone does not rule out a day that
    // the month lacks.
    SpinEditChartDay = Named(new TSpinEdit(1, 31, 1, this), "SpinEditChartDay");
    SpinEditChartYear = Named(new TSpinEdit(-4712, 10000, 2000, this), "SpinEditChartYear");
    EditChartTime = Named(new QLineEdit(this), "EditChartTime");
    ComboBoxChartZone = Named(new QComboBox(this), "ComboBoxChartZone");
    ComboBoxChartZone->addItems(BirthZoneNames());
    // No zone until the user or the atlas gives one: this computer's zone is no
    // birth's.
    ComboBoxChartZone->setCurrentIndex(-1);
    LabelChartOffset = Named(new QLabel(this), "LabelChartOffset");
    LabelChartZoneNote = Named(new QLabel(this), "LabelChartZoneNote");
    LabelChartZoneNote->setWordWrap(true);
}

void TFormChart::CreatePlaceFields() {
    CreateAtlasFields();
    EditChartLatitude = Named(new QLineEdit("51\u00B029'N", this), "EditChartLatitude");
    LabelChartLatitude = Named(new QLabel(this), "LabelChartLatitude");
    EditChartLongitude = Named(new QLineEdit("0\u00B000'W", this), "EditChartLongitude");
    LabelChartLongitude = Named(new QLabel(this), "LabelChartLongitude");
}

void TFormChart::CreateChoices() {
    RGChartZodiac =
        Named(new TRadioGroup("Zodiac:", {"Tropical", "Sidereal Fagan/Bradley", "Sidereal Lahiri"},
                              0, this),
              "RGChartZodiac");
    RGChartLot = Named(
        new TRadioGroup("Start from the Lot of:",
                        {"Fortune", "Spirit", "Eros", "Necessity", "Courage", "Victory", "Nemesis"},
                        0, this),
        "RGChartLot");
    // Seven Lots in two columns keep the window compact.
    RGChartLot->SetColumns(2);
}

void TFormChart::CreateResults() {
    LabelChartSect = Named(new QLabel(this), "LabelChartSect");
    ListBoxChart = Named(new TChartView(this), "ListBoxChart");
    ListBoxChart->setFont(PixelFont("MS Sans Serif", 13));
    LabelChartMessage = Named(new QLabel(this), "LabelChartMessage");
    LabelChartMessage->setWordWrap(true);
    // The message wraps within the width the window has and never widens it.
    LabelChartMessage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The label's own palette is copied and one colour replaced, so its other colours stay as they
    // were.
    QPalette red = LabelChartMessage->palette();
    red.setColor(QPalette::WindowText, Qt::darkRed);
    LabelChartMessage->setPalette(red);
    BtnChartUse = Named(new QPushButton("&Use", this), "BtnChartUse");
    BtnChartClose = Named(new QPushButton("Close", this), "BtnChartClose");
}

// Builds two columns: the fields, the choices and the collection's controls on the left, and the
// sect, table, wheel, message and buttons on the right. The calls run in screen order, because
// each row is appended at the grid's current end. The inner layouts start without a parent and get
// their owner when they are added to an outer one.
void TFormChart::ArrangeControls() {
    auto* fields = new QGridLayout;
    AddRow(fields, "&Name:", EditChartName);
    AddRow(fields, "Se&x:", ComboBoxChartSex);
    AddRow(fields, "&Month:", ComboBoxChartMonth);
    AddRow(fields, "&Day:", SpinEditChartDay);
    AddRow(fields, "&Year:", SpinEditChartYear);
    AddRow(fields, "&Time of birth:", EditChartTime);
    AddRow(fields, "Time &zone:", ComboBoxChartZone);
    // rowCount() is one past the last row, so this and the next call each open a new row. The
    // offset stands under the zone list in column 1; the note also spans column 2, which gives its
    // wrapped text more width.
    fields->addWidget(LabelChartOffset, fields->rowCount(), 1);
    fields->addWidget(LabelChartZoneNote, fields->rowCount(), 1, 1, 2);
    AddPlaceRows(fields);
    AddRow(fields, "&Latitude:", EditChartLatitude, LabelChartLatitude);
    AddRow(fields, "L&ongitude:", EditChartLongitude, LabelChartLongitude);
    AddNearestRow(fields);
    auto* choices = new QHBoxLayout;
    choices->addWidget(RGChartZodiac);
    choices->addWidget(RGChartLot);
    auto* buttons = new QHBoxLayout;
    auto* inputs = new QVBoxLayout;
    inputs->addLayout(fields);
    inputs->addLayout(choices);
    // The stretch takes up the spare height, so the fields stay together at the top when the
    // window grows.
    inputs->addStretch();
    // Called before Use and Close are added, so any button it puts into the row comes ahead of
    // them.
    PlaceCollectionControls(inputs, buttons);
    auto* results = new QVBoxLayout;
    results->addWidget(LabelChartSect);
    // The stretch of 1 gives the spare height to the table and the wheel; the labels above and
    // below have none.
    results->addWidget(TableAndWheel(), 1);
    results->addWidget(LabelChartMessage);
    buttons->addWidget(BtnChartUse);
    buttons->addWidget(BtnChartClose);
    results->addLayout(buttons);
    auto* window = new QHBoxLayout(this);
    // On a short screen the inputs scroll and the buttons stay in sight.
    window->addWidget(new TScrollingPane(inputs, this));
    // Spare width goes to the results, while the inputs keep the width they ask for.
    window->addLayout(results, 1);
    // Wide enough for the fields and the places' lines, tall enough for the whole chart.
    resize(sizeHint().expandedTo(QSize(860, 360)));
}

// Gives the controls the names that assistive tools read out. Controls not listed here are named
// beside their own code: the birth place and its list in AddPlaceRows, the nearest place and its
// button in AddNearestRow, and the wheel in CreateWheel.
void TFormChart::NameControls() {
    NameAfter(EditChartName, "Name");
    NameAfter(ComboBoxChartSex, "Sex");
    NameAfter(ComboBoxChartMonth, "Month");
    NameAfter(SpinEditChartDay, "Day");
    NameAfter(SpinEditChartYear, "Year");
    NameAfter(EditChartTime, "Time of birth");
    NameAfter(ComboBoxChartZone, "Time zone");
    NameStateLabel(LabelChartOffset, "Offset from Universal Time");
    NameStateLabel(LabelChartZoneNote, "Time zone note");
    NameAfter(EditChartLatitude, "Latitude");
    NameStateLabel(LabelChartLatitude, "Latitude as read");
    NameAfter(EditChartLongitude, "Longitude");
    NameStateLabel(LabelChartLongitude, "Longitude as read");
    NameAfter(RGChartZodiac, "Zodiac");
    NameAfter(RGChartLot, "Start from the Lot of");
    NameAfter(ListBoxChart, "Chart");
    NameMessageLabel(LabelChartMessage, "Chart message");
    NameAfter(BtnChartUse, "Use");
    NameAfter(BtnChartClose, "Close");
}

// Copies the name, date and time from the main window's start. The sex, zone and coordinates are
// not part of it and keep their initial values. MonthIndex counts from 0, as it is used directly
// as a position in the month list that CreateBirthFields filled from the same context.
void TFormChart::TakeEnteredStart() {
    const TListingStart entered = FContext.EnteredStart();
    EditChartName->setText(entered.Name);
    SpinEditChartYear->SetValue(entered.Year);
    ComboBoxChartMonth->setCurrentIndex(entered.MonthIndex);
    SpinEditChartDay->SetValue(entered.Day);
    EditChartTime->setText(entered.Time);
}

// Connects the inputs that change the chart. textChanged also fires when the program sets a text,
// so ChoosePlace refreshes the chart without calling RefreshChart itself; in between, the chart is
// read with the new latitude and the old longitude. The name and sex are not connected here.
void TFormChart::ConnectRefresh() {
    const auto refresh = [this] { RefreshChart(); };
    // The spin edits are watched through their inner line edits, so a refresh follows each change
    // of the text and has to cope with a half-typed number.
    for (QLineEdit* edit : {SpinEditChartYear->Edit(), SpinEditChartDay->Edit(), EditChartTime,
                            EditChartLatitude, EditChartLongitude}) {
        ConnectHandler(edit, &QLineEdit::textChanged, this, refresh);
    }
    for (QComboBox* list : {ComboBoxChartMonth, ComboBoxChartZone}) {
        ConnectHandler(list, &QComboBox::currentIndexChanged, this, refresh);
    }
    RGChartZodiac->OnClick = refresh;
    RGChartLot->OnClick = [this] { RGChartLotClick(); };
    ConnectHandler(BtnChartUse, &QPushButton::clicked, this, [this] { BtnChartUseClick(); });
    ConnectHandler(BtnChartClose, &QPushButton::clicked, this, [this] { BtnChartCloseClick(); });
}

void TFormChart::ShowForm() {
    ShowOverOnce(this, FContext.HostWindow(), FPlaced);
}
