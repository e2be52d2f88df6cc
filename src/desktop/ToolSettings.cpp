#include "desktop/ToolSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Every file this program writes carries it; a file without it is not ours.
const QString FormatKey = "Format";
constexpr int FormatVersion = 1;

bool IsOurs(const QSettings& settings) {
    return settings.status() == QSettings::NoError &&
           settings.value(FormatKey).toInt() == FormatVersion;
}

bool Readable(const QString& file) {
    const QFileInfo info(file);
    return !info.exists() || (info.isFile() && info.isReadable());
}

} // namespace

TToolSettings::TToolSettings(const QString& file) {
    if (!Readable(file)) {
        return;
    }
    Begin(file);
    if (QFileInfo(file).size() > 0 && !IsOurs(*FFile)) {
        FFile.reset();
        const QString aside = file + ".damaged";
        QFile::remove(aside);
        if (!QFile::rename(file, aside)) {
            return;
        }
        Begin(file);
    }
}

TToolSettings::~TToolSettings() {
    Sync();
}

void TToolSettings::Begin(const QString& file) {
    // QSettings writes the whole file anew and moves it into place (QSaveFile, with
    // atomic saving required by default) under a lock file, so neither a crash nor
    // a second copy of the program leaves half a file.
    FFile = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QVariant TToolSettings::Value(const QString& key) const {
    return FFile != nullptr ? FFile->value(key) : FRunOnly.value(key);
}

void TToolSettings::SetValue(const QString& key, const QVariant& value) {
    if (FFile == nullptr) {
        FRunOnly.insert(key, value);
        return;
    }
    FFile->setValue(FormatKey, FormatVersion);
    FFile->setValue(key, value);
}

void TToolSettings::Sync() {
    if (FFile != nullptr) {
        FFile->sync();
    }
}

QString ToolSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           "/orvanel/tools.conf";
}

namespace {

TToolSettings* ProgramSettings = nullptr;

void CloseProgramSettings() {
    delete ProgramSettings;
    ProgramSettings = nullptr;
}

} // namespace

TToolSettings& ToolSettings() {
    if (ProgramSettings == nullptr) {
        ProgramSettings = new TToolSettings(ToolSettingsFile());
        qAddPostRoutine(CloseProgramSettings);
    }
    return *ProgramSettings;
}
