#pragma once
// Word wrapping as the screens' labels do it: lines break at blanks, and every
// blank counts as written, runs included (a run of blanks can push the rest
// of a text onto a later line). A word wider than the whole line is broken
// between characters.

#include <QFontMetrics>
#include <QStringList>

namespace qorvanel {

struct WrappedText {
    QStringList lines;
    bool brokeWord = false; // some word did not fit a line of its own
};

WrappedText wrapText(const QString &text, const QFontMetrics &metrics, int width);

// Whether the wrapped text lies whole inside a box of this size: no word
// broken and every line within the height.
bool textFits(const QString &text, const QFontMetrics &metrics, QSize box);

} // namespace qorvanel
