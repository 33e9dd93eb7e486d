#include "calibration/calibration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <optional>

#include "content/mental_age.h"
#include "content/question_bank.h"

namespace qorvanel::calibration {

const std::vector<ReferencePerson> &referencePeople()
{
    // The table gives 37 answers 168 months (an average 14-year-old), 46
    // answers 187 (the average adult: quotient 100 at the 186-month cap),
    // 59 answers 214 (quotient 115), 72 answers 242 (quotient 130); an adult
    // of quotient 85 stands at 158 months, which the table gives 32 or 33
    // answers. The aims are what the information screen promises the test
    // measures: adolescents over thirteen and adults across the range.
    const double adult = double(AgeCapMonths) / 12.0;
    static const std::vector<ReferencePerson> people = {
        {QStringLiteral("average 10-year-old"), {}, 10.0, 120},
        {QStringLiteral("average 12-year-old"), {}, 12.0, 144},
        {QStringLiteral("adult of quotient 85 (16th percentile)"), QStringLiteral("adult85"), 0.85 * adult, 186, 31, 37},
        {QStringLiteral("average 14-year-old"), QStringLiteral("age14"), 14.0, 168, 35, 41},
        {QStringLiteral("average adult"), QStringLiteral("adult100"), AverageAdultYears, 186, 43, 49},
        {QStringLiteral("adult of quotient 115 (84th percentile)"), QStringLiteral("adult115"), 1.15 * adult, 186, 56, 62},
        {QStringLiteral("adult of quotient 130 (98th percentile)"), QStringLiteral("adult130"), 1.30 * adult, 186, 69, 75},
    };
    return people;
}

const std::vector<ReferencePerson> &panelPeople()
{
    // In the order of the panel sheet's columns.
    static const std::vector<ReferencePerson> people = [] {
        std::vector<ReferencePerson> rated;
        // A position in this list is the person index used elsewhere: readPanelSheet files cell p
        // + 1 under person p, and directScore takes the pace from the same index. Changing the
        // order or the number of names means changing PanelHeader and the cell numbers in
        // readPanelSheet too. It differs from referencePeople(), where adult85 comes before age14.
        for (const char *column : {"age14", "adult85", "adult100", "adult115", "adult130"})
            for (const ReferencePerson &p : referencePeople())
                if (p.column == QLatin1String(column))
                    rated.push_back(p);
        return rated;
    }();
    return people;
}

double solveChance(double mentalAgeYears, double level)
{
    // Gives one half when the mental age equals the level. With Spread at 1, a person 1.1 years
    // above the level solves it with chance 1 / (1 + exp(-1.1)), about 0.75, and one 1.1 years
    // below with about 0.25.
    return 1.0 / (1.0 + std::exp(-(mentalAgeYears - level) / Spread));
}

double passChance(double mentalAgeYears, double level, double floor)
{
    // The floor applies only to the share who do not solve the item: with floor 0.25 and a solving
    // chance of 0.5 the result is 0.25 + 0.75 x 0.5 = 0.625. A floor from 0 to 1 keeps the result
    // in that range too.
    return floor + (1.0 - floor) * solveChance(mentalAgeYears, level);
}

double guessFloor(const QuestionScreen &q, std::optional<double> rated)
{
    // The test for no options also keeps the division below from dividing by zero. A rated floor
    // is ignored for such items.
    if (q.kind == QuestionKind::TypedEntry || q.options.empty())
        return 0.0;
    // A rating can lower the floor but not raise it: with four options, a rated 0.1 gives 0.1,
    // while a rated 0.4 gives 0.25.
    const double blind = 1.0 / double(q.options.size());
    return rated ? std::min(*rated, blind) : blind;
}

std::vector<double> bankFloors()
{
    // The floors come out in bank order, and levelScore pairs them with levels by index, so this
    // relies on questionBank() running from question 1 upwards without gaps.
    std::vector<double> floors;
    for (const QuestionScreen &q : questionBank())
        floors.push_back(guessFloor(q));
    return floors;
}

int itemsFinishedWithin(const std::vector<double> &seconds, double limitSeconds, double pace)
{
    double spent = 0;
    int finished = 0;
    for (double s : seconds) {
        // An item that ends exactly on the limit counts as finished. The first one that overruns
        // ends the count, even if a later, shorter one would still fit: three items of 60 seconds
        // at pace 1 with a limit of 150 give 60, 120, then 180, so two are finished.
        spent += s * pace;
        if (spent > limitSeconds)
            break;
        ++finished;
    }
    return finished;
}

TimedScore scoreWithin(const std::vector<double> &chances, const std::vector<double> &seconds, double pace,
                       double limitSeconds)
{
    TimedScore result;
    // The cap by the number of chances keeps the loop inside `chances` when more times than
    // chances are given.
    result.reached = std::min(itemsFinishedWithin(seconds, limitSeconds, pace), int(chances.size()));
    for (int i = 0; i < result.reached; ++i)
        result.score += chances[size_t(i)];
    return result;
}

TimedScore levelScore(const std::vector<double> &levels, const std::vector<double> &floors,
                      const std::vector<double> &seconds, const ReferencePerson &person, double limitSeconds)
{
    // Chances are worked out for the whole bank and scoreWithin then cuts them off at the limit.
    // Give it fully rated levels: an unrated question has level 0, which the model takes as solved
    // almost for certain. Floors shorter than the levels throw from at().
    std::vector<double> chances;
    for (size_t i = 0; i < levels.size(); ++i)
        chances.push_back(passChance(person.mentalAgeYears, levels[i], floors.at(i)));
    return scoreWithin(chances, seconds, person.pace(), limitSeconds);
}

double scoreBeyond(const std::vector<double> &levels, int finished, double mentalAgeYears,
                   const std::vector<double> &floors)
{
    double sum = 0;
    // A negative count is raised to 0 before the conversion, since as a size_t it would become a
    // huge index and the loop would add nothing. Items past the end of `floors` get floor 0, so
    // the default empty list means solving without guessing.
    for (size_t i = size_t(std::max(finished, 0)); i < levels.size(); ++i)
        sum += passChance(mentalAgeYears, levels[i], i < floors.size() ? floors[i] : 0.0);
    return sum;
}

double untimedScoreWithoutGuessing(const std::vector<double> &levels, double mentalAgeYears)
{
    double sum = 0;
    for (double level : levels)
        sum += solveChance(mentalAgeYears, level);
    return sum;
}

int tableQuotient(double rawScore, int ageMonths)
{
    // Ages above the cap divide by the cap. The age is a divisor, so it must be above 0.
    const int months = std::min<int>(ageMonths, AgeCapMonths);
    // The score is rounded to whole answers before the table is read, and the quotient is rounded
    // afterwards. A raw score of 58.6 becomes 59, which the table gives 214 months; at 200 months
    // of age the divisor is 186, and 115.05 becomes 115.
    return int(std::nearbyint(double(mentalAgeMonths(int(std::lround(rawScore)))) / months * 100.0));
}

double chanceScore(const std::vector<QuestionScreen> &bank)
{
    // Uses the floors without any rated lure, so ten items of four options add 2.5 and typed ones
    // add 0.
    double sum = 0;
    for (const QuestionScreen &q : bank)
        sum += guessFloor(q);
    return sum;
}

double targetLevel(int k)
{
    // For 37 answers the table gives 168 months, so the level is 14.0 years, the same unit as the
    // raters' levels.
    return mentalAgeMonths(k) / 12.0;
}

QString keyOf(const QuestionScreen &q)
{
    if (q.kind == QuestionKind::TypedEntry)
        return q.answerLiteral.trimmed();
    for (const OptionButton &o : q.options)
        if (o.name == q.countedOption)
            return o.caption;
    // Reached when no option bears the counted name; the key is then empty, and agreesWithKey
    // would match it with a blank answer.
    return {};
}

bool agreesWithKey(const QuestionScreen &q, const QString &answer)
{
    if (q.kind == QuestionKind::TypedEntry)
        return AcceptsEntry(q, answer);
    // A sentence's caption may end in a full stop that a rater leaves out.
    const auto bare = [](QString text) {
        text = text.trimmed();
        while (text.endsWith(u'.'))
            text.chop(1);
        return text;
    };
    const QString given = bare(answer);
    if (given.compare(bare(keyOf(q)), Qt::CaseInsensitive) == 0)
        return true;
    // Or the part of the caption that tells it from the others ("2/3" for
    // "La probabilidad es 2/3."): found in the counted option alone.
    if (given.isEmpty())
        return false;
    int holding = 0;
    bool counted = false;
    for (const OptionButton &o : q.options)
        if (o.caption.contains(given, Qt::CaseInsensitive)) {
            ++holding;
            counted = counted || o.name == q.countedOption;
        }
    return counted && holding == 1;
}

namespace {

constexpr QLatin1StringView RetiredMark("#retired");

// Calls `take` with the tab-separated cells of every line of a sheet that
// is neither blank nor a '#' comment, and `keep` with those of every kept
// record (a line whose first cell starts with "#retired"); each returns the
// message for a malformed line, or an empty string. False, with the
// message, on the first line refused or a file that cannot be read.
template<typename Take, typename Keep>
bool readLines(const QString &path, QString *error, Take take, Keep keep)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot be read").arg(path);
        return false;
    }
    // Blank and comment lines are counted too, so that the number in a message is the line's place
    // in the file.
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        QString refusal;
        // The retired mark also begins with '#', so it has to be tested before the general comment
        // rule, or kept records would be skipped as comments. The untrimmed line is split, because
        // trimming could drop empty cells at its ends and shift the columns.
        if (trimmed.startsWith(RetiredMark))
            refusal = keep(line.split(u'\t'));
        else if (!trimmed.startsWith(u'#'))
            refusal = take(line.split(u'\t'));
        // An empty refusal means the line was accepted. On failure the message is written through
        // `error` without a null check, so callers must pass a valid pointer.
        if (!refusal.isEmpty()) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(refusal);
            return false;
        }
    }
    return true;
}

