// The radio group's change event: raised synchronously by a code change of the
// index, never for the index it already has, once for a user's pick.

#include "controls/RadioGroup.h"
#include "desktop/Application.h"
#include "desktop/Hints.h"
#include "rtl/Errors.h"
#include "support/GuiTest.h"

#include <QRadioButton>
#include <QStyleOptionGroupBox>
#include <stdexcept>

// Most tests use FGroup, which has three items and starts at index 1. Its handler counts the
// events and notes the index it saw, so a test can check both how often and in what state the
// event was raised.
class TestRadioGroup : public QObject {
    Q_OBJECT
private slots:
    void init() {
        FakeDesktop().Reset();
        FGroup = std::make_unique<TRadioGroup>(
            "List Dates:", QStringList{"European", "American", "Scientific"}, 1);
        FGroup->setObjectName("RGDateStyle");
        // One test object serves all the tests, so the count has to be set back by hand.
        FClicks = 0;
        // Set after construction, so the count covers only what the test itself does.
        FGroup->OnClick = [this] {
            ++FClicks;
            // Read inside the handler, which shows whether the group had already taken the new
            // index when it raised the event.
            FIndexSeen = FGroup->ItemIndex();
        };
        FGroup->show();
        QVERIFY(QTest::qWaitForWindowExposed(FGroup.get()));
    }
    void cleanup() { FGroup.reset(); }

    void StartsWithTheDesignedItemAndRaisesNothing() {
        TRadioGroup group("Sign Names:", {"Short", "Long"}, 1);
        int clicks = 0;
        group.OnClick = [&clicks] { ++clicks; };
        QCOMPARE(group.ItemIndex(), 1);
        QCOMPARE(group.Count(), 2);
        QVERIFY(group.Item(1)->isChecked());
        QVERIFY(!group.Item(0)->isChecked());
        QCOMPARE(clicks, 0);
    }

