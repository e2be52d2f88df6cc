// Saving a timeline picture and saving a listing fail alike: to a file that cannot be
// written, each tells "Cannot save <file>: <reason>." in the program's error box,
// over the window whose command it was, and leaves no file behind.

#include "TimelineTesting.h"

#include <QDir>
#include <QTemporaryDir>

class TestTimelineSaving : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() { QVERIFY(ResetForTimeline()); }

    void aPictureAndAListingThatCannotBeWrittenAreToldInTheSameWords_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("filter");
        QTest::newRow("listing as CSV") << "FormZodiac"
                                        << "SaveListing1"
                                        << "listing.csv" << 2;
        QTest::newRow("listing as PDF") << "FormZodiac"
                                        << "SaveListing1"
                                        << "listing.pdf" << 0;
        QTest::newRow("timeline as PNG") << "FormTimeline"
                                         << "SaveTimelineAs1"
                                         << "timeline.png" << 0;
        QTest::newRow("timeline as PNG of a width") << "FormTimeline"
                                                    << "SaveTimelineAs1"
                                                    << "wide.png" << 1;
        QTest::newRow("timeline as SVG") << "FormTimeline"
                                         << "SaveTimelineAs1"
                                         << "timeline.svg" << 2;
    }
    void aPictureAndAListingThatCannotBeWrittenAreToldInTheSameWords() {
        QFETCH(QString, window);
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(int, filter);
        QVERIFY(OpenTimelineOn(Input(3, TYearType::Valens, 3)));
        QWidget* owner =
            window == "FormZodiac" ? static_cast<QWidget*>(FormZodiac) : TimelineWindow();
        QTemporaryDir folder;
        const QString unwritable = folder.filePath("missing/" + file);
        FakeDesktop().AnswerSaveDialog(unwritable, filter);
        FakeDesktop().AnswerNumber(1500);
        // The main window active: the timeline's box still goes over the timeline.
        QVERIFY(ActivateMainWindow());
        QVERIFY(TriggerAction(owner, command));
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        const TFakeDesktop::TMessage& told = FakeDesktop().Messages().front();
        QCOMPARE(told.Text, "Cannot save " + QDir::toNativeSeparators(unwritable) +
                                ": No such file or directory.");
        QCOMPARE(told.Caption, Application->Title());
        QCOMPARE(told.Owner.data(), owner);
        QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList());
    }
};

ORVANEL_TEST_MAIN(TestTimelineSaving)
#include "test_timeline_saving.moc"