template<typename Take>
bool readLines(const QString &path, QString *error, Take take)
{
    // For sheets without kept records: a "#retired" line is passed over like any other comment.
    return readLines(path, error, take, [](const QStringList &) { return QString(); });
}

// Every sheet (*.tsv) of a folder, in name order, through `read`.
template<typename Sheet, typename Read>
bool readFolder(const QString &folder, std::vector<Sheet> &sheets, QString *error, Read read)
{
    const QDir dir(folder);
    // A missing folder lists no files and so succeeds with nothing added. Sheets are appended, and
    // those read before a malformed one stay in the vector when this returns false.
    for (const QString &file : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        Sheet sheet;
        if (!read(dir.filePath(file), sheet, error))
            return false;
        sheets.push_back(sheet);
    }
    return true;
}

// A number cell: a decimal with a point, nothing else.
std::optional<double> number(const QString &cell)
{
    bool ok = false;
    const double value = cell.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The question of a first cell, 1 to 90.
std::optional<int> questionOf(const QString &cell)
{
    bool ok = false;
    const int question = cell.trimmed().toInt(&ok);
    // The range check is what lets the readers use question - 1 as an index into vectors of
    // ninety.
    return ok && question >= 1 && question <= 90 ? std::optional<int>(question) : std::nullopt;
}

} // namespace

