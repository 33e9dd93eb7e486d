// A number or letter series is read as one thing: wherever a label wraps,
// no series may be cut between two lines. Checked on every label of every
// screen, samples included, with the labels' own wrapping and the embedded
// faces.

#include <QFontMetrics>

#include "components/text_wrap.h"
#include "screens/catalog.h"
#include "screens/units.h"
#include "tests/support/harness.h"

using namespace qorvanel;

namespace {

struct Span {
    qsizetype begin = 0; // first character
    qsizetype end = 0;   // one past the last
};

// A no-break blank parts terms as a blank does, though a line never breaks
// at it.
bool separates(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QChar::Nbsp;
}

// The series in a text: runs of at least three terms, among them two or
// more numbers or single letters, all numbers or all letters of one case,
// separated by nothing but commas and blanks. A term may carry the dots
// that say the series goes on ("21.....", "8."); a blank to fill ("__")
// stands for any term, and an ellipsis ("...") closes a run. A term stands
// alone, with a blank, a comma or an end on each side, so "A?", "2x" or
// "9:15" is no term. Prose makes no series: its one-letter words stand
// between longer ones ("es a", "y a la"), and a number next to a letter or
// a capital next to a small letter ends a run ("3 y 5", "de A a B").
std::vector<Span> seriesIn(const QString &text)
{
    enum Kind { None, Number, Capital, Small, Blank, Ellipsis };
    const auto kindOf = [](QStringView word) {
        qsizetype body = 0;
        while (body < word.size() && word.at(body).isDigit())
            ++body;
        Kind kind = body > 0 ? Number : None;
        if (body == 0 && word.at(0).isLetter()) {
            kind = word.at(0).isUpper() ? Capital : Small;
            body = 1;
        } else if (body == 0 && word.at(0) == QLatin1Char('_')) {
            while (body < word.size() && word.at(body) == QLatin1Char('_'))
                ++body;
            kind = Blank;
        }
        qsizetype dots = body;
        while (dots < word.size() && word.at(dots) == QLatin1Char('.'))
            ++dots;
        if (dots != word.size())
            return None; // more than a term: a word, "A?", "2x", "(3"
        if (body == 0)
            return dots >= 2 ? Ellipsis : None;
        return kind;
    };

    std::vector<Span> found;
    struct Run {
        Span span;
        Kind kind = None; // of its numbers or letters
        int terms = 0;    // numbers or letters
        int all = 0;      // blanks to fill and an ellipsis too
    } run;
    const auto close = [&] {
        if (run.terms >= 2 && run.all >= 3)
            found.push_back(run.span);
        run = {};
    };
    qsizetype i = 0;
    while (i < text.size()) {
        if (separates(text.at(i))) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !separates(text.at(end)))
            ++end;
        const Kind kind = kindOf(QStringView(text).mid(i, end - i));
        const bool counts = kind == Number || kind == Capital || kind == Small;
        if (kind == None || (counts && run.kind != None && run.kind != kind))
            close();
        if (kind != None && (kind != Ellipsis || run.all > 0)) {
            if (run.all == 0)
                run.span.begin = i;
            run.span.end = end;
            ++run.all;
            if (counts) {
                run.kind = kind;
                ++run.terms;
            }
            if (kind == Ellipsis)
                close();
        }
        i = end;
    }
    close();
    return found;
}

// Where each wrapped line starts in the text. The wrapping drops at most
// one blank at a break, where the line ends.
std::vector<qsizetype> lineStarts(const QString &text, const QStringList &lines)
{
    std::vector<qsizetype> starts;
    qsizetype at = 0;
    for (const QString &line : lines) {
        if (!QStringView(text).mid(at).startsWith(line) && at < text.size() && text.at(at) == QLatin1Char(' '))
            ++at;
        if (!QStringView(text).mid(at).startsWith(line))
            return {};
        starts.push_back(at);
        at += line.size();
    }
    return at == text.size() ? starts : std::vector<qsizetype>{};
}

int lineOf(const std::vector<qsizetype> &starts, qsizetype offset)
{
    return int(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
}

void forEachLabel(const std::vector<ControlDefinition> &controls,
                  const std::function<void(const ControlDefinition &)> &visit)
{
    for (const ControlDefinition &c : controls) {
        if (c.kind == ControlKind::Label)
            visit(c);
        forEachLabel(c.children, visit);
    }
}

} // namespace

