// The controls of the collection window, their arrangement, names and wiring.

#include "forms/CollectionF.h"

#include "appearance/Accessibility.h"
#include "appearance/Fonts.h"
#include "collection/ChartsModel.h"
#include "desktop/Handlers.h"
#include "forms/Named.h"

#include <QAction>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

// Sets the window up without reading a chart. The order matters: CreateControls makes the widgets
// and the model that the later steps use, and KeepWindowState comes last because it restores the
// kept column widths over those SizeColumns has set. The context is held by reference and must
// outlive the window.
TFormCollection::TFormCollection(TToolContext& context) : FContext(context) {
    setObjectName("FormCharts");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Chart Collection");
    ExposeAsWindow(this);
    // Without this, this window still open would keep the program running after the other windows
    // are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Set before the controls are made: they inherit it, and the row height, column widths and
    // report height are measured from it.
    setFont(PixelFont("MS Sans Serif", 11));
    CreateControls();
    ArrangeControls();
    ConnectControls();
    KeepWindowState();
}

void TFormCollection::CreateControls() {
    EditChartsSearch = Named(new QLineEdit(this), "EditChartsSearch");
    EditChartsSearch->setClearButtonEnabled(true);
    // Owned by the window, since a view does not own its model. It is set before SizeColumns, as
    // the header has no sections to size without it.
    FModel = new TChartsModel(this);
    ListViewCharts = Named(new QTableView(this), "ListViewCharts");
    ListViewCharts->setModel(FModel);
    ListViewCharts->setSortingEnabled(true);
    // By name is also the order in which the charts are read in steps, so ReadOn can insert each
    // step as one run.
    ListViewCharts->sortByColumn(TChartsModel::NameColumn, Qt::AscendingOrder);
    ListViewCharts->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListViewCharts->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListViewCharts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListViewCharts->setWordWrap(false);
    // Tab goes on to the next control instead of moving from cell to cell.
    ListViewCharts->setTabKeyNavigation(false);
    ListViewCharts->verticalHeader()->hide();
    // Fixed rows and column widths: nothing measures every chart of a large collection.
    ListViewCharts->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A font 14 pixels high gives rows of 20.
    ListViewCharts->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    SizeColumns();
    CreateSortCommands();
    // The window's eventFilter sees the table's events before the table does.
    ListViewCharts->installEventFilter(this);
    BtnChartsOpen = Named(new QPushButton("&Open", this), "BtnChartsOpen");
    BtnChartsDelete = Named(new QPushButton("&Delete", this), "BtnChartsDelete");
    BtnChartsImport = Named(new QPushButton("&Import ...", this), "BtnChartsImport");
    BtnChartsExport = Named(new QPushButton("E&xport ...", this), "BtnChartsExport");
    BtnChartsClose = Named(new QPushButton("Close", this), "BtnChartsClose");
    LabelChartsCount = Named(new QLabel(this), "LabelChartsCount");
    MemoChartsReport = Named(new QPlainTextEdit(this), "MemoChartsReport");
    MemoChartsReport->setReadOnly(true);
    // About six lines; a longer report scrolls instead of taking the table's room.
    MemoChartsReport->setMaximumHeight(6 * fontMetrics().height());
    // Takes no room in the layout while hidden.
    MemoChartsReport->hide();
    NameAfter(EditChartsSearch, "Find");
    NameAfter(ListViewCharts, "Charts");
    NameStateLabel(LabelChartsCount, "Chart count");
    NameAfter(MemoChartsReport, "Report");
    NameAfter(BtnChartsOpen, "Open");
    NameAfter(BtnChartsDelete, "Delete");
    NameAfter(BtnChartsImport, "Import");
    NameAfter(BtnChartsExport, "Export");
    NameAfter(BtnChartsClose, "Close");
}

// Makes one action for each column of the model, owned by the table and shared by its context menu
// and the menu of Shift+F10.
void TFormCollection::CreateSortCommands() {
    // The headers sort by the mouse; the table's menu (the Menu key, Shift+F10 or the
    // right button) sorts by a column from the keyboard, a second time the other way.
    ListViewCharts->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (int column = 0; column < FModel->columnCount(); ++column) {
        const QString caption =
            FModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        auto* sort = new QAction("Sort by " + caption, ListViewCharts);
        // Counted from 1: column 0 is SortByColumn1.
        sort->setObjectName(QString("SortByColumn%1").arg(column + 1));
        ConnectHandler(sort, &QAction::triggered, this, [this, column] {
            // The header's mark is read when the command runs, so a sort made by the mouse counts
            // too. With the list sorted by name ascending, choosing name gives descending and
            // choosing it again ascending; another column starts ascending.
            const QHeaderView* header = ListViewCharts->horizontalHeader();
            const bool ascending = header->sortIndicatorSection() == column &&
                                   header->sortIndicatorOrder() == Qt::AscendingOrder;
            ListViewCharts->sortByColumn(column,
                                         ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
        });
        ListViewCharts->addAction(sort);
    }
    // Acts only while the table itself has the focus.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), ListViewCharts, nullptr,
                                  nullptr, Qt::WidgetShortcut);
    auto* menu = new QMenu(ListViewCharts);
    // Copies the list of actions as it stands, so this must follow the loop that adds them.
    menu->addActions(ListViewCharts->actions());
    // Opens at the top left corner of the rows, wherever the mouse is.
    connect(menuKey, &QShortcut::activated, menu,
            [this, menu] { menu->popup(ListViewCharts->viewport()->mapToGlobal(QPoint())); });
    ListViewCharts->setAccessibleDescription(
        "Shift+F10 or the Menu key opens the menu that sorts the charts by a column.");
}