bool readSheet(const QString &path, RatingSheet &sheet, QString *error)
{
    // The sheet is reset in full first, so a reused one keeps nothing from an earlier file, and a
    // question without a line stays at level 0.
    sheet.rater = QFileInfo(path).completeBaseName();
    sheet.levels.assign(90, 0.0);
    sheet.seconds.assign(90, 0.0);
    sheet.answers = QStringList(90, QString());
    sheet.retired.clear();
    // The cells of a rating, from `first` on: question, level, seconds, answer.
    struct Rating {
        int question;
        double level, seconds;
        QString answer;
    };
    const auto rating = [](const QStringList &cells, int first) -> std::optional<Rating> {
        // value() gives an empty string past the last cell, so a short line is refused rather than
        // read out of bounds. The answer is the one cell that may be missing.
        const auto question = questionOf(cells.value(first));
        const auto level = number(cells.value(first + 1));
        const auto seconds = number(cells.value(first + 2));
        if (cells.size() < first + 3 || !question || !level || !seconds || *level <= 0)
            return std::nullopt;
        return Rating{*question, *level, *seconds, cells.value(first + 3).trimmed()};
    };
    return readLines(
        path, error,
        [&](const QStringList &cells) {
            const auto r = rating(cells, 0);
            if (!r)
                return QStringLiteral("expected question, level, seconds, answer");
            // A second line for the same question replaces the first.
            sheet.levels[size_t(r->question - 1)] = r->level;
            sheet.seconds[size_t(r->question - 1)] = r->seconds;
            sheet.answers[r->question - 1] = r->answer;
            return QString();
        },
        [&](const QStringList &cells) {
            // The rating starts one cell later, after the mark. The record goes only to `retired`,
            // so it leaves levels, times and medians alone; its time and answer are dropped once
            // the line has been checked.
            const auto r = rating(cells, 1);
            if (!r)
                return QStringLiteral("expected \"#retired <what retired it>\", then question, level, seconds, answer");
            sheet.retired.push_back({r->question, r->level, cells.value(0).trimmed().mid(RetiredMark.size()).trimmed()});
            return QString();
        });
}

