// The chart window's atlas: the birth place typed and chosen from its matches,
// and the nearest place to coordinates typed by hand. The atlas is read when the
// user first types a place or a coordinate, never when the window opens.

#include "forms/ChartF.h"

#include "appearance/Accessibility.h"
#include "appearance/Contrast.h"
#include "atlas/Atlas.h"
#include "chart/Coordinates.h"
#include "desktop/Handlers.h"
#include "places/AtlasFile.h"
#include "places/PlaceListModel.h"
#include "rtl/Errors.h"
#include "zones/BirthZone.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace {

// The height of the list of places in text lines; a longer result scrolls.
constexpr int PlaceListRows = 7;

QString AtlasMessage() {
    return "The atlas could not be read: " + AtlasError() + ".";
}

struct TCoordinates {
    double Latitude;
    double Longitude;
};

// Gives both coordinates or none: a latitude that reads well is dropped when the longitude beside
// it does not. Half-typed text is an ordinary case here, not an error to report.
std::optional<TCoordinates> ReadCoordinates(const QLineEdit& latitude, const QLineEdit& longitude) {
    try {
        return TCoordinates{ReadLatitude(latitude.text().toStdString()),
                            ReadLongitude(longitude.text().toStdString())};
    } catch (const EConvertError&) {
        // The chart's own message says what cannot be read.
        return std::nullopt;
    }
}

// The warning style: the chart message's dark red, kept readable on the window's
// ground; otherwise the label follows the window's palette.
void ShowAsWarning(QLabel* label, bool warning) {
    // A fresh palette sets no colours of its own, so passing it on unchanged takes away an earlier
    // warning colour and the label inherits from the window again.
    QPalette palette;
    if (warning) {
        palette.setColor(QPalette::WindowText,
                         ReadableOn(Qt::darkRed, label->palette().color(QPalette::Window)));
    }
    label->setPalette(palette);
}

} // namespace

// Creates the place field, its list of matches, and the label and button for the nearest place.
// The list is a child of the window but joins no layout, so it can lie over other fields;
// PlacePlaceList gives it its position and width.
void TFormChart::CreateAtlasFields() {
    EditChartPlace = new QLineEdit(this);
    EditChartPlace->setObjectName("EditChartPlace");
    FPlaceModel = new TPlaceListModel(this);
    ListBoxChartPlaces = new QListView(this);
    ListBoxChartPlaces->setObjectName("ListBoxChartPlaces");
    ListBoxChartPlaces->setModel(FPlaceModel);
    ListBoxChartPlaces->setUniformItemSizes(true);
    // The typing stays in the field; Down and Up move through the list from there.
    ListBoxChartPlaces->setFocusPolicy(Qt::NoFocus);
    ListBoxChartPlaces->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListBoxChartPlaces->setFixedHeight(ListBoxChartPlaces->fontMetrics().height() * PlaceListRows);
    ListBoxChartPlaces->hide();
    LabelChartNearest = new QLabel(this);
    LabelChartNearest->setObjectName("LabelChartNearest");
    LabelChartNearest->setWordWrap(true);
    BtnChartNearestZone = new QPushButton("Tak&e its zone", this);
    BtnChartNearestZone->setObjectName("BtnChartNearestZone");
    // ShowNearestZone enables it once there is a nearest place whose zone is in the list.
    BtnChartNearestZone->setEnabled(false);
}

// Adds one row, in which the field spans columns 1 and 2. The list of matches is named here but
// gets no row, as it floats over the grid.
void TFormChart::AddPlaceRows(QGridLayout* fields) {
    const int row = fields->rowCount();
    auto* label = new QLabel("Birth &place:", this);
    label->setBuddy(EditChartPlace);
    fields->addWidget(label, row, 0);
    fields->addWidget(EditChartPlace, row, 1, 1, 2);
    NameAfter(EditChartPlace, "Birth place");
    NameAfter(ListBoxChartPlaces, "Places found");
}

