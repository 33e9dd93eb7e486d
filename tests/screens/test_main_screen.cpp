// The main screen: its buttons, the test clock and the end of the program.

#include <QLineEdit>
#include <QSignalSpy>

#include "components/label_3d.h"
#include "components/led_display.h"
#include "tests/support/answer_key.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

namespace {

// What a two-cell display shows, as a person reads it: "" when dark.
QString shown(Harness &h, const char *display)
{
    auto *d = qobject_cast<LedDisplay *>(h.widget(QStringLiteral("MENTAL"), QLatin1String(display)));
    QString text;
    for (int cell : d->cells())
        if (cell >= 0)
            text += QString::number(cell);
    return text;
}

} // namespace

class TestMainScreen : public QObject {
    Q_OBJECT
private slots:
    void opensWaitingWithItsTitleStyled()
    {
        Harness h;
        QVERIFY(h.host.ShowScreen("MENTAL"));
        QCOMPARE(qobject_cast<Label3D *>(h.widget("MENTAL", "Label3D1"))->styleValue(), 3);
        QCOMPARE(h.host.timerInterval("MENTAL", "Timer1"), 0);
        QCOMPARE(shown(h, "LedDisplay1"), QString());
        QCOMPARE(shown(h, "LedDisplay2"), QString());
        for (const char *b : {"Command1", "Command2", "Command3", "Command4"})
            QVERIFY(h.widget("MENTAL", b)->isVisible());
    }

