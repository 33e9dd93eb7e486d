// The ninety question screens through the real widgets: counting, moving
// on, skipping and coming back, the last question, and the accidents a
// person can cause (double clicks, held keys, closing through the frame).

#include <QLineEdit>

#include "components/picture_box.h"
#include "components/waiting_list.h"
#include "screens/desk_adapter.h"
#include "screens/window_facts.h"
#include "tests/support/answer_key.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

namespace {

// The right answers, the options and the skip controls come from the tests'
// own answer key, never from the bank they check.
const KeyRow &question(int n)
{
    return keyRow(n);
}

// Answers question n on its screen, rightly or wrongly.
void answer(Harness &h, int n, bool right)
{
    h.answer(n, right);
}

void skip(Harness &h, int n)
{
    h.skip(n);
}

void start(Harness &h)
{
    h.host.ShowScreen("MENTAL");
    h.click("MENTAL", "Command1");
}

} // namespace

class TestQuestionScreens : public QObject {
    Q_OBJECT
private slots:
    void noWaitingQuestionCoversTheClockOrSalirAndTheListIsInOrder()
    {
        // Twenty skipped, then some taken back out of order: the clock and
        // "SALIR" stay free of every question, and the list reads by number.
        Harness h;
        start(h);
        for (int n = 1; n <= 20; ++n)
            skip(h, n);
        for (int n : {7, 3, 15})
            QVERIFY(h.host.bringForward(QStringLiteral("Form%1").arg(n)));
        h.settle();
        QWidget *main = h.host.window("MENTAL");
        for (const char *name : {"LedDisplay1", "LedDisplay2", "Command4"}) {
            QWidget *c = h.widget("MENTAL", QString::fromLatin1(name));
            const QRect kept(c->mapToGlobal(QPoint(0, 0)), c->size());
            for (const QString &screen : h.host.loadedScreens())
                if (QWidget *w = h.host.window(screen); w != main && w->isVisible())
                    QVERIFY2(!w->frameGeometry().intersects(kept), qPrintable(screen + " covers " + name));
        }
        QStringList expected;
        for (int n = 1; n <= 21; ++n)
            if (n != 15)
                expected << QStringLiteral("Form%1").arg(n);
        QCOMPARE(h.host.waitingList()->screens(), expected);
        int previous = -1;
        for (const QString &screen : expected) {
            const int y = h.host.waitingList()->entry(screen)->mapTo(h.host.waitingList(), QPoint(0, 0)).y();
            QVERIFY2(y > previous, qPrintable(screen + " stands above the entry before it"));
            previous = y;
        }
    }

    void aDoubleClickOnAListEntryBringsThatQuestionOnly()
    {
        Harness h;
        start(h);
        for (int n = 1; n <= 3; ++n)
            skip(h, n);
        WaitingList *list = h.host.waitingList();
        QWidget *entry = list->entry("Form1");
        const QPoint at = entry->rect().center();
        const QPoint inList = entry->mapTo(list, at);
        // A person's double click: press, release, the second press comes
        // as a double click, release; the first click takes the entry away
        // and the next one moves up under the pointer.
        QTest::mousePress(entry, Qt::LeftButton, {}, at);
        QTest::mouseRelease(entry, Qt::LeftButton, {}, at);
        h.settle();
        QWidget *under = list->childAt(inList);
        QVERIFY(under);
        QCOMPARE(under, list->entry("Form2"));
        const QPoint local = under->mapFrom(list, inList);
        QMouseEvent second(QEvent::MouseButtonDblClick, local, under->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(under, &second);
        QTest::mouseRelease(under, Qt::LeftButton, {}, local);
        h.settle();
        QCOMPARE(h.host.desk().front(), QStringLiteral("Form1"));
        QCOMPARE(list->screens(), QStringList({"Form2", "Form3", "Form4"}));
    }

    void wholeRuns_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QList<int>>("skipped");
        QTest::addColumn<int>("total");
        QTest::newRow("all counted") << true << QList<int>{} << 90;
        QTest::newRow("all wrong") << false << QList<int>{} << 0;
        QTest::newRow("all counted, skips answered later") << true << QList<int>{1, 5, 6, 10, 49, 68, 89, 90} << 90;
        QTest::newRow("all wrong, skips answered later") << false << QList<int>{2, 3, 27, 90} << 0;
    }
    void wholeRuns()
    {
        QFETCH(bool, right);
        QFETCH(QList<int>, skipped);
        QFETCH(int, total);
        Harness h;
        start(h);
        for (int n = 1; n <= 90; ++n) {
            const KeyRow &q = question(n);
            QVERIFY2(h.isShown(q.screen), qPrintable(q.screen));
            QCOMPARE(h.host.window(q.screen)->windowTitle(),
                     n == 49 ? QStringLiteral("Form49") : QStringLiteral("PREGUNTA %1").arg(n));
            if (skipped.contains(n))
                skip(h, n);
            else
                answer(h, n, right);
        }
        // Skipped screens wait, without their skip controls; the age entry
        // opens only once the last question is answered.
        QCOMPARE(h.isShown("Form91"), !skipped.contains(90));
        for (int n : skipped) {
            QVERIFY(h.isShown(question(n).screen));
            QVERIFY(!h.widget(question(n).screen, question(n).skipPicture)->isVisible());
            QVERIFY(!h.widget(question(n).screen, question(n).skipLabel)->isVisible());
        }
        for (int n : skipped)
            answer(h, n, right);
        QCOMPARE(int(h.test().CorrectAnswers), total);
        QVERIFY(h.isShown("Form91"));
        for (int n = 1; n <= 90; ++n)
            QVERIFY(!h.host.IsLoaded(question(n).screen));
        QCOMPARE(h.host.loadedScreens().count(u"Form91"), 1);
    }