bool readSheets(const QString &folder, std::vector<RatingSheet> &sheets, QString *error)
{
    return readFolder(folder, sheets, error, readSheet);
}

bool readPanelSheet(const QString &path, PanelSheet &sheet, QString *error)
{
    const size_t people = panelPeople().size();
    sheet.rater = QFileInfo(path).completeBaseName();
    sheet.method.clear();
    sheet.retiredBy.clear();
    sheet.earlierFormat = false;
    sheet.probabilities.assign(people, std::vector<double>(90, 0.0));
    sheet.levels.assign(90, 0.0);
    sheet.seconds.assign(90, 0.0);
    sheet.solvingSeconds.assign(90, 0.0);
    sheet.guesses.assign(90, std::nullopt);
    sheet.answers = QStringList(90, QString());
    sheet.hashes = QStringList(90, QString());
    sheet.retiredLines.assign(90, 0);
    bool headerSeen = false;
    const std::vector<QuestionScreen> &bank = questionBank();
    // Where each cell stands: the earlier format has no solving time and no hash.
    int cSeconds = 7, cSolving = 8, cGuess = 9, cAnswer = 10, cHash = 11, cells = 13;
    const bool read = readLines(
        path, error,
        [&](const QStringList &line) {
            if (!headerSeen) {
                const QString first = line.value(0).trimmed();
                if (first == u"method") {
                    sheet.method = line.value(1).trimmed();
                    if (sheet.method != u"A" && sheet.method != u"B")
                        return QStringLiteral("method: A (the probabilities directly) or B (the level first)");
                    return QString();
                }
                if (first == u"retired") {
                    sheet.retiredBy = line.value(1).trimmed();
                    if (sheet.retiredBy.isEmpty())
                        return QStringLiteral("retired: say what retired the sheet");
                    return QString();
                }
                headerSeen = true;
                const QString header = line.join(u'\t').trimmed();
                if (header == EarlierPanelHeader && !sheet.retiredBy.isEmpty()) {
                    sheet.earlierFormat = true;
                    cSolving = cHash = -1;
                    cGuess = 8, cAnswer = 9, cells = 11;
                    return QString();
                }
                if (header != PanelHeader)
                    return QStringLiteral("the first line after the method must be the header \"%1\"")
                        .arg(QString(PanelHeader).replace(u'\t', u' '));
                if (sheet.method.isEmpty() && sheet.retiredBy.isEmpty())
                    return QStringLiteral("a \"method\" line (A or B) must come before the header");
                return QString();
            }
            if (line.size() < cells - 1 || line.size() > cells)
                return QStringLiteral("expected the %1 cells of the header, the note may be left out").arg(cells);
            const auto question = questionOf(line.value(0));
            if (!question)
                return QStringLiteral("the question is a number from 1 to 90");
            const size_t i = size_t(*question - 1);
            if (sheet.levels[i] > 0)
                return QStringLiteral("question %1 is rated twice").arg(*question);
            for (size_t p = 0; p < people; ++p) {
                const auto probability = number(line.value(int(p) + 1));
                if (!probability || *probability < 0 || *probability > 1)
                    return QStringLiteral("%1: a probability from 0 to 1, with a decimal point").arg(panelPeople()[p].column);
                sheet.probabilities[p][i] = *probability;
            }
            const auto level = number(line.value(6));
            const auto seconds = number(line.value(cSeconds));
            const auto solving = cSolving < 0 ? seconds : number(line.value(cSolving));
            if (!level || *level <= 0)
                return QStringLiteral("level: years, above 0");
            if (!seconds || *seconds <= 0)
                return QStringLiteral("seconds: the average adult's median time, above 0");
            if (!solving || *solving <= 0)
                return QStringLiteral("solving: the time a person who solves it needs, above 0");
            const QString guessCell = line.value(cGuess).trimmed();
            if (!guessCell.isEmpty()) {
                const auto guess = number(guessCell);
                const double blind = guessFloor(bank[i]);
                if (!guess || *guess < 0 || *guess > blind + 1e-9)
                    return QStringLiteral("guess: blank, or from 0 to one in the number of options (%1 here)").arg(blind);
                sheet.guesses[i] = *guess;
            }
            if (line.value(cAnswer).trimmed().isEmpty())
                return QStringLiteral("answer: the rater's own answer");
            if (cHash >= 0) {
                static const QRegularExpression eightHex(QStringLiteral("^[0-9a-f]{8}$"));
                const QString hash = line.value(cHash).trimmed();
                if (!eightHex.match(hash).hasMatch())
                    return QStringLiteral("hash: the 8 hex figures of the question as rated");
                sheet.hashes[int(i)] = hash;
            }
            sheet.levels[i] = *level;
            sheet.seconds[i] = *seconds;
            sheet.solvingSeconds[i] = *solving;
            sheet.answers[int(i)] = line.value(cAnswer).trimmed();
            return QString();
        },
        [&](const QStringList &line) {
            const auto question = questionOf(line.value(1));
            if (!question)
                return QStringLiteral("expected \"#retired <what retired it>\", then the question's line as it stood");
            ++sheet.retiredLines[size_t(*question - 1)];
            return QString();
        });
    if (read && !headerSeen) {
        *error = QStringLiteral("%1: no header").arg(path);
        return false;
    }
    return read;
}

