// The application object: forms in creation order, the message loop and its
// end, the error box for handler failures, and help requests.

#include "desktop/Application.h"
#include "desktop/Handlers.h"
#include "help/HelpViewer.h"
#include "rtl/Errors.h"
#include "support/GuiTest.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

namespace {

QStringList Created;
QStringList Destroyed;

// A window that logs its create handler and its destruction; the create handler
// of TForm<N> sees its reference filled already.
template <int N> class TForm : public QWidget {
public:
    static inline TForm* Reference = nullptr;
    static inline bool FailOnCreate = false;

    TForm() { setObjectName(QString("Form%1").arg(N)); }
    ~TForm() override { Destroyed << objectName(); }
    void FormCreate() {
        Created << objectName() + (Reference == this ? "" : " (reference not yet set)");
        if (FailOnCreate) {
            throw EConvertError("'9:99' is not a valid time");
        }
    }
};

// A window without a create handler.
class TPlainForm : public QWidget {};

} // namespace

class TestApplication : public QObject {
    Q_OBJECT
private slots:
    void init() {
        FakeDesktop().Reset();
        Application->SetTitle("Zodiacal Orvanel 1.1");
        Created.clear();
        Destroyed.clear();
        TForm<1>::FailOnCreate = false;
    }
    void cleanup() {
        Application->DestroyForms();
        if (Application->HelpViewer() != nullptr) {
            Application->HelpViewer()->hide();
        }
    }

