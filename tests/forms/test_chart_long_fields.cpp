// Long invalid values pasted into the chart window's time, latitude and longitude:
// the window keeps its width while the message says what is wrong, and is as it
// was once the value is mended.

#include "ChartTesting.h"

#include <QClipboard>

namespace {

// Pastes text over the field's whole value, as Ctrl+V does.
void Paste(QLineEdit* field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestChartLongFields : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { StartForChartWindowTests(); }
    void init() { OpenChartWindowOnTheDefaultChart(); }
    void cleanup() { ChartWindow()->hide(); }

    void aLongInvalidValueNeverWidensTheWindow_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        const QString digits = QString("1234567890").repeated(300);
        const QString words = QString("51 N ").repeated(600);
        QTest::newRow("time, 3,000 digits") << "EditChartTime"
                                            << "12:05:20" << digits << "is not a valid time";
        QTest::newRow("time, 300 digits")
            << "EditChartTime"
            << "12:05:20" << digits.left(300) << "is not a valid time";
        QTest::newRow("latitude, 3,000 letters")
            << "EditChartLatitude"
            << "51 30 N" << QString(3000, 'N') << "is not a valid latitude";
        QTest::newRow("latitude, 3,000 characters in words")
            << "EditChartLatitude"
            << "51 30 N" << words << "is not a valid latitude";
        QTest::newRow("latitude, 1,000 suns")
            << "EditChartLatitude"
            << "51 30 N" << QString("\U0001F31E").repeated(1000) << "is not a valid latitude";
        QTest::newRow("longitude, 3,000 letters")
            << "EditChartLongitude"
            << "0 07 W" << QString(3000, 'E') << "is not a valid longitude";
    }
    void aLongInvalidValueNeverWidensTheWindow() {
        QFETCH(QString, field);
        QFETCH(QString, valid);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        QWidget* window = ChartWindow();
        const QRect before = window->geometry();
        const QStringList chart = ChartLines();
        auto* edit = ChartPart<QLineEdit>(field.toLatin1().constData());
        Paste(edit, pasted);
        QCOMPARE(edit->text(), pasted);
        QApplication::processEvents();
        auto* shown = ChartPart<QLabel>("LabelChartMessage");
        QVERIFY2(shown->text().endsWith(message), qPrintable(shown->text().left(200)));
        // The value is shown, shortened where it is long, and the message fits.
        QVERIFY2(shown->text().startsWith("'" + pasted.left(10)), qPrintable(shown->text()));
        QVERIFY(QStringView(shown->text()).isValidUtf16());
        QCOMPARE(window->width(), before.width());
        QVERIFY(window->height() <= before.height());
        QVERIFY(shown->geometry().right() < window->width());
        QVERIFY(window->minimumSizeHint().width() <= before.width());
        // Mended, the window and its chart are as before.
        Retype(edit, valid);
        QApplication::processEvents();
        QCOMPARE(window->geometry(), before);
        QCOMPARE(ChartLines(), chart);
    }
};

ORVANEL_TEST_MAIN(TestChartLongFields)
#include "test_chart_long_fields.moc"
