// A saved timeline says what it shows: its title line names the listing's source, its
// file is offered after the person's name, and the selection's outline, which is the
// window's, stays out of the picture.

#include "TimelineTesting.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

QImage SavedPng(const QString& file) {
    FakeDesktop().AnswerSaveDialog(file, 0);
    if (!TriggerAction(TimelineWindow(), "SaveTimelineAs1")) {
        return {};
    }
    return QImage(file);
}

} // namespace

class TestTimelinePictureTitle : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetForTimeline()); }

    void theFileIsOfferedAfterThePersonAndTheSvgNamesTheSource() {
        TListingInput input = Input(3, TYearType::Valens, 3);
        input.Name = "Jo/Ann";
        QVERIFY(OpenTimelineOn(input));
        QTemporaryDir folder;
        const QString svg = folder.filePath("jo.svg");
        FakeDesktop().AnswerSaveDialog(svg, 2);
        QVERIFY(TriggerAction(TimelineWindow(), "SaveTimelineAs1"));
        QCOMPARE(QFileInfo(FakeDesktop().SaveDialogOffer()).fileName(),
                 QString("Jo-Ann timeline.png"));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains(">Chart: Jo/Ann; Start: Cancer, start sign chosen by hand"),
                 qPrintable(text.left(2000)));
    }

    void theSelectionIsNotDrawnIntoThePicture() {
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 3)));
        QTemporaryDir folder;
        const QImage unselected = SavedPng(folder.filePath("a.png"));
        const QImage onScreen = View().grab().toImage();
        QTest::keyClick(&View(), Qt::Key_Home);
        QVERIFY(View().SelectedHit().Level > 0);
        // On screen the outline shows...
        QVERIFY(View().grab().toImage() != onScreen);
        // ...in the picture it does not.
        const QImage selected = SavedPng(folder.filePath("b.png"));
        QVERIFY(!selected.isNull());
        QCOMPARE(selected, unselected);
        // The title line is drawn: its row holds the text's colour.
        const int title = TimelineWindow()->TitleHeight();
        const QImage row = selected.copy(0, 0, selected.width(), title);
        bool inked = false;
        const QColor background = View().palette().color(QPalette::Window);
        for (int x = 0; x < row.width() && !inked; ++x) {
            for (int y = 0; y < row.height() && !inked; ++y) {
                inked = row.pixelColor(x, y) != background;
            }
        }
        QVERIFY(inked);
    }
};

ORVANEL_TEST_MAIN(TestTimelinePictureTitle)
#include "test_timeline_picture_title.moc"
