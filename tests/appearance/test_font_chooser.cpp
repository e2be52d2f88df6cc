// The font chooser as a user meets it: it shows the start font and colour and
// reads the choice, it starts on the face the font is drawn in, an unchanged
// confirmation gives back the very font it started from, and Return and Escape
// end the whole dialog from every field.

#include "appearance/FontChooser.h"
#include "appearance/Fonts.h"
#include "support/GuiTest.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QListView>

namespace {

// Drives a real TFontChooser through its public calls and through the Qt widgets inside it. The
// recurring check is that CurrentFont gives back the start font as long as nothing was chosen,
// even where the panel has to show a substitute face. The key test shows the dialog and sends one
// key to one field, then looks at the dialog's result and at the inner panel. Tests with rows get
// them from the function of the same name ending in _data, which Qt Test runs first, and the
// column names there must match those in QFETCH.
QFont Styled(QFont font, bool bold, bool italic) {
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

// Qt Test runs the private slots as tests. As the class stands in a .cpp file, the code that moc
// makes for Q_OBJECT is included at the end, where the class is already defined.
class TestFontChooser : public QObject {
    Q_OBJECT
private slots:
    void FontChooserShowsTheStartAndReadsTheChoice() {
        QFont start("DejaVu Sans", 13);
        // Underline is not part of a face's style, so it shows that the effects of the start font
        // come through as well.
        start.setUnderline(true);
        TFontChooser chooser(start, QColor(Qt::red));
        QCOMPARE(chooser.CurrentFont().family(), start.family());
        QCOMPARE(chooser.CurrentFont().pointSize(), 13);
        QVERIFY(chooser.CurrentFont().underline());
        QCOMPARE(chooser.CurrentColor(), QColor(Qt::red));
        QComboBox* colors = chooser.ColorBox();
        // Red is one of the sixteen colours, so the start colour has added no entry.
        QCOMPARE(colors->count(), 16);
        colors->setCurrentIndex(colors->findText("Navy"));
        QCOMPARE(chooser.CurrentColor(), QColor(0, 0, 128));
    }

    void UnchangedFontChooserKeepsTheStyle_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("sans, regular") << "DejaVu Sans" << false << false;
        QTest::newRow("serif, regular") << "DejaVu Serif" << false << false;
        QTest::newRow("sans, bold") << "DejaVu Sans" << true << false;
        QTest::newRow("serif, bold italic") << "DejaVu Serif" << true << true;
    }
    void UnchangedFontChooserKeepsTheStyle() {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        // Without the family, Qt would put another in its place, and the checks on bold and italic
        // would depend on whatever faces that one has.
        if (!QFontDatabase::families().contains(family)) {
            QSKIP("font family not installed");
        }
        QFont start(family, 11);
        start.setBold(bold);
        start.setItalic(italic);
        // Set in every row, so that keeping the style is not achieved by losing an effect.
        start.setStrikeOut(true);
        TFontChooser chooser(start, QColor(Qt::black));
        const QFont kept = chooser.CurrentFont();
        QCOMPARE(kept.family(), family);
        QCOMPARE(kept.bold(), bold);
        QCOMPARE(kept.italic(), italic);
        QVERIFY(kept.strikeOut());
        QCOMPARE(kept.pointSize(), 11);
    }

    void FontChooserAddsAColourOutsideTheSixteenOnce() {
        TFontChooser chooser(QFont(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(chooser.ColorBox()->count(), 17);
        QCOMPARE(chooser.CurrentColor(), QColor(0x12, 0x34, 0x56));
        // The colour already has its entry from the constructor, so setting it again selects that
        // entry and the count stays at 17.
        chooser.SetCurrentColor(QColor(0x12, 0x34, 0x56));
        QCOMPARE(chooser.ColorBox()->count(), 17);
        // Braces are needed: with parentheses, QFont() and QColor() could be read as parameter
        // types, and the line would declare a function. The invalid QColor() falls back to black.
        TFontChooser noColor{QFont(), QColor()};
        QCOMPARE(noColor.CurrentColor(), QColor(Qt::black));
    }

    // The rows range from a named face in pixels to a generic alias and a family that does not
    // exist, so that the name asked for and the face drawn can differ.
    void StartsOnTheDrawnFaceAndKeepsAnUnchangedFont_data() {
        QTest::addColumn<QFont>("start");
        QTest::newRow("designed face, 11 px") << PixelFont("MS Sans Serif", 11);
        QTest::newRow("designed face, 13 px bold")
            << Styled(PixelFont("MS Sans Serif", 13), true, false);
        QTest::newRow("designed face, bold italic")
            << Styled(PixelFont("MS Sans Serif", 13), true, true);
        QTest::newRow("alias, 10 pt") << QFont("Sans Serif", 10);
        QTest::newRow("serif, bold italic") << Styled(QFont("DejaVu Serif", 12), true, true);
        QTest::newRow("family nowhere, 16 px") << PixelFont("No Such Family Here", 16);
    }
    void StartsOnTheDrawnFaceAndKeepsAnUnchangedFont() {
        QFETCH(QFont, start);
        TFontChooser chooser(start, QColor(Qt::black));
        const auto* panel = chooser.findChild<QFontDialog*>();
        QVERIFY(panel != nullptr);
        // QFontInfo tells what is really drawn. For the missing family that is the substitute, and
        // this is where the panel must start.
        QCOMPARE(panel->currentFont().family(), QFontInfo(start).family());
        // A font set in pixels has a pointSize() of -1, so the expected size also comes from
        // QFontInfo, which works it out.
        QCOMPARE(panel->currentFont().pointSize(), QFontInfo(start).pointSize());
        // Compares the whole font with the one asked for and not with the drawn face: the panel's
        // substitute must not leak into an unchanged choice.
        QCOMPARE(chooser.CurrentFont(), start);
    }

    void ReturnConfirmsEscapeCancelsFromEveryField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        // The column holds ints, and Qt Test checks the type of each value in a row, so the enum
        // values are turned into ints first; the keys are cast for the same reason.
        const int accepted = QDialog::Accepted;
        const int rejected = QDialog::Rejected;
        QTest::newRow("family list, Return") << "family list" << int(Qt::Key_Return) << accepted;
        QTest::newRow("family list, Enter") << "family list" << int(Qt::Key_Enter) << accepted;
        QTest::newRow("family list, Escape") << "family list" << int(Qt::Key_Escape) << rejected;
        QTest::newRow("style list, Return") << "style list" << int(Qt::Key_Return) << accepted;
        QTest::newRow("size field, Return") << "size field" << int(Qt::Key_Return) << accepted;
        QTest::newRow("size field, Escape") << "size field" << int(Qt::Key_Escape) << rejected;
        QTest::newRow("family field, Escape") << "family field" << int(Qt::Key_Escape) << rejected;
        QTest::newRow("colour list, Return") << "colour list" << int(Qt::Key_Return) << accepted;
    }
    void ReturnConfirmsEscapeCancelsFromEveryField() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(int, result);
        TFontChooser chooser(PixelFont("MS Sans Serif", 13), QColor(Qt::black));
        // Rejected is 0, which is also the result of a new dialog. Starting from -1 makes sure
        // that the result seen below was set by the key.
        chooser.setResult(-1);
        chooser.show();
        // Qt's panel creates its fields in this order.
        const QList<QListView*> lists = chooser.findChildren<QListView*>();
        const QList<QLineEdit*> edits = chooser.findChildren<QLineEdit*>();
        // value() gives a null pointer when the index is past the end, so a panel built
        // differently fails at the QVERIFY below instead of crashing. The edit at index 1 is not
        // used.
        QWidget* const fields[] = {edits.value(0), lists.value(0), lists.value(1), edits.value(2),
                                   chooser.ColorBox()};
        // In the same order as the array above. Each field name in the rows must be one of these,
        // because its position is used as the index.
        const QStringList names = {"family field", "family list", "style list", "size field",
                                   "colour list"};
        QWidget* target = fields[names.indexOf(field)];
        QVERIFY(target != nullptr);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(!chooser.isVisible());
        QCOMPARE(chooser.result(), result);
        // The key must end the outer dialog and not hide the panel within it. isVisibleTo is used
        // because plain isVisible is false for any child once the dialog has closed.
        QVERIFY(chooser.findChild<QFontDialog*>()->isVisibleTo(&chooser));
    }
};

ORVANEL_TEST_MAIN(TestFontChooser)
#include "test_font_chooser.moc"
