// Scoring: the mental-age table, the cap, the rounding, and reading the age.

#include <QTest>
#include <type_traits>

#include "content/mental_age.h"
#include "engine/scoring.h"
#include "tests/support/answer_key.h"
#include "tests/support/harness.h"

using namespace qorvanel;

// An age below 1 month cannot reach quotient(): no int becomes an AgeMonths
// but through AgeMonths::from().
static_assert(!std::is_constructible_v<AgeMonths, int16_t>);
static_assert(!std::is_convertible_v<int, AgeMonths>);
static_assert(!std::is_invocable_v<decltype(&qorvanel::quotient), int, int16_t>);
static_assert(std::is_invocable_v<decltype(&qorvanel::quotient), int, AgeMonths>);
static_assert(!AgeMonths::from(0) && AgeMonths::from(1));

class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void quotient_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("age");
        QTest::addColumn<int>("iq");
        QTest::newRow("45 at 186") << 45 << 186 << 99;
        QTest::newRow("90 at 400: capped") << 90 << 400 << 149;
        QTest::newRow("89 at 400") << 89 << 400 << 149;
        QTest::newRow("2 at 94") << 2 << 94 << 100;
        QTest::newRow("1 at 94") << 1 << 94 << 100;
        QTest::newRow("0: no mental age") << 0 << 120 << 0;
        QTest::newRow("91: no mental age") << 91 << 120 << 0;
        QTest::newRow("13 at 104: 112.5 to even") << 13 << 104 << 112;
        QTest::newRow("60 at 144: exactly 150") << 60 << 144 << 150;
        QTest::newRow("30 at 96: 159.375") << 30 << 96 << 159;
        QTest::newRow("7 at 80") << 7 << 80 << 131;
        QTest::newRow("1 at 186: lowest adult") << 1 << 186 << 51;
        QTest::newRow("90 at 1: the largest") << 90 << 1 << 27800;
        QTest::newRow("cap at exactly 186") << 45 << 187 << 99;
        // Division first, then the multiplication: the ratio is rounded to a
        // double before it is multiplied, which decides these near-halves.
        // Multiplying first gives the exact half, and the even neighbour.
        //   4 correct: 98 months; 98 / 80 = 1.225, stored a little above,
        //   x 100 = 122.50000000000001 -> 123 (9800 / 80 = 122.5 -> 122)
        QTest::newRow("4 at 80: 123, not 122") << 4 << 80 << 123;
        //   27 correct: 147; 147 / 120 = 1.225 again -> 123 (14700 / 120 -> 122)
        QTest::newRow("27 at 120: 123, not 122") << 27 << 120 << 123;
        //   30 correct: 153; 153 / 120 = 1.275, stored a little below,
        //   x 100 = 127.49999999999999 -> 127 (15300 / 120 = 127.5 -> 128)
        QTest::newRow("30 at 120: 127, not 128") << 30 << 120 << 127;
        //   40 correct: 174; 174 / 80 = 2.175, below -> 217 (17400 / 80 = 217.5 -> 218)
        QTest::newRow("40 at 80: 217, not 218") << 40 << 80 << 217;
        //   43 correct: 181; 181 / 40 = 4.525, above -> 453 (18100 / 40 = 452.5 -> 452)
        QTest::newRow("43 at 40: 453, not 452") << 43 << 40 << 453;
        //   54 correct: 204; 204 / 160 = 1.275, below -> 127 (20400 / 160 = 127.5 -> 128)
        QTest::newRow("54 at 160: 127, not 128") << 54 << 160 << 127;
        // Exact halves in double precision, to the even neighbour, down and
        // up; single precision would round each the other way.
        //   34 correct: 162; 162 / 80 x 100 = 202.5 -> 202 (single: 203)
        QTest::newRow("34 at 80: 202.5 to 202") << 34 << 80 << 202;
        //   44 correct: 183; 183 / 40 x 100 = 457.5 -> 458 (single: 457)
        QTest::newRow("44 at 40: 457.5 to 458") << 44 << 40 << 458;
        //   51 correct: 197; 197 / 40 x 100 = 492.5 -> 492 (single: 493)
        QTest::newRow("51 at 40: 492.5 to 492") << 51 << 40 << 492;
    }
    void quotient()
    {
        QFETCH(int, correct);
        QFETCH(int, age);
        QFETCH(int, iq);
        const std::optional<AgeMonths> months = AgeMonths::from(age);
        QVERIFY(months);
        QCOMPARE(int(*months), age);
        QCOMPARE(int(qorvanel::quotient(correct, *months)), iq);
    }

    void doublePrecisionHalf()
    {
        // 94 / 80 * 100 is 117.5 in double precision: to even, 118.
        QCOMPARE(int(qorvanel::quotient(2, *AgeMonths::from(80))), 118);
    }

    // Only an age of 1 to 32767 months has a quotient; the others cannot
    // even be handed to quotient() (see the static_asserts above).
    void agesWithoutAQuotient_data()
    {
        QTest::addColumn<int>("months");
        QTest::addColumn<bool>("hasQuotient");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("-1") << -1 << false;
        QTest::newRow("-186") << -186 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("32767") << 32767 << true;
        QTest::newRow("32768") << 32768 << false;
        QTest::newRow("65536") << 65536 << false;
    }
    void agesWithoutAQuotient()
    {
        QFETCH(int, months);
        QFETCH(bool, hasQuotient);
        QCOMPARE(AgeMonths::from(months).has_value(), hasQuotient);
    }

    // Every entry of the program's mental-age table against the test's
    // printed one, and no entry outside 1..90.
    void mentalAgeTableAsPrinted()
    {
        for (int c = -2; c <= 92; ++c)
            QVERIFY2(int(mentalAgeMonths(c)) == testing::referenceMentalAge(c),
                     qPrintable(QStringLiteral("%1 correct: %2 months, the table says %3")
                                    .arg(c).arg(mentalAgeMonths(c)).arg(testing::referenceMentalAge(c))));
    }

    void tableShape()
    {
        // 94 for one and two answers, then +2 a step with ten steps of +3,
        // ending at 278 for 89 and 90.
        QCOMPARE(int(mentalAgeMonths(1)), 94);
        QCOMPARE(int(mentalAgeMonths(2)), 94);
        int threes = 0;
        for (int c = 3; c <= 89; ++c) {
            const int step = mentalAgeMonths(c) - mentalAgeMonths(c - 1);
            QVERIFY2(step == 2 || step == 3, qPrintable(QString::number(c)));
            threes += step == 3;
        }
        QCOMPARE(threes, 10);
        QCOMPARE(int(mentalAgeMonths(6) - mentalAgeMonths(5)), 3);
        QCOMPARE(int(mentalAgeMonths(89)), 278);
        QCOMPARE(int(mentalAgeMonths(90)), 278);
        QCOMPARE(int(mentalAgeMonths(0)), 0);
        QCOMPARE(int(mentalAgeMonths(-1)), 0);
    }

    void readsAge_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("months"); // -1: refused
        QTest::addColumn<int>("problem");
        QTest::newRow("plain") << "240" << 240 << 0;
        QTest::newRow("blanks around") << "  186 \t" << 186 << 0;
        QTest::newRow("one month") << "1" << 1 << 0;
        QTest::newRow("leading zeros") << "0120" << 120 << 0;
        QTest::newRow("the largest") << "32767" << 32767 << 0;
        QTest::newRow("empty") << "" << -1 << int(AgeProblem::Empty);
        QTest::newRow("blanks only") << "   " << -1 << int(AgeProblem::Empty);
        QTest::newRow("letters") << "veinte" << -1 << int(AgeProblem::NotWholeNumber);
        QTest::newRow("digits and letters") << "20a" << -1 << int(AgeProblem::NotWholeNumber);
        QTest::newRow("blank inside") << "2 40" << -1 << int(AgeProblem::NotWholeNumber);
        QTest::newRow("negative") << "-5" << -1 << int(AgeProblem::NotWholeNumber);
        QTest::newRow("plus sign") << "+240" << -1 << int(AgeProblem::NotWholeNumber);
        QTest::newRow("fraction with comma") << "240,5" << -1 << int(AgeProblem::NotWholeNumber);
        QTest::newRow("fraction with point") << "240.5" << -1 << int(AgeProblem::NotWholeNumber);
        QTest::newRow("other digits") << "٢٤٠" << -1 << int(AgeProblem::NotWholeNumber);
        QTest::newRow("zero") << "0" << -1 << int(AgeProblem::Zero);
        QTest::newRow("zeros") << "000" << -1 << int(AgeProblem::Zero);
        QTest::newRow("beyond 16 bits") << "32768" << -1 << int(AgeProblem::TooLarge);
        QTest::newRow("far beyond") << QString(400, '9') << -1 << int(AgeProblem::TooLarge);
    }
    void readsAge()
    {
        QFETCH(QString, text);
        QFETCH(int, months);
        QFETCH(int, problem);
        const AgeReading r = readAgeMonths(text);
        if (months < 0) {
            QVERIFY(!r.months);
            QCOMPARE(int(r.problem), problem);
            QVERIFY(!ageProblemMessage(r.problem).isEmpty());
        } else {
            QVERIFY(r.months);
            QCOMPARE(int(*r.months), months);
        }
    }
};

QORVANEL_APPLESS_TEST_MAIN(TestScoring)
#include "test_scoring.moc"
