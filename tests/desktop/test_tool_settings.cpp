// The store of our own windows' state between runs: what it keeps comes back in the
// next run, and a damaged or unreadable file gives the defaults, never a crash.

#include "desktop/ToolSettings.h"
#include "support/GuiTest.h"
#include "support/WithoutRights.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// The child copy that opens a file it may not read: its path.
const char* const UnreadableChild = "ORVANEL_UNREADABLE_SETTINGS";

// A file that cannot be opened gives the same empty result as an empty one, so callers compare
// with bytes that are not empty.
QByteArray Contents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// Replaces what the file held. A failing QVERIFY leaves only this helper, not the test that called
// it. The bytes are on disk on return, as the file closes with its object.
void Write(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
}

QByteArray RandomBytes() {
    QByteArray bytes(4096, '\0');
    // The fixed seed gives the same bytes in every run, so a failure can be repeated. bounded(256)
    // yields 0 to 255.
    QRandomGenerator generator(1987);
    for (char& byte : bytes) {
        byte = static_cast<char>(generator.bounded(256));
    }
    return bytes;
}

} // namespace

// The tests play two runs of the program: one store object writes and goes out of scope, then
// another on the same path reads. KeepsFile tells whether a store works on its file or, where that
// cannot be read, only in memory.
class TestToolSettings : public QObject {
    Q_OBJECT

private slots:
    void TheValuesKeptComeBackInTheNextRun() {
        QTemporaryDir folder;
        // The folder orvanel does not exist yet, so the store has to make it.
        const QString file = folder.filePath("orvanel/tools.conf");
        // The length is given because the fifth byte is zero; without it the array would end after
        // four.
        const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03\xff", 7);
        {
            TToolSettings settings(file);
            QVERIFY(settings.KeepsFile());
            QVERIFY(!settings.Value("FormChart/Zodiac").isValid());
            settings.SetValue("FormChart/Zodiac", "Sidereal Lahiri");
            settings.SetValue("FormChart/Geometry", geometry);
            settings.SetValue("FormCharts/ColumnWidths", QVariantList{120, 80, 64});
            settings.SetValue("FormTimeline/DaysShown", 3652.5);
            settings.SetValue("Folders/Listing", "/home/a folder/with ü");
        }
        TToolSettings next(file);
        QCOMPARE(next.Value("FormChart/Zodiac").toString(), QString("Sidereal Lahiri"));
        QCOMPARE(next.Value("FormChart/Geometry").toByteArray(), geometry);
        QCOMPARE(next.Value("FormCharts/ColumnWidths").toList(), (QVariantList{120, 80, 64}));
        QCOMPARE(next.Value("FormTimeline/DaysShown").toDouble(), 3652.5);
        QCOMPARE(next.Value("Folders/Listing").toString(), QString("/home/a folder/with ü"));
    }

    // Compares with the environment's configuration folder, so XDG_CONFIG_HOME has to be set for
    // the test run.
    void TheProgramsStoreIsInTheUsersConfigurationFolder() {
        QCOMPARE(ToolSettingsFile(),
                 qEnvironmentVariable("XDG_CONFIG_HOME") + "/orvanel/tools.conf");
    }

    void AFileNotOursIsMovedAsideAndANewOneBegun_data() {
        QTest::addColumn<QByteArray>("damaged");
        QTest::newRow("random bytes") << RandomBytes();
        QTest::newRow("a section never closed") << QByteArray("[FormChart\nZodiac=Tropical\n");
        // Well formed, and in Qt's INI format this key even reads as FormChart/Zodiac. The value
        // must not be taken over all the same.
        QTest::newRow("another program's settings")
            << QByteArray("[General]\nFormChart\\Zodiac=Sidereal Lahiri\n");
    }

    void AFileNotOursIsMovedAsideAndANewOneBegun() {
        QFETCH(QByteArray, damaged);
        QTemporaryDir folder;
        const QString file = folder.filePath("tools.conf");
        Write(file, damaged);
        {
            TToolSettings settings(file);
            QVERIFY(settings.KeepsFile());
            QVERIFY(!settings.Value("FormChart/Zodiac").isValid());
            settings.SetValue("FormChart/Zodiac", "Sidereal Fagan/Bradley");
        }
        // The old bytes are moved, not rewritten, so they must match exactly, while the new file
        // under the old name holds only the new value.
        QCOMPARE(Contents(file + ".damaged"), damaged);
        QCOMPARE(TToolSettings(file).Value("FormChart/Zodiac").toString(),
                 QString("Sidereal Fagan/Bradley"));
    }