    void skippedScreenCountsOnceAndOpensNothing()
    {
        Harness h;
        start(h);
        for (int n = 1; n < 10; ++n)
            answer(h, n, false);
        skip(h, 10);
        QVERIFY(h.isShown("Form10") && h.isShown("Form11"));
        QWidget *eleven = h.host.window("Form11");
        answer(h, 10, true);
        QCOMPARE(int(h.test().CorrectAnswers), 1);
        QVERIFY(!h.host.IsLoaded("Form10"));
        QCOMPARE(h.host.window("Form11"), eleven); // not opened a second time
        QVERIFY(!h.host.IsLoaded("Form12"));
    }

    void skippingFiveAndSixLeavesBothWaiting()
    {
        Harness h;
        start(h);
        for (int n = 1; n <= 4; ++n)
            answer(h, n, true);
        skip(h, 5);
        skip(h, 6);
        QVERIFY(h.isShown("Form5") && h.isShown("Form6") && h.isShown("Form7"));
        QCOMPARE(int(h.test().CorrectAnswers), 4);
        // Each screen keeps its own skip state: the fresh one still has its arrow.
        QVERIFY(h.widget("Form7", "Picture1")->isVisible());
        answer(h, 6, true);
        answer(h, 5, true);
        QCOMPARE(int(h.test().CorrectAnswers), 6);
        QVERIFY(h.isShown("Form7") && !h.host.IsLoaded("Form8"));
    }

    void theLastQuestion()
    {
        Harness h;
        h.host.ShowScreen("Form90");
        skip(h, 90);
        QVERIFY(h.isShown("Form90"));
        QVERIFY(!h.host.IsLoaded("Form91"));
        answer(h, 90, true);
        QCOMPARE(int(h.test().CorrectAnswers), 1);
        QVERIFY(!h.host.IsLoaded("Form90"));
        QVERIFY(h.isShown("Form91"));
    }

    void aDoubleClickCountsOnce_data()
    {
        QTest::addColumn<bool>("onSkipArrow");
        QTest::newRow("on the counted option") << false;
        QTest::newRow("on the skip arrow") << true;
    }
    void aDoubleClickCountsOnce()
    {
        QFETCH(bool, onSkipArrow);
        Harness h;
        start(h);
        const KeyRow &q = question(1);
        h.doubleClick(q.screen, onSkipArrow ? q.skipPicture : q.counted);
        QCOMPARE(int(h.test().CorrectAnswers), onSkipArrow ? 0 : 1);
        QVERIFY(h.isShown("Form2"));
        QVERIFY(!h.host.IsLoaded("Form3"));
        QCOMPARE(h.host.IsLoaded("Form1"), onSkipArrow);
    }

