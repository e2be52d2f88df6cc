#include "listviews/ListingView.h"

#include "listing/WidestLine.h"
#include "listviews/ListingModel.h"
#include "listviews/MarkGlyphs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyledItemDelegate>
#include <string>
#include <unordered_map>

namespace {

// The advance of text in the font of metrics (fontKey its key). The lists of both
// windows share their font and the pieces of their widest lines, which are measured
// at start-up: each text is measured once for all of them.
double TextWidth(const QFontMetricsF& metrics, const QString& fontKey, const std::string& text) {
    static QString measuredFont;
    static std::unordered_map<std::string, double> widths;
    if (fontKey != measuredFont) {
        measuredFont = fontKey;
        widths.clear();
    }
    const auto known = widths.find(text);
    if (known != widths.end()) {
        return known->second;
    }
    const double width = metrics.horizontalAdvance(QString::fromLatin1(text.data(), text.size()));
    widths.emplace(text, width);
    return width;
}

// The style's width of an item showing text, margins included.
int ItemWidthOf(const QStyleOptionViewItem& option, const QString& text) {
    QStyleOptionViewItem item = option;
    item.features |= QStyleOptionViewItem::HasDisplay;
    item.text = text;
    const QStyle* style = item.widget != nullptr ? item.widget->style() : nullptr;
    if (style == nullptr) {
        return 0;
    }
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), item.widget).width();
}

// Sizes every item to the widest line the list can show, and draws each line's marks
// in a column of their own at its left, so that the text itself is drawn as without.
class TListingDelegate : public QStyledItemDelegate {
public:
    TListingDelegate(std::initializer_list<int32_t> levels, QObject* parent)
        : QStyledItemDelegate(parent), FLevels(levels) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const auto* lines = dynamic_cast<const TListingModel*>(index.model());
        size.setWidth(qMax(size.width(), Width(option, lines)));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int column = MarkColumnWidth(option.fontMetrics);
        // The row's background (selection, hover) spans the mark column too.
        const QStyle* style = option.widget != nullptr ? option.widget->style() : nullptr;
        if (style != nullptr) {
            style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
        }
        QStyleOptionViewItem text = option;
        text.rect.setLeft(option.rect.left() + column);
        QStyledItemDelegate::paint(painter, text, index);
        const auto* lines = dynamic_cast<const TListingModel*>(index.model());
        if (lines != nullptr) {
            const QRect marks(option.rect.left(), option.rect.top(), column, option.rect.height());
            DrawMarks(*painter, marks, lines->Marks(index.row()),
                      {option.fontMetrics, option.palette,
                       option.state.testFlag(QStyle::State_Selected)});
        }
    }

    // The widest of the formats' lines and the model's text lines, with the mark column.
    int Width(const QStyleOptionViewItem& option, const TListingModel* lines) const {
        int widest = WidestEntryWidth(option);
        if (lines != nullptr) {
            for (const QString& text : lines->Texts()) {
                widest = qMax(widest, ItemWidthOf(option, text));
            }
        }
        return widest + MarkColumnWidth(option.fontMetrics);
    }

private:
    // Measured once per font (and time separator).
    int WidestEntryWidth(const QStyleOptionViewItem& option) const {
        const QString fontKey = option.font.key();
        const QString key = fontKey + QChar::fromLatin1(FormatSettings().TimeSeparator);
        if (key != FMeasuredKey) {
            const QFontMetricsF metrics(option.font);
            const std::string widest =
                WidestLine(FLevels, [&metrics, &fontKey](const std::string& text) {
                    return TextWidth(metrics, fontKey, text);
                });
            FMeasuredWidth = ItemWidthOf(option, QString::fromLatin1(widest.data(), widest.size()));
            FMeasuredKey = key;
        }
        return FMeasuredWidth;
    }

    std::vector<int32_t> FLevels;
    mutable QString FMeasuredKey;
    mutable int FMeasuredWidth = 0;
};

} // namespace

TListingView::TListingView(std::initializer_list<int32_t> levels, QWidget* parent)
    : QListView(parent), FLines(new TListingModel(this)) {
    setModel(FLines);
    setItemDelegate(new TListingDelegate(levels, this));
    setUniformItemSizes(true);
}

int TListingView::ItemWidth() const {
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return static_cast<const TListingDelegate*>(itemDelegate())->Width(option, FLines);
}

void TListingView::ShowLine(int row) {
    const QModelIndex index = model()->index(row, 0);
    setCurrentIndex(index);
    selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}
