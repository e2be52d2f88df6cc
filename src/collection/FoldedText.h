#pragma once
// Text folded for finding: case and diacritics ignored ("Zürich", "ZURICH" and
// "zurich" fold alike), compatibility forms taken apart ("ﬁ" as "fi").

#include <QString>

QString FoldedText(const QString& text);
