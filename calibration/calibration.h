#pragma once
// How the bank measures: from each item's level (the mental age, in years
// on the table's scale, at which half of the people answer it) to the raw
// score a person of a given mental age can be expected to reach, and from
// there through the mental-age table to the quotient the program reports.
//
// The model: a person of mental age M answers an item of level L with the
// chance 1 / (1 + exp(-(M - L) / Spread)). The level is the raters' median
// and already counts what a person at that level gains by guessing among
// tempting wrong options; far below an item's level blind guessing is not
// modelled, and chanceScore() reports what random clicking alone earns.

#include <QList>
#include <QString>
#include <vector>

namespace qorvanel {

struct QuestionScreen;

namespace calibration {

constexpr double Spread = 1.0; // years: from one in four to three in four passing over about 2.2 years
// The average adult's mental age: the 187 months the table gives 46 answers.
constexpr double AverageAdultYears = 187.0 / 12.0;

// A reference person: a mental age, and the age in months the program
// divides by (capped at 186 for an adult).
struct ReferencePerson {
    QString name;
    double mentalAgeYears;
    int ageMonths;
    int aimLow, aimHigh; // the raw score the table intends, with its tolerance
};
const std::vector<ReferencePerson> &referencePeople();

double passChance(double mentalAgeYears, double level);
double expectedScore(const std::vector<double> &levels, double mentalAgeYears);
// The quotient the program shows for a raw score (rounded to whole answers).
int tableQuotient(double rawScore, int ageMonths);
// What random clicking earns: one in the number of options on every item
// that has options; nothing on typed items.
double chanceScore(const std::vector<QuestionScreen> &bank);
// The level the table credits to item k (1-based): its mental age for k.
double targetLevel(int k);

// How far a person gets who works through the items in order, spending on
// each the seconds given (index = question - 1): the number of items
// finished within the limit.
int itemsFinishedWithin(const std::vector<double> &seconds, double limitSeconds);
// What the items after the first `finished` would have earned a person of
// this mental age: the score the time limit costs them.
double scoreBeyond(const std::vector<double> &levels, int finished, double mentalAgeYears);

// One rater's sheet: for each question 1..90 a level (years), the average
// adult's time in seconds and the rater's own answer. Missing: level 0.
struct RatingSheet {
    QString rater;
    std::vector<double> levels;  // index = question - 1
    std::vector<double> seconds; // index = question - 1
    QStringList answers;         // index = question - 1

    bool rates(size_t index) const { return levels[index] > 0; }
    int ratedCount() const;
    // A sheet of more than half the bank sets the scale; a smaller one (the
    // questions rewritten after the whole bank was rated, with a few others
    // to anchor it) is put on that scale.
    bool ratesWholeBank() const { return ratedCount() > 45; }
};
// Reads "question<TAB>level<TAB>seconds<TAB>answer<TAB>note" lines; '#' starts a comment.
// Returns false, with a message, on a malformed line.
bool readSheet(const QString &path, RatingSheet &sheet, QString *error);
// Every sheet (*.tsv) of a folder, in name order; false, with the message
// of the first malformed one, if any cannot be read.
bool readSheets(const QString &folder, std::vector<RatingSheet> &sheets, QString *error);
double median(std::vector<double> values);

// The answer a question counts: a typed item's literal, else the caption
// of its counted option.
QString keyOf(const QuestionScreen &q);
// Whether a person's answer is the one the program counts: typed as the
// entry box would take it, or an option's caption (a full stop at its end
// and the case aside).
bool agreesWithKey(const QuestionScreen &q, const QString &answer);

// One fresh solver's blind answers, from screenshots alone, without
// levels. Missing: an empty answer.
struct SolvingSheet {
    QString solver;
    QStringList answers; // index = question - 1
};
// Reads "question<TAB>answer<TAB>note" lines; '#' starts a comment.
bool readSolvingSheet(const QString &path, SolvingSheet &sheet, QString *error);
bool readSolvingSheets(const QString &folder, std::vector<SolvingSheet> &sheets, QString *error);

// How a partial sheet's levels are put on the scale of the whole-bank
// sheets: level * slope + offset, fitted on the questions it shares with
// them so that its shared levels take the mean and the spread of those
// sheets' medians. A rater who uses the top of the scale more sparingly
// than the others is stretched, one who rates everything a year higher is
// moved down, and the order of the rater's own levels is kept. With fewer
// than LinkingMinShared shared questions the sheet counts as it stands.
struct Linking {
    bool linked = false;
    int shared = 0;
    double slope = 1.0;
    double offset = 0.0;
    double apply(double level) const { return level * slope + offset; }
};
constexpr int LinkingMinShared = 5;
// reference: for each question, the median of the whole-bank sheets (0 where none rates it).
Linking linkingFor(const RatingSheet &sheet, const std::vector<double> &reference);

// For each question, the median over the sheets that rated it, the partial
// sheets' levels first put on the whole-bank scale.
struct Medians {
    std::vector<double> levels;  // index = question - 1
    std::vector<double> seconds; // index = question - 1
    std::vector<Linking> linkings; // index = sheet; identity for a whole-bank sheet
};
Medians medians(const std::vector<RatingSheet> &sheets);

} // namespace calibration
} // namespace qorvanel
