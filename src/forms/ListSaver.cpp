#include "forms/ListSaver.h"

#include "calendar/DateTime.h"
#include "desktop/Desktop.h"
#include "desktop/DialogFolders.h"
#include "desktop/SaveFile.h"
#include "exports/ExportCsv.h"
#include "exports/ExportICalendar.h"
#include "forms/ListPrinter.h"
#include "listing/EntryDate.h"
#include "listing/LineText.h"
#include "listviews/ListingModel.h"
#include "listviews/ListingView.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace {

// The header's second line holds the name.
constexpr int KNameLine = 1;
// Listings from either window are saved to one folder.
const QString KListingFolder = "Listing";

QByteArray PlainText(const TListingView& list, const TListingSource& source) {
    QByteArray text;
    for (const QString& line : HeadedLines(list, source)) {
        text += line.toUtf8();
        text += '\n';
    }
    return text;
}

// Hands the listing with its marks to write; the marks are saved whether or not
// the list shows them.
template <class TWrite>
QByteArray Exported(const TListingModel& lines, const TListingSource& source, TWrite&& write) {
    const std::vector<TListingEntry>& entries = lines.Entries();
    const std::vector<double> ends = PeriodEnds(entries, lines.ListingEnd());
    const std::vector<TPeriodMarks> marks = ListingMarks(entries, ends, lines.MarkBasis());
    const std::string name = lines.Texts().value(KNameLine).toStdString();
    TDate converter;
    const TCalendarDate endDate =
        ends.empty() ? TCalendarDate{0, 0, 0.0} : CalendarDateOf(ends.back(), converter);
    const std::string bytes =
        write(TExportListing{name, entries, ends, marks, endDate, lines.MarkBasis(), &source});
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

QByteArray ListingBytes(const TListingView& list, TSaveFormat format,
                        const TListingSource& source) {
    const TListingModel& lines = list.Lines();
    switch (format) {
    case TSaveFormat::Pdf:
        return HeadedListPdf(list, source);
    case TSaveFormat::Text:
        return PlainText(list, source);
    case TSaveFormat::Csv:
        return Exported(lines, source,
                        [](const TExportListing& listing) { return ListingCsv(listing); });
    case TSaveFormat::ICalendar:
        return Exported(lines, source, [stamp = SaveStamp()](const TExportListing& listing) {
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

QString SafeFileName(const QString& name, const QString& fallback) {
    QString base = name.trimmed();
    base.replace(QRegularExpression(R"([/\\:*?"<>|\x00-\x1f])"), "-");
    if (base.isEmpty() || base.startsWith('.')) {
        base.prepend(fallback);
    }
    return base;
}

QString FreeFileName(const QString& folder, const QString& base, const QString& extension) {
    const QDir dir(folder);
    QString file = dir.filePath(base + extension);
    for (int n = 2; QFileInfo::exists(file); ++n) {
        file = dir.filePath(base + QString(" (%1)").arg(n) + extension);
    }
    return file;
}

QString OfferedFile(const QString& name) {
    return FreeFileName(DialogFolder(KListingFolder), SafeFileName(name, "Listing"), ".pdf");
}

QString ListingFileName(const TListingView& list) {
    return list.Lines().Texts().value(KNameLine);
}

QString SubListingFileName(const TListingSource& source, int32_t sign, double start) {
    TDate converter;
    const TCalendarDate date = CalendarDateOf(start, converter);
    const std::string day =
        IsoDateText({date.Year, date.Month, static_cast<int32_t>(std::trunc(date.Day))});
    return QString::fromStdString(source.Name).trimmed() + " L3-4 " +
           QString::fromUtf8(FormatSignNames(sign, TSignNameStyle::Long)) + " " +
           QString::fromStdString(day);
}

void SaveListBox(QWidget* owner, const TListingView& list, const TListingSource& source,
                 const QString& fileName) {
    int filter = static_cast<int>(TSaveFormat::Pdf);
    const QString offer = OfferedFile(fileName);
    const QString file =
        RememberFolder(KListingFolder, Desktop().GetSaveFileName(owner, "Save Listing As",
                                                                 SaveFilters(), filter, offer));
    if (file.isEmpty()) {
        return;
    }
    SaveFileAtomically(file, ListingBytes(list, SaveFormatOf(file, filter), source));
}

void OfferWhileListed(QAction* command, const TListingView& list) {
    const TListingModel* lines = &list.Lines();
    const auto offer = [command, lines] { command->setEnabled(!lines->Entries().empty()); };
    offer();
    QObject::connect(lines, &QAbstractItemModel::rowsInserted, command, offer);
    QObject::connect(lines, &QAbstractItemModel::modelReset, command, offer);
}
