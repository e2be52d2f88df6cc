#pragma once
// The lines of a list as a model: plain text lines (a header, a caption) followed by
// the entries of a listing, whose texts are made only when a view asks for them.

#include "listing/LineText.h"
#include "listing/ListingEntry.h"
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
};
