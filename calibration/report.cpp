// The calibration report: what a real taker of each reference ability can
// be expected to score, with guessing and the 45-minute limit, by two
// methods on the fresh panel's sheets and by levels on the earlier ones.
// Usage: calibration_report <folder of rating sheets> [<folder of solving
// sheets> [<folder of panel sheets>]]. Exits 1 when a row's level is not
// the median it comes from, a question lacks the ratings it needs, or a
// sheet cannot be read.

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calibration/calibration.h"
#include "content/question_bank.h"

using namespace qorvanel;
using namespace qorvanel::calibration;

namespace {

QString figure(double value)
{
    return QString::number(value, 'f', 1);
}

// One table of expected raw scores: a row a person, a column a sheet, then
// the median of the sheets, their spread (lowest-highest), the median's
// quotient, the aim and whether it is met.
// `score` gives the score of person p on sheet s. Returns whether every aim
// of the people with one is met.
template<typename Score>
bool printTable(QTextStream &out, const QString &title, const std::vector<ReferencePerson> &people,
                const QStringList &sheets, Score score, bool markAims)
{
    out << qSetFieldWidth(46) << Qt::left << title << qSetFieldWidth(0);
    for (const QString &s : sheets)
        out << qSetFieldWidth(10) << s << qSetFieldWidth(0);
    out << qSetFieldWidth(10) << "median" << qSetFieldWidth(12) << "spread" << qSetFieldWidth(10) << "quotient"
        << "aim" << qSetFieldWidth(0) << "\n";
    bool met = true;
    for (size_t p = 0; p < people.size(); ++p) {
        const ReferencePerson &person = people[p];
        out << qSetFieldWidth(46) << person.name << qSetFieldWidth(0);
        std::vector<double> scores;
        for (qsizetype s = 0; s < sheets.size(); ++s) {
            scores.push_back(score(p, size_t(s)));
            out << qSetFieldWidth(10) << figure(scores.back()) << qSetFieldWidth(0);
        }
        const double raw = median(scores);
        const auto [low, high] = std::minmax_element(scores.begin(), scores.end());
        out << qSetFieldWidth(10) << figure(raw) << qSetFieldWidth(12)
            << (scores.empty() ? QString() : figure(*low) + u'-' + figure(*high)) << qSetFieldWidth(10)
            << QString::number(tableQuotient(raw, person.ageMonths))
            << (person.hasAim() ? QStringLiteral("%1-%2").arg(person.aimLow).arg(person.aimHigh) : QStringLiteral("none"))
            << qSetFieldWidth(0);
        if (person.hasAim() && markAims) {
            met = met && person.meets(raw);
            out << (person.meets(raw) ? "met" : "MISSED");
        }
        out << "\n";
    }
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2 || argc > 4) {
        out << "usage: calibration_report <folder of rating sheets> [<folder of solving sheets> [<folder of panel "
               "sheets>]]\n";
        return 2;
    }
    std::vector<RatingSheet> sheets;
    std::vector<SolvingSheet> solvings;
    std::vector<PanelSheet> panel;
    QString error;
    if (!readSheets(QString::fromLocal8Bit(argv[1]), sheets, &error)
        || (argc >= 3 && !readSolvingSheets(QString::fromLocal8Bit(argv[2]), solvings, &error))
        || (argc >= 4 && !readPanelSheets(QString::fromLocal8Bit(argv[3]), panel, &error))) {
        out << error << "\n";
        return 1;
    }
    const std::vector<QuestionScreen> &bank = questionBank();
    const LevelSource source = levelSource(sheets, panel);

    out << "The model\n"
           "  Solving: a person of mental age M solves an item of level L with chance 1 / (1 + exp(-(M - L)))\n"
           "  Guessing: one who does not solve it lands on the key with the item's floor g: 1 in k for k options,\n"
           "    0 on a typed item, lower where a panel rater gives a drawing lure; right: g + (1 - g) x solving\n"
           "  Time on the earlier sheets: each person works through the 90 in order and answers what fits in\n"
           "    45 minutes. Their time on an item is the average adult's median time for it x (average adult's\n"
           "    mental age / their own): x 1/1.3 for the adult of quotient 130, x 1/0.85 for quotient 85, x 15.6/14 for a 14-year-old.\n"
           "    Items not finished at 45 minutes earn nothing, their guess included.\n"
           "  Time on the fresh panel's sheets: each person spends the time a solver needs where they solve (by\n"
           "    expectation: the share solved, (right - floor) / (1 - floor), of it) and a look where they guess:\n"
           "    reading the item once at 200 words a minute and 3 s to pick, 10 s for a figure; 45 minutes at most.\n"
        << "  Chance score of random clicking, all 90 reached: " << figure(chanceScore(bank)) << " of 90\n";

