#pragma once
// Text folded for finding: case and diacritics ignored ("Zürich", "ZURICH" and
// "zurich" fold alike), compatibility forms taken apart ("ﬁ" as "fi").

#include <QString>

// Inline: the collection module's schema folds as the program's list does.
inline QString FoldedText(const QString& text) {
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
