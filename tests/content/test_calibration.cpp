// The bank measures what the mental-age table credits: from the raters'
// sheets, the levels kept on the rows, the model of a real taker (guessing
// and the 45-minute limit), and the aims held on the fresh panel's sheets.

#include <QtTest>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "calibration/calibration.h"
#include "content/question_bank.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::calibration;

namespace {

std::vector<RatingSheet> sheets()
{
    std::vector<RatingSheet> all;
    QString error;
    if (!readSheets(QStringLiteral(QORVANEL_RATINGS_DIR), all, &error))
        qFatal("%s", qPrintable(error));
    return all;
}

// The fresh panel lives beside the earlier sheets.
QString panelFolder()
{
    return QStringLiteral(QORVANEL_RATINGS_DIR "/../panel");
}

std::vector<PanelSheet> panelSheets()
{
    std::vector<PanelSheet> all;
    QString error;
    if (!readPanelSheets(panelFolder(), all, &error))
        qFatal("%s", qPrintable(error));
    return all;
}

// Writes `text` to `name` in `dir` and returns the path.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(text);
    return path;
}

// A panel sheet's text: its method, the header, then one line for each
// question `line(q)` gives (an empty line leaves the question out).
QByteArray panelText(const std::function<QString(int)> &line, const QString &method = QStringLiteral("A"))
{
    QString text = QStringLiteral("# a rater's comment\nmethod\t") + method + u'\n' + PanelHeader + u'\n';
    for (int q = 1; q <= 90; ++q) {
        const QString l = line(q);
        if (!l.isEmpty())
            text += l + u'\n';
    }
    return text.toUtf8();
}

// The answer a rater who agrees with the key writes.
QString keyedAnswer(int question)
{
    return keyOf(questionBank()[size_t(question - 1)]);
}

// One panel line for question q, with the bank's hash: the five
// probabilities, the level, the two times, the guess cell and the answer.
QString panelLine(int q, const std::vector<double> &p, double level, double seconds, double solving,
                  const QString &guess = {})
{
    QStringList cells = {QString::number(q)};
    for (double x : p)
        cells << QString::number(x, 'f', 4);
    cells << QString::number(level) << QString::number(seconds) << QString::number(solving) << guess << keyedAnswer(q)
          << itemTextHash(questionBank()[size_t(q - 1)]) << QStringLiteral("note");
    return cells.join(u'\t');
}

// The probabilities a rater who works them out from the levels writes:
// the floor plus the rest of the way along a logistic curve of slope `slope`.
std::vector<double> curveOf(const QuestionScreen &q, double level, double slope)
{
    std::vector<double> p;
    const double g = guessFloor(q);
    for (const ReferencePerson &person : panelPeople())
        p.push_back(g + (1 - g) / (1 + std::exp(-(person.mentalAgeYears - level) / slope)));
    return p;
}

// A level for each question rising along the bank, as raters give them.
double rising(int q)
{
    return 7.0 + 0.16 * q;
}

PanelSheet readPanel(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    PanelSheet sheet;
    QString error;
    if (!readPanelSheet(writeFile(dir, name, text), sheet, &error))
        qFatal("%s", qPrintable(error));
    return sheet;
}

std::vector<double> bankLevels()
{
    std::vector<double> levels;
    for (const QuestionScreen &q : questionBank())
        levels.push_back(q.level);
    return levels;
}

} // namespace

class TestCalibration : public QObject {
    Q_OBJECT
private slots:
    void everyRowKeepsTheRatersMedian()
    {
        // Until the fresh panel has three whole-bank sheets, a row keeps the
        // median of the earlier sheets, every question as it stands rated
        // by at least three of them; a question whose every rating was
        // retired by a rewrite (kept on its sheet as a record) awaits the
        // panel. From then on, every row keeps the panel's median level.
        const LevelSource source = levelSource(sheets(), panelSheets());
        QVERIFY2(source.faults.isEmpty(), qPrintable(source.faults.join(u'\n')));
        for (const QuestionScreen &q : questionBank()) {
            const size_t i = size_t(q.number - 1);
            if (source.awaitingPanel.contains(q.number)) {
                QVERIFY(!source.fromPanel && source.raters[i] == 0 && source.retired[i] > 0);
                continue;
            }
            const double m = source.levels[i];
            QVERIFY2(m > 0 && qAbs(q.level - m) < 0.051,
                     qPrintable(QStringLiteral("question %1: row %2, median %3").arg(q.number).arg(q.level).arg(m)));
        }
    }

    void theReferencePeopleScoreWhatTheTableIntends_data()
    {
        QTest::addColumn<int>("person");
        for (int i = 0; i < int(panelPeople().size()); ++i)
            QTest::newRow(qPrintable(panelPeople()[size_t(i)].column)) << i;
    }

