#pragma once
// Text folded for finding: case and diacritics ignored ("Zürich", "ZURICH" and
// "zurich" fold alike), compatibility forms taken apart ("ﬁ" as "fi").

#include <QString>
#include <string>
#include <string_view>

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

// Folds UTF-8, to UTF-8. ASCII, most of what is stored, folds to its small letters;
// each run of other characters folds alone, as nothing of the folding reaches across
// an ASCII character (it has no marks, and none reorder past it). Every byte of a
// character beyond ASCII is 0x80 or above, so only those runs pass through QString.
inline std::string FoldedUtf8(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            folded.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c));
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) {
            ++end;
        }
        const std::string_view run = text.substr(i, end - i);
        const QByteArray bytes =
            FoldedRun(QString::fromUtf8(run.data(), static_cast<qsizetype>(run.size()))).toUtf8();
        folded.append(bytes.constData(), static_cast<size_t>(bytes.size()));
        i = end;
    }
    return folded;
}

// Inline: the collection module's schema folds as the program's list does.
inline QString FoldedText(const QString& text) {
    return QString::fromStdString(FoldedUtf8(text.toStdString()));
}
