#include "desktop/ErrorText.h"

namespace {

// A quoted text up to this many characters shows whole; a longer one keeps
// QuoteEnd characters at each end.
constexpr qsizetype LongestQuote = 64;
constexpr qsizetype QuoteEnd = 30;
constexpr char16_t Ellipsis = 0x2026;
constexpr char16_t ControlPictures = 0x2400;
constexpr char16_t DeletePicture = 0x2421;

QString Visible(QString text) {
    for (QChar& character : text) {
        const char16_t code = character.unicode();
        if (code < 0x20) {
            character = QChar(static_cast<char16_t>(ControlPictures + code));
        } else if (code == 0x7F) {
            character = QChar(DeletePicture);
        }
    }
    return text;
}

// The ends of text, never splitting a character outside the basic plane.
QString Shortened(const QString& text) {
    qsizetype head = QuoteEnd;
    if (text[head - 1].isHighSurrogate()) {
        --head;
    }
    qsizetype tail = QuoteEnd;
    if (text[text.size() - tail].isLowSurrogate()) {
        --tail;
    }
    return text.left(head) + QChar(Ellipsis) + text.right(tail);
}

} // namespace

QString ReadableErrorText(const QString& message) {
    const qsizetype open = message.indexOf('\'');
    const qsizetype close = message.lastIndexOf('\'');
    const qsizetype quotedLength = close - open - 1;
    if (open < 0 || quotedLength <= LongestQuote) {
        return Visible(message);
    }
    const QString quoted = message.mid(open + 1, quotedLength);
    return Visible(message.left(open + 1) + Shortened(quoted) + "' (" +
                   QString::number(quotedLength) + " characters)" + message.mid(close + 1));
}
