// The bank as a whole: the chain of screens, the kinds and their counts,
// the counted options, and the wording rules every item keeps.

#include <QTest>

#include "content/question_bank.h"
#include "tests/support/harness.h"

using namespace qorvanel;

// Walks the whole question bank in memory, with no window or drawing, and checks it against fixed
// numbers and texts. Each slot reads the bank afresh through questionBank() or findQuestion() and
// changes nothing, so the slots can run in any order. They do lean on one another's findings: the
// chain test fixes the total and the screen names, and the later slots look screens up by those
// names. A deliberate change to the bank's content usually needs a matching change here.
class TestQuestionBank : public QObject {
    Q_OBJECT
private slots:
    void chainRunsFromForm1ToTheAgeEntry()
    {
        const auto &bank = questionBank();
        QCOMPARE(int(bank.size()), 90);
        for (int i = 0; i < 90; ++i) {
            const QuestionScreen &q = bank[size_t(i)];
            QCOMPARE(q.number, i + 1);
            const QString name = q.number == 68 ? QStringLiteral("form68") : QStringLiteral("Form%1").arg(q.number);
            QCOMPARE(q.screenName, name);
            QCOMPARE(q.caption, q.number == 49 ? QStringLiteral("Form49") : QStringLiteral("PREGUNTA %1").arg(q.number));
            // At i = 89 there is no bank[90] to read, so the last question is checked against a
            // fixed name that is not in the bank.
            QCOMPARE(q.nextScreen, i < 89 ? bank[size_t(i + 1)].screenName : QStringLiteral("Form91"));
            // Addresses are compared, not contents: the lookup must return the bank's own element,
            // not a copy.
            QCOMPARE(findQuestion(q.screenName), &q);
        }
        // Names are matched by case: question 68 is stored as "form68", so this spelling must find
        // nothing.
        QVERIFY(!findQuestion(u"Form68"));
    }

    void kindsAndOptionCounts()
    {
        // QMap's operator[] starts a missing key at 0, so the counts need no setup.
        QMap<QuestionKind, int> kinds;
        QMap<int, int> choiceSizes;
        for (const QuestionScreen &q : questionBank()) {
            ++kinds[q.kind];
            if (q.kind == QuestionKind::Choice)
                ++choiceSizes[int(q.options.size())];
            if (q.kind == QuestionKind::TypedEntry) {
                QVERIFY(q.options.empty());
                QVERIFY(q.countedOption.isEmpty());
                QVERIFY(q.answerWidth() >= 2 && q.answerWidth() <= 8);
            } else {
                // Exactly one option counts.
                QCOMPARE(int(std::count_if(q.options.begin(), q.options.end(),
                                           [&](const OptionButton &o) { return o.name == q.countedOption; })),
                         1);
            }
        }
        // The four kinds add up to 90, the whole bank. The sizes below add up to 4 + 13 + 20 = 37,
        // so no Choice question has any other number of options.
        QCOMPARE(kinds[QuestionKind::Choice], 37);
        QCOMPARE(kinds[QuestionKind::TrueFalse], 6);
        QCOMPARE(kinds[QuestionKind::FigureChoice], 6);
        QCOMPARE(kinds[QuestionKind::TypedEntry], 41);
        QCOMPARE(choiceSizes[3], 4);
        QCOMPARE(choiceSizes[4], 13);
        QCOMPARE(choiceSizes[5], 20);
    }

    void wordingIsWholeAndClean()
    {
        for (const QuestionScreen &q : questionBank()) {
            const QString where = q.screenName;
            // A figure question carries its wording in figureDescription(); the continue also
            // passes over the option captions below.
            if (q.kind == QuestionKind::FigureChoice) {
                QVERIFY2(q.prompt.isEmpty(), qPrintable(where));
                QVERIFY2(!figureDescription(q.figure).isEmpty(), qPrintable(where));
                continue;
            }
            QVERIFY2(!q.prompt.isEmpty(), qPrintable(where));
            for (const QString &line : q.prompt) {
                QVERIFY2(!line.trimmed().isEmpty(), qPrintable(where));
                QVERIFY2(line.size() <= 261, qPrintable(where));
                QVERIFY2(!line.contains('\n'), qPrintable(where));
            }
            for (const OptionButton &o : q.options)
                QVERIFY2(!o.caption.trimmed().isEmpty(), qPrintable(where));
        }
    }

    void quotedWordingIsVerbatim()
    {
        // The double blank and the odd spacing round commas here are part of the expected text, so
        // they must not be tidied.
        QCOMPARE(findQuestion(u"Form1")->prompt.value(0), QStringLiteral("TROMPETA es a  INTERPRETAR como LIBRO es a...."));
        QCOMPARE(findQuestion(u"Form3")->prompt.value(0),
                 QStringLiteral("En esta serie ,¿cuál es el número siguiente?     3, 9 ,15 , 21....."));
        QCOMPARE(findQuestion(u"Form13")->prompt.value(0), QStringLiteral("En este grupo,¿qué objeto no corresponde?"));
        QCOMPARE(findQuestion(u"Form14")->prompt.value(0), QStringLiteral("En este grupo,¿qué objeto no corresponde?"));
        for (const QuestionScreen &q : questionBank())
            if (q.kind == QuestionKind::TrueFalse)
                QCOMPARE(q.prompt.value(0), TrueFalseInstruction);
        // Question 57: a run of 33 blanks between the question and its series.
        const QString p57 = findQuestion(u"Form57")->prompt.value(0);
        // Containing 33 blanks but not 34 makes the longest run exactly 33.
        QVERIFY(p57.contains(QString(33, ' ')) && !p57.contains(QString(34, ' ')));
    }

    void trueFalseSentencesAreScrambledCapitals()
    {
        for (const QuestionScreen &q : questionBank()) {
            if (q.kind != QuestionKind::TrueFalse)
                continue;
            const QString sentence = q.prompt.value(1);
            // Only lower-case letters can fail this; blanks and punctuation equal their own upper
            // case.
            QCOMPARE(sentence, sentence.toUpper());
            QCOMPARE(q.options.at(0).caption, QStringLiteral("Verdadera"));
            QCOMPARE(q.options.at(1).caption, QStringLiteral("Falsa"));
        }
    }
};

QORVANEL_APPLESS_TEST_MAIN(TestQuestionBank)
#include "test_question_bank.moc"
