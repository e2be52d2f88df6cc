#include "forms/ListSaver.h"

#include "calendar/DateTime.h"
#include "desktop/Desktop.h"
#include "desktop/SaveFile.h"
#include "exports/ExportCsv.h"
#include "exports/ExportICalendar.h"
#include "forms/ListPrinter.h"
#include "listing/EntryDate.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The header's second line holds the name.
constexpr int KNameLine = 1;

QByteArray PlainText(const TListingModel& lines) {
    QByteArray text;
    for (int row = 0; row < lines.rowCount(); ++row) {
        text += lines.Line(row).toUtf8();
        text += '\n';
    }
    return text;
}

// Hands the listing with its marks to write; the marks are saved whether or not
// the list shows them.
template <class TWrite> QByteArray Exported(const TListingModel& lines, TWrite&& write) {
    const std::vector<TListingEntry>& entries = lines.Entries();
    const std::vector<double> ends = PeriodEnds(entries, lines.ListingEnd());
    const std::vector<TPeriodMarks> marks = ListingMarks(entries, ends, lines.MarkBasis());
    const std::string name = lines.Texts().value(KNameLine).toStdString();
    TDate converter;
    const TCalendarDate endDate =
        ends.empty() ? TCalendarDate{0, 0, 0.0} : CalendarDateOf(ends.back(), converter);
    const std::string bytes =
        write(TExportListing{name, entries, ends, marks, endDate, lines.MarkBasis()});
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

std::string SaveStamp() {
    return QDateTime::currentDateTimeUtc().toString("yyyyMMdd'T'HHmmss'Z'").toStdString();
}

} // namespace

QStringList SaveFilters() {
    return {"PDF documents (*.pdf)", "Text files (*.txt)", "CSV tables (*.csv)",
            "iCalendar files (*.ics)"};
}

QByteArray ListingBytes(const TListingView& list, TSaveFormat format) {
    const TListingModel& lines = list.Lines();
    switch (format) {
    case TSaveFormat::Pdf:
        return ListPdf(list);
    case TSaveFormat::Text:
        return PlainText(lines);
    case TSaveFormat::Csv:
        return Exported(lines, [](const TExportListing& listing) { return ListingCsv(listing); });
    case TSaveFormat::ICalendar:
        return Exported(lines, [stamp = SaveStamp()](const TExportListing& listing) {
            return ListingICalendar(listing, stamp);
        });
    }
    return {};
}

TSaveFormat SaveFormatOf(const QString& file, int filterIndex) {
    const QStringList filters = SaveFilters();
    const QString suffix = QFileInfo(file).suffix().toLower();
    for (int n = 0; n < filters.size(); ++n) {
        if (!suffix.isEmpty() && filters[n].endsWith("(*." + suffix + ")")) {
            return static_cast<TSaveFormat>(n);
        }
    }
    return static_cast<TSaveFormat>(qBound(0, filterIndex, static_cast<int>(filters.size()) - 1));
}

QString OfferedFile(const QString& name) {
    QString base = name.trimmed();
    base.replace(QRegularExpression(R"([/\\:*?"<>|\x00-\x1f])"), "_");
    if (base.isEmpty() || base.startsWith('.')) {
        base.prepend("Listing");
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath(base + ".pdf");
}

void SaveListBox(QWidget* owner, const TListingView& list) {
    int filter = static_cast<int>(TSaveFormat::Pdf);
    const QString offer = OfferedFile(list.Lines().Texts().value(KNameLine));
    const QString file =
        Desktop().GetSaveFileName(owner, "Save Listing As", SaveFilters(), filter, offer);
    if (file.isEmpty()) {
        return;
    }
    SaveFileAtomically(file, ListingBytes(list, SaveFormatOf(file, filter)));
}

void OfferWhileListed(QAction* command, const TListingView& list) {
    const TListingModel* lines = &list.Lines();
    const auto offer = [command, lines] { command->setEnabled(!lines->Entries().empty()); };
    offer();
    QObject::connect(lines, &QAbstractItemModel::rowsInserted, command, offer);
    QObject::connect(lines, &QAbstractItemModel::modelReset, command, offer);
}
