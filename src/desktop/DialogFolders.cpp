/*
 * Looks up and stores one folder per dialog purpose; RememberFolder writes the key that
 * DialogFolder reads, so both need the same purpose text.
 */
#include "desktop/DialogFolders.h"

#include "desktop/ToolSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString FolderKey(const QString& purpose) {
    return "Folders/" + purpose;
}

} // namespace

QString DocumentsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(folder).exists() ? folder : QDir::homePath();
}

QString DialogFolder(const QString& purpose) {
    const QString kept = ToolSettings().Value(FolderKey(purpose)).toString();
    // A kept folder that has gone is passed over but not erased, so it is used again if it returns
    // before another is remembered.
    return !kept.isEmpty() && QDir::isAbsolutePath(kept) && QFileInfo(kept).isDir()
               ? kept
               : DocumentsFolder();
}

QString RememberFolder(const QString& purpose, const QString& file) {
    if (!file.isEmpty()) {
        TToolSettings& settings = ToolSettings();
        settings.SetValue(FolderKey(purpose), QFileInfo(file).absolutePath());
        settings.Sync();
    }
    return file;
}
