#pragma once
// The error box's text as it is shown: a quoted text of any length (a pasted time
// or Julian Day) is shortened in its middle and followed by its length, and
// control characters show as their pictures, so the box always fits the screen
// and nothing in the text is lost from sight or acts on the box.

#include <QString>

QString ReadableErrorText(const QString& message);
