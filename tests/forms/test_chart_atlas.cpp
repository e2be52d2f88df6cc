// The chart window's atlas driven by object names: a birth place typed, its
// matches moved through and chosen by key or double-click, the coordinates and the
// zone filled; coordinates typed by hand naming the nearest place, whose zone is
// taken only on request; a birth before standard time in the birth place's own
// local mean time; and the window fully usable without its atlas.

#include "ChartTesting.h"

#include "chartviews/ChartView.h"
#include "places/AtlasFile.h"
#include "support/AtlasFiles.h"

#include <QListView>
#include <QTemporaryDir>

namespace {

// Both widgets are looked up by object name at every call, so no test keeps a pointer of its own
// to a part of the window.
QLineEdit* PlaceField() {
    return ChartPart<QLineEdit>("EditChartPlace");
}

QListView* PlaceList() {
    return ChartPart<QListView>("ListBoxChartPlaces");
}

// The line is read through the model, so a row scrolled out of view reads as well as a visible
// one.
QString Row(int row) {
    return PlaceList()->model()->index(row, 0).data().toString();
}

// With no current row the index is invalid and its text empty, so a comparison with a real line
// fails cleanly.
QString CurrentRow() {
    return PlaceList()->currentIndex().data().toString();
}

// The chart is cast and shown: its table has rows, no message says what cannot be
// read, and "&Use" can start the listing.
bool ChartShown() {
    return ChartPart<TChartView>("ListBoxChart")->model()->rowCount() > 0 &&
           ChartPart<QLabel>("LabelChartMessage")->text().isEmpty() &&
           ChartPart<QPushButton>("BtnChartUse")->isEnabled();
}

QString Zone() {
    return ChartPart<QComboBox>("ComboBoxChartZone")->currentText();
}

void ChooseZone(const QString& zone) {
    auto* zones = ChartPart<QComboBox>("ComboBoxChartZone");
    // findText gives -1 for a zone the box does not hold, and setCurrentIndex(-1) leaves the box
    // without a choice. A misspelt zone therefore shows as an empty Zone() and does not pass for
    // the earlier one.
    zones->setCurrentIndex(zones->findText(zone));
}

// The whole line as the list shows it: the place, a long dash, latitude and longitude in degrees
// and minutes, then the zone. Comparing all of it also fixes the format of the list's lines.
const QString LiverpoolLine = "Liverpool, England, United Kingdom \u2014 53\u00B025'N 2\u00B059'W, "
                              "Europe/London";

} // namespace

