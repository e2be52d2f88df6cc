#pragma once
// The collection's troubles in the program's words: what happened, with the
// collection's file, and what the user can do.

#include <QString>
#include <string>

// A step SQLite refused with code (its primary result code) and detail.
QString StepMessage(int code, const QString& file, const std::string& detail);
// Another running copy held the file for longer than the store waits.
QString BusyMessage(const QString& file);
// A change asked of a collection open for reading only.
QString ReadOnlyMessage(const QString& file);
// Damaged indexes rebuilt, every chart kept, the damaged file kept aside.
QString IndexesRebuiltMessage(const QString& file, const QString& finding, const QString& aside);
// The mending of a damaged file was cancelled: the file as it was, read only.
QString MendingCancelledMessage(const QString& file);
// A change asked of the collection while its file is mended.
QString MendingMessage(const QString& file);
