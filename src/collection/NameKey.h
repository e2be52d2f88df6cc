#pragma once
// A person's name as the import compares it: the same words in any order, case
// ignored, commas left out, so that "Albert Einstein" and "Einstein, Albert" (as an
// AAF file gives it back) are one person.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Inline: used inside the collection module, which links no program code.
inline QString NameKey(const QString& name) {
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    QStringList words = name.toCaseFolded().split(separators, Qt::SkipEmptyParts);
    words.sort();
    return words.join(' ');
}
