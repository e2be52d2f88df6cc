#pragma once
// Atlas files the tests damage: the program's atlas pointed at a file of the given
// bytes in a temporary folder, or at a file that is not there.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Writes bytes (none: no file at all) to atlas.bin in folder and makes it the file
// the program's atlas is read from; returns its path, empty when it could not be
// written.
QString UseAtlasFileOf(const QTemporaryDir& folder, const QByteArray& bytes);
