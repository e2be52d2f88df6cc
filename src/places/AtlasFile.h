#pragma once
// The program's atlas: found where the package installs it, read on first use
// (never at start-up), and kept for the rest of the run.
//
// The file is looked for in the package's data folder beside the program
// (<prefix>/share/zodiacal-orvanel/atlas.bin), in the system's data folders, and in
// the source tree the program was built from. The countries get their English
// names from Qt's locale data.

#include <QString>

class TAtlas;

// The atlas, read now if it has not been; null when it cannot be read.
const TAtlas* ProgramAtlas();
// Why the atlas could not be read, for "The atlas could not be read: <reason>.";
// empty while it can be or has not been tried.
QString AtlasError();
// Whether ProgramAtlas has tried to read the file since the program started or
// the path was set.
bool AtlasTried();
// The file ProgramAtlas reads next; setting it forgets the atlas read before.
QString AtlasFilePath();
void SetAtlasFilePath(const QString& path);
