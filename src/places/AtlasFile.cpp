#include "places/AtlasFile.h"

#include "atlas/Atlas.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

namespace {

const QString AtlasName = QStringLiteral(ORVANEL_DATA_FOLDER "/atlas.bin");

struct TAtlasState {
    QString Path;
    bool Tried = false;
    std::optional<TAtlas> Atlas;
    QString Error;
};

TAtlasState& State() {
    static TAtlasState state;
    return state;
}

QString InstalledPath() {
    const QString besideProgram = QCoreApplication::applicationDirPath() + "/../share/" + AtlasName;
    if (QFileInfo::exists(besideProgram)) {
        return QFileInfo(besideProgram).canonicalFilePath();
    }
    const QString system = QStandardPaths::locate(QStandardPaths::GenericDataLocation, AtlasName);
    return system.isEmpty() ? QStringLiteral(ORVANEL_SOURCE_ATLAS) : system;
}

void NameCountries(TAtlas& atlas) {
    for (const TAtlasCountry& country : atlas.Countries()) {
        const QLocale::Territory territory =
            QLocale::codeToTerritory(QString::fromStdString(country.Code));
        if (territory != QLocale::AnyTerritory) {
            atlas.SetCountryName(country.Code, QLocale::territoryToString(territory).toStdString());
        }
    }
}

void ReadAtlas(TAtlasState& state) {
    state.Tried = true;
    QFile file(AtlasFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        state.Error = file.fileName() + ": " + file.errorString();
        return;
    }
    // Read straight into the string the atlas keeps.
    std::string bytes(static_cast<size_t>(std::max<qint64>(file.size(), 0)), '\0');
    const qint64 read = file.read(bytes.data(), static_cast<qint64>(bytes.size()));
    if (read < 0 || file.error() != QFileDevice::NoError) {
        state.Error = file.fileName() + ": " + file.errorString();
        return;
    }
    bytes.resize(static_cast<size_t>(read));
    try {
        state.Atlas = TAtlas::Read(std::move(bytes));
        NameCountries(*state.Atlas);
    } catch (const EAtlasError& error) {
        state.Error = file.fileName() + ": " + QString::fromStdString(error.Message());
    }
}

} // namespace

const TAtlas* ProgramAtlas() {
    TAtlasState& state = State();
    if (!state.Tried) {
        ReadAtlas(state);
    }
    return state.Atlas ? &*state.Atlas : nullptr;
}

bool AtlasTried() {
    return State().Tried;
}

QString AtlasError() {
    return State().Error;
}

QString AtlasFilePath() {
    TAtlasState& state = State();
    if (state.Path.isEmpty()) {
        state.Path = InstalledPath();
    }
    return state.Path;
}

void SetAtlasFilePath(const QString& path) {
    State() = TAtlasState{path, false, std::nullopt, QString()};
}