    void AnEmptyFileIsANewStore() {
        QTemporaryDir folder;
        const QString file = folder.filePath("tools.conf");
        Write(file, {});
        // The temporary store ends with this statement, so its value is in the file before the
        // next lines look.
        TToolSettings(file).SetValue("FormChart/Lot", "Spirit");
        QVERIFY(!QFile::exists(file + ".damaged"));
        QCOMPARE(TToolSettings(file).Value("FormChart/Lot").toString(), QString("Spirit"));
    }

    // What cannot be read is no one's to replace: this run keeps its values in memory.
    void AFolderInThePlaceOfTheFileIsLeftAlone() {
        QTemporaryDir folder;
        const QString file = folder.filePath("tools.conf");
        // A folder with something in it cannot simply be removed or replaced by a file, and its
        // content shows afterwards whether it was touched.
        QVERIFY(QDir().mkpath(file + "/inside"));
        {
            TToolSettings settings(file);
            QVERIFY(!settings.KeepsFile());
            QVERIFY(!settings.Value("FormChart/Zodiac").isValid());
            settings.SetValue("FormChart/Zodiac", "Sidereal Lahiri");
            QCOMPARE(settings.Value("FormChart/Zodiac").toString(), QString("Sidereal Lahiri"));
            // Asks for a write outright: even then the folder must stay as it is.
            settings.Sync();
        }
        QVERIFY(QFileInfo(file + "/inside").isDir());
        QVERIFY(!QFile::exists(file + ".damaged"));
    }

    void AnUnreadableFileIsLeftAlone() {
        // Keeps a child copy from starting children of its own.
        if (!qEnvironmentVariableIsEmpty(UnreadableChild)) {
            QSKIP("this is the child copy");
        }
        QTemporaryDir folder;
        const QString file = folder.filePath("tools.conf");
        const QByteArray kept("Format=1\n[FormChart]\nZodiac=Sidereal Lahiri\n");
        Write(file, kept);
        // A temporary folder is open to its owner only. The child runs as another user and needs
        // the right to enter, or it would fail at the folder and never reach the file.
        const QFile::Permissions entering = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ExeGroup | QFile::ExeOther;
        // The folder is nobody's to write too: nothing can replace the file by a rename.
        QVERIFY(QFile::setPermissions(folder.path(), entering));
        // No one may read the file now. Root would still get through, which is why the check runs
        // in a child without rights.
        QVERIFY(QFile::setPermissions(file, QFile::Permissions{}));
        if (!CanStartWithoutRights()) {
            QSKIP("Run as root, and setpriv is missing to run the check as another user");
        }
        QProcess child;
        StartTestWithoutRights(child, "childWithoutRights", {{UnreadableChild, file}});
        QVERIFY(child.waitForFinished(60000));
        // Rights are given back before the checks, as Contents could not read the file without
        // them.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray output = child.readAll();
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
                     output.contains(" 0 failed"),
                 output.constData());
        // A skipped test also ends with code 0 and no failures, so the pass itself has to be in
        // the output.
        QVERIFY2(output.contains("PASS   : TestToolSettings::childWithoutRights()"),
                 output.constData());
        QCOMPARE(Contents(file), kept);
        QVERIFY(!QFile::exists(file + ".damaged"));
    }

    // The child's half of the test above, given the path through the environment. In an ordinary
    // run the variable is empty and it skips.
    void childWithoutRights() {
        if (qEnvironmentVariableIsEmpty(UnreadableChild)) {
            QSKIP("runs in a child copy without rights (AnUnreadableFileIsLeftAlone)");
        }
        TToolSettings settings(qEnvironmentVariable(UnreadableChild));
        QVERIFY(!settings.KeepsFile());
        QVERIFY(!settings.Value("FormChart/Zodiac").isValid());
        settings.SetValue("FormChart/Zodiac", "Tropical");
        // Writing is asked for outright. The value must still be readable from memory, and the
        // parent then checks that the file kept its bytes.
        settings.Sync();
        QCOMPARE(settings.Value("FormChart/Zodiac").toString(), QString("Tropical"));
    }
};

ORVANEL_TEST_MAIN(TestToolSettings)
#include "test_tool_settings.moc"
