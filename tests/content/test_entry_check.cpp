// The typed-answer check: fit to the literal's width, transform, compare.

#include <QTest>

#include "content/question_bank.h"
#include "tests/support/answer_key.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

// Drives `AcceptsEntry` and `fitToWidth` with text a person might type, and checks the verdict or
// the fitted text. Qt Test fills each `_data` table first, then runs the slot of the same name
// once per row, reading the columns back by name. The last slot has no table: it walks the tests'
// own answer key and looks up each screen in the bank, so key and bank are held against each
// other.
class TestEntryCheck : public QObject {
    Q_OBJECT
private slots:
    void accepts_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("counts");
        // "27 ", width 3
        QTest::newRow("3: 27") << "Form3" << "27" << true;
        QTest::newRow("3: 27 and a blank") << "Form3" << "27 " << true;
        QTest::newRow("3: 27 and a full stop") << "Form3" << "27." << false;
        // The width of 3 keeps all three characters, so the 0 stands where the literal has its
        // blank.
        QTest::newRow("3: 270") << "Form3" << "270" << false;
        // Blanks in front are not trimmed: " 27" already fills the width and differs from "27 " at
        // the first character.
        QTest::newRow("3: a blank, then 27") << "Form3" << " 27" << false;
        QTest::newRow("3: empty") << "Form3" << "" << false;
        // "17", width 2: only two characters are compared
        QTest::newRow("34: 17") << "Form34" << "17" << true;
        QTest::newRow("34: 170") << "Form34" << "170" << true;
        QTest::newRow("34: 1") << "Form34" << "1" << false;
        // "J ", UpperCase
        QTest::newRow("23: j") << "Form23" << "j" << true;
        QTest::newRow("23: J") << "Form23" << "J" << true;
        QTest::newRow("23: jj") << "Form23" << "jj" << false;
        // "SRQ", UpperCase
        QTest::newRow("74: srq") << "Form74" << "srq" << true;
        QTest::newRow("74: SrQ") << "Form74" << "SrQ" << true;
        QTest::newRow("74: s r q") << "Form74" << "s r q" << false;
        // "41262102", width 8
        QTest::newRow("75: all eight") << "Form75" << "41262102" << true;
        // Padding makes this "4126210 ", whose last blank differs from the 2.
        QTest::newRow("75: first seven") << "Form75" << "4126210" << false;
        // "8,5": a comma, not a full stop
        QTest::newRow("66: 8,5") << "Form66" << "8,5" << true;
        QTest::newRow("66: 8.5") << "Form66" << "8.5" << false;
        // "2/5 ", width 4, Second: the fitted blank survives the transform
        QTest::newRow("88: 2/5") << "Form88" << "2/5" << true;
        QTest::newRow("88: 2/5 and a blank") << "Form88" << "2/5 " << true;
        QTest::newRow("88: 2/5x") << "Form88" << "2/5x" << false;
        QTest::newRow("88: a blank, then 2/5") << "Form88" << " 2/5" << false;
        QTest::newRow("82: 6 (Second, width 2)") << "Form82" << "6" << true;
        // Whatever is typed or pasted is fitted, never refused.
        QTest::newRow("3: a long paste") << "Form3" << QString("27") + QString(5000, 'x') << false;
        QTest::newRow("34: a long paste that begins right") << "Form34" << QString("17") + QString(5000, '9') << true;
        QTest::newRow("23: non-Latin letter") << "Form23" << "ж" << false;
        // Upper-casing gives the Greek capital iota, a different character from the Latin J.
        QTest::newRow("23: Greek iota does not pass for J") << "Form23" << "ι" << false;
        QTest::newRow("3: emoji") << "Form3" << "😀" << false;
    }
    void accepts()
    {
        QFETCH(QString, screen);
        QFETCH(QString, typed);
        QFETCH(bool, counts);
        const QuestionScreen *q = findQuestion(screen);
        // Ends the row when the screen name is unknown, before the pointer is dereferenced below.
        QVERIFY(q);
        QCOMPARE(AcceptsEntry(*q, typed), counts);
    }

    void fitsByCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("fitted");
        QTest::newRow("pad") << "7" << 3 << "7  ";
        QTest::newRow("cut") << "12345" << 2 << "12";
        QTest::newRow("empty") << "" << 2 << "  ";
        QTest::newRow("ñ is one character") << "ñañ" << 2 << "ña";
        // This letter takes two UTF-16 units in a QString, so cutting by `QChar` would leave half
        // a surrogate pair.
        QTest::newRow("a letter outside the basic plane is one") << "𝒜b" << 1 << "𝒜";
    }
    void fitsByCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, fitted);
        QCOMPARE(fitToWidth(text, width), fitted);
    }

    void everyLiteralCountsAsTyped()
    {
        // Typing exactly the answer of the tests' own key counts on every
        // entry screen, with or without the blanks fitting adds; the same
        // answer with its last character changed does not.
        int entries = 0;
        for (const KeyRow &r : answerKey()) {
            if (!r.typed())
                continue;
            ++entries;
            const QuestionScreen *q = findQuestion(r.screen);
            QVERIFY2(q, qPrintable(r.screen));
            QVERIFY2(AcceptsEntry(*q, r.literal), qPrintable(r.screen));
            QVERIFY2(AcceptsEntry(*q, r.rightEntry()), qPrintable(r.screen));
            QString other = r.rightEntry();
            // The replacement differs from whatever stood there: "17" becomes "10", and a final 0
            // becomes 1. Changing a character, not appending one, matters because an extra one can
            // be cut off by the width, as "170" is on Form34.
            other.back() = other.back() == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
            QVERIFY2(!AcceptsEntry(*q, other), qPrintable(r.screen));
        }
        // Fails if typed rows drop out of the key, which the loop alone would pass over silently.
        QCOMPARE(entries, 41);
    }
};

QORVANEL_APPLESS_TEST_MAIN(TestEntryCheck)
#include "test_entry_check.moc"
