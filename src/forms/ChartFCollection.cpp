// The chart window's side of the chart collection: saving the chart shown,
// starting a new one, opening a stored one, and the question on unsaved changes.

#include "forms/ChartF.h"

#include "appearance/Accessibility.h"
#include "chart/Coordinates.h"
#include "chartviews/ChartView.h"
#include "collection/ChartCollection.h"
#include "controls/RadioGroup.h"
#include "controls/SpinEdit.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/Handlers.h"
#include "forms/DateFields.h"
#include "forms/SharedCollection.h"
#include "forms/ToolContext.h"
#include "rtl/TimeFormat.h"
#include "rtl/TimeText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <algorithm>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The item of a stored chart's caption; the first item for a caption the group no
// longer offers.
int IndexOfStored(const TRadioGroup& group, const std::string& caption) {
    return std::max(0, IndexOfCaption(group, Text(caption)));
}

// Reads a coordinate with the given reader, giving 0.0 when it throws. The record also carries the
// typed text, which is what FillFields puts back, so the 0.0 does not replace what the user wrote.
template <class TReader> double Degrees(TReader reader, const QLineEdit& edit) {
    try {
        return reader(edit.text().toStdString());
    } catch (const Exception&) {
        // Kept as typed; the window shows what is wrong with it when opened.
        return 0.0;
    }
}

} // namespace