    // The fresh panel: the final figures, with no linking.
    const std::vector<const PanelSheet *> whole = countedSheets(panel);
    const std::vector<ReferencePerson> &rated = panelPeople();
    const QString shortfall = panelShortfall(panel);
    out << "\nFresh panel: " << panel.size() << " sheets, " << whole.size() << " of them counted\n";
    bool sheetFault = false;
    for (const PanelSheet &s : panel) {
        out << "  " << s.rater << ": ";
        if (s.keptRecord()) {
            out << "kept record, not counted (" << s.keptBecause() << ")\n";
            continue;
        }
        out << "method " << s.method << ", rates " << s.ratedCount() << " of the 90"
            << (s.ratesWholeBank() ? "" : ": not counted");
        const QList<int> differ = hashMismatches(s);
        if (!differ.isEmpty()) {
            sheetFault = true;
            QStringList n;
            for (int k : differ)
                n << QString::number(k);
            out << "; rated a text the bank no longer has: " << n.join(u", ");
        }
        const CurveFit fit = curveFit(s);
        out << "; its levels' best curve (slope " << QString::number(fit.slope, 'f', 2) << ") leaves an RMS of "
            << QString::number(fit.rms, 'f', 3)
            << (fit.fromLevels() ? ": its probabilities are a curve of its levels" : "");
        sheetFault = sheetFault || fit.fromLevels();
        out << "\n";
    }
    bool panelMet = false;
    if (whole.empty()) {
        out << "  No counted panel sheet yet; the aims are held once the panel has " << PanelMinimum
            << " counted sheets of at least " << PanelMethodsMinimum << " methods.\n";
    } else {
        QStringList names;
        for (const PanelSheet *s : whole)
            names << s->rater;
        const bool enough = shortfall.isEmpty();
        out << "\n";
        const bool directMet = printTable(out, QStringLiteral("direct: the raters' probabilities"), rated, names,
                                          [&](size_t p, size_t s) { return directScore(*whole[s], p).score; }, enough);
        out << "\n";
        const bool levelsMet = printTable(out, QStringLiteral("from the raters' levels, through the model"), rated,
                                          names, [&](size_t p, size_t s) { return levelScore(*whole[s], p).score; },
                                          enough);
        panelMet = enough && directMet && !sheetFault;
        out << "\nItems reached in 45 minutes (direct), each rater, then the median\n";
        for (size_t p = 0; p < rated.size(); ++p) {
            std::vector<double> reached;
            QStringList each;
            for (const PanelSheet *s : whole) {
                reached.push_back(directScore(*s, p).reached);
                each << QString::number(reached.back());
            }
            out << qSetFieldWidth(46) << Qt::left << rated[p].name << qSetFieldWidth(0) << each.join(u' ') << "  median "
                << median(reached) << "\n";
        }
        if (!enough)
            out << "  The panel is not complete (" << shortfall << "): no aim is judged yet.\n";
        else
            out << "  The aims are judged on the direct method; the levels' figures stand beside them as a check"
                << (levelsMet ? " (they meet the aims too).\n" : " (they do not meet every aim).\n");
        // A probability under the floor its own sheet implies, or five that
        // do not rise with ability, is shown for the rater to look at again.
        out << "\nPanel lines to look at again (a probability under the item's floor, or falling as ability rises):\n";
        int odd = 0;
        for (const PanelSheet *s : whole) {
            const std::vector<double> floors = s->floors();
            for (size_t i = 0; i < 90; ++i) {
                QStringList why;
                // In order of mental age: adult85, age14, adult100, adult115, adult130.
                const size_t order[] = {1, 0, 2, 3, 4};
                for (size_t k = 0; k < 5; ++k) {
                    const double pr = s->probabilities[order[k]][i];
                    if (pr + 1e-9 < floors[i])
                        why << QStringLiteral("%1 %2 under the floor %3").arg(rated[order[k]].column).arg(pr).arg(floors[i]);
                    if (k > 0 && pr + 1e-9 < s->probabilities[order[k - 1]][i])
                        why << QStringLiteral("%1 below %2").arg(rated[order[k]].column, rated[order[k - 1]].column);
                }
                if (!why.isEmpty()) {
                    ++odd;
                    out << "  " << s->rater << " on " << (i + 1) << ": " << why.join(QStringLiteral("; ")) << "\n";
                }
            }
        }
        if (!odd)
            out << "  none\n";
    }