    void ErrorBoxAppendsAFullStopAfterLettersAndDigits_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("conversion error") << "'x' is not a valid time"
                                          << "'x' is not a valid time.";
        QTest::newRow("ends in a full stop") << "ends."
                                             << "ends.";
        QTest::newRow("empty stays empty") << ""
                                           << "";
        QTest::newRow("ends in a digit") << "error 42"
                                         << "error 42.";
        QTest::newRow("ends in a quote") << "'x'"
                                         << "'x'";
        QTest::newRow("ends in a blank") << "x "
                                         << "x ";
        QTest::newRow("ends in a comma") << "x,"
                                         << "x,";
        QTest::newRow("ends in a slash") << "a/"
                                         << "a/.";
        QTest::newRow("ends in a colon") << "a:"
                                         << "a:.";
        QTest::newRow("ends in a non-ASCII letter")
            << QString::fromUtf8("Zeit ä") << QString::fromUtf8("Zeit ä.");
    }
    void ErrorBoxAppendsAFullStopAfterLettersAndDigits() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void HandlerErrorReachesTheErrorBox() {
        RunHandler([] { throw EConvertError("'25:00' is not a valid time"); });
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        const TFakeDesktop::TMessage& box = FakeDesktop().Messages().front();
        QCOMPARE(box.Text, QString("'25:00' is not a valid time."));
        QCOMPARE(box.Caption, QString("Zodiacal Orvanel 1.1"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
    }

    void HandlerErrorReachesAnInstalledReporterInstead() {
        QStringList reported;
        const TErrorReporter boxReporter =
            SetErrorReporter([&reported](const QString& message) { reported << message; });
        RunHandler([] { throw EConvertError("'25:00' is not a valid time"); });
        RunHandler([] { throw 42; });
        SetErrorReporter(boxReporter);
        QCOMPARE(reported,
                 (QStringList{"'25:00' is not a valid time", "An unknown error occurred"}));
        QVERIFY(FakeDesktop().Messages().empty());
        RunHandler([] { throw EInvalidOp(); });
        QCOMPARE(FakeDesktop().Messages().size(), 1);
    }

    void ErrorBoxBelongsToTheActiveWindowElseTheMainWindow() {
        TForm<1>* main = nullptr;
        Application->CreateForm(main);
        RunHandler([] { throw EInvalidOp(); });
        QCOMPARE(FakeDesktop().Messages().back().Owner.data(), main);
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        RunHandler([] { throw EInvalidOp(); });
        QCOMPARE(FakeDesktop().Messages().back().Owner.data(), &other);
    }

    void ErrorOfAnyOtherKindStillEndsInTheBox() {
        RunHandler([] { throw 42; });
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().Messages().front().Icon, QMessageBox::Critical);
        QVERIFY(!FakeDesktop().Messages().front().Text.isEmpty());
    }

    void HandlerEndsAtTheErrorAndWhatItWroteStays() {
        QStringList written;
        RunHandler([&written] {
            written << "before";
            throw EInvalidOp();
            written << "after";
        });
        QCOMPARE(written, QStringList{"before"});
    }

    void AnAltLetterThatNoButtonTakesTypesNothing() {
        // "&Use" disabled while the chart cannot be cast: its Alt+U must not end
        // in the focused field as a "u".
        QWidget window;
        auto* field = new QLineEdit("0 07 W", &window);
        auto* zone = new QComboBox(&window);
        zone->addItems({"Europe/London", "UTC"});
        auto* use = new QPushButton("&Use", &window);
        use->move(0, 60);
        zone->move(0, 30);
        use->setEnabled(false);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_U, Qt::AltModifier);
        QTest::keyClick(field, Qt::Key_U, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(field->text(), QString("0 07 W"));
        zone->setFocus();
        QTest::keyClick(zone, Qt::Key_U, Qt::AltModifier);
        QCOMPARE(zone->currentText(), QString("Europe/London"));
        // Without Alt the letter is typed, and with Alt an enabled button takes it.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_U);
        QCOMPARE(field->text(), QString("0 07 Wu"));
        int pressed = 0;
        connect(use, &QPushButton::clicked, &window, [&pressed] { ++pressed; });
        use->setEnabled(true);
        QTest::keyClick(field, Qt::Key_U, Qt::AltModifier);
        // (A mnemonic clicks a moment later, as the mouse would.)
        QTRY_COMPARE(pressed, 1);
        QCOMPARE(field->text(), QString("0 07 Wu"));
    }

    void ConnectedHandlersDropSignalArguments() {
        QPushButton button("&Show Julian");
        QListWidget list;
        auto* item = new QListWidgetItem("line", &list);
        int clicks = 0;
        int doubleClicks = 0;
        ConnectHandler(&button, &QPushButton::clicked, &button, [&clicks] { ++clicks; });
        ConnectHandler(&list, &QListWidget::itemDoubleClicked, &list,
                       [&doubleClicks] { ++doubleClicks; });
        ConnectHandler(&list, &QListWidget::itemDoubleClicked, &list,
                       [] { throw EConvertError("'' is not a valid floating point value"); });
        QAction action("&Font ...");
        int hovers = 0;
        ConnectHandler(&action, &QAction::hovered, &action, [&hovers] { ++hovers; });
        QTimer timer;
        timer.setSingleShot(true);
        int timeouts = 0;
        ConnectHandler(&timer, &QTimer::timeout, &timer, [&timeouts] { ++timeouts; });
        button.click();
        emit list.itemDoubleClicked(item);
        action.hover();
        timer.start(0);
        QTRY_COMPARE(timeouts, 1);
        QCOMPARE(clicks, 1);
        QCOMPARE(doubleClicks, 1);
        QCOMPARE(hovers, 1);
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        QCOMPARE(FakeDesktop().Messages().front().Text,
                 QString("'' is not a valid floating point value."));
    }

    void FormsAreCreatedInOrderTheFirstIsMain() {
        TPlainForm* third = nullptr;
        Application->CreateForm(TForm<1>::Reference);
        Application->CreateForm(TForm<2>::Reference);
        Application->CreateForm(third);
        TForm<1>* first = TForm<1>::Reference;
        TForm<2>* second = TForm<2>::Reference;
        QVERIFY(first && second && third);
        QCOMPARE(Application->MainForm(), first);
        QCOMPARE(Application->Forms(), (std::vector<QWidget*>{first, second, third}));
        QCOMPARE(Created, (QStringList{"Form1", "Form2"}));
        QVERIFY(!first->isVisible() && !second->isVisible() && !third->isVisible());
    }

    void FailingCreateHandlerShowsTheBoxAndKeepsTheForm() {
        TForm<1>::FailOnCreate = true;
        TForm<1>* first = nullptr;
        Application->CreateForm(first);
        QVERIFY(first);
        QCOMPARE(Application->MainForm(), first);
        QCOMPARE(FakeDesktop().LastMessageText(), QString("'9:99' is not a valid time."));
    }

    void FormsAreDestroyedLastCreatedFirst() {
        TForm<1>* first = nullptr;
        TForm<2>* second = nullptr;
        TForm<3>* third = nullptr;
        Application->CreateForm(first);
        Application->CreateForm(second);
        Application->CreateForm(third);
        Application->DestroyForms();
        QCOMPARE(Destroyed, (QStringList{"Form3", "Form2", "Form1"}));
        QVERIFY(Application->MainForm() == nullptr);
    }

    void RunShowsAndActivatesTheMainWindowUntilTerminate() {
        TForm<1>* main = nullptr;
        Application->CreateForm(main);
        bool activeInLoop = false;
        QTimer::singleShot(0, [&activeInLoop, main] {
            activeInLoop = main->isVisible() && QApplication::activeWindow() == main;
            Application->Terminate();
        });
        TFailsafe failsafe;
        QCOMPARE(Application->Run(), 0);
        QVERIFY(!failsafe.Fired());
        QVERIFY(activeInLoop);
    }

    void TerminateBeforeRunEndsRunAtOnce() {
        TForm<1>* main = nullptr;
        Application->CreateForm(main);
        Application->Terminate();
        TFailsafe failsafe;
        QCOMPARE(Application->Run(), 0);
        QVERIFY(!failsafe.Fired());
        QVERIFY(!Application->Terminated());
    }

    void ClosingTheMainWindowEndsTheLoopEvenUnderAStayOnTopWindow() {
        TForm<1>* main = nullptr;
        TForm<2>* onTop = nullptr;
        TForm<3>* other = nullptr;
        Application->CreateForm(main);
        Application->CreateForm(onTop);
        Application->CreateForm(other);
        onTop->setWindowFlag(Qt::WindowStaysOnTopHint);
        bool endedByOthers = true;
        QTimer::singleShot(0, [&] {
            onTop->show();
            other->show();
            other->close();
            QTimer::singleShot(50, [&] {
                endedByOthers = Application->Terminated();
                main->close();
            });
        });
        TFailsafe failsafe;
        QCOMPARE(Application->Run(), 0);
        QVERIFY(!failsafe.Fired());
        QVERIFY(!endedByOthers);
        QVERIFY(!main->isVisible());
        QVERIFY(onTop->isVisible());
    }

    void HelpRequestIsRecordedAndTheViewerShowsTheTopic() {
        TForm<1>* main = nullptr;
        Application->CreateForm(main);
        Application->SetHelpFile("C:\\Orvanel32\\Orvanel.hlp");
        Application->HelpContext(0);
        QCOMPARE(Application->LastHelpContext(), 0);
        QCOMPARE(Application->LastHelpFile(), QString("C:\\Orvanel32\\Orvanel.hlp"));
        QCOMPARE(Application->LastHelpOwner(), main);
        THelpViewer* viewer = ApplicationHelpViewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->objectName(), QString("HelpViewer"));
        auto* browser = viewer->findChild<QTextBrowser*>("HelpBrowser");
        QVERIFY(browser);
        QCOMPARE(browser->source(), QUrl("qrc:/help/context0.html"));
        QVERIFY(!browser->toPlainText().trimmed().isEmpty());
    }

    void HelpForAContextWithoutATopicSaysSo() {
        Application->HelpContext(4711);
        QCOMPARE(Application->LastHelpContext(), 4711);
        auto* browser = Application->HelpViewer()->findChild<QTextBrowser*>("HelpBrowser");
        QVERIFY(browser->toPlainText().contains("not found"));
        QVERIFY(Application->HelpViewer()->isVisible());
    }

    // The application knows no viewer class: the hook start-up installs makes the
    // window over the main window, gets it back with each later request, and without
    // a hook a request is only recorded.
    void HelpRequestGoesToTheInstalledHook() {
        struct TRequest {
            QWidget* Viewer;
            QWidget* Owner;
            QString HelpFile;
            int Context;
        };
        TForm<1>* main = nullptr;
        Application->CreateForm(main);
        Application->SetHelpFile("C:\\Orvanel32\\Orvanel.hlp");
        const auto installed = Application->OnShowHelp;
        QList<TRequest> requests;
        QWidget* made = nullptr;
        Application->OnShowHelp = [&](QWidget* viewer, QWidget* owner, QWidget*,
                                      const QString& helpFile, int context) {
            requests.append({viewer, owner, helpFile, context});
            if (viewer == nullptr) {
                made = new QWidget(owner, Qt::Window);
                viewer = made;
            }
            return viewer;
        };
        Application->HelpContext(7);
        Application->HelpContext(8);
        Application->OnShowHelp = nullptr;
        Application->HelpContext(9);
        Application->OnShowHelp = installed;
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].Viewer, nullptr);
        QCOMPARE(requests[0].Owner, main);
        QCOMPARE(requests[0].HelpFile, QString("C:\\Orvanel32\\Orvanel.hlp"));
        QCOMPARE(requests[0].Context, 7);
        QVERIFY(made != nullptr);
        QCOMPARE(requests[1].Viewer, made);
        QCOMPARE(requests[1].Context, 8);
        QCOMPARE(Application->LastHelpContext(), 9);
        QCOMPARE(Application->HelpViewer(), made);
    }

    void TitleIsOurOwnNotQtsDisplayName() {
        QCOMPARE(Application->Title(), QString("Zodiacal Orvanel 1.1"));
        QVERIFY(QGuiApplication::applicationDisplayName() != Application->Title());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    }
};

ORVANEL_TEST_MAIN(TestApplication)
#include "test_application.moc"