class TestSeriesWrap : public QObject {
    Q_OBJECT
private slots:
    void findsTheSeries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("series");
        // Series as the questions write them.
        QTest::newRow("numbers with dots") << QStringLiteral("¿cuál es el número siguiente?     3, 9 ,15 , 21.....")
                                           << QStringList{"3, 9 ,15 , 21....."};
        QTest::newRow("blanks before a comma")
            << QStringLiteral("siguiente?     2, 4 , 6  ,  8.....") << QStringList{"2, 4 , 6  ,  8....."};
        QTest::newRow("letters with commas") << QStringLiteral("Sigue la serie A, C, F, J y escribe la letra")
                                             << QStringList{"A, C, F, J"};
        QTest::newRow("letters with blanks")
            << QStringLiteral("después de una A? Escribe solo el número.      A C B A D C A B C A C D")
            << QStringList{"A C B A D C A B C A C D"};
        QTest::newRow("closing ellipsis") << QStringLiteral("27, 24, 21, 18, 15, ...")
                                          << QStringList{"27, 24, 21, 18, 15, ..."};
        QTest::newRow("two terms and an ellipsis") << QStringLiteral("Sigue: 3, 9, ... ¿y luego?")
                                                   << QStringList{"3, 9, ..."};
        QTest::newRow("a blank to fill") << QStringLiteral("¿Qué número falta?  81, 27, __, 3, 1  Escribe")
                                         << QStringList{"81, 27, __, 3, 1"};
        QTest::newRow("small letters") << QStringLiteral("Las vocales a, e, i, o, u.") << QStringList{"a, e, i, o, u."};
        QTest::newRow("no-break blanks") << QStringLiteral("Sigue: 1,\u00A02, 3,\u00A04 y ya")
                                         << QStringList{QStringLiteral("1,\u00A02, 3,\u00A04")};
        QTest::newRow("two series") << QStringLiteral("1 2 3 y luego 4, 5, 6") << QStringList{"1 2 3", "4, 5, 6"};
        QTest::newRow("letters then numbers") << QStringLiteral("A B C 1 2 3") << QStringList{"A B C", "1 2 3"};
        // Prose: one-letter words, lone numbers, numbers among words.
        QTest::newRow("analogy") << QStringLiteral("TROMPETA es a  INTERPRETAR como LIBRO es a....") << QStringList{};
        QTest::newRow("letters in a sentence")
            << QStringLiteral("¿Cuántas veces aparece una C inmediatamente después de una A?") << QStringList{};
        QTest::newRow("numbers in a sentence")
            << QStringLiteral("Tenía 15 euros y gasté 6. ¿Cuántos euros me quedan?") << QStringList{};
        QTest::newRow("number, word, number") << QStringLiteral("entre 3 y 5 euros, o 7 u 8") << QStringList{};
        QTest::newRow("numbers with units") << QStringLiteral("Tengo 30\u00A0euros y compro 3\u00A0cuadernos de 7\u00A0euros")
                                            << QStringList{};
        QTest::newRow("two numbers") << QStringLiteral("Pesa 2,5 kilos, 3 más que el otro.") << QStringList{};
        QTest::newRow("from one letter to another") << QStringLiteral("Va de A a B en coche") << QStringList{};
        QTest::newRow("one-letter words") << QStringLiteral("Ve a casa y a la escuela o a la plaza, e ir")
                                          << QStringList{};
        QTest::newRow("instruction") << QStringLiteral("Si la oración es verdadera,presione VERDADERA;si la oración "
                                                       "es falsa,presione FALSA.")
                                     << QStringList{};
        QTest::newRow("a term glued to a word") << QStringLiteral("1 2x 3 A? B C") << QStringList{};
        QTest::newRow("figures with signs") << QStringLiteral("a las 9:15, 3,5. 3/4. un 5 %. 20126214 se escribe 9:15 7:30 8:45")
                                            << QStringList{};
        QTest::newRow("blanks to fill in words") << QStringLiteral("Completa: __ de __ es __.") << QStringList{};
        QTest::newRow("a lone ellipsis") << QStringLiteral("y así... hasta el final ...") << QStringList{};
    }
    void findsTheSeries()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, series);
        QStringList got;
        for (const Span &s : seriesIn(text))
            got << text.mid(s.begin, s.end - s.begin);
        QCOMPARE(got, series);
    }

    void findsWhereLinesStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<qsizetype>>("starts");
        QTest::newRow("a blank dropped") << QStringLiteral("uno dos tres") << QStringList{"uno dos", "tres"}
                                         << QList<qsizetype>{0, 8};
        QTest::newRow("a word moved down") << QStringLiteral("uno  dostres") << QStringList{"uno  ", "dostres"}
                                           << QList<qsizetype>{0, 5};
        QTest::newRow("a run of blanks across") << QStringLiteral("uno     2, 4") << QStringList{"uno  ", "  2, 4"}
                                                << QList<qsizetype>{0, 6};
        QTest::newRow("a word broken") << QStringLiteral("abcdef") << QStringList{"abc", "def"}
                                       << QList<qsizetype>{0, 3};
        QTest::newRow("lines not of the text") << QStringLiteral("uno dos") << QStringList{"uno", "tres"}
                                               << QList<qsizetype>{};
    }
    void findsWhereLinesStart()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QList<qsizetype>, starts);
        const std::vector<qsizetype> got = lineStarts(text, lines);
        QCOMPARE(QList<qsizetype>(got.begin(), got.end()), starts);
    }

    void noSeriesIsCutByAWrap_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString &name : allScreenNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void noSeriesIsCutByAWrap()
    {
        QFETCH(QString, screen);
        const std::optional<ScreenDefinition> s = screenDefinition(screen);
        QVERIFY(s);
        QStringList cut;
        forEachLabel(s->controls, [&](const ControlDefinition &c) {
            // The width the label wraps at: its own, less its frame.
            const int width = pixels(c.rect).width() - (c.framed ? 2 : 0);
            const WrappedText wrapped = wrapText(c.caption, QFontMetrics(qFont(c.font)), width);
            const std::vector<qsizetype> starts = lineStarts(c.caption, wrapped.lines);
            if (starts.empty()) {
                cut << c.name + QStringLiteral(": its lines are not its text");
                return;
            }
            for (const Span &series : seriesIn(c.caption)) {
                const int first = lineOf(starts, series.begin), last = lineOf(starts, series.end - 1);
                if (first != last)
                    cut << QStringLiteral("%1: \"%2\" is cut after line %3 \"%4\"")
                               .arg(c.name, c.caption.mid(series.begin, series.end - series.begin))
                               .arg(first + 1)
                               .arg(wrapped.lines.at(first));
            }
        });
        QVERIFY2(cut.isEmpty(), qPrintable(screen + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
    }
};

QORVANEL_TEST_MAIN(TestSeriesWrap)
#include "test_series_wrap.moc"