    // The earlier sheets: levels only, the partial ones linked as before.
    out << "\nEarlier sheets: " << sheets.size() << " raters, their levels through the model\n";
    const Medians median = medians(sheets);
    std::vector<double> medianLevels = median.levels;
    const std::vector<double> &medianSeconds = median.seconds;
    for (size_t i = 0; i < 90; ++i)
        if (medianLevels[i] <= 0)
            medianLevels[i] = bank[i].level; // awaiting the panel: the row's level stands in
    const std::vector<double> floors = bankFloors();

    // A sheet that rates most of the bank gets a column of its own, with the
    // median standing in for the questions rewritten after it; one that
    // rates only a few (the rewritten ones and their anchors) counts in the
    // medians alone, on the whole-bank scale where it can be linked to it.
    std::vector<size_t> partial;
    std::vector<std::pair<const RatingSheet *, std::pair<std::vector<double>, std::vector<double>>>> columns;
    for (size_t k = 0; k < sheets.size(); ++k) {
        const RatingSheet &s = sheets[k];
        if (!s.ratesWholeBank()) {
            partial.push_back(k);
            continue;
        }
        std::vector<double> levels = s.levels, seconds = s.seconds;
        for (size_t i = 0; i < levels.size(); ++i)
            if (!s.rates(i)) {
                levels[i] = medianLevels[i];
                seconds[i] = medianSeconds[i];
            }
        columns.push_back({&s, {std::move(levels), std::move(seconds)}});
    }
    QStringList names;
    for (const auto &c : columns)
        names << c.first->rater;
    const std::vector<ReferencePerson> &everyone = referencePeople();
    const auto columnScore = [&](size_t p, size_t s) {
        return levelScore(columns[s].second.first, floors, columns[s].second.second, everyone[p]).score;
    };
    out << "\n";
    printTable(out, QStringLiteral("whole-bank sheets, guessing, 45 minutes"), everyone, names, columnScore, false);
    out << "\nOn the median levels, linked as before: the earlier model (no guessing, all 90 reached), then this one:\n";
    for (const ReferencePerson &person : everyone) {
        const double raw = untimedScoreWithoutGuessing(medianLevels, person.mentalAgeYears);
        out << qSetFieldWidth(46) << Qt::left << person.name << qSetFieldWidth(0) << figure(raw)
            << "  (with guessing and the limit: " << figure(levelScore(medianLevels, floors, medianSeconds, person).score)
            << ", " << levelScore(medianLevels, floors, medianSeconds, person).reached << " items reached)\n";
    }
    for (size_t k : partial) {
        const Linking &link = median.linkings[k];
        out << "\n" << sheets[k].rater << " rates " << sheets[k].ratedCount() << " of the 90 questions; ";
        if (link.linked)
            out << "linked through " << link.shared << " shared questions (level x " << QString::number(link.slope, 'f', 3)
                << (link.offset < 0 ? " - " : " + ") << QString::number(std::abs(link.offset), 'f', 2)
                << "), it counts in the medians.";
        else
            out << "too few shared questions to link (" << link.shared << "), its levels count as they stand.";
    }
    out << (partial.empty() ? "" : "\n");

    // Every rating ever given stays on its sheet; those of wordings the bank
    // no longer has are counted here, so no figure rests on survivors alone.
    int kept = 0;
    QStringList keptBy;
    for (int k = 1; k <= 90; ++k)
        if (source.retired[size_t(k - 1)] > 0) {
            kept += source.retired[size_t(k - 1)];
            keptBy << QStringLiteral("%1 (%2)").arg(k).arg(source.retired[size_t(k - 1)]);
        }
    out << "\nKept records: " << kept << " ratings of earlier wordings stay on the sheets, counted in no figure"
        << (keptBy.isEmpty() ? QString() : QStringLiteral(": ") + keptBy.join(QStringLiteral(", "))) << "\n";
    out << "Rewritten questions awaiting the panel (no current rating; the row keeps the level it replaced): "
        << (source.awaitingPanel.isEmpty() ? QStringLiteral("none") : [&] {
               QStringList n;
               for (int k : source.awaitingPanel)
                   n << QString::number(k);
               return n.join(QStringLiteral(", "));
           }())
        << "\n";
    for (const QString &fault : source.faults)
        out << "  too few ratings, no rewrite to explain it: " << fault << "\n";

