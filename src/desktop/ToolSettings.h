#pragma once
// What our own windows keep between runs: the Tools windows' places, sizes and
// choices and the last folder of each file dialog, in one INI file in the user's
// configuration folder ($XDG_CONFIG_HOME/orvanel/tools.conf, by default
// ~/.config/orvanel). The main window and the sub-period window keep nothing here.
// The file is read when a Tools window or a file dialog first asks, never at
// start-up.

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>

class QSettings;

class TToolSettings {
public:
    // The store kept in file, read at once. A file that is not one this program wrote
    // (random bytes, a format error) is moved aside as file + ".damaged", replacing an
    // older one, and a new store is begun, so that a damaged file never keeps the
    // windows from being remembered. A file that cannot be read at all (a folder in
    // its place, no permission) is left alone: the store then lives for this run only.
    explicit TToolSettings(const QString& file);
    ~TToolSettings();
    TToolSettings(const TToolSettings&) = delete;
    TToolSettings& operator=(const TToolSettings&) = delete;

    // The value kept under key ("FormChart/Zodiac"); invalid when there is none.
    QVariant Value(const QString& key) const;
    void SetValue(const QString& key, const QVariant& value);
    // Writes the values set to the file, whole or not at all; nothing where the
    // store lives for this run only.
    void Sync();
    // False where the file could not be read and is left alone.
    bool KeepsFile() const { return FFile != nullptr; }

private:
    void Begin(const QString& file);

    std::unique_ptr<QSettings> FFile;
    // The store of a run whose file cannot be read.
    QHash<QString, QVariant> FRunOnly;
};

// The store's file: tools.conf in the orvanel folder of the user's configuration.
QString ToolSettingsFile();
// The program's store of ToolSettingsFile(), opened on the first call; it goes
// (written) with the application object.
TToolSettings& ToolSettings();
