/*
 * Keeps the charts as rows that are only appended to, each known by its index, the slot, and
 * orders them through lists of slots. FSlots leads from a chart's id to its slot, FOrder holds the
 * listed slots sorted by Before, and FShown those that pass the filter while words are typed. A
 * changed chart gets a new slot, and the old row stays behind with Id 0. Places are found by
 * binary search, so both lists must stay sorted and a row must keep its Id until its slot is out
 * of them. Changes to the rows or their order also clear FRecent, whose lists hold slots.
 */
#include "collection/ChartsModel.h"

#include "collection/FoldedText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// Over this many charts deleted at once the list is rebuilt in one pass rather
// than row by row.
constexpr size_t ManyRemoved = 64;
// How many searches the list keeps the rows of.
constexpr size_t RecentKept = 8;

// True when every earlier word lies within one of the words now typed: then only
// the charts the earlier words found can be found.
bool Narrows(const std::vector<std::string>& earlier, const std::vector<std::string>& now) {
    // With no earlier words FShown is empty and cannot be searched in place of the whole list,
    // hence the first test. "an" to "anna" narrows; "anna paris" to "anna" does not, as "paris"
    // lies in no word now typed.
    return !earlier.empty() && std::all_of(earlier.begin(), earlier.end(), [&](const auto& old) {
        return std::any_of(now.begin(), now.end(), [&](const std::string& word) {
            return word.find(old) != std::string::npos;
        });
    });
}

} // namespace

TChartRowBlock BlockOf(const std::vector<TChartRow>& rows) {
    TChartRowBlock block;
    block.Rows.reserve(rows.size());
    for (const TChartRow& row : rows) {
        TChartRowBlock::TRow fixed;
        fixed.Id = row.Id;
        fixed.JulianDayUT = row.JulianDayUT;
        fixed.TimeOfDay = row.TimeOfDay;
        fixed.Year = row.Year;
        fixed.Month = static_cast<uint8_t>(row.Month);
        fixed.Day = static_cast<uint8_t>(row.Day);
        block.Append(fixed, row.Name.toStdString(), row.Place.toStdString(), row.Zone.toStdString(),
                     row.SortName.toStdString(), row.Words);
    }
    return block;
}

// FSlots is given slots alone and reads their ids from FRows, so FRows has to be declared, and
// thus built, before it.
TChartsModel::TChartsModel(QObject* parent) : QAbstractTableModel(parent), FSlots(FRows) {}

void TChartsModel::SetRows(const std::vector<TChartRow>& rows) {
    SetRows(BlockOf(rows));
}

void TChartsModel::SetRows(TChartRowBlock rows) {
    // The kept searches hold slots of the old rows, which would point at other charts after the
    // change.
    FRecent.clear();
    beginResetModel();
    FRows = std::move(rows);
    FSearch.ForgetRows();
    FSlots.Clear();
    FSlots.Reserve(FRows.Rows.size());
    FOrder.clear();
    FOrder.reserve(FRows.Rows.size());
    for (size_t slot = 0; slot < FRows.Rows.size(); ++slot) {
        FSlots.Put(static_cast<int32_t>(slot));
        FOrder.push_back(static_cast<int32_t>(slot));
    }
    const auto before = [this](int32_t a, int32_t b) { return Before(a, b); };
    // The store gives them sorted by name: a sort is needed only for another order.
    if (!std::is_sorted(FOrder.begin(), FOrder.end(), before)) {
        std::sort(FOrder.begin(), FOrder.end(), before);
    }
    // The typed words outlive the change, but FShown still holds old slots, so the search runs
    // over all of FOrder.
    Refilter(false);
    endResetModel();
}

// The new slot is the row count before the append. FSlots leads to it at once, also when the id
// had an older slot, but the caller still has to put it into FOrder and FShown.
int32_t TChartsModel::AddSlot(const TChartRowBlock& rows, const TChartRowBlock::TRow& row) {
    const auto slot = static_cast<int32_t>(FRows.Rows.size());
    FRows.Append(rows, row);
    FSlots.Put(slot);
    return slot;
}

void TChartsModel::AddRows(const TChartRowBlock& rows) {
    ReadRows([&rows](TChartRowBlock& into) {
        for (const TChartRowBlock::TRow& row : rows.Rows) {
            into.Append(rows, row);
        }
        return static_cast<int>(rows.Rows.size());
    });
}

