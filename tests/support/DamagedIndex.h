#pragma once
// Damage to a collection file as a failing disk leaves it: one byte of one page of
// an index changed, the table untouched.

#include <QString>

// Flips the bits of the byte at offset in the second leaf page of index in the
// collection file (closed); false when there is no such page.
[[nodiscard]] bool DamageAnIndexPage(const QString& file, const QString& index, int offset);
