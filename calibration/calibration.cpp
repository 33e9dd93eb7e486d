#include "calibration/calibration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "content/mental_age.h"
#include "content/question_bank.h"

namespace qorvanel::calibration {

const std::vector<ReferencePerson> &referencePeople()
{
    // The table gives 13 answers 117 months (9.75 years), 25 answers 143,
    // 46 answers 187 (the average adult: quotient 100 at the 186-month cap)
    // and 72 answers 242 (a quotient of 130).
    static const std::vector<ReferencePerson> people = {
        {QStringLiteral("average 10-year-old"), 10.0, 120, 9, 17},
        {QStringLiteral("average 12-year-old"), 12.0, 144, 20, 30},
        {QStringLiteral("average adult"), AverageAdultYears, 186, 42, 50},
        {QStringLiteral("adult of quotient 130"), 1.30 * 186.0 / 12.0, 186, 67, 77},
    };
    return people;
}

double passChance(double mentalAgeYears, double level)
{
    return 1.0 / (1.0 + std::exp(-(mentalAgeYears - level) / Spread));
}

double expectedScore(const std::vector<double> &levels, double mentalAgeYears)
{
    double sum = 0;
    for (double level : levels)
        sum += passChance(mentalAgeYears, level);
    return sum;
}

int tableQuotient(double rawScore, int ageMonths)
{
    const int months = std::min<int>(ageMonths, AgeCapMonths);
    return int(std::nearbyint(double(mentalAgeMonths(int(std::lround(rawScore)))) / months * 100.0));
}

double chanceScore(const std::vector<QuestionScreen> &bank)
{
    double sum = 0;
    for (const QuestionScreen &q : bank)
        if (!q.options.empty())
            sum += 1.0 / double(q.options.size());
    return sum;
}

double targetLevel(int k)
{
    return mentalAgeMonths(k) / 12.0;
}

int itemsFinishedWithin(const std::vector<double> &seconds, double limitSeconds)
{
    double spent = 0;
    int finished = 0;
    for (double s : seconds) {
        spent += s;
        if (spent > limitSeconds)
            break;
        ++finished;
    }
    return finished;
}

double scoreBeyond(const std::vector<double> &levels, int finished, double mentalAgeYears)
{
    double sum = 0;
    for (size_t i = size_t(std::max(finished, 0)); i < levels.size(); ++i)
        sum += passChance(mentalAgeYears, levels[i]);
    return sum;
}

QString keyOf(const QuestionScreen &q)
{
    if (q.kind == QuestionKind::TypedEntry)
        return q.answerLiteral.trimmed();
    for (const OptionButton &o : q.options)
        if (o.name == q.countedOption)
            return o.caption;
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
    return bare(answer).compare(bare(keyOf(q)), Qt::CaseInsensitive) == 0;
}

namespace {

// Calls `take` with the tab-separated cells of every line of a sheet that
// is neither blank nor a '#' comment; `take` returns the message for a
// malformed line, or an empty string. False, with the message, on the
// first line refused or a file that cannot be read.
template<typename Take>
bool readLines(const QString &path, QString *error, Take take)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot be read").arg(path);
        return false;
    }
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        const QString refusal = take(line.split(u'\t'));
        if (!refusal.isEmpty()) {
            *error = QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(refusal);
            return false;
        }
    }
    return true;
}

// Every sheet (*.tsv) of a folder, in name order, through `read`.
template<typename Sheet, typename Read>
bool readFolder(const QString &folder, std::vector<Sheet> &sheets, QString *error, Read read)
{
    const QDir dir(folder);
    for (const QString &file : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        Sheet sheet;
        if (!read(dir.filePath(file), sheet, error))
            return false;
        sheets.push_back(sheet);
    }
    return true;
}

} // namespace

bool readSheet(const QString &path, RatingSheet &sheet, QString *error)
{
    sheet.rater = QFileInfo(path).completeBaseName();
    sheet.levels.assign(90, 0.0);
    sheet.seconds.assign(90, 0.0);
    sheet.answers = QStringList(90, QString());
    return readLines(path, error, [&sheet](const QStringList &cells) {
        bool okQuestion = false, okLevel = false, okSeconds = false;
        const int question = cells.value(0).toInt(&okQuestion);
        const double level = cells.value(1).toDouble(&okLevel);
        const double seconds = cells.value(2).toDouble(&okSeconds);
        if (cells.size() < 3 || !okQuestion || !okLevel || !okSeconds || question < 1 || question > 90 || level <= 0)
            return QStringLiteral("expected question, level, seconds, answer");
        sheet.levels[size_t(question - 1)] = level;
        sheet.seconds[size_t(question - 1)] = seconds;
        sheet.answers[question - 1] = cells.value(3).trimmed();
        return QString();
    });
}

bool readSheets(const QString &folder, std::vector<RatingSheet> &sheets, QString *error)
{
    return readFolder(folder, sheets, error, readSheet);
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
    const std::vector<double> reference = medianLevels(sheets, result.linkings, wholeBank);
    for (size_t k = 0; k < sheets.size(); ++k)
        if (!wholeBank[k])
            result.linkings[k] = linkingFor(sheets[k], reference);
    result.levels = medianLevels(sheets, result.linkings, std::vector<bool>(sheets.size(), true));
    for (size_t i = 0; i < 90; ++i) {
        std::vector<double> seconds;
        for (const RatingSheet &s : sheets)
            if (s.rates(i))
                seconds.push_back(s.seconds[i]);
        result.seconds[i] = median(seconds);
    }
    return result;
}

int RatingSheet::ratedCount() const
{
    int count = 0;
    for (size_t i = 0; i < levels.size(); ++i)
        count += rates(i);
    return count;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace qorvanel::calibration
