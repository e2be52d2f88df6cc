#pragma once
// Finding the windows' parts by objectName in tests. A missing or unusable part
// fails the running test with a message naming it, and the helper returns
// nullptr; follow it with QVERIFY(part) to end the test there:
//
//   auto* day = FindChildByName<TSpinEdit>(FormZodiac, "SpinEditDay");
//   QVERIFY(day);

#include <QAction>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;
#include <source_location>

// Records a test failure at where.
void FailFinding(const QString& message, const std::source_location& where);
// "'name' (class) under 'rootName'", for failure messages.
QString DescribeSearch(const QObject* root, const QString& name, const char* className);

// The first descendant of root of class T named name (searched recursively).
template <class T>
T* FindChildByName(QObject* root, const QString& name,
                   const std::source_location& where = std::source_location::current()) {
    T* found = root != nullptr ? root->findChild<T*>(name) : nullptr;
    if (found == nullptr) {
        FailFinding("not found: " + DescribeSearch(root, name, T::staticMetaObject.className()),
                    where);
    }
    return found;
}

// The part of a list that holds widget: the widget itself or the nearest of its
// parents named in names (a spin edit's inner edit counts as the spin edit);
// "(none)" when none is.
QString PartOf(const QWidget* widget, const QStringList& names);

// Tabs from the focused widget once per name and returns the parts reached, the
// start first, so that a test can compare them with names + names.front().
QStringList TabThrough(const QStringList& names);

// The action named name under root, which must be enabled (a disabled item does
// nothing when chosen).
QAction* FindEnabledAction(QObject* root, const QString& name,
                           const std::source_location& where = std::source_location::current());

// Finds the enabled action and triggers it; false (and the test failed) when it
// is missing or disabled.
bool TriggerAction(QObject* root, const QString& name,
                   const std::source_location& where = std::source_location::current());
