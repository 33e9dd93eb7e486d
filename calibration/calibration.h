#pragma once
// How the bank measures: what a real taker of a given ability can be
// expected to score in the timed test, from the raters' sheets, and from
// there through the mental-age table the quotient the program reports.
//
// The model of one person on one item:
// - Knowing: a person of mental age M solves an item of level L with the
//   chance 1 / (1 + exp(-(M - L) / Spread)).
// - Guessing: one who does not solve it still lands on the counted answer
//   with the item's guessing floor g: one in the number of options, nothing
//   on a typed item, lower where the raters say a wrong option draws the
//   people who cannot solve it. The chance of a right answer is
//   g + (1 - g) x the chance of solving it.
// - Time: the person works through the ninety in order, at their own pace,
//   and answers what fits in the 45 minutes. Their pace scales the average
//   adult's median time for each item by AverageAdultYears / M: the adult
//   of quotient 130 takes 1/1.3 of the average adult's time, the adult of
//   quotient 85 takes 1/0.85 of it, an average 14-year-old 15.6/14. An item
//   not finished when the clock reaches 45 minutes earns nothing, not even
//   its guess (the program ends). That is the model of the earlier sheets;
//   on the fresh panel's sheets, which give the time a solver needs, a
//   person spends that time where they solve and a short look where they
//   guess (see scoreByWork), so that the abler spend longer on the hard
//   items they work through.
//
// Two methods give the expected score of each reference person:
// - from levels: the raters' levels through this model;
// - direct: the sum of a rater's own probabilities that the person answers
//   each item correctly (guessing included), over the items that person
//   reaches within the limit.
//
// Three kinds of sheet, tab-separated, '#' starting a comment line:
// - calibration/ratings/*.tsv, the earlier raters: one line a question,
//   "question<TAB>level<TAB>seconds<TAB>answer<TAB>note". Partial sheets
//   are linked to the whole-bank ones (see Linking).
// - calibration/panel/*.tsv, the fresh panel (PanelSheet below): the five
//   reference people rated directly. No linking: every panel sheet counts
//   as it stands, and only whole-bank ones (all ninety) count at all.
// - calibration/solving/*.tsv, blind solvers: "question<TAB>answer<TAB>note".
//
// Kept records: a rating of a wording the bank no longer has is not deleted
// from its sheet. Its line stays, as it stood, after a first cell
// "#retired <what retired it>" (the commit or the rewrite), so that the
// sheets keep every rating ever given and the report can count them; being
// a comment, it counts in no median and no figure.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qorvanel {

struct QuestionScreen;

namespace calibration {

constexpr double Spread = 1.0; // years: from one in four to three in four solving over about 2.2 years
// The average adult's mental age: the 187 months the table gives 46 answers.
constexpr double AverageAdultYears = 187.0 / 12.0;
constexpr double TimeLimitSeconds = 45 * 60.0;

// A reference person: a mental age, the age in months the program divides
// by (capped at 186 for an adult), and the raw score aimed at, if any. The
// five with an aim are the ones the fresh panel rates; `column` names their
// column on a panel sheet.
struct ReferencePerson {
    QString name;
    QString column; // empty: a line for information, not rated by the panel
    double mentalAgeYears;
    int ageMonths;
    int aimLow = 0, aimHigh = 0; // inclusive; 0, 0: no aim