    void aDoubleClickOnTheWindowAnswersOnce()
    {
        // A person's double click on an option: the first click answers
        // question 1 and question 2 comes up in the same window; the second
        // click lands on whatever of question 2 stands there, and must not
        // answer it.
        Harness h;
        start(h);
        for (int n = 1; n <= 2; ++n) {
            const KeyRow &q = question(n);
            QWidget *window = h.host.window(q.screen);
            QWidget *option = h.widget(q.screen, q.counted);
            QVERIFY(window && option && window->windowHandle());
            QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, option->mapTo(window, option->rect().center()));
            h.settle();
            QCOMPARE(int(h.test().CorrectAnswers), n);
            QVERIFY(h.isShown(question(n + 1).screen));
            QVERIFY(!h.host.IsLoaded(question(n + 2).screen));
            // The next question took over the answered one's window.
            QCOMPARE(h.host.window(question(n + 1).screen), window);
        }
    }

    void typingLandsInTheBoxOfAQuestionBroughtBack()
    {
        // Question 3 is typed. Skipped, its arrow hides itself (the focus
        // then leaves it); brought to the front again by its entry in the
        // list of waiting questions, what the person types goes into its
        // box, without a click on the box first.
        Harness h;
        start(h);
        answer(h, 1, true);
        answer(h, 2, true);
        skip(h, 3);
        QVERIFY(h.isShown("Form4"));
        QWidget *window = h.host.window("Form3");
        QTest::mouseClick(h.host.waitingList()->entry("Form3"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(window));
        h.settle();
        for (const QChar c : question(3).literal.trimmed())
            QTest::keyClick(window->windowHandle(), c.toLatin1());
        QCOMPARE(qobject_cast<QLineEdit *>(h.widget("Form3", "numero"))->text(), question(3).literal.trimmed());
        h.click("Form3", question(3).controls.value(1));
        QCOMPARE(int(h.test().CorrectAnswers), 3);
        QVERIFY(!h.host.IsLoaded("Form3"));
        // The question in front again, and active: typing goes on there.
        QTRY_VERIFY(h.host.window("Form4")->isActiveWindow());
        QVERIFY(!h.host.waitingList());
    }

    void theListCarriesEveryWaitingQuestionInOrder()
    {
        // Questions 1, 3 and 4 skipped, 2 answered: the list names the three
        // by number, never the one in front, and one click on an entry
        // brings that question to its own place in front, active, the
        // question it covers into the list.
        Harness h;
        start(h);
        skip(h, 1);
        answer(h, 2, false);
        skip(h, 3);
        skip(h, 4);
        const WaitingList *list = h.host.waitingList();
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->screens(), QStringList({"Form1", "Form3", "Form4"}));
        for (const QString &screen : list->screens()) {
            const QString caption = QStringLiteral("PREGUNTA %1").arg(findQuestion(screen)->number);
            QCOMPARE(list->entry(screen)->text(), caption);
            QCOMPARE(list->entry(screen)->accessibleName(), caption);
            const QFontMetrics metrics(list->entry(screen)->font());
            QVERIFY(metrics.horizontalAdvance(caption) + 8 <= list->entry(screen)->width());
        }
        // Beside the main screen: over none of its controls.
        const QRect panel = list->frameGeometry();
        for (QWidget *c : h.host.window("MENTAL")->findChildren<QWidget *>())
            if (!c->objectName().isEmpty() && !c->objectName().endsWith(u"-content") && c->isVisibleTo(c->window()))
                QVERIFY2(!panel.intersects(QRect(c->mapToGlobal(QPoint(0, 0)), c->size())), qPrintable(c->objectName()));

        QWidget *front = h.host.window("Form5");
        const QPoint home = front->pos();
        QTest::mouseClick(list->entry("Form1"), Qt::LeftButton);
        h.settle();
        QWidget *first = h.host.window("Form1");
        QCOMPARE(first->pos(), home);
        QTRY_VERIFY(first->isActiveWindow());
        QCOMPARE(list->screens(), QStringList({"Form3", "Form4", "Form5"}));
        QVERIFY(front->pos() != home);
        // Answered there, it goes; the newest comes back in front.
        answer(h, 1, true);
        QCOMPARE(front->pos(), home);
        QCOMPARE(list->screens(), QStringList({"Form3", "Form4"}));
    }

    void minimisingTheQuestionInFrontIsNoSkip_data()
    {
        // The window manager hands the activation on to a waiting question
        // before or after it says the window is minimised.
        QTest::addColumn<bool>("handedOnFirst");
        QTest::newRow("minimised, then handed on") << false;
        QTest::newRow("handed on, then minimised") << true;
    }

    void minimisingTheQuestionInFrontIsNoSkip()
    {
        QFETCH(bool, handedOnFirst);
        Harness h;
        start(h);
        skip(h, 1);
        QWidget *first = h.host.window("Form1");
        QWidget *second = h.host.window("Form2");
        const QPoint home = second->pos();
        const QPoint shelf = first->pos();
        // The person's press: on the frame's minimise control.
        h.press(second);
        if (handedOnFirst) {
            first->activateWindow();
            h.settle();
        }
        second->showMinimized();
        if (!handedOnFirst)
            first->activateWindow();
        h.release();
        h.settle();
        QTRY_VERIFY(!second->isMinimized());
        h.settle();
        QCOMPARE(second->pos(), home);
        QCOMPARE(first->pos(), shelf);
        QCOMPARE(h.host.waitingList()->screens(), QStringList({"Form1"}));
        // Its arrow stays: it has not been skipped.
        QVERIFY(h.widget("Form2", question(2).skipPicture)->isVisibleTo(second));
    }

    void aDraggedQuestionGoesBackWhenTheButtonComesUp()
    {
        Harness h;
        start(h);
        skip(h, 1);
        skip(h, 2);
        QWidget *first = h.host.window("Form1");
        const QPoint shelf = first->pos();
        // Held by its title and moved: it stays under the mouse while the
        // button is down, and goes back when it comes up.
        h.press(first);
        first->move(shelf + QPoint(200, 150));
        h.settle();
        QCOMPARE(first->pos(), shelf + QPoint(200, 150));
        h.release();
        h.settle();
        QCOMPARE(first->pos(), shelf);
    }

    void theFocusHandedBackByTheWindowManagerLeavesTheNewQuestionInFront()
    {
        // Some window managers give the focus back to the window that had
        // it when a new one comes up. Question 1, skipped, gets it back at
        // once: question 2 stays at its own place in front, question 1 on
        // the shelf: no press of the person's came before it.
        Harness h;
    
        start(h);
        skip(h, 1);
        QWidget *first = h.host.window("Form1");
        QWidget *second = h.host.window("Form2");
        const QPoint home = second->pos();
        const QPoint shelf = first->pos();
        QVERIFY(home != shelf);
        first->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(first));
        h.settle();
        QCOMPARE(second->pos(), home);
        QCOMPARE(first->pos(), shelf);
        // And the focus goes back to the question in front.
        QTRY_VERIFY(second->isActiveWindow());

        // The same activation after a person's press (a click on question
        // 1's title) brings question 1 forward, and question 2 to the shelf.
        h.press(first);
        first->activateWindow();
        h.release();
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTRY_COMPARE(first->pos(), home);
        QCOMPARE(second->pos(), shelf);
    }

    void aHeldKeyPressesOnce()
    {
        Harness h;
        start(h);
        QWidget *counted = h.widget("Form1", question(1).counted);
        counted->setFocus();
        // A held space: one press, repeats while held, one release.
        QTest::keyPress(counted, Qt::Key_Space);
        for (int i = 0; i < 5; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QCoreApplication::sendEvent(counted, &repeat);
        }
        QTest::keyRelease(counted, Qt::Key_Space);
        h.settle();
        QCOMPARE(int(h.test().CorrectAnswers), 1);
        QVERIFY(h.isShown("Form2") && !h.host.IsLoaded("Form3"));
    }

    void enterOnForm38PressesNordeste()
    {
        // Enter presses the screen's default button, the counted option;
        // a held Enter presses it once.
        Harness h;
        h.host.ShowScreen("Form38");
        QWidget *window = h.host.window("Form38");
        QTest::keyPress(window, Qt::Key_Return);
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(window, &repeat);
        QTest::qWait(0);
        QTRY_VERIFY(!h.host.IsLoaded("Form38"));
        h.settle();
        QCOMPARE(int(h.test().CorrectAnswers), 1);
        QVERIFY(h.isShown("Form39"));
    }

    void enterChoosesNothingElsewhere()
    {
        Harness h;
        h.host.ShowScreen("Form1");
        QTest::keyClick(h.host.window("Form1"), Qt::Key_Return);
        QTest::keyClick(h.host.window("Form1")->focusWidget(), Qt::Key_Space);
        h.settle();
        QVERIFY(h.isShown("Form1"));
        QVERIFY(!h.host.IsLoaded("Form2"));
    }

    void typingGoesStraightIntoTheBox()
    {
        Harness h;
        h.host.ShowScreen("Form3");
        QWidget *focus = h.host.window("Form3")->focusWidget();
        QCOMPARE(focus, h.widget("Form3", "numero"));
        QTest::keyClicks(focus, "27");
        h.click("Form3", "Command1");
        QCOMPARE(int(h.test().CorrectAnswers), 1);
    }

    void runningCountOnForm2()
    {
        Harness h;
        start(h);
        answer(h, 1, true);
        h.clickBackground("Form2");
        h.clickBackground("Form2", {300, 230});
        QCOMPARE(h.host.printedLines("Form2"), QStringList({" 1", " 1"}));
        // No other question screen reacts to its background.
        h.clickBackground("Form2", {2, 230});
        QCOMPARE(h.host.printedLines("Form2").size(), 3);
        answer(h, 2, true);
        h.clickBackground("Form3");
        QVERIFY(h.host.printedLines("Form3").isEmpty());
    }

    // A label is part of its screen: a click on the prompt or on "Pasar
    // pregunta" is no click on the background, and prints nothing.
    void aClickOnALabelIsNoBackgroundClick_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("the prompt") << "Label1";
        QTest::newRow("Pasar pregunta") << question(2).skipLabel;
    }
    void aClickOnALabelIsNoBackgroundClick()
    {
        QFETCH(QString, label);
        Harness h;
        start(h);
        answer(h, 1, true);
        // Where the label lies on the screen, and straight on the label itself.
        h.clickOver("Form2", label);
        h.click("Form2", label);
        QCOMPARE(h.host.printedLines("Form2"), QStringList());
        QVERIFY(h.widget("Form2", question(2).skipPicture)->isVisible());
        h.clickBackground("Form2");
        QCOMPARE(h.host.printedLines("Form2"), QStringList{" 1"});
        QVERIFY(h.isShown("Form2") && !h.host.IsLoaded("Form3"));
    }

    void theKeyboardAloneTakesTheTest()
    {
        // Tab to a control, Space to press it: the main screen, a choice
        // question, a typed one, up to the age entry.
        Harness h;
        h.host.ShowScreen("MENTAL");
        auto tabTo = [&h](const QString &screen, const QString &control) {
            QWidget *window = h.host.window(screen);
            for (int i = 0; i < 12 && window->focusWidget() != h.widget(screen, control); ++i)
                QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Tab);
            QCOMPARE(window->focusWidget(), h.widget(screen, control));
            QTest::keyClick(window->focusWidget(), Qt::Key_Space);
            h.settle();
        };
        tabTo("MENTAL", "Command1");
        for (int n = 1; n <= 90; ++n) {
            const KeyRow &q = question(n);
            QVERIFY(h.isShown(q.screen));
            if (q.typed()) {
                QTest::keyClicks(h.host.window(q.screen)->focusWidget(), q.rightEntry());
                tabTo(q.screen, q.acceptButton());
            } else {
                tabTo(q.screen, q.counted);
            }
        }
        QCOMPARE(int(h.test().CorrectAnswers), 90);
        QVERIFY(h.isShown("Form91"));
        QTest::keyClicks(h.host.window("Form91")->focusWidget(), "240");
        tabTo("Form91", "Command1");
        QVERIFY(h.isShown("Form92"));
    }

    void closingThroughTheFrameKeepsTheScreen()
    {
        Harness h;
        start(h);
        QVERIFY(!h.host.window("Form1")->close());
        h.settle();
        QVERIFY(h.isShown("Form1"));
        answer(h, 1, true);
        QCOMPARE(int(h.test().CorrectAnswers), 1);
    }
};

QORVANEL_TEST_MAIN(TestQuestionScreens)
#include "test_question_screens.moc"
