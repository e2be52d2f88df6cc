// The modules as the program meets them: it links none of them, starts without
// loading any of them or their libraries, and loads each from beside itself on the
// first use of what it holds. This executable links only what the program links and
// sits where the program sits. The chart collection's module brings Qt SQL; its
// SQLite driver and library are loaded at the collection's first opening. The help
// viewer and the Tools menu's windows are the program's own and load none. A module
// that cannot be loaded fails at once and says which file and why: every error box
// is recorded instead of shown, so a test fails with its text and never waits on it.

#include "app/Startup.h"
#include "appearance/SvgModule.h"
#include "chart/Chart.h"
#include "collection/CollectionModule.h"
#include "desktop/Application.h"
#include "desktop/Desktop.h"
#include "desktop/Handlers.h"
#include "forms/ListPrinter.h"
#include "forms/ZodiacF.h"
#include "listviews/ListingView.h"
#include "rtl/Modules.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <utility>

namespace {

bool Loaded(const char* library) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle != nullptr) {
        dlclose(handle);
    }
    return handle != nullptr;
}

// The file names of the program's modules loaded now, sorted.
QStringList LoadedModules() {
    QStringList names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            const QString name = QFileInfo(QString::fromLocal8Bit(info->dlpi_name)).fileName();
            if (name.startsWith("liborvanel-")) {
                static_cast<QStringList*>(data)->append(name);
            }
            return 0;
        },
        &names);
    names.sort();
    return names;
}

QWidget* TopLevel(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name) {
            return window;
        }
    }
    return nullptr;
}

// Records the error boxes that the program would show.
class TRecordingDesktop : public TDesktop {
public:
    void MessageBox(QWidget*, QMessageBox::Icon, const QString&, const QString& text) override {
        Messages.append(text);
    }
    QStringList Messages;
};

QByteArray SqliteDriver() {
    return (QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/sqldrivers/libqsqlite.so").toUtf8();
}

} // namespace