    bool hasAim() const { return aimHigh > 0; }
    bool meets(double raw) const { return raw >= aimLow && raw <= aimHigh; }
    // The factor on the average adult's time for each item.
    double pace() const { return AverageAdultYears / mentalAgeYears; }
};
// In order of mental age; the five the panel rates are panelPeople().
const std::vector<ReferencePerson> &referencePeople();
const std::vector<ReferencePerson> &panelPeople();

// The chance of solving, without guessing.
double solveChance(double mentalAgeYears, double level);
// The chance of a right answer with guessing floor `floor`.
double passChance(double mentalAgeYears, double level, double floor);
// The floor of an item: one in its number of options, 0 for a typed item;
// `rated`, a rater's lower floor for a drawing lure, where given. A rated
// floor above one in the options is not a guess (the reader refuses it).
double guessFloor(const QuestionScreen &q, std::optional<double> rated = std::nullopt);
// The floors of the whole bank with no lure rated.
std::vector<double> bankFloors();

// How far a person gets who works through the items in order, spending on
// each the seconds given (index = question - 1) times `pace`: the number of
// items finished within the limit.
int itemsFinishedWithin(const std::vector<double> &seconds, double limitSeconds, double pace = 1.0);
// A timed score: the items reached and the sum of the chances of those.
struct TimedScore {
    int reached = 0;
    double score = 0;
};
TimedScore scoreWithin(const std::vector<double> &chances, const std::vector<double> &seconds, double pace,
                       double limitSeconds = TimeLimitSeconds);
// The levels through the model for one person, within the limit.
TimedScore levelScore(const std::vector<double> &levels, const std::vector<double> &floors,
                      const std::vector<double> &seconds, const ReferencePerson &person,
                      double limitSeconds = TimeLimitSeconds);
// What the items after the first `finished` would have earned a person of
// this mental age, solving them (with `floors`, guessing as well): the
// score the time limit costs them.
double scoreBeyond(const std::vector<double> &levels, int finished, double mentalAgeYears,
                   const std::vector<double> &floors = {});
// The earlier model, kept for comparison in the report: no floor, no limit.
double untimedScoreWithoutGuessing(const std::vector<double> &levels, double mentalAgeYears);

// The quotient the program shows for a raw score (rounded to whole answers).
int tableQuotient(double rawScore, int ageMonths);
// What random clicking earns: one in the number of options on every item
// that has options; nothing on typed items.
double chanceScore(const std::vector<QuestionScreen> &bank);
// The level the table credits to item k (1-based): its mental age for k.
double targetLevel(int k);

// A rating of a wording the bank no longer has, kept on its sheet.
struct RetiredRating {
    int question = 0;
    double level = 0;
    QString retiredBy; // what the "#retired" cell names
};

// One earlier rater's sheet: for each question 1..90 a level (years), the
// average adult's time in seconds and the rater's own answer. Missing:
// level 0.
struct RatingSheet {
    QString rater;
    std::vector<double> levels;  // index = question - 1
    std::vector<double> seconds; // index = question - 1
    QStringList answers;         // index = question - 1
    std::vector<RetiredRating> retired;

