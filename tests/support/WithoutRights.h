#pragma once
// A child copy of the running test executable without this user's rights, for the
// tests of files the program may not read or write: as root (who may do anything)
// the child runs as nobody through setpriv, as any other user as that user.

#include <QHash>
#include <QProcess>
#include <QString>

// False where it cannot be: run as root with setpriv missing (the test then skips).
bool CanStartWithoutRights();
// Starts testFunction of this executable in child, in this environment with the
// variables given, its output and errors read as one.
void StartTestWithoutRights(QProcess& child, const QString& testFunction,
                            const QHash<QString, QString>& variables);
