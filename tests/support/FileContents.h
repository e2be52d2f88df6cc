#pragma once
// A file's bytes, to compare a file before and after.

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of file; "(cannot read)" when it cannot be read, which no file compared
// holds.
inline QByteArray FileContents(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(cannot read)");
}