bool readPanelSheets(const QString &folder, std::vector<PanelSheet> &sheets, QString *error)
{
    return readFolder(folder, sheets, error, readPanelSheet);
}

int PanelSheet::ratedCount() const
{
    return int(std::count_if(levels.begin(), levels.end(), [](double level) { return level > 0; }));
}

QList<int> PanelSheet::rewrittenSince() const
{
    QList<int> questions;
    for (size_t i = 0; i < retiredLines.size(); ++i)
        if (retiredLines[i] > 0)
            questions << int(i + 1);
    return questions;
}

QString PanelSheet::keptBecause() const
{
    if (!retiredBy.isEmpty())
        return retiredBy;
    const QList<int> rewritten = rewrittenSince();
    if (rewritten.isEmpty())
        return QString();
    QStringList n;
    for (int k : rewritten)
        n << QString::number(k);
    return QStringLiteral("it rated an earlier bank: %1 rewritten since, kept on it as records")
        .arg(n.size() == 1 ? QStringLiteral("question ") + n.front() : QStringLiteral("questions ") + n.join(u", "));
}

std::vector<double> PanelSheet::floors() const
{
    std::vector<double> result;
    // Guesses are looked up by question number but the result follows bank order; the two agree
    // only while the bank is in question order.
    for (const QuestionScreen &q : questionBank())
        result.push_back(guessFloor(q, guesses.at(size_t(q.number - 1))));
    return result;
}

QList<int> hashMismatches(const PanelSheet &sheet)
{
    QList<int> differ;
    for (const QuestionScreen &q : questionBank()) {
        const size_t i = size_t(q.number - 1);
        if (sheet.rates(i) && sheet.hashes.value(int(i)) != itemTextHash(q))
            differ << q.number;
    }
    return differ;
}

bool CurveFit::fromLevels() const
{
    return rms < CurveRmsFloor;
}