// New rows go straight to the end of FRows and are listed only once read has returned.
int TChartsModel::ReadRows(const std::function<int(TChartRowBlock&)>& read) {
    const size_t first = FRows.Rows.size();
    const size_t texts = FRows.Texts.size();
    int count = 0;
    try {
        count = read(FRows);
    } catch (...) {
        // Neither FSlots nor the sorted lists know the new rows yet, so cutting both tables back
        // to their old sizes undoes the whole read.
        FRows.Rows.resize(first);
        FRows.Texts.resize(texts);
        throw;
    }
    FRecent.clear();
    std::vector<int32_t> added;
    for (size_t slot = first; slot < FRows.Rows.size(); ++slot) {
        // A chart listed already (saved meanwhile, or read from the end) is skipped.
        if (FSlots.PutNew(static_cast<int32_t>(slot))) {
            added.push_back(static_cast<int32_t>(slot));
        } else {
            // The skipped row keeps its slot, as taking it out would shift the slots after it; Id
            // 0 marks it as standing for no chart. A chart that comes twice in one read is caught
            // here too.
            FRows.Rows[slot].Id = 0;
        }
    }
    if (!added.empty()) {
        AddSlots(added);
    }
    // Skipped charts are counted as well, so the result can be larger than the number of charts
    // added.
    return count;
}

// The count must not be negative: cast to size_t it would become a huge number.
void TChartsModel::Reserve(int count, const std::function<void()>& between) {
    const auto charts = static_cast<size_t>(count);
    const std::function<void()> step = between ? between : [] {};
    if (!FRows.Rows.empty() && charts > FRows.Rows.size()) {
        // A quarter more than the texts so far promise: pages never written cost nothing.
        FRows.Texts.reserve(FRows.Texts.size() / FRows.Rows.size() * charts / 4 * 5);
        step();
    }
    FRows.Rows.reserve(charts);
    step();
    FOrder.reserve(charts);
    step();
    FSlots.Reserve(charts);
}

void TChartsModel::ReserveMore(int more, const std::function<void()>& between) {
    Reserve(static_cast<int>(FRows.Rows.size()) + more, between);
}

// Expects at least one slot, each already in FRows and FSlots but not yet in FOrder.
void TChartsModel::AddSlots(std::vector<int32_t>& added) {
    const auto before = [this](int32_t a, int32_t b) { return Before(a, b); };
    // Read in the list's order when it is sorted by name.
    if (!std::is_sorted(added.begin(), added.end(), before)) {
        std::sort(added.begin(), added.end(), before);
    }
    std::vector<int32_t> shown;
    if (!FSearch.Words().empty()) {
        std::copy_if(added.begin(), added.end(), std::back_inserter(shown),
                     [this](int32_t slot) { return Matches(slot); });
    }
    // Rows read in the list's order lie together in it: inserted as one run.
    const auto place = PlaceIn(FOrder, added.front());
    // The new slots form one run only if the last of them also comes before the row at place. Into
    // Adam, Clara, Eve the names Ben and Bob fit as a run; Ben and Dora have Clara between them,
    // so the lists are merged under a reset.
    if (place != FOrder.end() && !before(added.back(), *place)) {
        beginResetModel();
        std::vector<int32_t> merged;
        merged.reserve(FOrder.size() + added.size());
        std::merge(FOrder.begin(), FOrder.end(), added.begin(), added.end(),
                   std::back_inserter(merged), before);
        FOrder.swap(merged);
        Refilter(false);
        endResetModel();
        return;
    }
    // The view is told only of rows it shows: all that were added when no words are typed, else
    // those that match.
    const std::vector<int32_t>& run = FSearch.Words().empty() ? added : shown;
    if (!run.empty()) {
        // The row is worked out and announced before either list changes, as Qt requires and as
        // Shown() may be FOrder itself.
        const auto at = static_cast<int>(PlaceIn(Shown(), run.front()) - Shown().begin());
        beginInsertRows({}, at, at + static_cast<int>(run.size()) - 1);
    }
    FOrder.insert(place, added.begin(), added.end());
    if (!FSearch.Words().empty()) {
        // When nothing matches, the range inserted is empty and added.front() serves only to give
        // a valid position.
        FShown.insert(PlaceIn(FShown, shown.empty() ? added.front() : shown.front()), shown.begin(),
                      shown.end());
    }
    if (!run.empty()) {
        endInsertRows();
    }
}

std::vector<int32_t>::const_iterator TChartsModel::PlaceIn(const std::vector<int32_t>& rows,
                                                           int32_t slot) const {
    // Finds the slot itself when it is listed, else the place where it belongs. This holds only
    // while rows is sorted by Before and the slot's row still has its Id, which breaks ties.
    return std::lower_bound(rows.begin(), rows.end(), slot,
                            [this](int32_t a, int32_t b) { return Before(a, b); });
}