void TFormChart::AddNearestRow(QGridLayout* fields) {
    const int row = fields->rowCount();
    fields->addWidget(LabelChartNearest, row, 1);
    fields->addWidget(BtnChartNearestZone, row, 2);
    // The button was created before the coordinate fields, so without this Tab would reach it
    // ahead of them.
    setTabOrder(EditChartLongitude, BtnChartNearestZone);
    NameStateLabel(LabelChartNearest, "Nearest place");
    NameAfter(BtnChartNearestZone, "Take its zone");
}

void TFormChart::ConnectAtlas() {
    EditChartPlace->installEventFilter(this);
    // textEdited fires for the user's typing and not for setText, so the full name that
    // ChoosePlace writes into the field does not start a new search. The coordinate fields below
    // use it for the same reason.
    ConnectHandler(EditChartPlace, &QLineEdit::textEdited, this, [this] { SearchPlace(); });
    // A double-click makes its row the current one first.
    ConnectHandler(ListBoxChartPlaces, &QListView::doubleClicked, this,
                   [this] { ChoosePlace(ListBoxChartPlaces->currentIndex().row()); });
    for (QLineEdit* edit : {EditChartLatitude, EditChartLongitude}) {
        ConnectHandler(edit, &QLineEdit::textEdited, this, [this] { ShowNearest(); });
    }
    ConnectHandler(BtnChartNearestZone, &QPushButton::clicked, this,
                   [this] { BtnChartNearestZoneClick(); });
    // Another zone chosen is compared with the nearest place's again.
    ConnectHandler(ComboBoxChartZone, &QComboBox::currentIndexChanged, this, [this] {
        // With no nearest place, ShowNearestZone would blank the label and so wipe out a message
        // that the atlas could not be read.
        if (!FNearby.Zone.isEmpty()) {
            ShowNearestZone();
        }
    });
}

// Runs at each edit of the place field, and again when Down reopens the list. Text of blanks alone
// counts as empty and closes the list without asking for the atlas.
void TFormChart::SearchPlace() {
    const QString text = EditChartPlace->text().trimmed();
    if (text.isEmpty()) {
        FPlaceModel->Clear();
        ListBoxChartPlaces->hide();
        return;
    }
    const TAtlas* atlas = ProgramAtlas();
    if (atlas == nullptr) {
        // The label for the nearest place also serves as the place for the atlas's error message.
        ShowState(LabelChartNearest, AtlasMessage());
        ListBoxChartPlaces->hide();
        return;
    }
    FPlaceModel->SetPlaces(*atlas, SearchTypedPlace(*atlas, text));
    // The first match becomes the current row, so Enter takes it without a press of Down.
    ListBoxChartPlaces->setCurrentIndex(FPlaceModel->index(0));
    // Comes after the matches are set, since the list's width depends on its longest line.
    PlacePlaceList();
    ListBoxChartPlaces->show();
}

void TFormChart::PlacePlaceList() {
    // Over the fields below the place, as wide as its longest line within the
    // window, so that no line is cut and the window keeps its size.
    const QPoint topLeft = EditChartPlace->mapTo(this, QPoint(0, EditChartPlace->height()));
    // The room runs from the field's left edge to the window's right margin: in a window 860 wide,
    // with the field at 100 and a margin of 10, it is 750.
    const int room = width() - topLeft.x() - layout()->contentsMargins().right();
    const int wanted = ListBoxChartPlaces->sizeHintForColumn(0) +
                       2 * ListBoxChartPlaces->frameWidth() +
                       ListBoxChartPlaces->verticalScrollBar()->sizeHint().width();
    // The list is at least as wide as the field and otherwise no wider than the room. With a field
    // of 300 and room for 750, a wanted width of 900 gives 750, 500 gives 500 and 200 gives 300.
    const int width = std::max(EditChartPlace->width(), std::min(wanted, room));
    ListBoxChartPlaces->setGeometry(topLeft.x(), topLeft.y(), width, ListBoxChartPlaces->height());
    // The coordinate fields were created after the list and would otherwise be drawn over it.
    ListBoxChartPlaces->raise();
}

