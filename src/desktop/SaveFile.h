#pragma once
// Files the program writes, written whole or not at all.

#include <QByteArray>
#include <QString>

// Writes bytes to file through a QSaveFile: an existing file is replaced only once
// everything is written. Throws EFileError ("Cannot save <file>: <reason>.") with
// the system's reason when the file cannot be written; no partial file is left.
void SaveFileAtomically(const QString& file, const QByteArray& bytes);