void TChartsModel::InsertSlot(int32_t slot) {
    const bool shown = Matches(slot);
    const auto at = static_cast<int>(PlaceIn(Shown(), slot) - Shown().begin());
    if (shown) {
        beginInsertRows({}, at, at);
    }
    FOrder.insert(PlaceIn(FOrder, slot), slot);
    // Without words Shown() is FOrder, which already has the slot from the line above.
    if (shown && !FSearch.Words().empty()) {
        FShown.insert(FShown.begin() + at, slot);
    }
    if (shown) {
        endInsertRows();
    }
}

void TChartsModel::RemoveSlot(int32_t slot) {
    // RowOf looks the id up in FSlots, so the id must still be there; RemoveIds drops it only
    // afterwards.
    const int shownRow = RowOf(FRows.Rows[static_cast<size_t>(slot)].Id);
    if (shownRow >= 0) {
        beginRemoveRows({}, shownRow, shownRow);
    }
    // PlaceIn would give a neighbour for a slot that is not listed, so the caller must pass a
    // listed one.
    FOrder.erase(PlaceIn(FOrder, slot));
    if (shownRow >= 0 && !FSearch.Words().empty()) {
        FShown.erase(FShown.begin() + shownRow);
    }
    if (shownRow >= 0) {
        endRemoveRows();
    }
}

// Both places are counted with old still in the list, and old must be in it. The two rows share an
// Id, so equal sort keys give the same place.
void TChartsModel::Replace(std::vector<int32_t>& rows, int32_t old, int32_t fresh, bool shown) {
    const auto from = static_cast<int>(PlaceIn(rows, old) - rows.begin());
    const auto to = static_cast<int>(PlaceIn(rows, fresh) - rows.begin());
    const auto at = [&rows](int row) { return rows.begin() + row; };
    // Just before or just after old is the same position once old is gone. Qt does not accept such
    // a move, so the row is only reported as changed.
    if (to == from || to == from + 1) {
        rows[static_cast<size_t>(from)] = fresh;
        if (shown) {
            emit dataChanged(index(from, 0), index(from, ColumnCount - 1));
        }
        return;
    }
    if (shown) {
        beginMoveRows({}, from, from, {}, to);
    }
    // Going down, the place shifts by one as old leaves: in A B C D with from 1 and to 3, the
    // rotation gives A C B D and fresh lands at 2. Going up, from 3 to 1, it gives A D B C and
    // fresh lands at 1.
    if (to > from) {
        std::rotate(at(from), at(from + 1), at(to));
        rows[static_cast<size_t>(to - 1)] = fresh;
    } else {
        std::rotate(at(to), at(from), at(from + 1));
        rows[static_cast<size_t>(to)] = fresh;
    }
    if (shown) {
        endMoveRows();
    }
}

void TChartsModel::PutRow(const TChartRow& row) {
    FRecent.clear();
    const TChartRowBlock one = BlockOf({row});
    const int32_t old = FSlots.Find(row.Id);
    // The old slot and its row are looked up before AddSlot, which points the id at the fresh
    // slot.
    const int shownRow = old < 0 ? -1 : RowOf(row.Id);
    const int32_t fresh = AddSlot(one, one.Rows.front());
    if (old < 0) {
        InsertSlot(fresh);
        return;
    }
    if (FSearch.Words().empty()) {
        Replace(FOrder, old, fresh, true);
    } else {
        // While words are typed the view shows FShown, so this change is not signalled. The edit
        // may then keep the chart shown, hide it or bring it into view, each with its own signal.
        Replace(FOrder, old, fresh, false);
        const bool shown = Matches(fresh);
        if (shownRow >= 0 && shown) {
            Replace(FShown, old, fresh, true);
        } else if (shownRow >= 0) {
            beginRemoveRows({}, shownRow, shownRow);
            FShown.erase(FShown.begin() + shownRow);
            endRemoveRows();
        } else if (shown) {
            const auto at = static_cast<int>(PlaceIn(FShown, fresh) - FShown.begin());
            beginInsertRows({}, at, at);
            FShown.insert(FShown.begin() + at, fresh);
            endInsertRows();
        }
    }
    // Cleared last, because Replace finds old through Before, which reads the Id.
    FRows.Rows[static_cast<size_t>(old)].Id = 0;
}

