#pragma once
// The folder each kind of file dialog opens in: where the user last chose a file for
// it, kept in the tool settings between runs; the first time the user's documents
// folder, never the working folder. One kind per purpose, so that pictures and
// exported charts each go back to their own folder.

#include <QString>

// The user's documents folder; the home folder where it does not exist.
QString DocumentsFolder();
// The folder a dialog for purpose ("Listing", "AafImport") opens in: the one last
// kept for it while it exists, else DocumentsFolder().
QString DialogFolder(const QString& purpose);
// Keeps the folder of file (a dialog's answer) for purpose and returns file; an empty
// answer (a cancel) keeps nothing.
QString RememberFolder(const QString& purpose, const QString& file);