    void theReferencePeopleScoreWhatTheTableIntends()
    {
        // On the fresh panel's sheets, by the direct method: each whole-bank
        // rater's probabilities summed over what the person reaches in 45
        // minutes, the median of the raters within the person's aim.
        QFETCH(int, person);
        const std::vector<PanelSheet> panel = panelSheets();
        const std::vector<const PanelSheet *> whole = countedSheets(panel);
        if (!panelShortfall(panel).isEmpty())
            QSKIP(qPrintable(QStringLiteral("the aims are held once the panel is complete: ") + panelShortfall(panel)));
        const ReferencePerson &p = panelPeople()[size_t(person)];
        std::vector<double> scores;
        QStringList each;
        for (const PanelSheet *s : whole) {
            scores.push_back(directScore(*s, size_t(person)).score);
            each << QStringLiteral("%1 %2").arg(s->rater).arg(scores.back(), 0, 'f', 1);
        }
        const double raw = median(scores);
        QVERIFY2(p.meets(raw), qPrintable(QStringLiteral("%1: median %2, aim %3-%4 (%5)")
                                              .arg(p.name)
                                              .arg(raw, 0, 'f', 1)
                                              .arg(p.aimLow)
                                              .arg(p.aimHigh)
                                              .arg(each.join(QStringLiteral(", ")))));
    }

    void theAverageAdultIsToldAboutOneHundred()
    {
        // The rows' levels through the earlier model (no guessing, all
        // ninety reached): scored by the table at the age cap, the average
        // adult's expected count gives 100, give or take five.
        const double adult = untimedScoreWithoutGuessing(bankLevels(), AverageAdultYears);
        QVERIFY2(qAbs(tableQuotient(adult, 400) - 100) <= 5, qPrintable(QString::number(adult)));
    }

    void theModelAndTheTable_data()
    {
        QTest::addColumn<double>("raw");
        QTest::addColumn<int>("ageMonths");
        QTest::addColumn<int>("quotient");
        QTest::newRow("46 at the cap") << 46.0 << 186 << 101;  // 187 / 186
        QTest::newRow("72 above the cap") << 71.6 << 400 << 130; // 72: 242 / 186
        QTest::newRow("13 at ten") << 13.0 << 120 << 98;       // 117 / 120
        QTest::newRow("nothing") << 0.2 << 186 << 0;
    }

    void theModelAndTheTable()
    {
        QFETCH(double, raw);
        QFETCH(int, ageMonths);
        QFETCH(int, quotient);
        QCOMPARE(tableQuotient(raw, ageMonths), quotient);
        // Half solve at the item's level; more above it, fewer below.
        QCOMPARE(solveChance(12.0, 12.0), 0.5);
        QVERIFY(solveChance(13.0, 12.0) > 0.7 && solveChance(11.0, 12.0) < 0.3);
        QCOMPARE(targetLevel(46), 187.0 / 12.0);
    }