// Qt Test runs init() before and cleanup() after every test and every data row. The program and
// its windows live on from one test to the next, so whatever a test leaves in the fields has to be
// put back by init().
class TestChartAtlas : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init(). The order matters: the checks that the atlas is unread
    // have to come before anything is typed into the place field, because one letter there is
    // enough to make the window read it.
    void initTestCase() {
        QVERIFY(StartProgramOnce());
        // Neither start-up nor opening the chart window reads the atlas.
        QVERIFY(!AtlasTried());
        QTest::keyClick(FormZodiac, Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(ChartWindow() != nullptr && ChartWindow()->isVisible());
        QVERIFY(!AtlasTried());
        Retype(PlaceField(), "L");
        QVERIFY(AtlasTried());
        QVERIFY(ProgramAtlas() != nullptr);
    }
    void init() {
        // The test without an atlas points the program at a missing or damaged file, so the path
        // is set again before each test.
        SetAtlasFilePath(QStringLiteral(ORVANEL_SOURCE_ATLAS_FOR_TESTS));
        QVERIFY(ResetMainWindow());
        QTest::keyClick(FormZodiac, Qt::Key_K, Qt::ControlModifier);
        QTRY_VERIFY(ChartWindow() != nullptr && ChartWindow()->isVisible());
        ChartWindow()->activateWindow();
        // activateWindow() asks the window system, which may answer late or not at all;
        // setActiveWindow() makes Qt itself treat the window as active, which focus and shortcuts
        // depend on.
        QApplication::setActiveWindow(ChartWindow());
        PlaceField()->clear();
        // Tests that choose no place compare the zone with this value afterwards, so it has to
        // differ from any zone the atlas would fill in.
        ChooseZone("Universal Time");
        // Reset comes last, so that cleanup() judges the messages of the test and not those of the
        // set-up.
        FakeDesktop().Reset();
    }
    void cleanup() {
        // No test here expects a message box: even an atlas that cannot be read is reported in a
        // label.
        QVERIFY(FakeDesktop().Messages().isEmpty());
        ChartWindow()->hide();
    }

    void typingListsTheMatchesAndReturnChoosesOne() {
        const QStringList mainBefore = Lines(FormZodiac->ListBoxOrvanel);
        Retype(PlaceField(), "Liverp");
        QVERIFY(PlaceList()->isVisible());
        QCOMPARE(Row(0), LiverpoolLine);
        QCOMPARE(CurrentRow(), LiverpoolLine);
        QTest::keyClick(PlaceField(), Qt::Key_Down);
        QCOMPARE(CurrentRow(), Row(1));
        QTest::keyClick(PlaceField(), Qt::Key_Down);
        QCOMPARE(CurrentRow(), Row(2));
        // Up is pressed once more than there are rows to climb: from row 2 the marker goes to 1,
        // then 0, and the third press has to leave it at 0. It must not wrap round to the last
        // match.
        QTest::keyClick(PlaceField(), Qt::Key_Up);
        QTest::keyClick(PlaceField(), Qt::Key_Up);
        QTest::keyClick(PlaceField(), Qt::Key_Up);
        QCOMPARE(CurrentRow(), LiverpoolLine);
        // Return takes the current line apart: the name goes into the field without coordinates
        // and zone, the two labels show the coordinates, and the zone box takes the zone.
        QTest::keyClick(PlaceField(), Qt::Key_Return);
        QVERIFY(!PlaceList()->isVisible());
        QCOMPARE(PlaceField()->text(), QString("Liverpool, England, United Kingdom"));
        QCOMPARE(ChartPart<QLabel>("LabelChartLatitude")->text(), QString("53\u00B025'N"));
        QCOMPARE(ChartPart<QLabel>("LabelChartLongitude")->text(), QString("2\u00B059'W"));
        QCOMPARE(Zone(), QString("Europe/London"));
        QCOMPARE(ChartPart<QLabel>("LabelChartMessage")->text(), QString());
        QVERIFY(ChartShown());
        // Return pressed no button: the window stays and the main window's list is as it was.
        QVERIFY(ChartWindow()->isVisible());
        QCOMPARE(Lines(FormZodiac->ListBoxOrvanel), mainBefore);
    }

    // The list lies over the fields below the place, wide enough for its lines, and
    // the window keeps its size; going on to the next field closes it.
    void theListShowsItsLinesWholeOverTheWindowAndClosesWhenTheUserGoesOn() {
        const QSize before = ChartWindow()->size();
        Retype(PlaceField(), "zurich");
        QVERIFY(PlaceList()->isVisible());
        QCOMPARE(ChartWindow()->size(), before);
        // mapTo() gives the list's corner in the chart window's coordinates and needs that window
        // to be an ancestor of the list. The containment check then shows that no edge of the list
        // is cut off by the window.
        const QRect list(PlaceList()->mapTo(ChartWindow(), QPoint(0, 0)), PlaceList()->size());
        QVERIFY(ChartWindow()->rect().contains(list));
        const QFontMetrics metrics = PlaceList()->fontMetrics();
        for (int row = 0; row < PlaceList()->model()->rowCount(); ++row) {
            // The viewport's width leaves out the frame and any scroll bar beside it, so this is
            // the room the text really has.
            QVERIFY2(metrics.horizontalAdvance(Row(row)) <= PlaceList()->viewport()->width(),
                     qPrintable(Row(row)));
        }
        // Tab closes the list without choosing: the field keeps "zurich" as typed, although
        // matches were on show.
        QTest::keyClick(PlaceField(), Qt::Key_Tab);
        QVERIFY(!PlaceList()->isVisible());
        QCOMPARE(PlaceField()->text(), QString("zurich"));
    }

    void aDoubleClickChoosesItsLine() {
        Retype(PlaceField(), "sydney");
        // Stays -1 if no line matches. The check below asks for more than 0, since row 0 is the
        // Australian Sydney; choosing a later row shows that the double-click takes the line under
        // the mouse and not the first one.
        int novaScotia = -1;
        for (int row = 0; row < PlaceList()->model()->rowCount(); ++row) {
            if (Row(row).startsWith("Sydney, Nova Scotia, Canada")) {
                novaScotia = row;
            }
        }
        QVERIFY(novaScotia > 0);
        QVERIFY(Row(0).startsWith("Sydney, New South Wales, Australia"));
        // visualRect() is in viewport coordinates, so the row is scrolled into view first;
        // otherwise its centre could lie outside the area that is clicked.
        PlaceList()->scrollTo(PlaceList()->model()->index(novaScotia, 0));
        const QRect shown = PlaceList()->visualRect(PlaceList()->model()->index(novaScotia, 0));
        QTest::mouseClick(PlaceList()->viewport(), Qt::LeftButton, {}, shown.center());
        QTest::mouseDClick(PlaceList()->viewport(), Qt::LeftButton, {}, shown.center());
        QCOMPARE(PlaceField()->text(), QString("Sydney, Nova Scotia, Canada"));
        QCOMPARE(Zone(), QString("America/Glace_Bay"));
        QCOMPARE(ChartPart<QLabel>("LabelChartLatitude")->text(), QString("46\u00B008'N"));
    }

    void escapeClosesTheListAndNotTheWindow() {
        Retype(PlaceField(), "K");
        // A key that types a letter with its mark, as a German keyboard's.
        QKeyEvent umlaut(QEvent::KeyPress, 0, Qt::NoModifier, QString("\u00F6"));
        QApplication::sendEvent(PlaceField(), &umlaut);
        QTest::keyClicks(PlaceField(), "ln");
        QCOMPARE(PlaceField()->text(), QString("K\u00F6ln"));
        QVERIFY(PlaceList()->isVisible());
        QVERIFY(Row(0).startsWith("K\u00F6ln, North Rhine-Westphalia, Germany"));
        QTest::keyClick(PlaceField(), Qt::Key_Escape);
        QVERIFY(!PlaceList()->isVisible());
        QVERIFY(ChartWindow()->isVisible());
        // Closing by Escape chooses nothing, so the zone is still the one init() set.
        QCOMPARE(Zone(), QString("Universal Time"));
        // Down opens it again; a second Escape with the list closed hides the window.
        QTest::keyClick(PlaceField(), Qt::Key_Down);
        QVERIFY(PlaceList()->isVisible());
        QVERIFY(Row(0).startsWith("K\u00F6ln"));
        QTest::keyClick(PlaceField(), Qt::Key_Escape);
        QTest::keyClick(PlaceField(), Qt::Key_Escape);
        QVERIFY(!ChartWindow()->isVisible());
    }

    void nothingFoundSaysSoAndReturnChoosesNothing() {
        Retype(PlaceField(), "Qxzqxz");
        // The notice is itself a row of the list, so Return could take it for a place. Text,
        // latitude and zone are compared to show that it does not.
        QCOMPARE(PlaceList()->model()->rowCount(), 1);
        QCOMPARE(Row(0), QString("No place found"));
        const QString latitude = ChartPart<QLineEdit>("EditChartLatitude")->text();
        QTest::keyClick(PlaceField(), Qt::Key_Return);
        QCOMPARE(PlaceField()->text(), QString("Qxzqxz"));
        QCOMPARE(ChartPart<QLineEdit>("EditChartLatitude")->text(), latitude);
        QCOMPARE(Zone(), QString("Universal Time"));
    }

    void typedCoordinatesNameTheNearestPlaceWhoseZoneIsTakenOnRequest() {
        // 3 km east of Liverpool's centre.
        Retype(ChartPart<QLineEdit>("EditChartLatitude"), "53 25 N");
        // Liverpool lies at 2°59'W, so this is 3 minutes of longitude away. At 53°25'N a minute is
        // about 1.85 km times 0.6, or 1.1 km, which makes 3.3 km and is shown as 3 km.
        Retype(ChartPart<QLineEdit>("EditChartLongitude"), "2 56 W");
        QCOMPARE(ChartPart<QLabel>("LabelChartNearest")->text(),
                 QString("Nearest place: Liverpool, England, United Kingdom, 3 km, Europe/London"));
        // The zone the user chose stays until they take the nearest place's.
        QCOMPARE(Zone(), QString("Universal Time"));
        auto* take = ChartPart<QPushButton>("BtnChartNearestZone");
        QVERIFY(take->isEnabled());
        QTest::mouseClick(take, Qt::LeftButton);
        QCOMPARE(Zone(), QString("Europe/London"));
        // Q is no direction, so the longitude no longer reads. The nearest place and its button
        // have to go with it, or the zone of the earlier position could still be taken.
        Retype(ChartPart<QLineEdit>("EditChartLongitude"), "2 56 Q");
        QCOMPARE(ChartPart<QLabel>("LabelChartNearest")->text(), QString());
        QVERIFY(!take->isEnabled());
    }

    void aBirthBeforeStandardTimeIsInTheBirthPlacesOwnMeanTime() {
        // Plymouth, 4°08'W, in 1840: London's mean time is 1 m 15 s behind Greenwich,
        // Plymouth's 16 m 32 s.
        auto* year = ChartPart<TSpinEdit>("SpinEditChartYear");
        // The first month keeps London on GMT when the year becomes 2000 below; in a summer month
        // the offset would be an hour more.
        ChartPart<QComboBox>("ComboBoxChartMonth")->setCurrentIndex(0);
        Retype(year->Edit(), "1840");
        Retype(ChartPart<QLineEdit>("EditChartLatitude"), "50 22 N");
        Retype(ChartPart<QLineEdit>("EditChartLongitude"), "4 08 W");
        QVERIFY(ChartPart<QLabel>("LabelChartNearest")
                    ->text()
                    .startsWith("Nearest place: Plymouth, England"));
        QTest::mouseClick(ChartPart<QPushButton>("BtnChartNearestZone"), Qt::LeftButton);
        QCOMPARE(Zone(), QString("Europe/London"));
        // The offset follows from the typed longitude at 240 seconds a degree: 4 degrees give 960
        // s and 8 minutes give 32 s, together 992 s or 16 m 32 s. The zone's own mean time would
        // show 1 m 15 s here.
        QCOMPARE(ChartPart<QLabel>("LabelChartOffset")->text(),
                 QString("LMT of the birth place, UTC\u221200:16:32"));
        QVERIFY(ChartPart<QLabel>("LabelChartZoneNote")->text().contains("the birth place"));
        QVERIFY(ChartShown());
        // The zone stays Europe/London and the longitude is unchanged; the year alone brings back
        // the zone's standard time.
        Retype(year->Edit(), "2000");
        QCOMPARE(ChartPart<QLabel>("LabelChartOffset")->text(), QString("UTC+00:00 (GMT)"));
    }

    void withoutItsAtlasTheWindowSaysWhyAndStillCastsTheChart_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "No such file or directory";
        // The length is given because the bytes contain zeros: without it the array would end at
        // the first zero, after 9 bytes instead of 12.
        QTest::newRow("damaged") << QByteArray("ORVATLAS\x07\0\0\0", 12)
                                 << "its format 7 is not known";
    }
    void withoutItsAtlasTheWindowSaysWhyAndStillCastsTheChart() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // The folder and its contents are deleted when the test returns; the path into it is
        // replaced by the next init().
        QTemporaryDir folder;
        const QString path = UseAtlasFileOf(folder, bytes);
        QVERIFY(!path.isEmpty());
        const QString message = "The atlas could not be read: " + path + ": " + reason + ".";
        // Typing makes the window try the atlas. The failure appears where the nearest place would
        // stand, and the list stays closed.
        Retype(PlaceField(), "Liverp");
        QVERIFY(!PlaceList()->isVisible());
        QCOMPARE(ChartPart<QLabel>("LabelChartNearest")->text(), message);
        // Coordinates that read well must not clear the message, as there is still no atlas to
        // find a nearest place in. The chart needs the coordinates alone, so it is cast all the
        // same.
        Retype(ChartPart<QLineEdit>("EditChartLatitude"), "53 25 N");
        Retype(ChartPart<QLineEdit>("EditChartLongitude"), "2 59 W");
        QCOMPARE(ChartPart<QLabel>("LabelChartNearest")->text(), message);
        QCOMPARE(ChartPart<QLabel>("LabelChartLongitude")->text(), QString("2\u00B059'W"));
        QVERIFY(ChartShown());
        QVERIFY(ChartPart<QPushButton>("BtnChartUse")->isEnabled());
    }

    void altPTakesTheUserToTheFieldByItsCaption() {
        QStringList captions;
        for (const QLabel* label : ChartWindow()->findChildren<QLabel*>()) {
            if (label->buddy() == PlaceField()) {
                captions.append(label->text());
            }
        }
        // Comparing the whole list also demands that exactly one label has the field as its buddy;
        // the ampersand before the p is what makes Alt+P work.
        QCOMPARE(captions, QStringList{"Birth &place:"});
        QCOMPARE(PlaceField()->accessibleName(), QString("Birth place"));
        // Focus starts in another field, so finding it in the place field proves that the key
        // moved it.
        ChartPart<QLineEdit>("EditChartName")->setFocus();
        QTest::keyClick(ChartWindow(), Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), PlaceField());
    }
};

ORVANEL_TEST_MAIN(TestChartAtlas)
#include "test_chart_atlas.moc"
