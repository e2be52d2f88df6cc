// The collection window's own state between runs: its place and size, and the
// widths of the table's columns (desktop/KeptWindow.h).

#include "forms/CollectionF.h"

#include <QHeaderView>
#include <QTableView>

void TFormCollection::KeepWindowState() {
    QHeaderView& header = *ListViewCharts->horizontalHeader();
    const QString widthsKey = WindowKey(this, "ColumnWidths");
    RestoreSectionSizes(header, widthsKey);
    FKeptWindow = std::make_unique<TKeptWindow>(
        this, FPlaced, [&header, widthsKey] { KeepSectionSizes(header, widthsKey); });
}
