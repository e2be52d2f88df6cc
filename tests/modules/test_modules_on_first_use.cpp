// The modules as the program meets them: it links none of them, starts without
// loading any of them or their libraries, and loads each from beside itself on the
// first use of what it holds. This executable links only what the program links and
// sits where the program sits. The chart collection's module brings Qt SQL; its
// SQLite driver and library are loaded at the collection's first opening. The Tools
// menu's windows are a module too, loaded by their commands; the help viewer is the
// program's own and loads none.

#include "app/Startup.h"
#include "appearance/SvgModule.h"
#include "chart/Chart.h"
#include "collection/CollectionModule.h"
#include "desktop/Application.h"
#include "forms/ListPrinter.h"
#include "forms/ZodiacF.h"
#include "listviews/ListingView.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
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
        StartProgram(*FApplication);
        FormZodiac->show();
        QVERIFY(QTest::qWaitForWindowExposed(FormZodiac));
    }
    void cleanupTestCase() { FApplication.reset(); }

    void StartUpLoadsNoModuleNorItsLibrary_data() {
        QTest::addColumn<QString>("library");
        for (const char* library :
             {"liborvanel-print.so", "liborvanel-svg.so", "liborvanel-ephemeris.so",
              "liborvanel-collection.so", "liborvanel-tools.so", "libQt6PrintSupport.so.6",
              "libcups.so.2", "libswe.so.2.0", "libQt6Sql.so.6", "libsqlite3.so.0"}) {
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
        const QByteArray pdf = ListPdf(*FormZodiac->ListBoxOrvanel);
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

    // The program holds none of the Tools menu's windows: the command loads them.
    void EachToolsCommandLoadsTheToolsModuleAndShowsItsWindow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        for (const auto& [command, window] :
             {std::pair{"StartFromChart1", "FormChart"}, std::pair{"Charts1", "FormCharts"},
              std::pair{"Timeline1", "FormTimeline"}}) {
            QTest::newRow(window) << QString(command) << QString(window);
        }
    }
    void EachToolsCommandLoadsTheToolsModuleAndShowsItsWindow() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        auto* action = FormZodiac->findChild<QAction*>(command);
        QVERIFY(action != nullptr);
        // The timeline is offered once there is a listing.
        if (!action->isEnabled()) {
            FormZodiac->ListOrvanel1->trigger();
        }
        QVERIFY(action->isEnabled());
        action->trigger();
        QVERIFY(Loaded("liborvanel-tools.so"));
        QWidget* shown = TopLevel(window);
        QVERIFY2(shown != nullptr && shown->isVisible(), qPrintable(window + " is not shown"));
        shown->hide();
    }
    void HelpShowsTheViewerAndLoadsNoModule() {
        const QStringList before = LoadedModules();
        // The Tools commands before it loaded theirs: the list sees the modules.
        QVERIFY(before.contains("liborvanel-tools.so"));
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

private:
    std::unique_ptr<TApplication> FApplication;
};

QTEST_APPLESS_MAIN(TestModulesOnFirstUse)
#include "test_modules_on_first_use.moc"
