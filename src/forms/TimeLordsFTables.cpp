// The time lords' window: the time lords' and the transits' tables, the profection
// and the releasing on the wheel, for a moment that was read.

#include "forms/TimeLordsF.h"

#include "chart/Bodies.h"
#include "chart/Coordinates.h"
#include "chartviews/ChartWheel.h"
#include "listing/EntryDate.h"
#include "listing/LineText.h"
#include "listing/Marks.h"
#include "listing/TimeLords.h"

#include <QLabel>
#include <QTreeWidget>
#include <cmath>
#include <limits>

namespace {

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The Lots the table lists: Fortune, Spirit, and the chosen one when it is another.
std::vector<int32_t> ListedLots(int32_t chosen) {
    std::vector<int32_t> lots = {static_cast<int32_t>(TLot::Fortune),
                                 static_cast<int32_t>(TLot::Spirit)};
    // Fortune and Spirit are already listed, so choosing either gives two Lots and choosing
    // another gives three, with none listed twice. The test relies on every other Lot having a
    // higher number than Spirit.
    if (chosen > static_cast<int32_t>(TLot::Spirit)) {
        lots.push_back(chosen);
    }
    return lots;
}

// One row of the time lords' table, dated and marked as the listings' lines are.
QStringList LordRow(const QString& from, const TTimeLord& lord, const TLineStyle& style,
                    int32_t fortuneSign, TDate& converter) {
    // A listing entry is filled in for this one lord so that MarksOf can judge it by the same
    // rules as a line of the listing. The converter is handed in by the caller, and one serves all
    // rows.
    TListingEntry entry{};
    entry.Level = lord.Level;
    entry.Sign = lord.Sign;
    entry.JulianDay = lord.Begins;
    entry.Date = CalendarDateOf(lord.Begins, converter);
    entry.AfterLoosing = lord.AfterLoosing;
    // Every lord holds the moment: "now" would say nothing.
    const TMarkBasis basis{fortuneSign, std::numeric_limits<double>::quiet_NaN()};
    return {from,
            "L" + QString::number(lord.Level),
            Text(FormatSignNames(lord.Sign, style.SignNames)),
            Text(StartText(lord.Level, entry.Date, style.Dates)),
            Text(StartText(lord.Level, CalendarDateOf(lord.Ends, converter), style.Dates)),
            Text(MarksText(MarksOf(entry, lord.Ends, basis)))};
}

// Fortune's own sign counts as the first, so the steps of 3, 6 and 9 lead to the fourth, seventh
// and tenth signs from it. Each sum goes through SignIndex because it can run past the last sign.
std::vector<int32_t> PeakSigns(int32_t fortuneSign) {
    return {SignIndex(fortuneSign), SignIndex(fortuneSign + 3), SignIndex(fortuneSign + 6),
            SignIndex(fortuneSign + 9)};
}

} // namespace

// One pass over the Lots gathers three things: the table's rows, the named signs for the transits'
// "In" column, and the two signs to shade on the wheel. The old rows are replaced only after that
// pass is done.
void TFormTimeLords::ShowLords(double julianDayUT, double localJulianDay) {
    const TListingSettings settings = FContext.ListingSettings();
    // The listing counts in the birth's own clock: UT plus the birth's offset.
    const double clock = julianDayUT + (FChart->ListingStart - FChart->Moment.JulianDayUT);
    const int32_t fortune = FChart->Chart.LotSign(TLot::Fortune);
    std::vector<std::pair<QString, int32_t>> signs;
    std::vector<int32_t> shaded;
    QList<QTreeWidgetItem*> rows;
    TDate converter;
    for (const int32_t lot : ListedLots(FChart->Lot)) {
        const TReleasing releasing{FChart->ListingStart,
                                   FChart->Chart.LotSigns[static_cast<std::size_t>(lot)],
                                   settings.YearType, settings.LooseBondAlways};
        // A Lot whose walk yields no lords at this moment adds neither rows nor signs, and the
        // others are still shown. If that is the chosen Lot, shaded stays empty and the wheel gets
        // no shaded signs.
        const auto lords = TimeLordsAt(FChronocrator, releasing, clock);
        if (!lords) {
            continue;
        }
        const QString from = Text(KLotNames[static_cast<std::size_t>(lot)]);
        for (const TTimeLord& lord : *lords) {
            rows.append(
                new QTreeWidgetItem(LordRow(from, lord, settings.Style, fortune, converter)));
        }
        if (lot != FChart->Lot && lot > static_cast<int32_t>(TLot::Spirit)) {
            continue;
        }
        // The first two lords are taken as levels 1 and 2, so this relies on TimeLordsAt returning
        // at least two, ordered by level from the highest period down.
        signs.push_back({"L1 " + from, SignIndex((*lords)[0].Sign)});
        signs.push_back({"L2 " + from, SignIndex((*lords)[1].Sign)});
        if (lot == FChart->Lot) {
            shaded = {SignIndex((*lords)[0].Sign), SignIndex((*lords)[1].Sign)};
        }
    }
    // Clearing deletes the items of the previous moment; the new ones have no parent until the
    // table takes them over in the next line.
    ListViewTimeLords->clear();
    ListViewTimeLords->addTopLevelItems(rows);
    // The profection has to come before the transits, since it appends its sign to the list they
    // are compared with. In the other order no transit would ever be shown as in the profected
    // sign.
    ShowProfection(localJulianDay, signs);
    WheelLords->SetReleasing(shaded, PeakSigns(fortune));
    ShowTransits(signs);
}

void TFormTimeLords::ShowProfection(double localJulianDay,
                                    std::vector<std::pair<QString, int32_t>>& signs) {
    // The profection is counted from the Ascendant's sign and uses the local date of the moment,
    // not its Universal Time. When there is none, the label is emptied and signs stays as it was.
    const auto profection = AnnualProfection(FChart->Birth, SignOf(FChart->Chart.Ascendant),
                                             LocalMomentOf(localJulianDay));
    LabelLordsProfection->setText(profection ? Text(ProfectionText(*profection)) : QString());
    if (profection) {
        signs.push_back({"profection", profection->Sign});
    }
}

void TFormTimeLords::ShowTransits(const std::vector<std::pair<QString, int32_t>>& signs) {
    QList<QTreeWidgetItem*> rows;
    // FTransits must already hold the moment's places, which RefreshLords casts before it shows
    // anything; while it is unset the loop adds no rows.
    for (int32_t body = 0; body < KBodyCount && FTransits; ++body) {
        const TBodyPlace& place = (*FTransits)[static_cast<std::size_t>(body)];
        QStringList in;
        for (const auto& [name, sign] : signs) {
            // A sign can stand in the list under several names, and all that match are kept. With
            // sign 3 listed both as a Lot's L1 and as the profection, a body at 95 degrees, in
            // sign 3, shows the two names joined by a comma.
            if (sign == SignOf(place.Longitude)) {
                in.append(name);
            }
        }
        // The mean node always moves back: that is not called retrograde.
        const bool retrograde = place.Retrograde() && static_cast<TBody>(body) != TBody::MeanNode;
        rows.append(new QTreeWidgetItem({Text(BodyName(static_cast<TBody>(body))),
                                         Text(DegreesInSignText(place.Longitude)),
                                         Text(SignNameOf(place.Longitude)),
                                         retrograde ? QString("yes") : QString(), in.join(", ")}));
    }
    ListViewTransits->clear();
    ListViewTransits->addTopLevelItems(rows);
}