void TChartsModel::RemoveIds(const std::vector<int64_t>& ids) {
    FRecent.clear();
    if (ids.size() > ManyRemoved) {
        RemoveMany(ids);
        return;
    }
    for (const int64_t id : ids) {
        const int32_t slot = FSlots.Find(id);
        // Unknown ids are passed over, and so is a repeated one, since its first turn took it out
        // of FSlots.
        if (slot >= 0) {
            RemoveSlot(slot);
            FSlots.Remove(id);
            FRows.Rows[static_cast<size_t>(slot)].Id = 0;
        }
    }
}

// All rows are marked first, then each list is swept once. Taking slots out keeps the rest in
// order, so no sort is needed, and PlaceIn is not used on the marked rows.
void TChartsModel::RemoveMany(const std::vector<int64_t>& ids) {
    beginResetModel();
    for (const int64_t id : ids) {
        const int32_t slot = FSlots.Find(id);
        if (slot >= 0) {
            FSlots.Remove(id);
            FRows.Rows[static_cast<size_t>(slot)].Id = 0;
        }
    }
    const auto removed = [this](int32_t slot) {
        return FRows.Rows[static_cast<size_t>(slot)].Id == 0;
    };
    std::erase_if(FOrder, removed);
    std::erase_if(FShown, removed);
    endResetModel();
}

void TChartsModel::SetFilter(const QString& text) {
    FFilter = text;
    static const QRegularExpression blanks("\\s+");
    std::vector<std::string> words;
    for (const QString& word : FoldedText(text).split(blanks, Qt::SkipEmptyParts)) {
        words.push_back(word.toStdString());
    }
    // Compared before SetWords replaces the earlier words, to which FShown still belongs.
    const bool narrowing = Narrows(FSearch.Words(), words);
    // Kept while few enough that all kept hold no more than the list itself.
    if (!FSearch.Words().empty() && FShown.size() <= FOrder.size() / RecentKept) {
        if (FRecent.size() == RecentKept) {
            FRecent.erase(FRecent.begin());
        }
        FRecent.emplace_back(FSearch.Words(), FShown);
    }
    FSearch.SetWords(std::move(words), FRows.Texts);
    beginResetModel();
    // Kept searches match on the same words in the same order. An emptied filter finds none, as
    // searches without words are not kept, and Refilter then clears FShown.
    const auto recent = std::find_if(FRecent.begin(), FRecent.end(), [this](const auto& kept) {
        return kept.first == FSearch.Words();
    });
    if (recent != FRecent.end()) {
        FShown = recent->second;
    } else {
        Refilter(narrowing);
    }
    endResetModel();
}

bool TChartsModel::Matches(int32_t slot) const {
    return FSearch.Matches(FRows, FRows.Rows[static_cast<size_t>(slot)]);
}

void TChartsModel::Refilter(bool narrowing) {
    if (FSearch.Words().empty()) {
        FShown.clear();
        return;
    }
    // Collected apart because from may be FShown itself. Either source is sorted already, so the
    // result needs no sort.
    std::vector<int32_t> shown;
    const std::vector<int32_t>& from = narrowing ? FShown : FOrder;
    std::copy_if(from.begin(), from.end(), std::back_inserter(shown),
                 [this](int32_t slot) { return Matches(slot); });
    FShown.swap(shown);
}

// Ties in the column go to the folded name and then to the id, so no two listed charts compare
// equal and each has exactly one place. Sorting by name goes straight to the name test.
bool TChartsModel::Before(int32_t a, int32_t b) const {
    const TChartRowBlock::TRow& x = FRows.Rows[static_cast<size_t>(a)];
    const TChartRowBlock::TRow& y = FRows.Rows[static_cast<size_t>(b)];
    const auto three = [](auto p, auto q) { return p < q ? -1 : q < p ? 1 : 0; };
    int order = 0;
    switch (FSortColumn) {
    case DateColumn:
        order = three(x.JulianDayUT, y.JulianDayUT);
        break;
    case TimeColumn:
        order = three(x.TimeOfDay, y.TimeOfDay);
        break;
    case PlaceColumn:
        order = FRows.PlaceKey(x).compare(FRows.PlaceKey(y));
        break;
    case ZoneColumn:
        order = FRows.Zone(x).compare(FRows.Zone(y));
        break;
    default:
        break;
    }
    if (order == 0) {
        order = FRows.SortName(x).compare(FRows.SortName(y));
    }
    if (order == 0) {
        order = three(x.Id, y.Id);
    }
    // The direction turns the ties too: two charts named alike with ids 4 and 9 stand 4, 9
    // ascending and 9, 4 descending. Equal rows give false both ways, as the standard sorts
    // require.
    return FSortOrder == Qt::DescendingOrder ? order > 0 : order < 0;
}