    bool rates(size_t index) const { return levels[index] > 0; }
    int ratedCount() const;
    // A sheet of more than half the bank sets the scale; a smaller one (the
    // questions rewritten after the whole bank was rated, with a few others
    // to anchor it) is put on that scale.
    bool ratesWholeBank() const { return ratedCount() > 45; }
};
// Reads "question<TAB>level<TAB>seconds<TAB>answer<TAB>note" lines and
// "#retired" kept records. Returns false, with a message, on a malformed line.
bool readSheet(const QString &path, RatingSheet &sheet, QString *error);
// Every sheet (*.tsv) of a folder, in name order; false, with the message
// of the first malformed one, if any cannot be read. A folder that does not
// exist holds no sheet.
bool readSheets(const QString &folder, std::vector<RatingSheet> &sheets, QString *error);
double median(std::vector<double> values);

// One fresh panel rater's sheet. Before its header, lines that are not
// comments name the sheet's method and, on a kept record, why it counts no
// more:
//   method    A: the five probabilities given directly, person by person;
//             B: the item's level first, then the five probabilities from
//             it, judged person by person (no formula)
//   retired   what retired the whole sheet: it stays as it was given and
//             counts in no figure
// Then the header, exactly PanelHeader, and one line a question, in any
// order, each question at most once:
//   question  1 to 90 (raters write an item's code; it becomes its number
//             before the sheet is kept)
//   age14     the probability, 0 to 1, that an average 14-year-old answers
//             it correctly, guessing included, given the time it needs
//   adult85   the same for an adult at the 16th percentile (quotient 85)
//   adult100  the same for the average adult
//   adult115  the same for an adult at the 84th percentile (quotient 115)
//   adult130  the same for an adult at the 98th percentile (quotient 130)
//   level     the mental age in years at which half of the people of that
//             age solve it, guessing aside, on the table's scale (an adult
//             of quotient q stands at q x 15.5 / 100)
//   seconds   the median time in seconds the average adult spends on it
//   solving   the median time in seconds a person who solves it needs
//   guess     blank, or the chance that someone who cannot solve it still
//             picks the counted answer where a wrong option draws people:
//             at most one in the number of options, blank or 0 on a typed
//             item. Blank means one in the number of options.
//   answer    the rater's own answer: the caption of an option or the
//             typed text
//   hash      itemTextHash() of the question as the rater saw it
//   note      free text (no tab)
// Decimals are written with a point. The probabilities include the time
// an item needs but not the 45-minute limit: the report applies the limit.
// A line "#retired <what retired it>", a tab, then a question's line as it
// stood, is a kept record of one question. Sheets count as they stand: no
// line moves from one sheet to another.
inline const QString PanelHeader = QStringLiteral(
    "question\tage14\tadult85\tadult100\tadult115\tadult130\tlevel\tseconds\tsolving\tguess\tanswer\thash\tnote");
// The header of the first panel's sheets, which gave one time and no
// hashes: read on retired sheets only.
inline const QString EarlierPanelHeader = QStringLiteral(
    "question\tage14\tadult85\tadult100\tadult115\tadult130\tlevel\tseconds\tguess\tanswer\tnote");
struct PanelSheet {
    QString rater;
    QString method;     // "A" or "B"; may be empty on a retired sheet
    QString retiredBy;  // not empty: a kept record of a whole sheet
    bool earlierFormat = false; // the earlier header: no solving time, no hashes
    // For each of panelPeople(), the probability of each question (index = question - 1).
    std::vector<std::vector<double>> probabilities;
    std::vector<double> levels;  // 0: not rated
    std::vector<double> seconds;
    std::vector<double> solvingSeconds; // the earlier format: the average adult's time
    std::vector<std::optional<double>> guesses;
    QStringList answers;
    QStringList hashes;          // empty in the earlier format
    std::vector<int> retiredLines; // the kept records of each question

