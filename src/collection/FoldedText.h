#pragma once
// Text folded for finding: case and diacritics ignored ("Zürich", "ZURICH" and
// "zurich" fold alike), compatibility forms taken apart ("ﬁ" as "fi").

#include <QString>
#include <algorithm>

// Inline: the collection module's schema folds as the program's list does.
inline QString FoldedText(const QString& text) {
    // Plain ASCII, most of what is stored, folds to its small letters: nothing to
    // take apart, no marks, one case of each letter.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        QString folded = text;
        for (QChar& c : folded) {
            if (c >= 'A' && c <= 'Z') {
                c = QChar(c.unicode() + ('a' - 'A'));
            }
        }
        return folded;
    }
    const QString parts = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(parts.size());
    for (const QChar c : parts) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing) {
            folded.append(c);
        }
    }
    return folded.toCaseFolded();
}
