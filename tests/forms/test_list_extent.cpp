// No listed line is ever cut: in both lists, at the designed font and at 16 pt,
// every line fits in its item, and scrolled fully right its end is in sight, also
// in a narrowed window.

#include "ZodiacTesting.h"

#include <QScrollBar>

namespace {

// A line of the list ends inside the viewport once the list is scrolled fully right.
bool EndsInSightScrolledRight(QAbstractItemView& list, int row) {
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    const QRect item = list.visualRect(list.model()->index(row, 0));
    const QString line = list.model()->index(row, 0).data().toString();
    return item.left() + TextWidthWithMargins(list, line) <= list.viewport()->width();
}

// Every line whole in its item; the widest one in sight when scrolled right.
void CheckNoLineIsCut(QAbstractItemView& list) {
    const QStringList lines = ListLines(list);
    QVERIFY(lines.size() > 3);
    int widest = 0;
    int widestWidth = 0;
    for (int row = 0; row < lines.size(); ++row) {
        QVERIFY2(ItemHoldsItsLine(list, row), qPrintable(lines[row]));
        const int width = TextWidthWithMargins(list, lines[row]);
        if (width > widestWidth) {
            widest = row;
            widestWidth = width;
        }
    }
    QVERIFY2(EndsInSightScrolledRight(list, widest), qPrintable(lines[widest]));
}

// The largest listings, with the longest names and dates: 200 Valens majors from
// Capricorn in the main list, an Aquarius sub period's levels 3 and 4 in the other.
void ListTheLargest() {
    ListWith(Input(10, TYearType::Valens, 200));
    DoubleClickLine(3);
}

} // namespace

class TestListExtent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetMainWindow()); }

    void noLineIsCut_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<int>("narrowedTo");
        QTest::newRow("designed font") << PixelFont("MS Sans Serif", 13) << 0;
        QTest::newRow("16 pt") << QFont("DejaVu Sans", 16) << 0;
        QTest::newRow("16 pt bold, narrowed") << QFont("DejaVu Serif", 16, QFont::Bold) << 200;
    }

    void noLineIsCut() {
        QFETCH(QFont, font);
        QFETCH(int, narrowedTo);
        FakeDesktop().AnswerFontDialog(true, font, Qt::black);
        FormZodiac->Font1Click();
        ListTheLargest();
        if (narrowedTo > 0) {
            FormLevel3->resize(narrowedTo, FormLevel3->height());
            FormZodiac->resize(FormZodiac->minimumSizeHint().width(), FormZodiac->height());
        }
        QApplication::processEvents();
        CheckNoLineIsCut(*FormZodiac->ListBoxOrvanel);
        CheckNoLineIsCut(*FormLevel3->ListBoxLevel3);
    }

    void aLongNameInTheHeaderIsNotCutEither() {
        TListingInput input = Input(0, TYearType::Valens, 1);
        input.Name = QString(50, QLatin1Char('W'));
        ListWith(input);
        DoubleClickLine(3);
        QApplication::processEvents();
        CheckNoLineIsCut(*FormZodiac->ListBoxOrvanel);
        CheckNoLineIsCut(*FormLevel3->ListBoxLevel3);
    }
};

ORVANEL_TEST_MAIN(TestListExtent)
#include "test_list_extent.moc"
