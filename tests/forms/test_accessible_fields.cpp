// The fields for screen readers: spin edits as spin buttons with their value and
// range, captions related to their fields, and the status bar's parts named with
// the status line speaking the current hint.

#include "ZodiacTesting.h"

#include "controls/SpinEdit.h"

#include <QAccessible>
#include <QScopeGuard>

// No init resets the program between these tests, so a test that changes something puts it back
// itself: the spin edit's text through a guard, the hint by clearing it.
class TestAccessibleFields : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartProgramOnce()); }

    void spinEditsAreSpinButtonsWithValueAndRange_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::newRow("day") << "SpinEditDay" << 1 << 31;
        // The lowest year is negative, so this row also takes the accessible value through a minus
        // sign: the test sets -4711 and expects "-4711" as the text.
        QTest::newRow("year") << "SpinEditYear" << -4712 << 10000;
        QTest::newRow("number of majors") << "SpinEditNumMajPeriods" << 1 << 200;
    }
    void spinEditsAreSpinButtonsWithValueAndRange() {
        QFETCH(QString, field);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        auto* spinEdit = FindChildByName<TSpinEdit>(FormZodiac, field);
        QVERIFY(spinEdit);
        // The text is kept and not the number, so the field gets back exactly what stood in it.
        // The guard also runs when a check fails and leaves the function early.
        const QString kept = spinEdit->Text();
        const auto restore = qScopeGuard([&] { spinEdit->SetText(kept); });
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(spinEdit);
        QVERIFY2(node, "not in the tree");
        QCOMPARE(node->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* value = node->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), minimum);
        QCOMPARE(value->maximumValue().toInt(), maximum);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        QCOMPARE(value->currentValue().toInt(), spinEdit->Value());
        // One above the minimum lies inside each range, giving 2, -4711 and 2 for the three rows.
        // A value wrongly held at the minimum would show up, which setting the minimum itself
        // could not reveal.
        value->setCurrentValue(minimum + 1);
        QCOMPARE(spinEdit->Value(), minimum + 1);
        QCOMPARE(node->text(QAccessible::Value), QString::number(minimum + 1));
        // The edit and the step buttons are its own parts.
        QStringList parts;
        for (int index = 0; index < node->childCount(); ++index) {
            parts.append(node->child(index)->object()->objectName());
        }
        // Sorted because the order of the parts does not matter here. The list is compared whole,
        // so an additional part fails as much as an absent one.
        parts.sort();
        QCOMPARE(parts, (QStringList{"DownButton", "Edit", "UpButton"}));
    }

    void labelsAreRelatedToTheirControls_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("control");
        QTest::newRow("Julian Date") << "Label6"
                                     << "EditJD";
        QTest::newRow("Name") << "Label11"
                              << "EditName";
        QTest::newRow("Start Orvanel From") << "Label4"
                                            << "ComboBoxStartSign";
        QTest::newRow("Number of Major Periods") << "Label5"
                                                 << "SpinEditNumMajPeriods";
        QTest::newRow("Month") << "Label1"
                               << "ComboBoxMonth";
    }
    void labelsAreRelatedToTheirControls() {
        QFETCH(QString, label);
        QFETCH(QString, control);
        QObject* labelObject = FindChildByName<QLabel>(FormZodiac, label);
        QObject* controlObject = FindChildByName<QWidget>(FormZodiac, control);
        QVERIFY(labelObject && controlObject);
        // Collects the names of the objects that stand in the given relation to the node. Label
        // asks for those that label it, Labelled for those it labels.
        const auto related = [](QAccessibleInterface* node, QAccessible::Relation relation) {
            QStringList names;
            for (const auto& [other, kind] : node->relations(relation)) {
                names.append(other->object()->objectName());
            }
            return names;
        };
        // A label must belong to exactly one control, so the whole list is compared. The control's
        // side is only searched for the label, because a control may have more: ComboBoxMonth is
        // also labelled by the group box around it.
        QCOMPARE(related(QAccessible::queryAccessibleInterface(labelObject), QAccessible::Labelled),
                 QStringList{control});
        QVERIFY(related(QAccessible::queryAccessibleInterface(controlObject), QAccessible::Label)
                    .contains(label));
        // No label is labelled by or a label for itself.
        QVERIFY(!related(QAccessible::queryAccessibleInterface(labelObject), QAccessible::Label)
                     .contains(label));
    }

    void statusBarPartsAreNamedAndTheLineSpeaksItsHint() {
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(FormZodiac->StatusBar1);
        QVERIFY(bar);
        QLabel* line = FindChildByName<QLabel>(FormZodiac->StatusBar1, "StatusBar1Text");
        QVERIFY(line);
        // Either a name or a description is enough for a part, since a reader can speak both.
        for (int index = 0; index < bar->childCount(); ++index) {
            QAccessibleInterface* part = bar->child(index);
            const bool named = !part->text(QAccessible::Name).isEmpty() ||
                               !part->text(QAccessible::Description).isEmpty();
            QVERIFY2(named, part->object()->metaObject()->className());
        }
        // Its name is the status line's text, so it changes with every hint.
        Application->SetHint("A hint for the status line");
        // The label is checked before its accessible name, so a failure tells whether the hint did
        // not reach the line or was not passed on to the reader.
        QCOMPARE(line->text(), QString("A hint for the status line"));
        QCOMPARE(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name),
                 QString("A hint for the status line"));
        // Clears the hint so that it does not stay behind in the running program.
        Application->SetHint(QString());
    }
};

ORVANEL_TEST_MAIN(TestAccessibleFields)
#include "test_accessible_fields.moc"