    void clock_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("ended");
        QTest::newRow("0") << 0 << "" << "" << false;
        QTest::newRow("1") << 1 << "" << "1" << false;
        QTest::newRow("59") << 59 << "" << "59" << false;
        QTest::newRow("60: 60 shown in the minute's last second") << 60 << "1" << "60" << false;
        QTest::newRow("61") << 61 << "1" << "1" << false;
        QTest::newRow("125") << 125 << "2" << "5" << false;
        QTest::newRow("2699") << 2699 << "44" << "59" << false;
        QTest::newRow("2700 ends the program") << 2700 << "" << "" << true;
    }
    void clock()
    {
        QFETCH(int, ticks);
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(bool, ended);
        Harness h;
        QSignalSpy end(&h.host, &QtHost::programEnded);
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command1");
        QCOMPARE(h.host.timerInterval("MENTAL", "Timer1"), 1000);
        for (int i = 0; i < ticks; ++i)
            h.host.fireTick("MENTAL", "Timer1");
        QCOMPARE(h.host.hasEnded(), ended);
        QCOMPARE(end.count(), ended ? 1 : 0);
        if (ended) {
            QVERIFY(h.host.loadedScreens().isEmpty());
            return;
        }
        QCOMPARE(shown(h, "LedDisplay1"), minutes);
        QCOMPARE(shown(h, "LedDisplay2"), seconds);
    }

    void theLimitEndsWhateverIsOpen()
    {
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command1");
        h.click("Form1", "Picture1"); // skip: Form1 stays open behind Form2
        for (int i = 0; i < 2699; ++i)
            h.host.fireTick("MENTAL", "Timer1");
        QVERIFY(h.isShown("Form1") && h.isShown("Form2"));
        h.host.fireTick("MENTAL", "Timer1");
        QVERIFY(h.host.hasEnded());
        QVERIFY(!h.isShown("Form1") && !h.isShown("Form2"));
    }

    void theLimitEndsWith89SkippedScreensOpen()
    {
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command1");
        for (const KeyRow &q : answerKey())
            if (q.number < 90)
                h.click(q.screen, q.skipPicture);
        QCOMPARE(h.host.loadedScreens().size(), 91); // the main screen, 89 skipped, question 90
        for (int i = 0; i < 2699; ++i)
            h.host.fireTick("MENTAL", "Timer1");
        QVERIFY(!h.host.hasEnded());
        h.host.fireTick("MENTAL", "Timer1");
        QVERIFY(h.host.hasEnded());
        h.settle();
        QVERIFY(h.host.loadedScreens().isEmpty());
    }

    // Ticks and clicks interleave as the event queue delivers them: a person
    // races through the questions, each click answering the one in front
    // rightly, while the last seconds run out. Every click before the
    // 2700th tick counts; the tick ends the program between two clicks, and
    // the clicks after it, on the question that was waiting, reach nothing.
    void theLimitEndsDuringABurstOfClicks_data()
    {
        QTest::addColumn<int>("ticksBefore");
        QTest::addColumn<int>("clicksPerTick");
        QTest::addColumn<int>("answered"); // worked out by hand: ticks left x clicks per tick
        QTest::newRow("10 s left, a tick every 5 clicks") << 2690 << 5 << 50;
        QTest::newRow("3 s left, a tick every 7 clicks") << 2697 << 7 << 21;
        QTest::newRow("1 s left, a tick after the first click") << 2699 << 1 << 1;
    }
    void theLimitEndsDuringABurstOfClicks()
    {
        QFETCH(int, ticksBefore);
        QFETCH(int, clicksPerTick);
        QFETCH(int, answered);
        // The question waiting when the limit comes is a choice: a click on
        // it would count with nothing typed, were it still taken.
        QVERIFY(!keyRow(answered + 1).typed());
        Harness h;
        QSignalSpy end(&h.host, &QtHost::programEnded);
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command1");
        for (int i = 0; i < ticksBefore; ++i)
            h.host.fireTick("MENTAL", "Timer1");
        // The control that answers question n rightly, its answer typed in.
        auto rightAnswer = [&h](int n) -> QWidget * {
            const KeyRow &q = keyRow(n);
            if (auto *box = qobject_cast<QLineEdit *>(h.host.control(q.screen, QStringLiteral("numero"))))
                box->setText(q.rightEntry());
            return h.host.control(q.screen, q.typed() ? q.acceptButton() : q.counted);
        };
        QPointer<QWidget> waiting; // the answer in front when the limit came
        int endedAfter = 0;
        for (int n = 1; n <= 60; ++n) {
            QWidget *button = h.host.hasEnded() ? waiting.data() : rightAnswer(n);
            QVERIFY2(button, qPrintable(keyRow(n).screen));
            QTest::mouseClick(button, Qt::LeftButton);
            if (n % clicksPerTick == 0 && !h.host.hasEnded()) {
                waiting = rightAnswer(n + 1);
                h.host.fireTick("MENTAL", "Timer1");
                if (h.host.hasEnded())
                    endedAfter = n;
            }
        }
        QCOMPARE(endedAfter, answered);
        QCOMPARE(int(h.test().CorrectAnswers), answered);
        QCOMPARE(end.count(), 1);
        h.settle();
        QVERIFY(h.host.loadedScreens().isEmpty());
    }

    void startHidesTheThreeButtonsAndOpensTheFirstQuestion()
    {
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command1");
        QVERIFY(h.isShown("Form1"));
        QVERIFY(!h.widget("MENTAL", "Command1")->isVisible());
        QVERIFY(!h.widget("MENTAL", "Command2")->isVisible());
        QVERIFY(!h.widget("MENTAL", "Command3")->isVisible());
        QVERIFY(h.widget("MENTAL", "Command4")->isVisible());
        // A second click on the hidden button is not taken.
        h.click("MENTAL", "Command1");
        QCOMPARE(h.host.loadedScreens().count(u"Form1"), 1);
    }

    void sideRoadsAreUsableOnce_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::newRow("NOTICIAS") << "Command2" << "noticias";
        QTest::newRow("PREGUNTAS DE MUESTRA") << "Command3" << "EJEMPLO1";
    }
    void sideRoadsAreUsableOnce()
    {
        QFETCH(QString, button);
        QFETCH(QString, opens);
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", button);
        QVERIFY(h.isShown(opens));
        QVERIFY(!h.widget("MENTAL", button)->isVisible());
        QVERIFY(h.widget("MENTAL", "Command1")->isVisible());
    }

    void salirEndsAtOnce()
    {
        Harness h;
        QSignalSpy end(&h.host, &QtHost::programEnded);
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command1");
        h.click("MENTAL", "Command4");
        QCOMPARE(end.count(), 1);
        QVERIFY(h.host.loadedScreens().isEmpty());
        // Nothing reacts after the end.
        QVERIFY(!h.host.ShowScreen("MENTAL"));
    }

    void aStrayKeyAfterTheStartPressesNothing()
    {
        // "COMENZAR" had the focus; once it hides, Space or Enter on the main
        // screen must not reach "SALIR".
        Harness h;
        h.host.ShowScreen("MENTAL");
        QWidget *start = h.widget("MENTAL", "Command1");
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Space);
        h.settle();
        QVERIFY(h.isShown("Form1"));
        QWidget *focus = h.host.window("MENTAL")->focusWidget();
        QVERIFY(focus != h.widget("MENTAL", "Command4"));
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(focus ? focus : h.host.window("MENTAL"), key);
        h.settle();
        QVERIFY(!h.host.hasEnded());
    }

    void focusStartsOnTheBackgroundPicture()
    {
        Harness h;
        h.host.ShowScreen("MENTAL");
        QCOMPARE(h.host.window("MENTAL")->focusWidget(), h.widget("MENTAL", "Picture1"));
    }
};

QORVANEL_TEST_MAIN(TestMainScreen)
#include "test_main_screen.moc"
