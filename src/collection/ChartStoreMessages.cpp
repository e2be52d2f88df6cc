/*
 * Builds the sentences the user reads when the collection fails or changes state; the functions
 * only return text and leave showing or throwing it to the caller. A refused SQLite step enters at
 * StepMessage, which picks a sentence by result code and passes refused writes on to
 * ReadOnlyMessage, so that both routes say the same. Each path goes through Native first, so
 * Windows shows backslashes.
 */
#include "collection/ChartStoreMessages.h"

#include "collection/ChartSchema.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Native(const QString& file) {
    return QDir::toNativeSeparators(file);
}

// A sentence about the collection's file, which stands for its %1.
QString AboutFile(const char* sentence, const QString& file) {
    return QString(sentence).arg(Native(file));
}

} // namespace

// The code is compared as it stands: an extended result code not cut down to its primary one would
// match none of these cases and end in the general sentence.
QString StepMessage(int code, const QString& file, const std::string& detail) {
    switch (code) {
    case SqliteCode::Full:
        return QString("The chart collection is full: the disk has no room left. Make room on "
                       "the disk that holds %1 and try again; the change was not stored.")
            .arg(Native(file));
    case SqliteCode::ReadOnly:
    case SqliteCode::Permission:
        return ReadOnlyMessage(file);
    case SqliteCode::CannotOpen:
        // A failed opening has several causes under one code, so the disk is asked now: a file
        // that exists but is not readable gets the sentence about rights, a missing file or folder
        // the one about making it.
        if (QFileInfo::exists(file) && !QFileInfo(file).isReadable()) {
            return QString("The chart collection cannot be opened: you may not read %1.")
                .arg(Native(file));
        }
        return QString("The chart collection could not be opened: %1 cannot be opened or "
                       "made. Check that you may write to its folder, then try again.")
            .arg(Native(file));
    case SqliteCode::InputOutput:
        return QString("The chart collection could not be read or written: the disk reported "
                       "an error with %1. Check the disk, then try again.")
            .arg(Native(file));
    case SqliteCode::NoMemory:
        return QString("The chart collection needs more memory than is free: close other "
                       "programs, then try again (%1).")
            .arg(Native(file));
    default:
        // Both gaps are filled in one call: with one arg after another, a %2 inside SQLite's own
        // text would be taken for the gap of the path.
        return QString("The chart collection could not do this: %1 (%2). Try again; if it "
                       "happens again, keep a copy of the file.")
            .arg(QString::fromStdString(detail), Native(file));
    }
}

QString BusyMessage(const QString& file) {
    return AboutFile("The chart collection is in use by another running copy of the program, "
                     "which did not let go of %1. Try again in a moment.",
                     file);
}

QString ReadOnlyMessage(const QString& file) {
    return AboutFile("The chart collection is open for reading only: you may not write to %1. "
                     "Charts cannot be saved, deleted or imported until you may.",
                     file);
}

QString IndexesRebuiltMessage(const QString& file, const QString& finding, const QString& aside) {
    // Filled together for the paths' sake too: a folder named 50%3 keeps its name instead of
    // taking in the next text.
    return QString("The chart collection's indexes were damaged (%1) and have been rebuilt; "
                   "every chart was kept in %2. The damaged file was kept as %3.")
        .arg(finding, Native(file), Native(aside));
}

QString MendingCancelledMessage(const QString& file) {
    return AboutFile("The mending of the chart collection's damaged file was cancelled: %1 is "
                     "as it was. Until it is mended, which is done the next time the program "
                     "opens the collection, charts cannot be saved, deleted or imported, and "
                     "some or all of them may be missing from the list.",
                     file);
}

QString MendingMessage(const QString& file) {
    return AboutFile("The chart collection's damaged file %1 is being mended; charts can be "
                     "saved, deleted or imported again when that is done.",
                     file);
}
