#include "desktop/SaveFile.h"

#include "rtl/Errors.h"

#include <QDir>
#include <QSaveFile>

namespace {

[[noreturn]] void ThrowSaveError(const QString& file, const QString& reason) {
    const QString message =
        QString("Cannot save %1: %2.").arg(QDir::toNativeSeparators(file), reason);
    throw EFileError(message.toStdString());
}

} // namespace

void SaveFileAtomically(const QString& file, const QByteArray& bytes) {
    QSaveFile saved(file);
    if (!saved.open(QIODevice::WriteOnly)) {
        ThrowSaveError(file, saved.errorString());
    }
    if (saved.write(bytes) != bytes.size()) {
        const QString reason = saved.errorString();
        saved.cancelWriting();
        ThrowSaveError(file, reason);
    }
    if (!saved.commit()) {
        ThrowSaveError(file, saved.errorString());
    }
}