CurveFit curveFit(const PanelSheet &sheet)
{
    const std::vector<double> floors = sheet.floors();
    const auto rmsAt = [&](double slope) {
        double square = 0;
        int n = 0;
        for (size_t i = 0; i < 90; ++i) {
            if (!sheet.rates(i))
                continue;
            for (size_t p = 0; p < panelPeople().size(); ++p) {
                const double m = panelPeople()[p].mentalAgeYears;
                const double curve = floors[i] + (1 - floors[i]) / (1 + std::exp(-(m - sheet.levels[i]) / slope));
                square += std::pow(sheet.probabilities[p][i] - curve, 2);
                ++n;
            }
        }
        return n ? std::sqrt(square / n) : 0.0;
    };
    // The RMS is smooth in the slope and has one valley over the slopes a
    // rater could mean (a tenth of a year to ten years): a coarse scan on a
    // log scale, then a golden-section search around the best point.
    double best = 0.1, bestRms = rmsAt(best);
    for (double s = 0.1; s <= 10.0; s *= 1.1)
        if (const double r = rmsAt(s); r < bestRms)
            best = s, bestRms = r;
    double lo = best / 1.1, hi = best * 1.1;
    const double golden = (std::sqrt(5.0) - 1) / 2;
    for (int k = 0; k < 60; ++k) {
        const double a = hi - golden * (hi - lo), b = lo + golden * (hi - lo);
        if (rmsAt(a) < rmsAt(b))
            hi = b;
        else
            lo = a;
    }
    const double slope = (lo + hi) / 2;
    return rmsAt(slope) < bestRms ? CurveFit{slope, rmsAt(slope)} : CurveFit{best, bestRms};
}

double solvedShare(double pass, double floor)
{
    if (floor >= 1)
        return 1;
    return std::clamp((pass - floor) / (1 - floor), 0.0, 1.0);
}

double expectedSeconds(double pass, double floor, double solvingSeconds, double lookSeconds)
{
    const double solved = solvedShare(pass, floor);
    return solved * solvingSeconds + (1 - solved) * std::min(lookSeconds, solvingSeconds);
}

double lookSeconds(const QuestionScreen &q)
{
    if (q.kind == QuestionKind::FigureChoice)
        return 10.0;
    QStringList text = q.prompt;
    for (const OptionButton &o : q.options)
        text << o.caption;
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}]+"));
    const qsizetype words = text.join(u' ').split(blanks, Qt::SkipEmptyParts).size();
    return 3.0 + double(words) * 60.0 / 200.0;
}

std::vector<double> bankLookSeconds()
{
    std::vector<double> looks;
    for (const QuestionScreen &q : questionBank())
        looks.push_back(lookSeconds(q));
    return looks;
}

TimedScore scoreByWork(const std::vector<double> &chances, const std::vector<double> &floors,
                       const std::vector<double> &solvingSeconds, const std::vector<double> &looks,
                       double limitSeconds)
{
    TimedScore result;
    double spent = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        spent += expectedSeconds(chances[i], floors.at(i), solvingSeconds.at(i), looks.at(i));
        if (spent > limitSeconds)
            break;
        ++result.reached;
        result.score += chances[i];
    }
    return result;
}

TimedScore directScore(const PanelSheet &sheet, size_t person, double limitSeconds)
{
    return scoreByWork(sheet.probabilities.at(person), sheet.floors(), sheet.solvingSeconds, bankLookSeconds(),
                       limitSeconds);
}

TimedScore levelScore(const PanelSheet &sheet, size_t person, double limitSeconds)
{
    const std::vector<double> floors = sheet.floors();
    std::vector<double> chances;
    for (size_t i = 0; i < 90; ++i)
        chances.push_back(passChance(panelPeople().at(person).mentalAgeYears, sheet.levels[i], floors[i]));
    return scoreByWork(chances, floors, sheet.solvingSeconds, bankLookSeconds(), limitSeconds);
}

std::vector<const PanelSheet *> countedSheets(const std::vector<PanelSheet> &sheets)
{
    std::vector<const PanelSheet *> counted;
    for (const PanelSheet &s : sheets)
        if (s.counts())
            counted.push_back(&s);
    return counted;
}