// Takes over a match's name, coordinates and zone. Setting the zone runs the zone list's handler
// while FNearby may still hold an earlier place, so ForgetPlaceMatches has to come last to clear
// what that handler shows. A row without a place changes nothing.
void TFormChart::ChoosePlace(int row) {
    const TAtlas* atlas = ProgramAtlas();
    const std::optional<uint32_t> place = FPlaceModel->Place(row);
    if (atlas == nullptr || !place) {
        return;
    }
    EditChartPlace->setText(QString::fromStdString(atlas->FullName(*place)));
    EditChartLatitude->setText(
        QString::fromStdString(LatitudeSecondsText(atlas->Latitude(*place))));
    EditChartLongitude->setText(
        QString::fromStdString(LongitudeSecondsText(atlas->Longitude(*place))));
    TakeZone(QString::fromStdString(atlas->Zone(*place)));
    // The zone now comes from a place the user chose, so it no longer counts as a guess that
    // ShowNearest may replace.
    FGuessedZone.clear();
    // The coordinates are the place's own now: no nearest place to offer.
    ForgetPlaceMatches();
}

void TFormChart::ForgetPlaceMatches() {
    ShowState(LabelChartNearest, QString());
    ShowAsWarning(LabelChartNearest, false);
    BtnChartNearestZone->setEnabled(false);
    // An empty Zone in FNearby is the sign that there is no nearest place; the zone list's handler
    // and ShowNearestZone both test for it.
    FNearby = TNearbyPlace();
    FPlaceModel->Clear();
    ListBoxChartPlaces->hide();
}

std::optional<TNearbyPlace> TFormChart::NearbyPlace() const {
    const std::optional<TCoordinates> typed =
        ReadCoordinates(*EditChartLatitude, *EditChartLongitude);
    // The atlas is asked for once both coordinates can be read, so half-typed ones do not cause it
    // to be loaded.
    const TAtlas* atlas = typed ? ProgramAtlas() : nullptr;
    const std::optional<TNearest> nearest =
        atlas == nullptr ? std::nullopt
                         : atlas->Nearest().Nearest(typed->Latitude, typed->Longitude);
    if (!nearest) {
        return std::nullopt;
    }
    // The distance is rounded to whole kilometres: 12.4 becomes 12, and a place 0.3 km away shows
    // as 0.
    return TNearbyPlace{QString::fromStdString(atlas->FullName(nearest->Place)),
                        QString::fromStdString(atlas->Zone(nearest->Place)),
                        qRound(nearest->DistanceKm)};
}

// Runs when the user edits a coordinate. It looks up the nearest place, takes that place's zone if
// the user has chosen none, and shows the result. FNearby is emptied first, so unreadable
// coordinates leave no earlier place behind.
void TFormChart::ShowNearest() {
    FNearby = TNearbyPlace();
    const std::optional<TNearbyPlace> nearby = NearbyPlace();
    if (nearby) {
        FNearby = *nearby;
        // A zone may be replaced when none is set or when the one set is still the last guess. If
        // Europe/London was guessed and further typing moves the point near Paris, the guess
        // follows; if the user has picked another zone meanwhile, that one differs from
        // FGuessedZone and stays.
        const bool unchosen = ComboBoxChartZone->currentIndex() < 0 ||
                              (!FGuessedZone.isEmpty() && ZoneName() == FGuessedZone);
        if (unchosen && TakeZone(FNearby.Zone)) {
            // Keeps the name as the list shows it, not the atlas's name, because it is compared
            // with the list's text later.
            FGuessedZone = ZoneName();
        }
    }
    // TakeZone may already have run this through the zone list's handler, but before FGuessedZone
    // was set; this call adds the remark that the zone was taken.
    ShowNearestZone();
    // Readable coordinates without a nearest place can mean that the atlas failed to load. The
    // message comes after ShowNearestZone, which has just emptied the label.
    if (!nearby && ReadCoordinates(*EditChartLatitude, *EditChartLongitude) &&
        ProgramAtlas() == nullptr) {
        ShowState(LabelChartNearest, AtlasMessage());
    }
}

