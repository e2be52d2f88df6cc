// Each kind of file dialog opens where the user last chose a file for it, in this run
// and the next; the first time in the user's documents folder, never in the working
// folder.

#include "CollectionTesting.h"
#include "TimelineTesting.h"

#include "desktop/DialogFolders.h"
#include "desktop/ToolSettings.h"

#include <QDir>

namespace {

QString FolderOf(const QString& file) {
    return QFileInfo(file).absolutePath();
}

// The folder the save dialog of "Save Listing As" offers its file in.
QString ListingOfferFolder() {
    FakeDesktop().AnswerSaveDialog(QString());
    TriggerAction(FormZodiac, "SaveListing1");
    return FolderOf(FakeDesktop().SaveDialogOffer());
}

QString TimelineOfferFolder() {
    FakeDesktop().AnswerSaveDialog(QString());
    TimelineWindow()->SaveTimelineAs1Click();
    return FolderOf(FakeDesktop().SaveDialogOffer());
}

QString ExportOfferFolder() {
    FakeDesktop().AnswerSaveDialog(QString());
    CollectionWindow()->BtnChartsExportClick();
    return FolderOf(FakeDesktop().SaveDialogOffer());
}

// The folder Print with Heading offers its PDF file in.
QString PrintOfferFolder() {
    FakeDesktop().AnswerPrintDialog(false);
    TriggerAction(FormZodiac, "PrintWithHeading1");
    return FolderOf(FakeDesktop().FilePrintOffer());
}

QString ImportFolder() {
    FakeDesktop().AnswerOpenDialog(QString());
    CollectionWindow()->BtnChartsImportClick();
    return FakeDesktop().OpenDialogFolder();
}

} // namespace

class TestDialogFolders : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(StartWithTemporaryData());
        // The working folder is one the user never chose.
        QVERIFY(FWorking.isValid() && QDir::setCurrent(FWorking.path()));
        QVERIFY(ResetForTimeline());
        QVERIFY(OpenTimelineOn(Input(4, TYearType::Valens, 20)));
        FormZodiac->Charts1Click();
        QTRY_VERIFY(!CollectionWindow()->Loading());
    }

    void init() { FakeDesktop().Reset(); }

    void EveryDialogFirstOpensInTheDocumentsFolder() {
        const QString documents = DocumentsFolder();
        QVERIFY(documents != QDir::currentPath());
        QCOMPARE(ListingOfferFolder(), documents);
        QCOMPARE(TimelineOfferFolder(), documents);
        QCOMPARE(ExportOfferFolder(), documents);
        QCOMPARE(ImportFolder(), documents);
        QCOMPARE(PrintOfferFolder(), documents);
    }

    void EachKindOpensWhereItsLastFileWasChosen() {
        QTemporaryDir listings;
        QTemporaryDir charts;
        FakeDesktop().AnswerSaveDialog(listings.filePath("Time Lords.txt"), 1);
        TriggerAction(FormZodiac, "SaveListing1");
        QVERIFY(QFile::exists(listings.filePath("Time Lords.txt")));
        FakeDesktop().AnswerOpenDialog(charts.filePath("none there.aaf"));
        CollectionWindow()->BtnChartsImportClick();
        QCOMPARE(ListingOfferFolder(), listings.path());
        QCOMPARE(ImportFolder(), charts.path());
        // The other kinds keep to theirs.
        QCOMPARE(TimelineOfferFolder(), DocumentsFolder());
        QCOMPARE(ExportOfferFolder(), DocumentsFolder());
        QCOMPARE(PrintOfferFolder(), DocumentsFolder());
        // A cancel keeps the folder, and the next run opens there too.
        QCOMPARE(ListingOfferFolder(), listings.path());
        QCOMPARE(TToolSettings(ToolSettingsFile()).Value("Folders/Listing").toString(),
                 listings.path());
    }

    void AHeadedPrintoutToAFileOpensWhereTheLastWent() {
        QTemporaryDir printouts;
        FakeDesktop().AnswerPrintDialog(true, printouts.filePath("headed.pdf"));
        TriggerAction(FormZodiac, "PrintWithHeading1");
        QVERIFY(QFileInfo(printouts.filePath("headed.pdf")).size() > 0);
        QCOMPARE(PrintOfferFolder(), printouts.path());
    }

    void AKeptFolderThatIsGoneGivesTheDocumentsFolder() {
        QString gone;
        {
            QTemporaryDir pictures;
            gone = pictures.path();
            FakeDesktop().AnswerSaveDialog(pictures.filePath("t.png"));
            TimelineWindow()->SaveTimelineAs1Click();
            QCOMPARE(TimelineOfferFolder(), gone);
        }
        QVERIFY(!QFileInfo::exists(gone));
        QCOMPARE(TimelineOfferFolder(), DocumentsFolder());
    }

private:
    QTemporaryDir FWorking;
};

ORVANEL_TEST_MAIN(TestDialogFolders)
#include "test_dialog_folders.moc"
