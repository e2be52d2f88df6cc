#include "support/AtlasFiles.h"

#include "places/AtlasFile.h"

#include <QFile>

QString UseAtlasFileOf(const QTemporaryDir& folder, const QByteArray& bytes) {
    const QString path = folder.filePath("atlas.bin");
    if (!bytes.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            return QString();
        }
    }
    SetAtlasFilePath(path);
    return path;
}