// Makes the notes and the collection's buttons and fits them into the tab order. The Lot group,
// ListBoxChart and BtnChartUse must exist before the call, since they are links of the chain.
void TFormChart::CreateCollectionControls() {
    MemoChartNotes = new QPlainTextEdit(this);
    MemoChartNotes->setObjectName("MemoChartNotes");
    // Tab moves on from the notes instead of typing a tab character into them.
    MemoChartNotes->setTabChangesFocus(true);
    BtnChartSave = new QPushButton("&Save", this);
    BtnChartSave->setObjectName("BtnChartSave");
    BtnChartNew = new QPushButton("Ne&w", this);
    BtnChartNew->setObjectName("BtnChartNew");
    BtnChartCharts = new QPushButton("C&harts ...", this);
    BtnChartCharts->setObjectName("BtnChartCharts");
    NameAfter(MemoChartNotes, "Notes");
    NameAfter(BtnChartSave, "Save");
    NameAfter(BtnChartNew, "New");
    NameAfter(BtnChartCharts, "Charts");
    // The notes follow the choices, and the collection's buttons come before "&Use".
    // The group's items are its stops in the chain: the notes follow its last one.
    const QList<QWidget*> order = {RGChartLot->Item(RGChartLot->Count() - 1),
                                   MemoChartNotes,
                                   ListBoxChart,
                                   BtnChartSave,
                                   BtnChartNew,
                                   BtnChartCharts,
                                   BtnChartUse};
    // Each call places one widget after another, so the pairs run from first to last: the notes
    // after the last Lot, the table after the notes, and so on to BtnChartUse.
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TFormChart::PlaceCollectionControls(QBoxLayout* inputs, QBoxLayout* buttons) {
    auto* label = new QLabel("Not&es:", this);
    // The label's Alt+E then moves the focus to the notes, which have no caption of their own.
    label->setBuddy(MemoChartNotes);
    inputs->addWidget(label);
    // The stretch of 1 gives the notes a share of the spare room in the layout.
    inputs->addWidget(MemoChartNotes, 1);
    buttons->addWidget(BtnChartSave);
    buttons->addWidget(BtnChartNew);
    buttons->addWidget(BtnChartCharts);
    // Buttons added to this layout later are pushed away from these three.
    buttons->addStretch();
}

void TFormChart::ConnectCollectionControls() {
    ConnectHandler(BtnChartSave, &QPushButton::clicked, this, [this] { BtnChartSaveClick(); });
    ConnectHandler(BtnChartNew, &QPushButton::clicked, this, [this] { BtnChartNewClick(); });
    ConnectHandler(BtnChartCharts, &QPushButton::clicked, this, [this] { BtnChartChartsClick(); });
    // Ctrl+S saves what the window shows, as in every window of the program.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setObjectName("ChartSaveShortcut");
    ConnectHandler(save, &QShortcut::activated, this, [this] { BtnChartSaveClick(); });
    // Shared by the input fields. While FillFields or BtnChartNewClick sets the fields, FFilling
    // is true and both flags keep their values; otherwise a change sets FModified and ends
    // FUntouched. The setters emit the same signals as typing, so without FFilling opening a chart
    // would count as editing it.
    const auto changed = [this] {
        FModified = FModified || !FFilling;
        FUntouched = FUntouched && FFilling;
    };
    // The year and day are watched through their edits, so that half-typed text counts as a change
    // too.
    for (QLineEdit* edit : {EditChartName, SpinEditChartYear->Edit(), SpinEditChartDay->Edit(),
                            EditChartTime, EditChartPlace, EditChartLatitude, EditChartLongitude}) {
        ConnectHandler(edit, &QLineEdit::textChanged, this, changed);
    }
    for (QComboBox* list : {ComboBoxChartSex, ComboBoxChartMonth, ComboBoxChartZone}) {
        ConnectHandler(list, &QComboBox::currentIndexChanged, this, changed);
    }
    for (const TRadioGroup* group : {RGChartZodiac, RGChartLot}) {
        // Choosing another item toggles two buttons, one off and one on; the handler may run twice
        // without harm, as it just sets flags.
        for (int index = 0; index < group->Count(); ++index) {
            ConnectHandler(group->Item(index), &QRadioButton::toggled, this, changed);
        }
    }
    ConnectHandler(MemoChartNotes, &QPlainTextEdit::textChanged, this, changed);
    ShowTitle();
}

// Builds the record to save from the fields. The time must read, or StrToTime throws; coordinates
// that do not read are kept as text with 0.0 as their value. It also refreshes the window, so it
// is more than a plain read.
TChartRecord TFormChart::ReadRecord() {
    // Starts from the stored record so that what has no field here, such as Id and CreatedMs, is
    // carried over.
    TChartRecord chart = FStored;
    chart.Name = EditChartName->text().toStdString();
    chart.Sex = ChartSexOfCaption(ComboBoxChartSex->currentText().toStdString());
    chart.Year = SpinEditChartYear->Value();
    chart.Month = ComboBoxChartMonth->currentIndex() + 1;
    chart.Day = SpinEditChartDay->Value();
    // The one field kept as its value, not its text: it must read.
    chart.TimeOfDay = StrToTime(EditChartTime->text().toStdString());
    chart.Zone = ComboBoxChartZone->currentText().toStdString();
    chart.Place = EditChartPlace->text().toStdString();
    chart.LatitudeText = EditChartLatitude->text().toStdString();
    chart.LongitudeText = EditChartLongitude->text().toStdString();
    chart.Latitude = Degrees(ReadLatitude, *EditChartLatitude);
    chart.Longitude = Degrees(ReadLongitude, *EditChartLongitude);
    chart.Zodiac = ItemCaption(*RGChartZodiac, RGChartZodiac->ItemIndex()).toStdString();
    chart.Lot = ItemCaption(*RGChartLot, RGChartLot->ItemIndex()).toStdString();
    chart.Notes = MemoChartNotes->toPlainText().toStdString();
    // ReadMoment also needs the coordinates and a zone. Without them the local moment is used,
    // which itself throws when the date or time does not read.
    try {
        chart.JulianDayUT = ReadMoment().JulianDayUT;
    } catch (const Exception&) {
        // A chart that cannot be cast yet sorts by its local date and time.
        chart.JulianDayUT = LocalJulianDay();
    }
    // ReadMoment has rewritten the read-back labels, so the refresh brings the chart and the
    // message into line with them.
    RefreshChart();
    return chart;
}

// Selects a chart's zone in the list, adding an entry when the list lacks it. One added entry is
// kept at most: the previous one is removed first unless it is the zone wanted again. An empty
// zone leaves nothing selected.
void TFormChart::ShowZone(const QString& zone) {
    if (!FAddedZone.isEmpty() && FAddedZone != zone) {
        ComboBoxChartZone->removeItem(ComboBoxChartZone->findText(FAddedZone));
        FAddedZone.clear();
    }
    // A zone set from a record is no guess from the nearest place, and a warning accepted for the
    // previous chart does not carry over to this one.
    FGuessedZone.clear();
    FAcceptedMismatch.clear();
    if (zone.isEmpty()) {
        ComboBoxChartZone->setCurrentIndex(-1);
        return;
    }
    if (ComboBoxChartZone->findText(zone) < 0) {
        // After the two fixed choices, where it is seen at once.
        ComboBoxChartZone->insertItem(2, zone);
        FAddedZone = zone;
    }
    // Looked up again, because inserting or removing an entry shifts the indexes.
    ComboBoxChartZone->setCurrentIndex(ComboBoxChartZone->findText(zone));
}

// Puts a record into the fields and shows its chart as unmodified. It does not set FStored: the
// caller does so first, as ShowTitle takes the Id and name from there.
void TFormChart::FillFields(const TChartRecord& chart) {
    FFilling = true;
    EditChartName->setText(Text(chart.Name));
    // The list's entries must stand in the order of the sex values, which serve as indexes here.
    ComboBoxChartSex->setCurrentIndex(static_cast<int>(chart.Sex));
    SpinEditChartYear->SetValue(chart.Year);
    // Months count from 1 in the record and from 0 in the list; ReadRecord adds the 1 back.
    ComboBoxChartMonth->setCurrentIndex(chart.Month - 1);
    SpinEditChartDay->SetValue(chart.Day);
    EditChartTime->setText(Text(TimeToStr(chart.TimeOfDay)));
    ShowZone(Text(chart.Zone));
    EditChartPlace->setText(Text(chart.Place));
    // The previous chart's matches and nearest place are not this one's.
    ForgetPlaceMatches();
    EditChartLatitude->setText(Text(chart.LatitudeText));
    EditChartLongitude->setText(Text(chart.LongitudeText));
    RGChartZodiac->SetItemIndex(IndexOfStored(*RGChartZodiac, chart.Zodiac));
    RGChartLot->SetItemIndex(IndexOfStored(*RGChartLot, chart.Lot));
    MemoChartNotes->setPlainText(Text(chart.Notes));
    FFilling = false;
    FModified = false;
    RefreshChart();
    ShowTitle();
}

// The name comes from FStored and not from the field, so a name being typed reaches the title once
// it is saved.
void TFormChart::ShowTitle() {
    if (FStored.Id == 0) {
        setWindowTitle("Start from Chart");
    } else {
        const QString name = Text(FStored.Name).trimmed();
        setWindowTitle("Start from Chart - " + (name.isEmpty() ? QString("(no name)") : name));
    }
}

// Saves in a fixed order: read, check, open the collection, store, and just then update the
// window's own state. A check that fails throws before the collection is touched, and a throw from
// the store leaves FStored and FModified as they were, so the chart still counts as unsaved.
void TFormChart::BtnChartSaveClick() {
    TChartRecord chart = ReadRecord();
    // A chart is kept with the whole of its birth moment, or not at all.
    FUntouched = false;
    // ReadRecord has refreshed already, but an untouched window kept its message back; now it is
    // shown.
    RefreshChart();
    RequireWholeDate(*SpinEditChartYear, *ComboBoxChartMonth, *SpinEditChartDay);
    if (ZoneName().isEmpty()) {
        throw EConvertError(ChartNoZoneMessage);
    }
    TChartCollection& store = Collection();
    // Noted before Open, so that the collection's message appears when this save opens it and is
    // not repeated at later saves.
    const bool wasOpen = store.IsOpen();
    if (store.Open() && !wasOpen && !store.Message().isEmpty()) {
        Desktop().MessageBox(this, QMessageBox::Warning, Application->Title(), store.Message());
    }
    store.Save(chart);
    // Copied after Save, so that the Id under which the chart was stored is in FStored and the
    // next save goes to the same chart.
    FStored = chart;
    FModified = false;
    ShowTitle();
    FContext.ChartSaved(chart.Id);
}

bool TFormChart::AskToSaveChanges() {
    if (!FModified) {
        return true;
    }
    const QString name = EditChartName->text().trimmed();
    const QString question = name.isEmpty() ? QString("Save the changes to this chart?")
                                            : "Save the changes to the chart " + name + "?";
    // Yes is the default answer. Any answer other than Yes and No, such as Cancel, takes the
    // default branch and stops the caller.
    switch (Desktop().Ask(this, Application->Title(), question,
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                          QMessageBox::Yes)) {
    case QMessageBox::Yes:
        try {
            BtnChartSaveClick();
        } catch (const Exception& error) {
            // Not saved: everything stays as it was.
            Application->ShowErrorMessage(Text(error.Message()));
            // False here keeps the caller from replacing fields that could not be saved.
            return false;
        }
        return true;
    case QMessageBox::No:
        // FModified stays set; it is cleared when the caller fills the fields with another chart.
        return true;
    default:
        return false;
    }
}

// Starts a new chart in two passes: FillFields sets the defaults of an empty record, then the date
// and time are blanked, which a record of plain numbers cannot express.
void TFormChart::BtnChartNewClick() {
    if (!AskToSaveChanges()) {
        return;
    }
    // FStored becomes a fresh record as well, so the next save does not overwrite the chart shown
    // before.
    TChartRecord empty = FStored = TChartRecord();
    empty.Zone.clear();
    // The present choices go through the record, since FillFields would otherwise select by the
    // captions of a fresh one.
    empty.Zodiac = ItemCaption(*RGChartZodiac, RGChartZodiac->ItemIndex()).toStdString();
    empty.Lot = ItemCaption(*RGChartLot, RGChartLot->ItemIndex()).toStdString();
    // Set before FillFields, whose refresh would otherwise show a message for fields nobody has
    // typed in.
    FUntouched = true;
    FillFields(empty);
    // No date is a default date: each field is empty until typed.
    FFilling = true;
    SpinEditChartYear->SetText(QString());
    ComboBoxChartMonth->setCurrentIndex(-1);
    SpinEditChartDay->SetText(QString());
    EditChartTime->clear();
    FFilling = false;
    FModified = false;
    // FillFields refreshed with the record's default date; this refresh follows the blanked
    // fields.
    RefreshChart();
    EditChartName->setFocus();
}

void TFormChart::BtnChartChartsClick() {
    FContext.ShowCollectionWindow();
}

bool TFormChart::OpenChart(int64_t id) {
    if (!AskToSaveChanges()) {
        return false;
    }
    try {
        // When Load throws, the assignment does not happen, and the fields and FStored still
        // belong to the chart shown.
        FStored = Collection().Load(id);
    } catch (const EChartStoreError& error) {
        Desktop().MessageBox(this, QMessageBox::Warning, Application->Title(),
                             Text(error.Message()));
        return false;
    }
    // A stored chart that cannot be cast says why at once, unlike a new one.
    FUntouched = false;
    FillFields(FStored);
    ShowForm();
    return true;
}

void TFormChart::ChartsDeleted(const std::vector<int64_t>& ids) {
    // Id 0 marks a chart never saved, which no deletion can concern.
    if (FStored.Id != 0 && std::find(ids.begin(), ids.end(), FStored.Id) != ids.end()) {
        // With Id 0 the next save stores a new chart instead of looking for the deleted one;
        // FModified makes the window ask before the last copy is replaced.
        FStored.Id = 0;
        FStored.CreatedMs = 0;
        FModified = true;
        ShowTitle();
    }
}
