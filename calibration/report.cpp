// The calibration report: what the raters' levels say the bank measures.
// Usage: calibration_report <folder of rating sheets> [<folder of solving
// sheets>]. Exits 1 when a row's level is not its raters' median or a sheet
// cannot be read.

#include <QCoreApplication>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <utility>

#include "calibration/calibration.h"
#include "content/question_bank.h"

using namespace qorvanel;
using namespace qorvanel::calibration;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc != 2 && argc != 3) {
        out << "usage: calibration_report <folder of rating sheets> [<folder of solving sheets>]\n";
        return 2;
    }
    std::vector<RatingSheet> sheets;
    std::vector<SolvingSheet> solvings;
    QString error;
    if (!readSheets(QString::fromLocal8Bit(argv[1]), sheets, &error)
        || (argc == 3 && !readSolvingSheets(QString::fromLocal8Bit(argv[2]), solvings, &error))) {
        out << error << "\n";
        return 1;
    }
    const std::vector<QuestionScreen> &bank = questionBank();
    out << "Raters: " << sheets.size() << "\n\n";
    const Medians median = medians(sheets);
    const std::vector<double> &medianLevels = median.levels;
    const std::vector<double> &medianSeconds = median.seconds;

    // A sheet that rates most of the bank gets a column of its own, with the
    // median standing in for the questions rewritten after it; one that
    // rates only a few (the rewritten ones and their anchors) counts in the
    // medians alone, on the whole-bank scale where it can be linked to it.
    std::vector<size_t> partial;
    std::vector<std::pair<const RatingSheet *, std::vector<double>>> whole; // the sheet, its levels filled in
    for (size_t k = 0; k < sheets.size(); ++k) {
        const RatingSheet &s = sheets[k];
        if (!s.ratesWholeBank()) {
            partial.push_back(k);
            continue;
        }
        std::vector<double> levels = s.levels;
        for (size_t i = 0; i < levels.size(); ++i)
            if (!s.rates(i))
                levels[i] = medianLevels[i];
        whole.emplace_back(&s, std::move(levels));
    }

    out << qSetFieldWidth(24) << Qt::left << "expected raw score" << qSetFieldWidth(0);
    for (const auto &[sheet, levels] : whole)
        out << qSetFieldWidth(10) << sheet->rater << qSetFieldWidth(0);
    out << qSetFieldWidth(10) << "median" << "quotient" << "aim" << qSetFieldWidth(0) << "\n";
    bool met = true;
    for (const ReferencePerson &person : referencePeople()) {
        out << qSetFieldWidth(24) << person.name << qSetFieldWidth(0);
        for (const auto &[sheet, levels] : whole)
            out << qSetFieldWidth(10) << QString::number(expectedScore(levels, person.mentalAgeYears), 'f', 1)
                << qSetFieldWidth(0);
        const double raw = expectedScore(medianLevels, person.mentalAgeYears);
        const bool inAim = raw >= person.aimLow && raw <= person.aimHigh;
        met = met && inAim;
        out << qSetFieldWidth(10) << QString::number(raw, 'f', 1) << QString::number(tableQuotient(raw, person.ageMonths))
            << QStringLiteral("%1-%2").arg(person.aimLow).arg(person.aimHigh) << qSetFieldWidth(0)
            << (inAim ? "met" : "MISSED") << "\n";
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
    out << "\nChance score of random clicking: " << QString::number(chanceScore(bank), 'f', 1) << " of 90\n";
    double total = 0;
    for (double s : medianSeconds)
        total += s;
    out << "The average adult's time for all ninety items (median seconds): " << QString::number(total / 60.0, 'f', 1)
        << " minutes of 45\n";
    // Most of the last items are beyond the average adult, so what matters
    // is what the limit costs them: taken in order at those times, how far
    // they get, and what the items they never reach would have earned.
    const int reached = itemsFinishedWithin(medianSeconds, 45 * 60.0);
    out << "Working in order at those times, the average adult finishes " << reached
        << " items in 45 minutes; the items after them would have earned "
        << QString::number(scoreBeyond(medianLevels, reached, AverageAdultYears), 'f', 1) << " more\n";

    out << "\nItems out of order (more than 2 years from the level the table credits, or more than 1.5 years "
           "below an earlier item):\n";
    double highest = 0;
    int outOfOrder = 0;
    for (int k = 1; k <= 90; ++k) {
        const double level = medianLevels[size_t(k - 1)];
        const double target = targetLevel(k);
        QStringList why;
        if (std::abs(level - target) > 2.0)
            why << QStringLiteral("target %1").arg(target, 0, 'f', 1);
        if (level < highest - 1.5)
            why << QStringLiteral("an earlier item stands at %1").arg(highest, 0, 'f', 1);
        highest = std::max(highest, level);
        if (!why.isEmpty()) {
            ++outOfOrder;
            out << "  " << k << ": level " << QString::number(level, 'f', 1) << " (" << why.join(QStringLiteral("; "))
                << ")\n";
        }
    }
    if (!outOfOrder)
        out << "  none\n";

    out << "\nRows whose level is not the raters' median:\n";
    int stale = 0;
    for (int k = 1; k <= 90; ++k)
        if (std::abs(bank[size_t(k - 1)].level - medianLevels[size_t(k - 1)]) > 0.05) {
            ++stale;
            out << "  " << k << ": row " << bank[size_t(k - 1)].level << ", median " << medianLevels[size_t(k - 1)] << "\n";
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
    for (const RatingSheet &s : sheets)
        differ += printDisagreements(s.rater, s.answers);
    if (!differ)
        out << "  none\n";

    if (!solvings.empty()) {
        out << "\nBlind solving from screenshots alone (" << solvings.size() << " solvers):\n";
        int solvedDiffer = 0;
        for (const SolvingSheet &s : solvings)
            solvedDiffer += printDisagreements(s.solver, s.answers);
        QStringList unsolved;
        for (int k = 1; k <= 90; ++k)
            if (std::any_of(solvings.begin(), solvings.end(),
                            [k](const SolvingSheet &s) { return s.answers.value(k - 1).isEmpty(); }))
                unsolved << QString::number(k);
        out << "  answers that differ from the key: " << (solvedDiffer ? QString::number(solvedDiffer) : QStringLiteral("none"))
            << "\n  questions not every solver answered as they stand: "
            << (unsolved.isEmpty() ? QStringLiteral("none") : unsolved.join(u", ")) << "\n";
    }
    // An aim missed is a finding about the bank, printed above; a row that
    // does not keep its raters' median is a fault in the data.
    out << "\n" << (met ? "Every aim is met." : "Not every aim is met.") << "\n";
    return stale ? 1 : 0;
}
