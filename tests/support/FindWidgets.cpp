#include "support/FindWidgets.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>

void FailFinding(const QString& message, const std::source_location& where) {
    QTest::qFail(qPrintable(message), where.file_name(), static_cast<int>(where.line()));
}

QString DescribeSearch(const QObject* root, const QString& name, const char* className) {
    const QString rootName = root != nullptr ? root->objectName() : QString("(no root)");
    return QString("'%1' (%2) under '%3'").arg(name, className, rootName);
}

QString PartOf(const QWidget* widget, const QStringList& names) {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (names.contains(widget->objectName())) {
            return widget->objectName();
        }
    }
    return "(none)";
}

QStringList TabThrough(const QStringList& names) {
    QStringList visited = {PartOf(QApplication::focusWidget(), names)};
    for (qsizetype step = 1; step <= names.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(PartOf(QApplication::focusWidget(), names));
    }
    return visited;
}

QAction* FindEnabledAction(QObject* root, const QString& name, const std::source_location& where) {
    QAction* action = FindChildByName<QAction>(root, name, where);
    if (action != nullptr && !action->isEnabled()) {
        FailFinding("disabled: " + DescribeSearch(root, name, "QAction"), where);
        return nullptr;
    }
    return action;
}

bool TriggerAction(QObject* root, const QString& name, const std::source_location& where) {
    QAction* action = FindEnabledAction(root, name, where);
    if (action == nullptr) {
        return false;
    }
    action->trigger();
    return true;
}
