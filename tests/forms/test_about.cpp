// The about window in the started program: its frame, controls and their
// places, the links, the keys, OK and the close box, and showing it again.

#include "ZodiacTesting.h"

#include "appearance/ProgramIcon.h"
#include "controls/HyperlinkLabel.h"
#include "forms/AboutF.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <memory>

namespace {

int TopLevelAboutWindows() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        count += qobject_cast<TFormAbout*>(window) != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }
    void init() {
        FakeDesktop().Reset();
        FormAbout->hide();
        QVERIFY(StartProgramOnce());
    }

    void FirstShowingIsCentred() {
        TFormAbout fresh;
        fresh.ShowForm();
        // On the offscreen platform's 800 x 800 screen.
        QCOMPARE(fresh.frameGeometry().topLeft(), QPoint((800 - fresh.width()) / 2, 205));
    }

    void WindowIsAFixedNonModalDialog() {
        QCOMPARE(FormAbout->objectName(), QString("FormAbout"));
        QCOMPARE(FormAbout->windowTitle(), QString("About Zodiacal Orvanel 1.11"));
        QCOMPARE(FormAbout->minimumSize(), FormAbout->maximumSize());
        QCOMPARE(FormAbout->size(), FormAbout->maximumSize());
        QCOMPARE(FormAbout->height(), 389);
        // 499 pixels wide, unless a caption in the substituted font needs more.
        int width = 499;
        for (const char* name : {"Label1", "HyperlinkLabel1", "HyperlinkLabel2"}) {
            width = qMax(width, FindChildByName<QWidget>(FormAbout, name)->geometry().right() + 9);
        }
        QCOMPARE(FormAbout->width(), width);
        const Qt::WindowFlags flags = FormAbout->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
        QCOMPARE(FormAbout->font().pixelSize(), 11);
        FormAbout->ShowForm();
        QVERIFY(!FormAbout->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void ControlsStandInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        // A width of 0: the control is as wide as its text; of -1: as the window.
        QTest::newRow("Image2") << "Image2" << QRect(8, 8, 330, 234);
        QTest::newRow("Label1") << "Label1" << QRect(352, 8, 0, 0);
        QTest::newRow("BtnOK") << "BtnOK" << QRect(352, 56, 75, 33);
        QTest::newRow("Image1") << "Image1" << QRect(448, 56, 32, 32);
        QTest::newRow("HyperlinkLabel1") << "HyperlinkLabel1" << QRect(352, 152, 0, 0);
        QTest::newRow("HyperlinkLabel2") << "HyperlinkLabel2" << QRect(352, 168, 0, 0);
        QTest::newRow("Memo1") << "Memo1" << QRect(0, 252, -1, 137);
    }
    void ControlsStandInTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        auto* control = FindChildByName<QWidget>(FormAbout, name);
        QVERIFY(control);
        QCOMPARE(control->pos(), place.topLeft());
        if (place.width() < 0) {
            QCOMPARE(control->size(), QSize(FormAbout->width(), place.height()));
        } else if (place.width() > 0) {
            QCOMPARE(control->size(), place.size());
        } else {
            QCOMPARE(control->size(), control->sizeHint());
            QVERIFY2(control->geometry().right() < FormAbout->width(),
                     qPrintable(name + " is cut off at the window's edge"));
        }
    }

    void ControlsShowTheirContents() {
        FormAbout->ShowForm();
        QCOMPARE(FormAbout->Label1->text(), QString("Zodiacal Orvanel 32 bit"));
        QCOMPARE(FormAbout->BtnOK->text(), QString("&OK"));
        QVERIFY(FormAbout->BtnOK->isDefault());
        const QImage picture = FormAbout->Image2->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(330, 234));
        QSet<QRgb> colours;
        for (int y = 0; y < picture.height(); y += 3) {
            for (int x = 0; x < picture.width(); x += 3) {
                colours.insert(picture.pixel(x, y));
            }
        }
        QVERIFY2(colours.size() > 50, "the picture is not drawn");
        QCOMPARE(FormAbout->Image1->pixmap().toImage(), ProgramIcon().pixmap(32, 32).toImage());
        QVERIFY(!FormAbout->windowIcon().isNull());
    }

    void InformationPaneIsReadOnlyWhiteAndWraps() {
        QPlainTextEdit* memo = FormAbout->Memo1;
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->palette().color(QPalette::Base), QColor(Qt::white));
        QVERIFY(memo->toPlainText().contains(FormAbout->HyperlinkLabel2->Caption()));
    }

    void InformationTextSaysWhereTheBondIsLoosedAndTheLicence() {
        const QString text = FormAbout->Memo1->toPlainText();
        // Among the majors the bond is loosed only with "Always".
        QVERIFY(!text.contains("at every level"));
        QVERIFY(text.contains("among the major periods only when \"Loose Bond In Major:\" is "
                              "set to \"Always\""));
        QVERIFY(text.contains("GNU Affero General Public License, version 3 or later "
                              "(AGPL-3.0-or-later)"));
        // The atlas's source and licence, on a line of their own.
        QVERIFY(text.split('\n').contains(
            "The atlas of birth places is GeoNames' (geonames.org), under CC BY 4.0."));
    }

    void LinksHaveTheirTargets() {
        QVERIFY(FormAbout->HyperlinkLabel1->URL().startsWith("https://"));
        QVERIFY(FormAbout->HyperlinkLabel1->Caption() != FormAbout->HyperlinkLabel1->URL());
        QVERIFY(FormAbout->HyperlinkLabel2->Caption().contains('@'));
        QCOMPARE(FormAbout->HyperlinkLabel2->URL(),
                 "mailto:" + FormAbout->HyperlinkLabel2->Caption());
    }

    void LinksOpenThroughTheDesktop_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("web site") << "HyperlinkLabel1";
        QTest::newRow("mail") << "HyperlinkLabel2";
    }
    void LinksOpenThroughTheDesktop() {
        QFETCH(QString, name);
        FormAbout->ShowForm();
        auto* link = FindChildByName<THyperlinkLabel>(FormAbout, name);
        QVERIFY(link);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(FakeDesktop().OpenedUrls(), QStringList{link->URL()});
        QVERIFY(FormAbout->isVisible());
    }

    void FocusStartsOnOK() {
        FormAbout->Memo1->setFocus();
        FormAbout->ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(FormAbout));
        QCOMPARE(QApplication::focusWidget(), FormAbout->BtnOK);
    }

    void Keys_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("hides");
        QTest::newRow("Escape does nothing") << "BtnOK" << int(Qt::Key_Escape) << 0 << false;
        QTest::newRow("Enter presses OK") << "BtnOK" << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("space presses OK") << "BtnOK" << int(Qt::Key_Space) << 0 << true;
        QTest::newRow("Alt+O presses OK")
            << "BtnOK" << int(Qt::Key_O) << int(Qt::AltModifier) << true;
        QTest::newRow("Enter in the text pane presses OK")
            << "Memo1" << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Escape in the text pane does nothing")
            << "Memo1" << int(Qt::Key_Escape) << 0 << false;
    }
    void Keys() {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, hides);
        FormAbout->ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(FormAbout));
        auto* widget = FindChildByName<QWidget>(FormAbout, target);
        QVERIFY(widget);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (hides) {
            QTRY_VERIFY(!FormAbout->isVisible());
        } else {
            QTest::qWait(200);
            QVERIFY(FormAbout->isVisible());
        }
    }

    void TabStaysInTheTextPane_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Tab") << int(Qt::Key_Tab);
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab);
    }
    void TabStaysInTheTextPane() {
        QFETCH(int, key);
        FormAbout->ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(FormAbout));
        QTest::mouseClick(FormAbout->Memo1->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), FormAbout->Memo1);
        QTest::keyClick(FormAbout->Memo1, Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), FormAbout->Memo1);
        // From OK, Tab finds no other tab stop: the text pane is not one.
        FormAbout->BtnOK->setFocus();
        QTest::keyClick(FormAbout->BtnOK, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), FormAbout->BtnOK);
    }

    void OKHidesAndBringsTheMainWindowToTheFront() {
        FormAbout->ShowForm();
        QVERIFY(QTest::qWaitForWindowActive(FormAbout));
        QTest::mouseClick(FormAbout->BtnOK, Qt::LeftButton);
        QVERIFY(!FormAbout->isVisible());
        QVERIFY(FormZodiac->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(FormZodiac));
    }

    void CloseBoxOnlyHides() {
        QPointer<TFormAbout> window = FormAbout;
        FormAbout->ShowForm();
        QVERIFY(FormAbout->close());
        QVERIFY(window);
        QVERIFY(!FormAbout->isVisible());
        QVERIFY(FormZodiac->isVisible());
    }

    void AboutAgainBringsTheSameWindowToTheFront() {
        QVERIFY(TriggerAction(FormZodiac, "About1"));
        QVERIFY(QTest::qWaitForWindowActive(FormAbout));
        FormAbout->move(20, 30);
        QApplication::setActiveWindow(FormZodiac);
        QVERIFY(QTest::qWaitForWindowActive(FormZodiac));
        QVERIFY(TriggerAction(FormZodiac, "About1"));
        QVERIFY(QTest::qWaitForWindowActive(FormAbout));
        QCOMPARE(TopLevelAboutWindows(), 1);
        QCOMPARE(FormAbout->pos(), QPoint(20, 30));
        QVERIFY(FormZodiac->isEnabled());
    }
};

ORVANEL_TEST_MAIN(TestAbout)
#include "test_about.moc"
