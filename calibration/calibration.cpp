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
        {QStringLiteral("average adult"), 187.0 / 12.0, 186, 42, 50},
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

bool readSheet(const QString &path, RatingSheet &sheet, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot be read").arg(path);
        return false;
    }
    sheet.rater = QFileInfo(path).completeBaseName();
    sheet.levels.assign(90, 0.0);
    sheet.seconds.assign(90, 0.0);
    sheet.answers = QStringList(90, QString());
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'\t');
        bool okQuestion = false, okLevel = false, okSeconds = false;
        const int question = cells.value(0).toInt(&okQuestion);
        const double level = cells.value(1).toDouble(&okLevel);
        const double seconds = cells.value(2).toDouble(&okSeconds);
        if (cells.size() < 3 || !okQuestion || !okLevel || !okSeconds || question < 1 || question > 90 || level <= 0) {
            *error = QStringLiteral("%1:%2: expected question, level, seconds, answer").arg(path).arg(lineNumber);
            return false;
        }
        sheet.levels[size_t(question - 1)] = level;
        sheet.seconds[size_t(question - 1)] = seconds;
        sheet.answers[question - 1] = cells.value(3).trimmed();
    }
    return true;
}

bool readSheets(const QString &folder, std::vector<RatingSheet> &sheets, QString *error)
{
    const QDir dir(folder);
    for (const QString &file : dir.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
        RatingSheet sheet;
        if (!readSheet(dir.filePath(file), sheet, error))
            return false;
        sheets.push_back(sheet);
    }
    return true;
}

Medians medians(const std::vector<RatingSheet> &sheets)
{
    Medians result{std::vector<double>(90), std::vector<double>(90)};
    for (size_t i = 0; i < 90; ++i) {
        std::vector<double> levels, seconds;
        for (const RatingSheet &s : sheets)
            if (s.rates(i)) {
                levels.push_back(s.levels[i]);
                seconds.push_back(s.seconds[i]);
            }
        result.levels[i] = median(levels);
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
