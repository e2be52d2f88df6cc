#pragma once
// Text colours that stay readable on their background, as the WCAG 2 contrast
// ratio measures it: (L1 + 0.05) / (L2 + 0.05) of the two relative luminances,
// from 1 (the same) to 21 (black on white).

#include <QColor>

// from, moved toward to by share (0: from, 1: to), channel by channel.
QColor Mixed(const QColor& from, const QColor& to, double share);

// The contrast ratio of two colours (their opacity ignored).
double ContrastRatio(const QColor& first, const QColor& second);

// The least readable contrast a text is given: the WCAG AA level for body text.
constexpr double ReadableContrast = 4.5;

// foreground itself when it reaches ReadableContrast on background; else the
// nearest colour of the same hue, mixed toward white on a dark background or
// toward black on a light one, that reaches it.
QColor ReadableOn(const QColor& foreground, const QColor& background);
