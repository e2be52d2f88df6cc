// The atlas on the Qt side: the installed file read on first use with the
// countries' English names from Qt, the list's lines, every zone of the atlas
// among the chart window's zone choices, and a missing or damaged file giving its
// reason instead of an atlas: among them copies of the real file, damaged.

#include "atlas/Atlas.h"
#include "atlas/PlaceSearch.h"
#include "places/AtlasFile.h"
#include "places/PlaceListModel.h"
#include "support/AtlasFiles.h"
#include "support/GuiTest.h"
#include "zones/BirthZone.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const TAtlas& Atlas() {
    const TAtlas* atlas = ProgramAtlas();
    if (atlas == nullptr) {
        qFatal("%s", qPrintable(AtlasError()));
    }
    return *atlas;
}

QByteArray RealAtlasBytes() {
    QFile file(QStringLiteral(ORVANEL_SOURCE_ATLAS_FOR_TESTS));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FirstLines(const QString& text, int count) {
    TPlaceListModel model;
    model.SetPlaces(Atlas(), SearchTypedPlace(Atlas(), text));
    QStringList lines;
    for (int row = 0; row < qMin(count, model.rowCount()); ++row) {
        lines.append(model.data(model.index(row)).toString());
    }
    return lines;
}

} // namespace

class TestAtlasFile : public QObject {
    Q_OBJECT

private slots:
    void init() { SetAtlasFilePath(QStringLiteral(ORVANEL_SOURCE_ATLAS_FOR_TESTS)); }

    void firstMatchesReadAsTheListShowsThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("Liverp") << "Liverp"
                                << "Liverpool, England, United Kingdom \u2014 53\u00B025'N "
                                   "2\u00B059'W, Europe/London";
        QTest::newRow("London, Canada") << "London, Canada"
                                        << "London, Ontario, Canada \u2014 42\u00B059'N "
                                           "81\u00B014'W, America/Toronto";
        QTest::newRow("paris united states")
            << "paris united states"
            << "Paris, Texas, United States \u2014 33\u00B040'N 95\u00B033'W, America/Chicago";
        QTest::newRow("sao paulo brazil") << "sao paulo brazil"
                                          << "S\u00E3o Paulo, Brazil \u2014 23\u00B033'S "
                                             "46\u00B038'W, America/Sao_Paulo";
        QTest::newRow("Sydney") << "Sydney"
                                << "Sydney, New South Wales, Australia \u2014 33\u00B052'S "
                                   "151\u00B012'E, Australia/Sydney";
    }
    void firstMatchesReadAsTheListShowsThem() {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QCOMPARE(FirstLines(text, 1), QStringList{line});
    }

    void nothingFoundIsOneLineWithoutAPlace() {
        TPlaceListModel model;
        model.SetPlaces(Atlas(), SearchPlaces(Atlas(), "Qxzqxz"));
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.data(model.index(0)).toString(), QString("No place found"));
        QVERIFY(!model.Place(0));
    }

    void hostileTextFindsNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("100,000 characters") << QString(100000, QChar('L'));
        QTest::newRow("control characters") << QString("Lon") + QChar(0x7) + QChar(0x1B) + "don";
        QTest::newRow("lone high surrogate") << QString("London") + QChar(0xD800);
        QTest::newRow("lone low surrogate") << QChar(0xDC00) + QString("London");
    }
    void hostileTextFindsNothing() {
        QFETCH(QString, text);
        QVERIFY(SearchTypedPlace(Atlas(), text).empty());
    }

    void everyZoneOfTheAtlasIsAmongTheZoneChoices() {
        const QStringList choices = BirthZoneNames();
        QStringList missing;
        for (const std::string& zone : Atlas().Zones()) {
            const QString listed = BirthZoneListedName(QString::fromStdString(zone));
            if (listed.isEmpty() || !choices.contains(listed)) {
                missing.append(QString::fromStdString(zone));
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        // A link of the database is offered as the zone it links to.
        QCOMPARE(BirthZoneListedName("Europe/London"), QString("Europe/London"));
        QVERIFY(!BirthZoneListedName("Nowhere/Atlantis").size());
    }

    void aMissingOrDamagedFileGivesItsReason_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "No such file or directory";
        QTest::newRow("not an atlas")
            << QByteArray("PK\x03\x04 a zip file") << "it is not an atlas file";
        QTest::newRow("cut short")
            << QByteArray("ORVATLAS\x02\0\0\0", 12) << "the file ends early, in its header";
        // The real file damaged: its index count edited to a billion entries, its
        // last entry cut in two, a letter of its source changed.
        const QByteArray real = RealAtlasBytes();
        QTest::newRow("a count edited")
            << QByteArray(real).replace(32, 4, QByteArray("\0\0\0\x40", 4))
            << "the file ends early, in its index";
        QTest::newRow("cut in the index")
            << real.left(real.size() - 10) << "the file ends early, in its index";
        QByteArray flipped = real;
        flipped[41] = static_cast<char>(flipped[41] ^ 0x20);
        QTest::newRow("a bit flipped") << flipped << "it is damaged (its checksum does not match)";
    }
    void aMissingOrDamagedFileGivesItsReason() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString path = UseAtlasFileOf(folder, bytes);
        QVERIFY(!path.isEmpty());
        QVERIFY(ProgramAtlas() == nullptr);
        QCOMPARE(AtlasError(), path + ": " + reason);
    }
};

ORVANEL_TEST_MAIN(TestAtlasFile)
#include "test_atlas_file.moc"