class TestModulesOnFirstUse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        static int argc = 1;
        static char name[] = "test_modules_on_first_use";
        static char* argv[] = {name, nullptr};
        FApplication = std::make_unique<TApplication>(argc, argv);
        SetDesktop(&FDesktop);
        StartProgram(*FApplication);
        FormZodiac->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormZodiac));
    }
    void cleanupTestCase() {
        FApplication.reset();
        SetDesktop(nullptr);
    }
    void init() { FDesktop.Messages.clear(); }
    // A module that could not be loaded showed its reason in an error box.
    void cleanup() {
        QVERIFY2(FDesktop.Messages.isEmpty(), qPrintable(FDesktop.Messages.join('\n')));
    }

    void StartUpLoadsNoModuleNorItsLibrary_data() {
        QTest::addColumn<QString>("library");
        for (const char* library :
             {"liborvanel-print.so", "liborvanel-svg.so", "liborvanel-ephemeris.so",
              "liborvanel-collection.so", "libQt6PrintSupport.so.6", "libcups.so.2",
              "libswe.so.2.0", "libQt6Sql.so.6", "libsqlite3.so.0"}) {
            QTest::newRow(library) << QString(library);
        }
        QTest::newRow("the SQLite driver") << QString(SqliteDriver());
    }
    void StartUpLoadsNoModuleNorItsLibrary() {
        QFETCH(QString, library);
        QVERIFY2(!Loaded(library.toLatin1().constData()), qPrintable(library + " is loaded"));
    }

    // Runs after the start-up checks (Qt Test keeps the order of the slots).
    void PdfLoadsThePrintModule() {
        const QByteArray pdf =
            HeadedListPdf(*FormZodiac->ListBoxOrvanel, FormZodiac->ListingSource());
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(Loaded("liborvanel-print.so"));
        QVERIFY(Loaded("libQt6PrintSupport.so.6"));
    }
    void PictureLoadsTheSvgModule() {
        const QPixmap picture = SvgModule().Picture(":/images/about.svg", QSize(64, 48));
        QCOMPARE(picture.size(), QSize(64, 48));
        QVERIFY(Loaded("liborvanel-svg.so"));
    }
    void ChartLoadsTheEphemerisModule() {
        // 2000-01-01 12:00 UT at Greenwich: the Sun at 280.4 degrees, in Capricorn.
        const TChart chart = CastChart({2451545.0, 51.48, 0.0, TZodiac::Tropical});
        QVERIFY(std::abs(chart.Sun - 280.37) < 0.05);
        QVERIFY(Loaded("liborvanel-ephemeris.so"));
        QVERIFY(Loaded("libswe.so.2.0"));
    }

    // The Tools menu's windows are the program's own: their commands load no module
    // of theirs; the collection window opens the collection, which loads its store's.
    void EachToolsCommandShowsItsWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("loads");
        QTest::newRow("FormChart") << "StartFromChart1"
                                   << "FormChart" << QStringList();
        QTest::newRow("FormCharts") << "Charts1"
                                    << "FormCharts" << QStringList{"liborvanel-collection.so"};
        QTest::newRow("FormTimeline") << "Timeline1"
                                      << "FormTimeline" << QStringList();
        QTest::newRow("FormTimeLords") << "TimeLords1"
                                       << "FormTimeLords" << QStringList();
    }
    void EachToolsCommandShowsItsWindow() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QStringList, loads);
        auto* action = FormZodiac->findChild<QAction*>(command);
        QVERIFY(action != nullptr);
        // The timeline is offered once there is a listing.
        if (!action->isEnabled()) {
            FormZodiac->ListOrvanel1->trigger();
        }
        QVERIFY(action->isEnabled());
        QStringList expected = LoadedModules() + loads;
        expected.sort();
        action->trigger();
        QCOMPARE(LoadedModules(), expected);
        QWidget* shown = TopLevel(window);
        QVERIFY2(shown != nullptr && shown->isVisible(), qPrintable(window + " is not shown"));
        shown->hide();
    }
    void HelpShowsTheViewerAndLoadsNoModule() {
        const QStringList before = LoadedModules();
        // Printing before it loaded its module: the list sees the modules.
        QVERIFY(before.contains("liborvanel-print.so"));
        Application->HelpContext(0);
        QCOMPARE(LoadedModules(), before);
        QWidget* viewer = TopLevel("HelpViewer");
        QVERIFY(viewer != nullptr && viewer->isVisible());
        viewer->hide();
    }

    void OpeningTheCollectionLoadsItsModuleAndTheSqliteDriver() {
        QTemporaryDir folder;
        const std::unique_ptr<TChartCollection> store(
            CollectionModule().NewStore(folder.filePath("charts.sqlite"), nullptr));
        QVERIFY(Loaded("liborvanel-collection.so"));
        QVERIFY(Loaded("libQt6Sql.so.6"));
        QVERIFY2(store->Open(), qPrintable(store->Message()));
        QVERIFY(Loaded(SqliteDriver().constData()));
        QVERIFY(Loaded("libsqlite3.so.0"));
    }

    // A module the loader refuses (built to call a function nothing defines), and
    // one that is not there: the error box names the file and the loader's reason.
    void AModuleThatCannotLoadSaysWhichAndWhy_data() {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("an undefined symbol")
            << "broken"
            << QStringList{"liborvanel-broken.so",
                           "undefined symbol: OrvanelFunctionNobodyDefines"};
        QTest::newRow("no file") << "absent"
                                 << QStringList{"liborvanel-absent.so", "it is not installed"};
    }
    void AModuleThatCannotLoadSaysWhichAndWhy() {
        QFETCH(QString, module);
        QFETCH(QStringList, said);
        RunHandler([&module] { ModuleEntry(module.toStdString()); });
        const QStringList shown = std::exchange(FDesktop.Messages, {});
        QCOMPARE(shown.size(), 1);
        for (const QString& part : said) {
            QVERIFY2(shown.front().contains(part), qPrintable(shown.front()));
        }
    }

private:
    TRecordingDesktop FDesktop;
    std::unique_ptr<TApplication> FApplication;
};

QTEST_APPLESS_MAIN(TestModulesOnFirstUse)
#include "test_modules_on_first_use.moc"