QString panelShortfall(const std::vector<PanelSheet> &sheets)
{
    const std::vector<const PanelSheet *> counted = countedSheets(sheets);
    QStringList methods;
    for (const PanelSheet *s : counted)
        if (!methods.contains(s->method))
            methods << s->method;
    QStringList lacks;
    if (int(counted.size()) < PanelMinimum)
        lacks << QStringLiteral("fewer than %1 counted whole-bank sheets (%2)").arg(PanelMinimum).arg(counted.size());
    if (int(methods.size()) < PanelMethodsMinimum)
        lacks << QStringLiteral("fewer than %1 methods among them (%2)").arg(PanelMethodsMinimum).arg(methods.size());
    return lacks.join(QStringLiteral("; "));
}

std::vector<double> panelLevels(const std::vector<PanelSheet> &sheets)
{
    const std::vector<const PanelSheet *> counted = countedSheets(sheets);
    std::vector<double> levels(90, 0.0);
    for (size_t i = 0; i < 90; ++i) {
        std::vector<double> rated;
        for (const PanelSheet *s : counted)
            rated.push_back(s->levels[i]);
        levels[i] = median(rated);
    }
    return levels;
}

bool readSolvingSheet(const QString &path, SolvingSheet &sheet, QString *error)
{
    sheet.solver = QFileInfo(path).completeBaseName();
    sheet.answers = QStringList(90, QString());
    return readLines(path, error, [&sheet](const QStringList &cells) {
        bool okQuestion = false;
        const int question = cells.value(0).toInt(&okQuestion);
        if (!okQuestion || question < 1 || question > 90 || cells.value(1).trimmed().isEmpty())
            return QStringLiteral("expected question, answer");
        sheet.answers[question - 1] = cells.value(1).trimmed();
        return QString();
    }, [&sheet](const QStringList &) {
        ++sheet.retired;
        return QString();
    });
}

bool readSolvingSheets(const QString &folder, std::vector<SolvingSheet> &sheets, QString *error)
{
    return readFolder(folder, sheets, error, readSolvingSheet);
}

namespace {

// For each question, the median of the linked levels of the sheets `counted` marks.
std::vector<double> medianLevels(const std::vector<RatingSheet> &sheets, const std::vector<Linking> &linkings,
                                 const std::vector<bool> &counted)
{
    std::vector<double> result(90);
    for (size_t i = 0; i < 90; ++i) {
        std::vector<double> levels;
        // Levels are linked before the median is taken. A default Linking has slope 1 and offset
        // 0, so an unlinked sheet enters with its own levels.
        for (size_t k = 0; k < sheets.size(); ++k)
            if (counted[k] && sheets[k].rates(i))
                levels.push_back(linkings[k].apply(sheets[k].levels[i]));
        result[i] = median(levels);
    }
    return result;
}

} // namespace

Linking linkingFor(const RatingSheet &sheet, const std::vector<double> &reference)
{
    std::vector<double> own, theirs;
    for (size_t i = 0; i < sheet.levels.size() && i < reference.size(); ++i)
        if (sheet.rates(i) && reference[i] > 0) {
            // Only questions rated on both sides enter the fit; a 0 would pull the mean down and
            // widen the spread. `shared` is recorded even when the sheet ends up unlinked.
            own.push_back(sheet.levels[i]);
            theirs.push_back(reference[i]);
        }
    Linking linking;
    linking.shared = int(own.size());
    if (linking.shared < LinkingMinShared)
        return linking;
    const auto meanAndSpread = [](const std::vector<double> &v) {
        double mean = 0;
        for (double x : v)
            mean += x;
        mean /= double(v.size());
        double square = 0;
        for (double x : v)
            square += (x - mean) * (x - mean);
        return std::pair{mean, std::sqrt(square / double(v.size()))};
    };
    const auto [ownMean, ownSpread] = meanAndSpread(own);
    const auto [theirMean, theirSpread] = meanAndSpread(theirs);
    if (ownSpread <= 0) // every shared level the same: nothing to fit a spread to
        return linking;
    linking.linked = true;
    // The offset makes the means coincide once the slope has matched the spreads. With own mean 12
    // and spread 2 against mean 13 and spread 3, the slope is 1.5 and the offset 13 - 18 = -5, so
    // a level of 14 becomes 16.
    linking.slope = theirSpread / ownSpread;
    linking.offset = theirMean - linking.slope * ownMean;
    return linking;
}