// Shows one of three things: the warning that the zones differ, the nearest place with its
// distance and zone, or nothing when FNearby is empty.
void TFormChart::ShowNearestZone() {
    const QString mismatch = ZoneMismatch(FNearby);
    QString text;
    if (!mismatch.isEmpty()) {
        text = mismatch;
    } else if (!FNearby.Zone.isEmpty()) {
        text = QString("Nearest place: %1, %2 km, %3")
                   .arg(FNearby.Name)
                   .arg(FNearby.DistanceKm)
                   .arg(FNearby.Zone);
        if (!FGuessedZone.isEmpty() && ZoneName() == FGuessedZone) {
            text += " (its zone taken, as no zone was chosen)";
        }
    }
    ShowState(LabelChartNearest, text);
    ShowAsWarning(LabelChartNearest, !mismatch.isEmpty());
    // The button is offered when the zone is in the list, since TakeZone can choose no other.
    BtnChartNearestZone->setEnabled(
        !FNearby.Zone.isEmpty() &&
        ComboBoxChartZone->findText(BirthZoneListedName(FNearby.Zone)) >= 0);
}

QString TFormChart::ZoneMismatch(const TNearbyPlace& nearby) const {
    const QString chosen = ZoneName();
    // A name with a slash, such as Europe/Paris, belongs to a region and can be compared with a
    // place. A name such as UTC or Etc/GMT+5 is tied to no place, and neither is the empty name of
    // an unset zone, so these give no mismatch.
    const bool placesZone = chosen.contains('/') && !chosen.startsWith("Etc/");
    if (nearby.Zone.isEmpty() || !placesZone ||
        BirthZoneListedName(nearby.Zone) == BirthZoneListedName(chosen)) {
        return QString();
    }
    return QString("The nearest place, %1, keeps %2, not %3").arg(nearby.Name, nearby.Zone, chosen);
}

// Chooses the zone under the name the list uses for it. A zone that is not in the list leaves the
// choice as it was and returns false, which keeps ShowNearest from recording a guess.
bool TFormChart::TakeZone(const QString& zone) {
    const int index = ComboBoxChartZone->findText(BirthZoneListedName(zone));
    if (index >= 0) {
        ComboBoxChartZone->setCurrentIndex(index);
    }
    return index >= 0;
}

QString TFormChart::ZoneName() const {
    return ComboBoxChartZone->currentIndex() < 0 ? QString() : ComboBoxChartZone->currentText();
}

void TFormChart::BtnChartNearestZoneClick() {
    // The change of index runs the handlers that refresh the chart and the label, so nothing more
    // is needed here.
    TakeZone(FNearby.Zone);
}

// Returns true for a key it has used up, which then does not reach the field; with false the field
// handles it as usual.
bool TFormChart::PlaceListKey(const QKeyEvent& key) {
    if (key.modifiers() != Qt::NoModifier) {
        return false;
    }
    if (!ListBoxChartPlaces->isVisible()) {
        // Down opens the list again after Escape closed it.
        if (key.key() == Qt::Key_Down && !EditChartPlace->text().trimmed().isEmpty()) {
            RunHandler([this] { SearchPlace(); });
            return true;
        }
        return false;
    }
    // Without a current row this is -1, so Down then goes to row 0.
    const int row = ListBoxChartPlaces->currentIndex().row();
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        // The move stops at the ends and does not wrap: in a list of 7 rows, Down on row 6 gives
        // 7, which is bounded to 6, and Up on row 0 gives -1, bounded to 0.
        const int next =
            qBound(0, row + (key.key() == Qt::Key_Down ? 1 : -1), FPlaceModel->rowCount() - 1);
        ListBoxChartPlaces->setCurrentIndex(FPlaceModel->index(next));
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        RunHandler([this, row] { ChoosePlace(row); });
        return true;
    case Qt::Key_Escape:
        // Escape closes the list and goes no further. With the list hidden, the next Escape is not
        // handled here and passes on.
        ListBoxChartPlaces->hide();
        return true;
    default:
        return false;
    }
}

bool TFormChart::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditChartPlace && event->type() == QEvent::KeyPress) {
        return PlaceListKey(*static_cast<QKeyEvent*>(event));
    }
    if (watched == EditChartPlace && ListBoxChartPlaces->isVisible()) {
        // No layout moves the list, so it has to be placed again when its field moves or changes
        // size.
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            PlacePlaceList();
        }
        // The list lies over the fields below: it closes when the user goes on to
        // them, but not when another window takes the focus for a while.
        if (event->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            ListBoxChartPlaces->hide();
        }
    }
    return QWidget::eventFilter(watched, event);
}
