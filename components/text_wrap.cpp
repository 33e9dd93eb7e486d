#include "components/text_wrap.h"

namespace qorvanel {

namespace {

struct LineBuilder {
    const QFontMetrics &metrics;
    int width;
    WrappedText result;
    QString line;

    bool fits(const QString &candidate) const { return metrics.horizontalAdvance(candidate) <= width; }
    void finishLine()
    {
        result.lines << line;
        line.clear();
    }
    void addWord(const QString &word)
    {
        if (fits(line + word)) {
            line += word;
            return;
        }
        if (!line.isEmpty())
            finishLine();
        if (fits(word)) {
            line = word;
            return;
        }
        // Wider than a whole line: break between characters.
        result.brokeWord = true;
        for (QChar c : word) {
            if (!line.isEmpty() && !fits(line + c))
                finishLine();
            line += c;
        }
    }
    void addBlank()
    {
        if (fits(line + QLatin1Char(' ')))
            line += QLatin1Char(' ');
        else
            finishLine(); // the blank at the break is where the line ends
    }
};

} // namespace

WrappedText wrapText(const QString &text, const QFontMetrics &metrics, int width)
{
    LineBuilder builder{metrics, width, {}, {}};
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == QLatin1Char(' ')) {
            builder.addBlank();
            ++i;
            continue;
        }
        qsizetype end = text.indexOf(QLatin1Char(' '), i);
        if (end < 0)
            end = text.size();
        builder.addWord(text.mid(i, end - i));
        i = end;
    }
    if (!builder.line.isEmpty() || builder.result.lines.isEmpty())
        builder.finishLine();
    return builder.result;
}

bool textFits(const QString &text, const QFontMetrics &metrics, QSize box)
{
    const WrappedText wrapped = wrapText(text, metrics, box.width());
    if (wrapped.brokeWord)
        return false;
    // Whole means every drawn pixel inside the box: lines stand one line
    // height apart, and the last one needs only as deep as its own ink goes.
    const int lastBaseline = int(wrapped.lines.size() - 1) * metrics.height() + metrics.ascent();
    const QRect ink = metrics.tightBoundingRect(wrapped.lines.constLast());
    return lastBaseline + qMax(0, ink.bottom() + 1) <= box.height();
}

} // namespace qorvanel