Medians medians(const std::vector<RatingSheet> &sheets)
{
    Medians result{{}, std::vector<double>(90), std::vector<Linking>(sheets.size())};
    std::vector<bool> wholeBank(sheets.size());
    for (size_t k = 0; k < sheets.size(); ++k)
        wholeBank[k] = sheets[k].ratesWholeBank();
    // The order matters: the reference comes from whole-bank sheets alone, while the linkings are
    // still the identity, and only then are partial sheets fitted to it. Without a whole-bank
    // sheet the reference is 0 throughout, nothing is shared, and the partial sheets count
    // unchanged.
    const std::vector<double> reference = medianLevels(sheets, result.linkings, wholeBank);
    for (size_t k = 0; k < sheets.size(); ++k)
        if (!wholeBank[k])
            result.linkings[k] = linkingFor(sheets[k], reference);
    result.levels = medianLevels(sheets, result.linkings, std::vector<bool>(sheets.size(), true));
    for (size_t i = 0; i < 90; ++i) {
        // Times are in seconds on a common scale, so they are not linked.
        std::vector<double> seconds;
        for (const RatingSheet &s : sheets)
            if (s.rates(i))
                seconds.push_back(s.seconds[i]);
        result.seconds[i] = median(seconds);
    }
    return result;
}

LevelSource levelSource(const std::vector<RatingSheet> &earlier, const std::vector<PanelSheet> &panel)
{
    LevelSource source;
    source.raters.assign(90, 0);
    source.retired.assign(90, 0);
    if (panelShortfall(panel).isEmpty()) {
        source.fromPanel = true;
        source.levels = panelLevels(panel);
        source.raters.assign(90, int(countedSheets(panel).size()));
        return source;
    }
    std::vector<const PanelSheet *> kept;
    for (const PanelSheet &s : panel)
        if (s.keptRecord() && !s.earlierFormat)
            kept.push_back(&s);
    if (kept.empty())
        for (const PanelSheet &s : panel)
            if (s.keptRecord())
                kept.push_back(&s);
    if (!kept.empty()) {
        // The last panel: the median of its current lines, with no linking.
        source.fromKeptPanel = true;
        source.levels.assign(90, 0.0);
        for (size_t i = 0; i < 90; ++i) {
            std::vector<double> levels;
            for (const PanelSheet *s : kept) {
                if (s->rates(i))
                    levels.push_back(s->levels[i]);
                source.retired[i] += s->retiredLines[i];
            }
            source.raters[i] = int(levels.size());
            source.levels[i] = median(levels);
        }
    } else {
        for (const RatingSheet &s : earlier) {
            for (size_t i = 0; i < 90; ++i)
                source.raters[i] += s.rates(i);
            for (const RetiredRating &r : s.retired)
                ++source.retired[size_t(r.question - 1)];
        }
        source.levels = medians(earlier).levels;
    }
    for (int k = 1; k <= 90; ++k) {
        const size_t i = size_t(k - 1);
        if (source.raters[i] >= 3)
            continue;
        source.levels[i] = 0;
        if (source.raters[i] == 0 && source.retired[i] > 0)
            source.awaitingPanel << k;
        else
            source.faults << QStringLiteral("question %1: %2 current ratings, %3 kept records")
                                 .arg(k).arg(source.raters[i]).arg(source.retired[i]);
    }
    return source;
}

int RatingSheet::ratedCount() const
{
    int count = 0;
    // rates() adds as 0 or 1. The total decides in ratesWholeBank() whether medians() uses the
    // sheet as reference or fits it.
    for (size_t i = 0; i < levels.size(); ++i)
        count += rates(i);
    return count;
}

double median(std::vector<double> values)
{
    // Zero is the mark for "not rated" that callers test for, and it keeps the indexing below off
    // an empty vector.
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // With an even count the two middle values are averaged: 12, 13, 15 give 13, and 12, 13, 15,
    // 16 give 14. The vector is taken by value, so sorting leaves the caller's order alone.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace qorvanel::calibration