    const int reached = itemsFinishedWithin(medianSeconds, TimeLimitSeconds);
    double total = 0;
    for (double s : medianSeconds)
        total += s;
    out << "\nThe average adult's time for all ninety items (earlier median seconds): " << figure(total / 60.0)
        << " minutes of 45; in order, they finish " << reached << " items, and the items after them would have "
        << "earned " << figure(scoreBeyond(medianLevels, reached, AverageAdultYears, floors)) << " more\n";

    out << "\nItems out of order (more than 2 years from the level the table credits, or more than 1.5 years "
           "below an earlier item), on the "
        << (source.fromPanel ? "panel's" : source.fromKeptPanel ? "kept panel sheets'" : "earlier sheets'") << " levels:\n";
    double highest = 0;
    int outOfOrder = 0;
    for (int k = 1; k <= 90; ++k) {
        const double level = source.levels[size_t(k - 1)] > 0 ? source.levels[size_t(k - 1)] : bank[size_t(k - 1)].level;
        const double target = targetLevel(k);
        QStringList why;
        if (std::abs(level - target) > 2.0)
            why << QStringLiteral("target %1").arg(target, 0, 'f', 1);
        if (level < highest - 1.5)
            why << QStringLiteral("an earlier item stands at %1").arg(highest, 0, 'f', 1);
        highest = std::max(highest, level);
        if (!why.isEmpty()) {
            ++outOfOrder;
            out << "  " << k << ": level " << figure(level) << " (" << why.join(QStringLiteral("; ")) << ")\n";
        }
    }
    if (!outOfOrder)
        out << "  none\n";

    out << "\nRows whose level is not the "
        << (source.fromPanel ? "panel's" : source.fromKeptPanel ? "kept panel sheets'" : "earlier raters'") << " median:\n";
    int stale = 0;
    for (int k = 1; k <= 90; ++k) {
        const double m = source.levels[size_t(k - 1)];
        if (m > 0 && std::abs(bank[size_t(k - 1)].level - m) > 0.05) {
            ++stale;
            out << "  " << k << ": row " << bank[size_t(k - 1)].level << ", median " << m << "\n";
        }
    }
    if (!stale)
        out << "  none\n";

    // Prints each answer of one person's sheet that is not the key; returns how many.
    const auto printDisagreements = [&](const QString &who, const QStringList &answers) {
        int differ = 0;
        for (int k = 1; k <= 90; ++k) {
            const QString answer = answers.value(k - 1);
            if (!answer.isEmpty() && !agreesWithKey(bank[size_t(k - 1)], answer)) {
                ++differ;
                out << "  " << who << " on " << k << ": \"" << answer << "\" (key \"" << keyOf(bank[size_t(k - 1)])
                    << "\")\n";
            }
        }
        return differ;
    };
    out << "\nRaters' own answers that differ from the key:\n";
    int differ = 0;
    for (const PanelSheet &s : panel)
        differ += printDisagreements(s.rater, s.answers);
    for (const RatingSheet &s : sheets)
        differ += printDisagreements(s.rater, s.answers);
    if (!differ)
        out << "  none\n";

    if (!solvings.empty()) {
        QStringList current;
        for (const SolvingSheet &s : solvings)
            if (s.solvedThisBank())
                current << s.solver;
        out << "\nBlind solving from screenshots alone (" << solvings.size() << " solvers; of the bank as it stands: "
            << (current.isEmpty() ? QStringLiteral("none") : current.join(u", "))
            << "; the others solved an earlier bank, their answers to questions unchanged since shown here):\n";
        int solvedDiffer = 0;
        for (const SolvingSheet &s : solvings)
            solvedDiffer += printDisagreements(s.solver, s.answers);
        out << "  answers that differ from the key: " << (solvedDiffer ? QString::number(solvedDiffer) : QStringLiteral("none"))
            << "\n";
    }
    // An aim missed is a finding about the bank, printed above; a row that
    // does not keep its median, or a question short of ratings, is a fault
    // in the data.
    out << "\n"
        << (!shortfall.isEmpty() ? "The aims wait for the fresh panel."
            : panelMet                      ? "Every aim is met on the fresh panel."
                                            : "Not every aim is met on the fresh panel.")
        << "\n";
    return stale || !source.faults.isEmpty() || sheetFault ? 1 : 0;
}
