// The bank's answer key, and the screens built from it, against the key the
// tests hold on their own (tests/support/answer_key.cpp): screen, kind,
// option controls in reading order, counted option or literal with its
// width and transform, next screen and skip controls. Only the key is
// compared: the wording of prompts and options is the bank's alone.

#include <QImage>
#include <QTest>
#include <algorithm>

#include "content/question_bank.h"
#include "screens/catalog.h"
#include "tests/support/answer_key.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

namespace {

// The controls of a built screen, ordered as a person reads them.
QStringList readingOrder(const ScreenDefinition &screen, const QStringList &names)
{
    std::vector<const ControlDefinition *> controls;
    for (const QString &n : names)
        if (const ControlDefinition *c = findControl(screen, n))
            controls.push_back(c);
    std::sort(controls.begin(), controls.end(), [](auto *a, auto *b) {
        return a->rect.top != b->rect.top ? a->rect.top < b->rect.top : a->rect.left < b->rect.left;
    });
    QStringList order;
    for (const ControlDefinition *c : controls)
        order << c->name;
    return order;
}

QStringList optionNames(const QuestionScreen &q)
{
    QStringList names;
    for (const OptionButton &o : q.options)
        names << o.name;
    return names;
}

void addQuestionRows()
{
    QTest::addColumn<int>("number");
    for (const KeyRow &r : answerKey())
        QTest::newRow(qPrintable(r.screen)) << r.number;
}

} // namespace

class TestAnswerKey : public QObject {
    Q_OBJECT
private slots:
    // The written key holds together on its own: a slip in copying it would
    // otherwise pass as the bank's mistake.
    void theKeyIsWhole()
    {
        const std::vector<KeyRow> &key = answerKey();
        QCOMPARE(int(key.size()), 90);
        QMap<QuestionKind, int> kinds;
        QMap<int, int> choiceSizes;
        for (size_t i = 0; i < key.size(); ++i) {
            const KeyRow &r = key[i];
            const QString where = r.screen;
            QCOMPARE(r.number, int(i) + 1);
            QCOMPARE(r.next, i + 1 < key.size() ? key[i + 1].screen : QStringLiteral("Form91"));
            QCOMPARE(keyRowFor(r.screen), &r);
            ++kinds[r.kind];
            if (r.typed()) {
                QCOMPARE(r.controls.size(), 2);
                QCOMPARE(r.controls.first(), QStringLiteral("numero"));
                QCOMPARE(r.literal.size(), r.width);
                QVERIFY2(!r.rightEntry().isEmpty() && !r.rightEntry().endsWith(' '), qPrintable(where));
                QVERIFY2(r.counted.isEmpty() && r.wrongOption().isEmpty(), qPrintable(where));
                continue;
            }
            if (r.kind == QuestionKind::Choice)
                ++choiceSizes[int(r.controls.size())];
            QCOMPARE(QStringList(r.controls).removeDuplicates(), 0);
            QVERIFY2(r.countedPlace >= 1, qPrintable(where));
            QCOMPARE(r.controls.value(r.countedPlace - 1), r.counted);
            QVERIFY2(r.wrongOption() != r.counted && r.options().contains(r.wrongOption()), qPrintable(where));
            QVERIFY2(r.literal.isEmpty() && r.width == 0, qPrintable(where));
        }
        QCOMPARE(kinds[QuestionKind::Choice], 37);
        QCOMPARE(kinds[QuestionKind::TrueFalse], 6);
        QCOMPARE(kinds[QuestionKind::FigureChoice], 6);
        QCOMPARE(kinds[QuestionKind::TypedEntry], 41);
        QCOMPARE(choiceSizes[3], 4);
        QCOMPARE(choiceSizes[4], 13);
        QCOMPARE(choiceSizes[5], 20);
        QVERIFY(!keyRowFor(QStringLiteral("Form68")));
    }

    void theBankHoldsTheKey_data() { addQuestionRows(); }
    void theBankHoldsTheKey()
    {
        QFETCH(int, number);
        const KeyRow &r = keyRow(number);
        QCOMPARE(int(questionBank().size()), 90);
        const QuestionScreen &q = questionBank().at(size_t(number - 1));
        QCOMPARE(q.number, r.number);
        QCOMPARE(q.screenName, r.screen);
        QCOMPARE(findQuestion(r.screen), &q);
        QCOMPARE(q.kind, r.kind);
        QCOMPARE(q.nextScreen, r.next);
        QCOMPARE(q.skipPicture, r.skipPicture);
        QCOMPARE(q.skipLabel, r.skipLabel);
        QCOMPARE(optionNames(q), r.options());
        if (r.typed()) {
            QCOMPARE(q.acceptButton, r.acceptButton());
            QCOMPARE(q.answerLiteral, r.literal);
            QCOMPARE(q.answerWidth(), r.width);
            QCOMPARE(q.answerTransform, r.transform);
            QVERIFY(q.countedOption.isEmpty());
            return;
        }
        QCOMPARE(q.countedOption, r.counted);
        QCOMPARE(q.countedIndex() + 1, r.countedPlace);
        QVERIFY(q.answerLiteral.isEmpty());
        // The captions the key prints with its controls.
        for (qsizetype i = 0; i < r.captions.size(); ++i)
            QCOMPARE(q.options.at(size_t(i)).caption, r.captions.at(i));
        if (r.kind == QuestionKind::FigureChoice)
            QCOMPARE(QImage(assetResourcePath(q.figure)).size(), r.figure);
        else
            QCOMPARE(q.figure, Asset::None);
    }

    // The screens as the program builds them from the bank carry every
    // control the key names, the options standing in the key's reading order.
    void theScreensCarryTheKeyedControls_data() { addQuestionRows(); }
    void theScreensCarryTheKeyedControls()
    {
        QFETCH(int, number);
        const KeyRow &r = keyRow(number);
        const std::optional<ScreenDefinition> screen = screenDefinition(r.screen);
        QVERIFY(screen);
        QStringList keyed = r.controls;
        keyed << r.skipPicture << r.skipLabel;
        for (const QString &name : keyed)
            QVERIFY2(findControl(*screen, name), qPrintable(name));
        QCOMPARE(findControl(*screen, r.skipPicture)->kind, ControlKind::PictureBox);
        QCOMPARE(findControl(*screen, r.skipLabel)->kind, ControlKind::Label);
        if (r.typed()) {
            QCOMPARE(findControl(*screen, u"numero")->kind, ControlKind::TextBox);
            QCOMPARE(findControl(*screen, r.acceptButton())->kind, ControlKind::CommandButton);
            return;
        }
        QCOMPARE(readingOrder(*screen, r.controls), r.controls);
        for (qsizetype i = 0; i < r.captions.size(); ++i)
            QCOMPARE(findControl(*screen, r.controls.at(i))->caption, r.captions.at(i));
    }
};

QORVANEL_TEST_MAIN(TestAnswerKey)
#include "test_answer_key.moc"