    void theGuessingFloor_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<double>("rated"); // negative: no lure rated
        QTest::addColumn<double>("floor");
        QTest::newRow("a typed item has no floor") << 3 << -1.0 << 0.0;
        QTest::newRow("a typed item with a guess rated has none either") << 3 << 0.1 << 0.0;
        QTest::newRow("five options, no lure rated") << 1 << -1.0 << 0.2;
        QTest::newRow("five options, a lure draws the guessers") << 1 << 0.05 << 0.05;
        QTest::newRow("five options, a guess above one in five is not a guess") << 1 << 0.5 << 0.2;
        QTest::newRow("four options") << 10 << -1.0 << 0.25;
        QTest::newRow("three sentences") << 15 << -1.0 << 1.0 / 3.0;
        QTest::newRow("true or false") << 6 << -1.0 << 0.5;
        QTest::newRow("a figure's five letters") << 27 << -1.0 << 0.2;
    }

    void theGuessingFloor()
    {
        QFETCH(int, question);
        QFETCH(double, rated);
        QFETCH(double, floor);
        const QuestionScreen &q = questionBank()[size_t(question - 1)];
        const double g = guessFloor(q, rated < 0 ? std::nullopt : std::optional<double>(rated));
        QVERIFY2(qAbs(g - floor) < 1e-12, qPrintable(QString::number(g)));
        // Far below the item's level a person earns the floor and no more;
        // far above it, nearly every time; at the level, half the way between.
        QVERIFY(qAbs(passChance(8.0, 30.0, g) - g) < 1e-6);
        QVERIFY(passChance(30.0, 8.0, g) > 0.999);
        QVERIFY(qAbs(passChance(15.0, 15.0, g) - (g + (1 - g) / 2)) < 1e-12);
    }

    void aPersonWhoRunsOutOfTimeEarnsNothingAfterTheLimit_data()
    {
        // Three items of 60 seconds each for the average adult: one sure,
        // one even, one the person can only guess at one in five.
        QTest::addColumn<double>("pace");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("reached");
        QTest::addColumn<double>("score");
        QTest::newRow("the guess lies past the limit") << 1.0 << 150.0 << 2 << 1.5;
        QTest::newRow("twice as fast: all three") << 0.5 << 150.0 << 3 << 1.7;
        QTest::newRow("twice as slow: the first only") << 2.0 << 150.0 << 1 << 1.0;
        QTest::newRow("not even the first") << 1.0 << 59.0 << 0 << 0.0;
        QTest::newRow("the limit met exactly") << 1.0 << 180.0 << 3 << 1.7;
    }

    void aPersonWhoRunsOutOfTimeEarnsNothingAfterTheLimit()
    {
        QFETCH(double, pace);
        QFETCH(double, limit);
        QFETCH(int, reached);
        QFETCH(double, score);
        const TimedScore timed = scoreWithin({1.0, 0.5, 0.2}, {60, 60, 60}, pace, limit);
        QCOMPARE(timed.reached, reached);
        QVERIFY2(qAbs(timed.score - score) < 1e-12, qPrintable(QString::number(timed.score)));
    }

    void eachPersonWorksAtTheirOwnPace()
    {
        // The time on an item scales with the average adult's mental age
        // over the person's: the average adult at the median times, the
        // abler faster, the weaker slower.
        const auto pace = [](const char *column) {
            for (const ReferencePerson &p : panelPeople())
                if (p.column == QLatin1String(column))
                    return p.pace();
            return 0.0;
        };
        QCOMPARE(pace("adult100"), 1.0);
        QVERIFY(qAbs(pace("adult130") - AverageAdultYears / (1.3 * 15.5)) < 1e-12);
        QVERIFY(qAbs(pace("adult85") - AverageAdultYears / (0.85 * 15.5)) < 1e-12);
        QVERIFY(qAbs(pace("age14") - AverageAdultYears / 14.0) < 1e-12);
        // Ninety items of 30 seconds fill the 45 minutes at the average
        // adult's pace; the adult of quotient 85 reaches 76 of them, the
        // adult of quotient 130 all ninety. Through the levels, the
        // unreached guesses of a five-option item are lost too.
        const std::vector<double> seconds(90, 30.0);
        QCOMPARE(itemsFinishedWithin(seconds, TimeLimitSeconds, pace("adult100")), 90);
        QCOMPARE(itemsFinishedWithin(seconds, TimeLimitSeconds, pace("adult85")), 76);
        QCOMPARE(itemsFinishedWithin(seconds, TimeLimitSeconds, pace("adult130")), 90);
        const ReferencePerson &weak = panelPeople()[1];
        QCOMPARE(weak.column, QStringLiteral("adult85"));
        const TimedScore guessing = levelScore(std::vector<double>(90, 40.0), std::vector<double>(90, 0.2), seconds, weak);
        QCOMPARE(guessing.reached, 76);
        QVERIFY(qAbs(guessing.score - 76 * 0.2) < 1e-6);
    }

    void thePanelPeopleAreTheOnesTheTestIsFor()
    {
        // Five people with aims, in the panel sheet's column order; the
        // children below thirteen stay as lines for information only.
        QStringList columns;
        for (const ReferencePerson &p : panelPeople()) {
            QVERIFY(p.hasAim());
            columns << p.column;
        }
        QCOMPARE(PanelHeader.split(u'\t').mid(1, 5), columns);
        int withoutAim = 0;
        for (const ReferencePerson &p : referencePeople())
            withoutAim += !p.hasAim();
        QCOMPARE(withoutAim, 2);
        // The aims: 38, 34, 46, 59, 72, each +- 3.
        const QList<std::pair<int, int>> aims = {{35, 41}, {31, 37}, {43, 49}, {56, 62}, {69, 75}};
        for (size_t i = 0; i < panelPeople().size(); ++i)
            QCOMPARE(std::pair(panelPeople()[i].aimLow, panelPeople()[i].aimHigh), aims.at(qsizetype(i)));
    }

    void aPanelSheetIsReadAndScoredDirectly()
    {
        // A whole-bank sheet where every probability is 0.5 except the
        // adult of quotient 130's (0.9), 20 seconds an item for a solver:
        // even one who solved everything would finish in 30 minutes.
        QTemporaryDir dir;
        const PanelSheet sheet = readPanel(dir, QStringLiteral("rater.tsv"), panelText([](int q) {
            return panelLine(q, {0.5, 0.5, 0.5, 0.5, 0.9}, 15, 30, 20, q == 1 ? QStringLiteral("0.1") : QString());
        }, QStringLiteral("B")));
        QVERIFY(sheet.ratesWholeBank() && sheet.counts());
        QCOMPARE(sheet.method, QStringLiteral("B"));
        QCOMPARE(sheet.answers.value(3), QStringLiteral("raíces"));
        QCOMPARE(sheet.guesses[0], std::optional<double>(0.1));
        QCOMPARE(sheet.floors()[0], 0.1);
        QCOMPARE(sheet.floors()[1], 0.2);
        QCOMPARE(sheet.floors()[2], 0.0);
        QCOMPARE(sheet.seconds[5], 30.0);
        QCOMPARE(sheet.solvingSeconds[5], 20.0);
        QVERIFY(hashMismatches(sheet).isEmpty());
        // Columns as the header names them: age14 first, adult130 last.
        QVERIFY(qAbs(directScore(sheet, 4).score - 81.0) < 1e-9);
        QCOMPARE(directScore(sheet, 4).reached, 90);
        QVERIFY(qAbs(directScore(sheet, 1).score - 45.0) < 1e-9);
        // A sheet that leaves a question out is read, but does not count.
        const PanelSheet partial = readPanel(dir, QStringLiteral("partial.tsv"), panelText([](int q) {
            return q == 50 ? QString() : panelLine(q, {0.5, 0.5, 0.5, 0.5, 0.5}, 15, 30, 20);
        }));
        QCOMPARE(partial.ratedCount(), 89);
        QVERIFY(!partial.ratesWholeBank() && !partial.counts());
        std::vector<PanelSheet> both = {sheet, partial};
        QCOMPARE(int(countedSheets(both).size()), 1);
        QCOMPARE(panelLevels(both)[49], 15.0);
    }

    void aSheetRatesTheTextItsHashesName()
    {
        // The hash is of what a rater reads: the same for the same row, and
        // different for a caption or a word changed, or options reordered.
        const QuestionScreen &q = questionBank()[0];
        QCOMPARE(itemTextHash(q), itemTextHash(QuestionScreen(q)));
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{8}$")).match(itemTextHash(q)).hasMatch());
        QuestionScreen caption = q, prompt = q, order = q;
        caption.options[0].caption += u'.';
        prompt.prompt[0].replace(QStringLiteral("LIBRO"), QStringLiteral("LIBROS"));
        std::swap(order.options[0], order.options[1]);
        for (const QuestionScreen *changed : {&caption, &prompt, &order})
            QVERIFY(itemTextHash(*changed) != itemTextHash(q));
        // A figure, which has no prompt, is told apart by its description.
        QSet<QString> hashes;
        for (const QuestionScreen &b : questionBank())
            hashes.insert(itemTextHash(b));
        QCOMPARE(int(hashes.size()), 90);
        // A sheet whose line for question 5 names another text rated a
        // wording the bank no longer has.
        QTemporaryDir dir;
        const PanelSheet stale = readPanel(dir, QStringLiteral("stale.tsv"), panelText([](int k) {
            QString line = panelLine(k, {0.5, 0.5, 0.5, 0.6, 0.7}, 15, 30, 20);
            if (k == 5)
                line.replace(itemTextHash(questionBank()[4]), QStringLiteral("0badc0de"));
            return line;
        }));
        QCOMPARE(hashMismatches(stale), QList<int>{5});
    }

    void theFreshPanelRatedTheBankAsItStands()
    {
        // Every counted sheet's hashes are the bank's: a question rewritten
        // after a sheet rated it sends the bank to fresh raters.
        for (const PanelSheet &s : panelSheets()) {
            if (!s.counts())
                continue;
            QStringList differ;
            for (int k : hashMismatches(s))
                differ << QString::number(k);
            QVERIFY2(differ.isEmpty(), qPrintable(QStringLiteral("%1 rated another text of %2").arg(s.rater, differ.join(u", "))));
        }
    }

    void aSheetWorkedOutFromItsLevelsIsFound_data()
    {
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("noise"); // added and taken away in turn, person by person
        QTest::addColumn<bool>("fromLevels");
        QTest::newRow("the curve of slope 1.65, as the kept sheet f1 says it did") << 1.65 << 0.0 << true;
        QTest::newRow("a steep curve, rounded to two decimals") << 0.7 << 0.004 << true;
        QTest::newRow("a shallow curve, rounded") << 3.0 << 0.01 << true;
        QTest::newRow("judged person by person: 0.08 off the curve") << 1.65 << 0.08 << false;
    }

    void aSheetWorkedOutFromItsLevelsIsFound()
    {
        QFETCH(double, slope);
        QFETCH(double, noise);
        QFETCH(bool, fromLevels);
        QTemporaryDir dir;
        const PanelSheet sheet = readPanel(dir, QStringLiteral("curve.tsv"), panelText([&](int q) {
            std::vector<double> p = curveOf(questionBank()[size_t(q - 1)], rising(q), slope);
            for (size_t k = 0; k < p.size(); ++k)
                p[k] = std::clamp(p[k] + ((q + int(k)) % 2 ? noise : -noise), 0.0, 1.0);
            return panelLine(q, p, rising(q), 30, 40);
        }));
        const CurveFit fit = curveFit(sheet);
        QCOMPARE(fit.fromLevels(), fromLevels);
        if (noise == 0)
            QVERIFY2(qAbs(fit.slope - slope) < 0.01 && fit.rms < 1e-3, qPrintable(QString::number(fit.slope)));
    }

    void theKeptSheetF1IsACurveOfItsLevels()
    {
        // The first panel's sheet f1 says it turned each level into the
        // five probabilities: the check finds it, with its own slope.
        for (const PanelSheet &s : panelSheets())
            if (s.rater == u"f1") {
                const CurveFit fit = curveFit(s);
                QVERIFY2(fit.fromLevels() && qAbs(fit.slope - 1.65) < 0.2,
                         qPrintable(QStringLiteral("slope %1, RMS %2").arg(fit.slope).arg(fit.rms)));
                QVERIFY(!s.counts());
                return;
            }
        QFAIL("the kept sheet f1 is missing");
    }

    void noCountedSheetIsACurveOfItsLevels()
    {
        for (const PanelSheet &s : panelSheets())
            if (s.counts()) {
                const CurveFit fit = curveFit(s);
                QVERIFY2(!fit.fromLevels(), qPrintable(QStringLiteral("%1: slope %2, RMS %3")
                                                           .arg(s.rater).arg(fit.slope).arg(fit.rms, 0, 'f', 3)));
            }
    }

    void thePanelIsSixFreshSheetsOfTwoMethods()
    {
        // Until six whole-bank sheets on the bank as it stands are here, of
        // two methods at least, this fails: the aims cannot be held.
        const std::vector<PanelSheet> panel = panelSheets();
        QVERIFY2(panelShortfall(panel).isEmpty(), qPrintable(panelShortfall(panel)));
    }

    void aPanelIsCompleteWithSixSheetsOfTwoMethods_data()
    {
        QTest::addColumn<QString>("methods"); // one letter a counted sheet
        QTest::addColumn<int>("retired");     // more sheets, retired
        QTest::addColumn<bool>("complete");
        QTest::newRow("six of two methods") << "AAABBB" << 0 << true;
        QTest::newRow("five and a kept record") << "AABBB" << 1 << false;
        QTest::newRow("six of one method") << "AAAAAA" << 0 << false;
        QTest::newRow("seven, one of the other method") << "AAAAAAB" << 0 << true;
    }

    void aPanelIsCompleteWithSixSheetsOfTwoMethods()
    {
        QFETCH(QString, methods);
        QFETCH(int, retired);
        QFETCH(bool, complete);
        std::vector<PanelSheet> panel;
        PanelSheet whole;
        whole.levels.assign(90, 15.0);
        for (QChar m : methods) {
            whole.method = m;
            panel.push_back(whole);
        }
        for (int k = 0; k < retired; ++k) {
            whole.retiredBy = QStringLiteral("an earlier bank");
            panel.push_back(whole);
        }
        QCOMPARE(panelShortfall(panel).isEmpty(), complete);
        QCOMPARE(int(countedSheets(panel).size()), int(methods.size()));
    }

    void aSheetWithOneQuestionRewrittenSinceIsAKeptRecord()
    {
        // A whole-bank sheet whose line for question 7 was retired by a
        // rewrite rated an earlier bank: it counts in no figure, and six
        // such sheets leave the panel empty. The rows then keep the median
        // of their current lines, not of the older sheets beside them.
        QTemporaryDir dir;
        const auto text = [](double level) {
            return panelText([level](int q) {
                const QString line = panelLine(q, {0.5, 0.5, 0.5, 0.6, 0.7}, level, 30, 20);
                return q == 7 ? QStringLiteral("#retired when question 7 was rewritten\t") + line : line;
            });
        };
        std::vector<PanelSheet> panel;
        for (int k = 0; k < 6; ++k) {
            panel.push_back(readPanel(dir, QStringLiteral("r%1.tsv").arg(k), text(12 + k)));
            QVERIFY(panel.back().keptRecord() && !panel.back().counts());
            QCOMPARE(panel.back().rewrittenSince(), QList<int>{7});
            QVERIFY(panel.back().keptBecause().contains(QStringLiteral("question 7")));
            panel.back().method = k % 2 ? QStringLiteral("A") : QStringLiteral("B");
        }
        PanelSheet older = panel.front();
        older.retiredLines.assign(90, 0);
        older.retiredBy = QStringLiteral("an older bank");
        older.earlierFormat = true;
        older.levels.assign(90, 30.0);
        panel.push_back(older);
        QVERIFY(countedSheets(panel).empty());
        QVERIFY(panelShortfall(panel).contains(QStringLiteral("(0)")));
        const LevelSource source = levelSource({}, panel);
        QVERIFY(!source.fromPanel && source.fromKeptPanel);
        QCOMPARE(source.levels[0], 14.5); // 12 to 17, the older sheet's 30 left out
        QCOMPARE(source.awaitingPanel, QList<int>{7});
        QCOMPARE(source.retired[6], 6);
        // The same sheet without the retired line counts.
        const PanelSheet fresh = readPanel(dir, QStringLiteral("fresh.tsv"), panelText([](int q) {
            return panelLine(q, {0.5, 0.5, 0.5, 0.6, 0.7}, 12, 30, 20);
        }));
        QVERIFY(!fresh.keptRecord() && fresh.counts() && fresh.keptBecause().isEmpty());
    }

    void aPersonSpendsTheSolvingTimeWhereTheySolveAndALookElsewhere_data()
    {
        QTest::addColumn<double>("pass");
        QTest::addColumn<double>("floor");
        QTest::addColumn<double>("seconds"); // expected, with 100 s to solve and a 10 s look
        QTest::newRow("sure to solve") << 1.0 << 0.25 << 100.0;
        QTest::newRow("only the guess") << 0.25 << 0.25 << 10.0;
        QTest::newRow("below the floor: still a look") << 0.1 << 0.25 << 10.0;
        QTest::newRow("half way above the floor") << 0.625 << 0.25 << 55.0;
        QTest::newRow("a typed item, one in five solve") << 0.2 << 0.0 << 28.0;
    }

    void aPersonSpendsTheSolvingTimeWhereTheySolveAndALookElsewhere()
    {
        QFETCH(double, pass);
        QFETCH(double, floor);
        QFETCH(double, seconds);
        QVERIFY2(qAbs(expectedSeconds(pass, floor, 100, 10) - seconds) < 1e-9,
                 qPrintable(QString::number(expectedSeconds(pass, floor, 100, 10))));
        // A look never takes longer than solving.
        QCOMPARE(expectedSeconds(pass, floor, 4, 10), 4.0);
    }

    void theAblerSpendLongerOnHardItemsAndStopAtTheLimit()
    {
        // Three typed items of 1780 s to solve and a 10 s look, then a sure
        // one of 60 s: one who solves the hard ones at one in two spends
        // 895 s on each by expectation, 2685 s, and runs out before the
        // fourth; one who cannot solve them reaches it with three looks
        // spent. Nothing after the limit counts.
        const std::vector<double> floors(4, 0.0), solving = {1780, 1780, 1780, 60}, looks(4, 10.0);
        const TimedScore able = scoreByWork({0.5, 0.5, 0.5, 1.0}, floors, solving, looks);
        QCOMPARE(able.reached, 3);
        QVERIFY(qAbs(able.score - 1.5) < 1e-12);
        const TimedScore weak = scoreByWork({0.0, 0.0, 0.0, 1.0}, floors, solving, looks);
        QCOMPARE(weak.reached, 4);
        QCOMPARE(weak.score, 1.0);
        // At exactly the limit the item counts; a second over, it does not.
        QCOMPARE(scoreByWork({1.0}, {0.0}, {2700}, {10}).reached, 1);
        QCOMPARE(scoreByWork({1.0}, {0.0}, {2701}, {10}).reached, 0);
    }

    void aLookIsTheTimeToReadTheQuestionOnce()
    {
        // 200 words a minute and 3 s to decide; a figure 10 s.
        QuestionScreen q;
        q.kind = QuestionKind::Choice;
        q.prompt = {QStringLiteral("uno dos\u00A0tres cuatro")};
        q.options = {{QStringLiteral("Command1"), QStringLiteral("cinco")}, {QStringLiteral("Command2"), QStringLiteral("seis siete")}};
        QVERIFY(qAbs(lookSeconds(q) - (3 + 7 * 0.3)) < 1e-9);
        q.kind = QuestionKind::FigureChoice;
        QCOMPARE(lookSeconds(q), 10.0);
        // Over the bank: a few seconds to about a minute and a half for the longest.
        for (double look : bankLookSeconds())
            QVERIFY2(look >= 4 && look <= 90, qPrintable(QString::number(look)));
    }

    void aKeptRecordCountsInNoMedian()
    {
        // A rating retired by a rewrite stays on its sheet as a record; the
        // sheet then rates the question no more.
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("kept.tsv"),
                                       "# comment\n1\t8.0\t10\tleer\t\n#retired in the rewrite of 2\t2\t9.5\t12\talegre\tnote\n");
        RatingSheet sheet;
        QString error;
        QVERIFY2(readSheet(path, sheet, &error), qPrintable(error));
        QVERIFY(sheet.rates(0) && !sheet.rates(1));
        QCOMPARE(int(sheet.retired.size()), 1);
        QCOMPARE(sheet.retired[0].question, 2);
        QCOMPARE(sheet.retired[0].level, 9.5);
        QCOMPARE(sheet.retired[0].retiredBy, QStringLiteral("in the rewrite of 2"));
        // Three sheets like it: question 2 awaits the panel, and question 3,
        // never rated at all, is a fault no rewrite explains.
        const std::vector<RatingSheet> three = {sheet, sheet, sheet};
        const LevelSource source = levelSource(three, {});
        QVERIFY(!source.fromPanel);
        QCOMPARE(source.levels[0], 8.0);
        QCOMPARE(source.awaitingPanel, QList<int>{2});
        QCOMPARE(source.retired[1], 3);
        QCOMPARE(int(source.faults.size()), 88);
        QVERIFY(source.faults.first().startsWith(QStringLiteral("question 3:")));
    }

    void randomClickingEarnsAboutThirteen()
    {
        // 37 choice items of 3 to 5 options, 6 of two, 6 figures of five.
        const double chance = chanceScore(questionBank());
        QVERIFY2(chance > 12.0 && chance < 14.0, qPrintable(QString::number(chance)));
    }

    void theTimeLimitStopsAPersonWhereTheSecondsRunOut_data()
    {
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("finished");
        QTest::newRow("nothing finished") << 59.0 << 0;
        QTest::newRow("the limit reached exactly") << 120.0 << 2;
        QTest::newRow("part of the next one") << 179.0 << 2;
        QTest::newRow("time to spare") << 1000.0 << 3;
    }

    void theTimeLimitStopsAPersonWhereTheSecondsRunOut()
    {
        QFETCH(double, limit);
        QFETCH(int, finished);
        QCOMPARE(itemsFinishedWithin({60, 60, 60}, limit), finished);
    }

    void whatTheUnreachedItemsWouldHaveEarned()
    {
        // An easy item, then one far beyond the person: stopping after the
        // easy one costs them nothing, stopping before it costs them it.
        const std::vector<double> levels = {8.0, 30.0};
        QVERIFY(scoreBeyond(levels, 1, AverageAdultYears) < 0.001);
        QVERIFY(scoreBeyond(levels, 0, AverageAdultYears) > 0.99);
        QCOMPARE(scoreBeyond(levels, 2, AverageAdultYears), 0.0);
    }

    void aPartialSheetIsPutOnTheWholeBankScale()
    {
        // Three whole-bank sheets leave out question 90; a partial sheet
        // rates it and six anchors, on a scale squeezed and moved (its
        // levels are (reference - 2) / 1.25); another rates question 90 and
        // too few anchors to be linked.
        const auto sheet = [](const QString &name) {
            return RatingSheet{name, std::vector<double>(90, 0.0), std::vector<double>(90, 30.0), QStringList(90, QString())};
        };
        std::vector<RatingSheet> all;
        for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
            RatingSheet s = sheet(name);
            for (size_t i = 0; i < 89; ++i)
                s.levels[i] = 8.0 + 0.15 * double(i) + (name == u"b" ? 0.5 : 0.0);
            all.push_back(s);
        }
        const auto reference = [](size_t i) { return 8.0 + 0.15 * double(i); }; // the median: a's and c's level
        RatingSheet anchored = sheet(QStringLiteral("t"));
        for (size_t i : {5, 20, 40, 55, 70, 85})
            anchored.levels[i] = (reference(i) - 2.0) / 1.25;
        anchored.levels[89] = 16.0;
        all.push_back(anchored);
        RatingSheet loose = sheet(QStringLiteral("s"));
        loose.levels[10] = 5.0;
        loose.levels[89] = 14.0;
        all.push_back(loose);

        const Medians m = medians(all);
        QVERIFY(!m.linkings[0].linked && m.linkings[0].slope == 1.0);
        QVERIFY(m.linkings[3].linked);
        QCOMPARE(m.linkings[3].shared, 6);
        QVERIFY(qAbs(m.linkings[3].slope - 1.25) < 1e-9 && qAbs(m.linkings[3].offset - 2.0) < 1e-9);
        QVERIFY(!m.linkings[4].linked);
        QCOMPARE(m.linkings[4].shared, 1);
        // Question 90: the linked 16 (22) and the unlinked 14; an anchor's
        // median takes in the linked level, which is the reference itself.
        QVERIFY(qAbs(m.levels[89] - (22.0 + 14.0) / 2) < 1e-9);
        QVERIFY(qAbs(m.levels[20] - reference(20)) < 1e-9);
    }

    void theBlindSolversAgreeWithTheKey()
    {
        // A key changed without a fresh solving shows here, and so does a
        // question rewritten to a new answer while its solvers' lines stay.
        // The solvers that count are those of the bank as it stands (every
        // answer theirs, none kept as a record): at least three, and every
        // one of their answers is the key's. A sheet with a retired line
        // solved an earlier bank and stays as a record, as a panel sheet does.
        std::vector<SolvingSheet> solvings;
        QString error;
        QVERIFY2(readSolvingSheets(QStringLiteral(QORVANEL_SOLVING_DIR), solvings, &error), qPrintable(error));
        std::erase_if(solvings, [](const SolvingSheet &s) { return !s.solvedThisBank(); });
        QVERIFY2(solvings.size() >= 3, qPrintable(QStringLiteral("%1 solvers of the bank as it stands").arg(solvings.size())));
        for (const SolvingSheet &s : solvings)
            for (const QuestionScreen &q : questionBank()) {
                const QString answer = s.answers.value(q.number - 1);
                QVERIFY2(answer.isEmpty() || agreesWithKey(q, answer),
                         qPrintable(QStringLiteral("%1 on %2: %3, key %4").arg(s.solver).arg(q.number).arg(answer, keyOf(q))));
            }
    }

    void theKeyIsTakenAsTheProgramTakesIt_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("agrees");
        QTest::newRow("a caption without its full stop") << 77 << "Sí" << true;
        QTest::newRow("a caption in other case") << 77 << "SÍ." << true;
        QTest::newRow("another caption") << 77 << "No se puede saber." << false;
        QTest::newRow("the part that tells the caption apart") << 85 << "2/3" << true;
        QTest::newRow("the part that tells another apart") << 85 << "1/2" << false;
        QTest::newRow("a part every caption has") << 85 << "La probabilidad es" << false;
        QTest::newRow("typed short of the box's width") << 71 << "5" << true;
        QTest::newRow("typed wrong") << 79 << "275" << false;
        QTest::newRow("a code typed in small letters") << 74 << "srq" << true;
    }

    void theKeyIsTakenAsTheProgramTakesIt()
    {
        QFETCH(int, question);
        QFETCH(QString, answer);
        QFETCH(bool, agrees);
        QCOMPARE(agreesWithKey(questionBank()[size_t(question - 1)], answer), agrees);
    }

    void aMalformedSheetIsRefused_data()
    {
        QTest::addColumn<int>("kind"); // 0 rating, 1 solving, 2 panel
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("where"); // in the message
        QTest::newRow("a rating with a word for its level") << 0 << QByteArray("# comment\n1\t8.0\t10\tleer\n2\tocho\t10\talegre\n") << ":3:";
        QTest::newRow("a kept record without its rating") << 0 << QByteArray("# comment\n1\t8.0\t10\tleer\n#retired by a rewrite\t2\n") << ":3:";
        QTest::newRow("a solving without an answer") << 1 << QByteArray("# comment\n1\tleer\tnote\n2\t\tnote\n") << ":3:";
        QTest::newRow("a solving of question 91") << 1 << QByteArray("# comment\n1\tleer\n91\tleer\n") << ":3:";
        const QByteArray header = "# comment\nmethod\tA\n" + PanelHeader.toUtf8() + "\n";
        const QByteArray hash1 = itemTextHash(questionBank()[0]).toUtf8();
        const QByteArray good = "1\t0.6\t0.5\t0.7\t0.8\t0.9\t11\t8\t9\t\tleer\t" + hash1 + "\tnote\n";
        const QByteArray h2 = "\t" + itemTextHash(questionBank()[1]).toUtf8();
        const QByteArray h3 = "\t" + itemTextHash(questionBank()[2]).toUtf8();
        QTest::newRow("a panel sheet without its header") << 2 << QByteArray("# comment\nmethod\tA\n" + good) << ":3:";
        QTest::newRow("a panel sheet with its columns in another order")
            << 2 << QByteArray("# comment\nmethod\tA\nquestion\tlevel\tage14\n" + good) << ":3:";
        QTest::newRow("a panel sheet that names no method")
            << 2 << QByteArray("# comment\n" + PanelHeader.toUtf8() + "\n" + good) << ":2:";
        QTest::newRow("a panel sheet of a third method")
            << 2 << QByteArray("# comment\nmethod\tC\n" + PanelHeader.toUtf8() + "\n" + good) << ":2:";
        QTest::newRow("the earlier header on a sheet that counts")
            << 2 << QByteArray("method\tA\n" + EarlierPanelHeader.toUtf8() + "\n1\t0.6\t0.5\t0.7\t0.8\t0.9\t11\t8\t\tleer\n") << ":2:";
        QTest::newRow("a panel probability above 1") << 2 << header + good + "2\t0.6\t0.5\t1.7\t0.8\t0.9\t8\t8\t9\t\talegre" + h2 + "\t\n" << ":5:";
        QTest::newRow("a panel probability with a decimal comma")
            << 2 << header + good + "2\t0,6\t0.5\t0.7\t0.8\t0.9\t8\t8\t9\t\talegre" + h2 + "\t\n" << ":5:";
        QTest::newRow("a panel question rated twice") << 2 << header + good + good << ":5:";
        QTest::newRow("a panel guess above one in the options")
            << 2 << header + good + "2\t0.6\t0.5\t0.7\t0.8\t0.9\t8\t8\t9\t0.3\talegre" + h2 + "\t\n" << ":5:";
        QTest::newRow("a panel guess on a typed item") << 2 << header + good + "3\t0.6\t0.5\t0.7\t0.8\t0.9\t8\t8\t9\t0.1\t27" + h3 + "\t\n" << ":5:";
        QTest::newRow("a panel line without the rater's answer")
            << 2 << header + good + "2\t0.6\t0.5\t0.7\t0.8\t0.9\t8\t8\t9\t\t" + h2 + "\t\n" << ":5:";
        QTest::newRow("a panel line with a cell missing") << 2 << header + good + "2\t0.6\t0.5\t0.7\t0.8\t8\t8\t9\t\talegre" + h2 + "\n" << ":5:";
        QTest::newRow("a panel line without the solving time")
            << 2 << header + good + "2\t0.6\t0.5\t0.7\t0.8\t0.9\t8\t8\t0\t\talegre" + h2 + "\t\n" << ":5:";
        QTest::newRow("a panel line whose hash is not 8 hex figures")
            << 2 << header + good + "2\t0.6\t0.5\t0.7\t0.8\t0.9\t8\t8\t9\t\talegre\tPREGUNTA\t\n" << ":5:";
        QTest::newRow("a kept record of no question") << 2 << header + good + "#retired by a rewrite\tleer\n" << ":5:";
    }

    void aSolverOfAnEarlierBankIsARecord()
    {
        // All ninety answered and none retired: the bank as it stands. One
        // line kept as a record, or one answer missing, and it is not.
        QByteArray whole;
        for (int q = 1; q <= 90; ++q)
            whole += QByteArray::number(q) + "\tx\tnote\n";
        QByteArray retired = whole;
        retired.replace("7\tx\tnote\n8\t", "7\tx\tnote\n#retired when question 8 was rewritten\t8\t");
        QByteArray short_ = whole;
        short_.replace("90\tx\tnote\n", "");
        QTemporaryDir dir;
        const struct {
            const char *name;
            QByteArray text;
            bool current;
            int retired;
        } cases[] = {{"whole.tsv", whole, true, 0}, {"retired.tsv", retired, false, 1}, {"short.tsv", short_, false, 0}};
        for (const auto &c : cases) {
            SolvingSheet sheet;
            QString error;
            QVERIFY2(readSolvingSheet(writeFile(dir, QString::fromLatin1(c.name), c.text), sheet, &error), qPrintable(error));
            QCOMPARE(sheet.retired, c.retired);
            QCOMPARE(sheet.solvedThisBank(), c.current);
        }
    }

    void aMalformedSheetIsRefused()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, text);
        QFETCH(QString, where);
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("bad.tsv"), text);
        QString error;
        if (kind == 0) {
            RatingSheet sheet;
            QVERIFY(!readSheet(path, sheet, &error));
        } else if (kind == 1) {
            SolvingSheet sheet;
            QVERIFY(!readSolvingSheet(path, sheet, &error));
        } else {
            PanelSheet sheet;
            QVERIFY(!readPanelSheet(path, sheet, &error));
        }
        QVERIFY2(error.contains(where), qPrintable(error));
    }
};

QORVANEL_APPLESS_TEST_MAIN(TestCalibration)
#include "test_calibration.moc"
