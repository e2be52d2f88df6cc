/*
 * Folds text for searching: decomposition parts accents from letters, the loop drops those marks,
 * and case folding comes last, so "É" becomes "e".
 */
#include "collection/FoldedText.h"

QString FoldedText(const QString& text) {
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
