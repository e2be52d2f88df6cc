#pragma once
// Text folded for finding: case and diacritics ignored ("Zürich", "ZURICH" and
// "zurich" fold alike), compatibility forms taken apart ("ﬁ" as "fi").

#include <QString>

// Folds a run of characters whole: taken apart (compatibility decomposition), its
// marks dropped, then one case of each letter.
inline QString FoldedRun(const QString& text) {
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

// Inline: the collection module's schema folds as the program's list does.
inline QString FoldedText(const QString& text) {
    // ASCII, most of what is stored, folds to its small letters; each run of other
    // characters folds alone, as nothing of the folding reaches across an ASCII
    // character (it has no marks, and none reorder past it).
    QString folded;
    folded.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            folded.append(QChar(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < text.size() && text[end].unicode() >= 0x80) {
            ++end;
        }
        folded.append(FoldedRun(text.mid(i, end - i)));
        i = end;
    }
    return folded;
}
