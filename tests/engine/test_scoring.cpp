// Scoring: the mental-age table, the cap, the rounding, and reading the age.

#include <QTest>

#include "content/mental_age.h"
#include "engine/scoring.h"

using namespace qorvanel;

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
    }
    void quotient()
    {
        QFETCH(int, correct);
        QFETCH(int, age);
        QFETCH(int, iq);
        QCOMPARE(int(qorvanel::quotient(correct, int16_t(age))), iq);
    }

    void doublePrecisionHalf()
    {
        // 94 / 80 * 100 is 117.5 in double precision: to even, 118.
        QCOMPARE(int(qorvanel::quotient(2, 80)), 118);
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

QTEST_APPLESS_MAIN(TestScoring)
#include "test_scoring.moc"