// Sets the widths a first run starts with; those kept from an earlier run are put over them later,
// by KeepWindowState.
void TFormCollection::SizeColumns() {
    // The date, time and zone columns as wide as their widest texts, the name a
    // usual name's width; the place, the longest text, takes the rest.
    const QFontMetrics metrics = ListViewCharts->fontMetrics();
    const int em = metrics.horizontalAdvance('M');
    // The wider of the sample text and the caption, plus two widths of M: with a text of 60, a
    // caption of 30 and an M of 9, the column is 78 wide.
    const auto fitting = [&](int column, const QString& widest) {
        const QString caption =
            FModel->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // Room for the cell's margins and the header's sort mark.
        return std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(caption)) +
               2 * em;
    };
    QHeaderView* header = ListViewCharts->horizontalHeader();
    header->resizeSection(TChartsModel::NameColumn, 16 * em);
    // The sample has a minus sign so that negative years fit as well.
    header->resizeSection(TChartsModel::DateColumn,
                          fitting(TChartsModel::DateColumn, "-8888-88-88"));
    header->resizeSection(TChartsModel::TimeColumn, fitting(TChartsModel::TimeColumn, "88:88:88"));
    header->resizeSection(TChartsModel::ZoneColumn,
                          fitting(TChartsModel::ZoneColumn, "America/Los_Angeles"));
    // A stretched section follows the window's width and cannot be sized by the user.
    header->setSectionResizeMode(TChartsModel::PlaceColumn, QHeaderView::Stretch);
}

// Two columns: the search field above the table on the left, the buttons beside the table on the
// right. The count and the report run below across both.
void TFormCollection::ArrangeControls() {
    auto* search = new QHBoxLayout;
    auto* label = new QLabel("&Find:", this);
    // Alt+F in the label then moves the focus to the search field.
    label->setBuddy(EditChartsSearch);
    search->addWidget(label);
    search->addWidget(EditChartsSearch, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {BtnChartsOpen, BtnChartsDelete, BtnChartsImport, BtnChartsExport}) {
        buttons->addWidget(button);
    }
    // Keeps Close at the bottom, apart from the commands on charts.
    buttons->addStretch();
    buttons->addWidget(BtnChartsClose);
    auto* grid = new QGridLayout(this);
    grid->addLayout(search, 0, 0);
    grid->addWidget(ListViewCharts, 1, 0);
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(LabelChartsCount, 2, 0, 1, 2);
    grid->addWidget(MemoChartsReport, 3, 0, 1, 2);
    // Extra height goes to the table alone.
    grid->setRowStretch(1, 1);
    resize(760, 440);
}

void TFormCollection::ConnectControls() {
    // Fires on every change of the text, the clear button's included. The count is shown after the
    // filter is set, so that it can reflect the new rows.
    ConnectHandler(EditChartsSearch, &QLineEdit::textChanged, this, [this] {
        FModel->SetFilter(EditChartsSearch->text());
        ShowCount();
    });
    // Takes the same path as the Open button.
    ConnectHandler(ListViewCharts, &QTableView::doubleClicked, this,
                   [this] { BtnChartsOpenClick(); });
    ConnectHandler(BtnChartsOpen, &QPushButton::clicked, this, [this] { BtnChartsOpenClick(); });
    ConnectHandler(BtnChartsDelete, &QPushButton::clicked, this,
                   [this] { BtnChartsDeleteClick(); });
    ConnectHandler(BtnChartsImport, &QPushButton::clicked, this,
                   [this] { BtnChartsImportClick(); });
    ConnectHandler(BtnChartsExport, &QPushButton::clicked, this,
                   [this] { BtnChartsExportClick(); });
    ConnectHandler(BtnChartsClose, &QPushButton::clicked, this, [this] { BtnChartsCloseClick(); });
}