    bool rates(size_t index) const { return levels[index] > 0; }
    int ratedCount() const;
    bool ratesWholeBank() const { return ratedCount() == 90; }
    // The questions with a kept record on the sheet: rewritten after it rated them.
    QList<int> rewrittenSince() const;
    // A kept record: retired as a whole, or one of its questions rewritten
    // since. Such a sheet rated an earlier bank, and a bank with one
    // question rewritten goes to fresh raters: it counts in no figure.
    bool keptRecord() const { return !retiredBy.isEmpty() || !rewrittenSince().isEmpty(); }
    // Why it is a kept record, in one line; empty on a sheet that is none.
    QString keptBecause() const;
    // Whether the sheet counts in the panel's figures: no kept record, all ninety rated.
    bool counts() const { return !keptRecord() && ratesWholeBank(); }
    // The floor of each question: the rated guess where given, else 1/k.
    std::vector<double> floors() const;
};
bool readPanelSheet(const QString &path, PanelSheet &sheet, QString *error);
bool readPanelSheets(const QString &folder, std::vector<PanelSheet> &sheets, QString *error);

// The questions a sheet rated in a wording the bank no longer has: its
// hash is not the bank's. Every question of an earlier-format sheet.
QList<int> hashMismatches(const PanelSheet &sheet);

// How closely a sheet's probabilities follow a curve of its own levels:
// p = floor + (1 - floor) / (1 + exp(-(M - level) / s)) over the five
// people and every question it rates, with the one slope s that fits them
// best. An RMS under CurveRmsFloor means the probabilities were worked out
// from the levels, not judged person by person: the sheet is then the
// levels method again, with a slope of the rater's choosing.
struct CurveFit {
    double slope = 0;
    double rms = 0;
    bool fromLevels() const;
};
constexpr double CurveRmsFloor = 0.03;
CurveFit curveFit(const PanelSheet &sheet);

// The time model of the panel: a person works through the ninety in
// order. Where they solve an item they spend the time a solver needs on
// it; where they cannot, a short look, reading it once before a guess or
// a skip. Taken by expectation: share solved x solving time + the rest x
// the look. An item not finished at 45 minutes earns nothing.
// The share solved of a right-answer chance `pass` with floor `floor`:
// (pass - floor) / (1 - floor), within 0 and 1.
double solvedShare(double pass, double floor);
double expectedSeconds(double pass, double floor, double solvingSeconds, double lookSeconds);
// The look: reading the question once at 200 words a minute, the silent
// reading of an ordinary adult, plus 3 seconds to pick a guess or skip; a
// figure, which has no words, 10 seconds. Never longer than solving it.
double lookSeconds(const QuestionScreen &q);
std::vector<double> bankLookSeconds();
TimedScore scoreByWork(const std::vector<double> &chances, const std::vector<double> &floors,
                       const std::vector<double> &solvingSeconds, const std::vector<double> &looks,
                       double limitSeconds = TimeLimitSeconds);

// The direct score of person `person` (an index into panelPeople()) on a
// whole-bank sheet: its probabilities through the time model, at its own times.
TimedScore directScore(const PanelSheet &sheet, size_t person, double limitSeconds = TimeLimitSeconds);
// The same person through the sheet's levels and floors, at the same times.
TimedScore levelScore(const PanelSheet &sheet, size_t person, double limitSeconds = TimeLimitSeconds);
// The panel that sets the final figures: at least PanelMinimum counted
// sheets, with at least PanelMethodsMinimum methods among them.
constexpr int PanelMinimum = 6;
constexpr int PanelMethodsMinimum = 2;
std::vector<const PanelSheet *> countedSheets(const std::vector<PanelSheet> &sheets);
// Empty when the panel is complete; else what it lacks, in one line.
QString panelShortfall(const std::vector<PanelSheet> &sheets);
// For each question, the median level of the counted sheets.
std::vector<double> panelLevels(const std::vector<PanelSheet> &sheets);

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
    // Lines kept as records ("#retired ..."): the solver answered a text the
    // bank no longer has, so the sheet solved an earlier bank.
    int retired = 0;
    // Whether it solved the bank as it stands: all ninety answered, none retired.
    bool solvedThisBank() const { return retired == 0 && !answers.contains(QString()); }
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
// sheets' levels first put on the whole-bank scale. 0 where no sheet rates it.
struct Medians {
    std::vector<double> levels;  // index = question - 1
    std::vector<double> seconds; // index = question - 1
    std::vector<Linking> linkings; // index = sheet; identity for a whole-bank sheet
};
Medians medians(const std::vector<RatingSheet> &sheets);

// Where a row's level comes from. Once the panel is complete (see
// panelShortfall), from its counted sheets' median level. Until then from
// the panel sheets kept as records, the last panel that rated the bank (the
// kept sheets that record the text they rated, if any, else the older
// ones), from their current lines; else from the earlier sheets. Either way a question rated currently by
// fewer than three of them must be one whose every rating there was
// retired by a rewrite: it awaits the panel, and its row keeps the level
// of the question it replaced.
struct LevelSource {
    bool fromPanel = false;
    bool fromKeptPanel = false;    // the retired panel sheets
    std::vector<double> levels;    // index = question - 1; 0 where awaiting the panel
    std::vector<int> raters;       // the current ratings of each question
    std::vector<int> retired;      // the kept records of each question
    QList<int> awaitingPanel;      // question numbers
    QStringList faults;            // a question with too few ratings that no rewrite explains
};
LevelSource levelSource(const std::vector<RatingSheet> &earlier, const std::vector<PanelSheet> &panel);

} // namespace calibration
} // namespace qorvanel