    // Seven items fill columns whose height is 7 divided by the number of columns, rounded up. Two
    // columns give 4 rows, so item 4 starts the second column at row 0; three columns give 3 rows,
    // and item 6 stands alone in the third.
    void ColumnsFillDownwardsOneAfterTheOther_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<int>>("columnOfItem");
        QTest::addColumn<QList<int>>("rowOfItem");
        QTest::newRow("one") << 1 << QList<int>{0, 0, 0, 0, 0, 0, 0}
                             << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("two") << 2 << QList<int>{0, 0, 0, 0, 1, 1, 1}
                             << QList<int>{0, 1, 2, 3, 0, 1, 2};
        QTest::newRow("three") << 3 << QList<int>{0, 0, 0, 1, 1, 1, 2}
                               << QList<int>{0, 1, 2, 0, 1, 2, 0};
    }
    void ColumnsFillDownwardsOneAfterTheOther() {
        QFETCH(int, columns);
        QFETCH(QList<int>, columnOfItem);
        QFETCH(QList<int>, rowOfItem);
        TRadioGroup group("Lot:", {"a", "b", "c", "d", "e", "f", "g"}, 0);
        // Starts from three columns so that the rows for one and two have to lay out again a group
        // that was already arranged.
        group.SetColumns(3);
        group.SetColumns(columns);
        group.show();
        // The positions are read after the window is exposed, because a layout places its widgets
        // when it is activated, not when they are added.
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        QList<int> lefts;
        QList<int> tops;
        for (int k = 0; k < group.Count(); ++k) {
            lefts.append(group.Item(k)->x());
            tops.append(group.Item(k)->y());
        }
        for (int k = 0; k < group.Count(); ++k) {
            // Items of one column line up; a later column lies to the right.
            QCOMPARE(lefts[k], lefts[columnOfItem.indexOf(columnOfItem[k])]);
            // indexOf finds the first item of the same row. With two columns item 5 is in row 1,
            // as is item 1, so their tops must be equal.
            QCOMPARE(tops[k], tops[rowOfItem.indexOf(rowOfItem[k])]);
            if (k > 0) {
                // Compares neighbours. With two columns, item 4 lies to the right of item 3, while
                // the next check wants it no lower, since its row goes from 3 back to 0.
                QCOMPARE(lefts[k] > lefts[k - 1], columnOfItem[k] > columnOfItem[k - 1]);
                QCOMPARE(tops[k] > tops[k - 1], rowOfItem[k] > rowOfItem[k - 1]);
            }
        }
        QCOMPARE(group.Columns(), columns);
    }

    void ItemsAreNamedAfterTheGroup() {
        for (int k = 0; k < FGroup->Count(); ++k) {
            // The group got its name after it was built, so the item names must follow a later
            // setObjectName.
            QCOMPARE(FGroup->Item(k)->objectName(), QString("RGDateStyleItem%1").arg(k));
        }
        QCOMPARE(FGroup->Item(0)->text(), QString("European"));
        // The valid items are 0 to 2; an index past the last gives null.
        QVERIFY(FGroup->Item(3) == nullptr);
    }

    void CodeChangeRaisesOnceBeforeReturning() {
        FGroup->SetItemIndex(2);
        // Checked before any events are processed, so the handler must have run inside
        // SetItemIndex.
        QCOMPARE(FClicks, 1);
        QCOMPARE(FIndexSeen, 2);
        QVERIFY(FGroup->Item(2)->isChecked());
        QVERIFY(!FGroup->Item(1)->isChecked());
        // Would deliver a second event if the change had also queued one.
        QCoreApplication::processEvents();
        QCOMPARE(FClicks, 1);
    }

    void SameIndexRaisesNothing() {
        FGroup->SetItemIndex(1);
        QCOMPARE(FClicks, 0);
    }

    // The index can run from -1, which means no item, to 2. A request of 7 becomes 2 and -5
    // becomes -1.
    void OutOfRangeIndexIsClamped_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("kept");
        QTest::newRow("above the last item") << 7 << 2;
        QTest::newRow("below none") << -5 << -1;
        QTest::newRow("none") << -1 << -1;
    }
    void OutOfRangeIndexIsClamped() {
        QFETCH(int, requested);
        QFETCH(int, kept);
        FGroup->SetItemIndex(requested);
        QCOMPARE(FGroup->ItemIndex(), kept);
        // The group starts at 1 and no row ends there, so each request is a real change and raises
        // one event.
        QCOMPARE(FClicks, 1);
        for (int k = 0; k < FGroup->Count(); ++k) {
            // With kept at -1 no k matches, so no button may be checked.
            QCOMPARE(FGroup->Item(k)->isChecked(), k == kept);
        }
    }

    void ErrorOfACodeChangeReachesTheCaller() {
        // Replaces the counting handler with one that throws, to see which way the error leaves
        // the group.
        FGroup->OnClick = [] { throw EConvertError("'25:00' is not a valid time"); };
        bool caught = false;
        try {
            FGroup->SetItemIndex(0);
        } catch (const EConvertError& error) {
            caught = std::string(error.what()) == "'25:00' is not a valid time";
        }
        QVERIFY(caught);
        // The index is taken before the handler runs and is not put back when the handler throws.
        QCOMPARE(FGroup->ItemIndex(), 0);
        QVERIFY(FGroup->Item(0)->isChecked());
        // An error from a code change goes to the caller alone; the error box is for a user's
        // pick.
        QVERIFY(FakeDesktop().Messages().isEmpty());
    }

    void UserPickRaisesOnce() {
        QTest::mouseClick(FGroup->Item(0), Qt::LeftButton);
        QCOMPARE(FClicks, 1);
        // The handler already sees the new index, as it does after a code change.
        QCOMPARE(FIndexSeen, 0);
        QCOMPARE(FGroup->ItemIndex(), 0);
    }

    void UserClickOnTheSelectedItemRaisesNothing() {
        QTest::mouseClick(FGroup->Item(1), Qt::LeftButton);
        QCOMPARE(FClicks, 0);
        QCOMPARE(FGroup->ItemIndex(), 1);
    }

    void ArrowKeyPickRaisesOnce() {
        FGroup->Item(1)->setFocus();
        // Down moves the choice from item 1 to item 2. Two buttons change state, one off and one
        // on, yet the group must raise a single event.
        QTest::keyClick(FGroup->Item(1), Qt::Key_Down);
        QCOMPARE(FGroup->ItemIndex(), 2);
        QCOMPARE(FClicks, 1);
    }

    void ErrorOfAUserPickReachesTheErrorBox() {
        Application->SetTitle("Radio Title");
        FGroup->OnClick = [] { throw std::runtime_error("Invalid floating point operation"); };
        // The handler runs while Qt delivers the mouse event, so there is no caller to take the
        // error, and it must end in the error box. The pick itself stays.
        QTest::mouseClick(FGroup->Item(2), Qt::LeftButton);
        QCOMPARE(FGroup->ItemIndex(), 2);
        QCOMPARE(FakeDesktop().Messages().size(), 1);
        // The box adds the closing full stop that the thrown text lacks.
        QCOMPARE(FakeDesktop().Messages().front().Text,
                 QString("Invalid floating point operation."));
        QCOMPARE(FakeDesktop().Messages().front().Caption, QString("Radio Title"));
    }

    void TheGroupCarriesTheHintForItsItems() {
        SetHint(FGroup.get(), "Select the style of date you prefer to see listed in the output.");
        // The item has no hint of its own, as the last check shows, so the lookup must go on to
        // the group around it.
        QCOMPARE(PointerHintFor(FGroup->Item(0)),
                 QString("Select the style of date you prefer to see listed in the output."));
        QVERIFY(HintOf(FGroup->Item(0)).isEmpty());
    }

    void AFocusedItemIsTheOnlyFocusMark() {
        // initStyleOption is protected, so a local subclass reads the state that the group box
        // would hand to the style.
        struct TDrawnGroup : TRadioGroup {
            using TRadioGroup::TRadioGroup;
            QStyle::State DrawnState() const {
                QStyleOptionGroupBox option;
                initStyleOption(&option);
                return option.state;
            }
        } group("Sign Names:", {"Short", "Long"}, 1);
        group.show();
        // A widget has keyboard focus only in the active window, and activation can take a moment,
        // which is why the focus check below retries.
        QApplication::setActiveWindow(&group);
        group.Item(1)->setFocus();
        QTRY_VERIFY(group.Item(1)->hasFocus());
        QVERIFY(!(group.DrawnState() & QStyle::State_HasFocus));
        // Shows that the option was really filled in; in an empty one the focus flag would be
        // missing as well.
        QVERIFY(group.DrawnState() & QStyle::State_Enabled);
    }

private:
    std::unique_ptr<TRadioGroup> FGroup;
    int FClicks = 0;
    // Starts at -2, an index the group does not report since -1 already stands for no item, so a
    // handler that never ran can be told from one that saw no item.
    int FIndexSeen = -2;
};

ORVANEL_TEST_MAIN(TestRadioGroup)
#include "test_radiogroup.moc"
