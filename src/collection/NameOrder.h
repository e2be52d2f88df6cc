#pragma once
// A person's name in the other order: "Einstein, Albert" for "Albert Einstein" and
// back, as an AAF file keeps the surname first. The import looks a chart up under
// both, through the index on the name.

#include <QString>

// Inline: used inside the collection module, which links no program code.
inline QString NameInOtherOrder(const QString& name) {
    const QString whole = name.trimmed();
    const qsizetype comma = whole.indexOf(',');
    if (comma >= 0) {
        return (whole.mid(comma + 1).trimmed() + ' ' + whole.left(comma).trimmed()).trimmed();
    }
    const qsizetype space = whole.lastIndexOf(' ');
    return space < 0 ? whole : whole.mid(space + 1) + ", " + whole.left(space).trimmed();
}
