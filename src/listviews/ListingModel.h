#pragma once
// The lines of a list as a model: plain text lines (a header, a caption) followed by
// the entries of a listing, whose texts are made only when a view asks for them.
// The entries' marks (peaks, the loosing of the bond, now) are made when asked for
// too; a marked line gives their text as its Qt::AccessibleDescriptionRole.

#include "listing/LineText.h"
#include "listing/ListingEntry.h"
#include "listing/Marks.h"
#include "rtl/FormatSettings.h"

#include <QAbstractListModel>
#include <QStringList>
#include <vector>

class TListingModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Removes every line.
    void Clear();
    // Appends text lines; only while the model holds no entries.
    void AppendTexts(const QStringList& lines);
    // Appends entries, written in style with the current format settings, which the
    // model keeps for all its entries.
    void AppendEntries(std::vector<TListingEntry> entries, const TLineStyle& style);

    // The marks of the entries: their periods end as PeriodEnds has them with
    // listingEnd, and are marked against basis. Call after the last AppendEntries.
    void SetMarks(double listingEnd, const TMarkBasis& basis);
    // The present moment moves on: the marks are taken against now.
    void SetNow(double now);
    // Shows or hides every mark; shown at first. Clear leaves the choice as it is.
    void ShowMarks(bool shown);
    // The marks of a line: none for a text line, before SetMarks, or while hidden.
    TPeriodMarks Marks(int row) const;
    // The listing's end as SetMarks took it; the periods' ends follow from it
    // (PeriodEnds), and are found when asked for, which keeps listing fast.
    double ListingEnd() const { return FListingEnd; }
    // What SetMarks and SetNow took the marks against.
    const TMarkBasis& MarkBasis() const { return FMarkBasis; }
    // The last line whose period contains the moment of the marks, the most precise
    // one (a sub line after its major's line); -1 when none does.
    int NowLine() const;

    // The text of a line, 0 <= row < rowCount().
    QString Line(int row) const;
    const QStringList& Texts() const { return FTexts; }
    const std::vector<TListingEntry>& Entries() const { return FEntries; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList FTexts;
    std::vector<TListingEntry> FEntries;
    TLineStyle FStyle;
    TFormatSettings FSettings;
    double FListingEnd = 0.0;
    bool FMarked = false; // SetMarks was called for the entries
    TMarkBasis FMarkBasis{0, 0.0};
    bool FMarksShown = true;

    // Tells the views that every line's marks may have changed.
    void MarksChanged();
};
