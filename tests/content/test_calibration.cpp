// The bank measures what the mental-age table credits: from the raters'
// sheets, the levels kept on the rows, and the scores they lead to.

#include <QtTest>
#include <algorithm>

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
        // A sheet may leave out a question rewritten after its rating; every
        // question as it stands has at least three independent ratings.
        const std::vector<RatingSheet> all = sheets();
        for (size_t i = 0; i < 90; ++i) {
            const auto raters = std::count_if(all.begin(), all.end(), [i](const RatingSheet &s) { return s.rates(i); });
            QVERIFY2(raters >= 3, qPrintable(QStringLiteral("question %1: %2 raters").arg(i + 1).arg(raters)));
        }
        const std::vector<double> levels = medians(all).levels;
        for (const QuestionScreen &q : questionBank()) {
            const double m = levels[size_t(q.number - 1)];
            QVERIFY2(qAbs(q.level - m) < 0.051,
                     qPrintable(QStringLiteral("question %1: row %2, median %3").arg(q.number).arg(q.level).arg(m)));
        }
    }

    void theReferencePeopleScoreWhatTheTableIntends_data()
    {
        QTest::addColumn<int>("person");
        for (int i = 0; i < int(referencePeople().size()); ++i)
            QTest::newRow(qPrintable(referencePeople()[size_t(i)].name)) << i;
    }

    void theReferencePeopleScoreWhatTheTableIntends()
    {
        QFETCH(int, person);
        const ReferencePerson &p = referencePeople()[size_t(person)];
        const double raw = expectedScore(bankLevels(), p.mentalAgeYears);
        QVERIFY2(raw >= p.aimLow && raw <= p.aimHigh,
                 qPrintable(QStringLiteral("%1: %2, aim %3-%4").arg(p.name).arg(raw).arg(p.aimLow).arg(p.aimHigh)));
    }

    void theAverageAdultIsToldAboutOneHundred()
    {
        // Scored by the table at the age cap, the average adult's expected
        // count gives 100, give or take the tolerance of the aim.
        const double adult = expectedScore(bankLevels(), AverageAdultYears);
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
        // Half pass at the item's level; more above it, fewer below.
        QCOMPARE(passChance(12.0, 12.0), 0.5);
        QVERIFY(passChance(13.0, 12.0) > 0.7 && passChance(11.0, 12.0) < 0.3);
        QCOMPARE(targetLevel(46), 187.0 / 12.0);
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
        std::vector<SolvingSheet> solvings;
        QString error;
        QVERIFY2(readSolvingSheets(QStringLiteral(QORVANEL_SOLVING_DIR), solvings, &error), qPrintable(error));
        QVERIFY(solvings.size() >= 3);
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
        QTest::addColumn<bool>("rating");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("a rating with a word for its level") << true << QByteArray("# comment\n1\t8.0\t10\tleer\n2\tocho\t10\talegre\n");
        QTest::newRow("a solving without an answer") << false << QByteArray("# comment\n1\tleer\tnote\n2\t\tnote\n");
        QTest::newRow("a solving of question 91") << false << QByteArray("# comment\n1\tleer\n91\tleer\n");
    }

    void aMalformedSheetIsRefused()
    {
        QFETCH(bool, rating);
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.tsv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        QString error;
        if (rating) {
            RatingSheet sheet;
            QVERIFY(!readSheet(path, sheet, &error));
        } else {
            SolvingSheet sheet;
            QVERIFY(!readSolvingSheet(path, sheet, &error));
        }
        QVERIFY2(error.contains(QStringLiteral(":3:")), qPrintable(error));
    }
};

QORVANEL_APPLESS_TEST_MAIN(TestCalibration)
#include "test_calibration.moc"
