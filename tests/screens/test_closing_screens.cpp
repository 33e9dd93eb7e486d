// The screens around the test: age entry, results, credits, information
// and the sample walkthrough, through the real widgets.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>

#include "components/label_3d.h"
#include "components/led_display.h"
#include "components/nifto_meter.h"
#include "components/picture_box.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

namespace {

// The age entry as a finished test leaves it.
void reachAgeEntry(Harness &h, int correct)
{
    // The order matters: the main screen must be open before its Command1 can be clicked, and that
    // click opens Form1 and starts the clock. Form1 is then unloaded unanswered, so the count set
    // by hand is the one the age entry finds.
    h.host.ShowScreen("MENTAL");
    h.click("MENTAL", "Command1");
    // The cast narrows to 16 bits; the counts passed in here run from 0 to 90 and fit.
    h.test().CorrectAnswers = int16_t(correct);
    h.host.UnloadScreen("Form1");
    h.host.ShowScreen("Form91");
}

// Empties the box before typing, so a second call replaces the earlier entry instead of adding to
// it. With an empty age no key is sent and the button is clicked on an empty box.
void enterAge(Harness &h, const QString &age)
{
    auto *box = qobject_cast<QLineEdit *>(h.widget("Form91", "tezlo"));
    box->selectAll();
    box->del();
    QTest::keyClicks(box, age);
    h.click("Form91", "Command1");
}

// Looks for the message by object name among the children of the age entry's window. Null means
// that the window is gone or that no message hangs from it.
QMessageBox *openMessage(Harness &h)
{
    QWidget *window = h.host.window("Form91");
    return window ? window->findChild<QMessageBox *>("inputError") : nullptr;
}

} // namespace

// Most tests here follow one path: reachAgeEntry() leaves a started test at the age entry with a
// chosen count, and enterAge() gives the age that leads to the results or to a message. Ticks are
// fired by hand, so no test waits for the real clock.
class TestClosingScreens : public QObject {
    Q_OBJECT
private slots:
    void results_data()
    {
        QTest::addColumn<int>("correct");
        QTest::addColumn<QString>("age");
        QTest::addColumn<QString>("quotient");
        QTest::addColumn<QList<int>>("cells");
        QTest::addColumn<QString>("percent");
        // A cell of -1 is dark, so a count of 0 lights neither cell of the display. The quotient
        // is the printed line as it stands, leading blank included.
        QTest::newRow("0") << 0 << "120" << " 0" << QList<int>{-1, -1} << "0%";
        // 7 * 100 / 90 is 7.7, cut to 7%; the tens cell stays dark instead of showing a 0.
        QTest::newRow("7") << 7 << "120" << " 88" << QList<int>{-1, 7} << "7%";
        QTest::newRow("45") << 45 << "186" << " 99" << QList<int>{4, 5} << "50%";
        // The blanks around 400 are deliberate: an age typed with them must still be taken.
        QTest::newRow("90") << 90 << " 400 " << " 149" << QList<int>{9, 0} << "100%";
    }
    void results()
    {
        QFETCH(int, correct);
        QFETCH(QString, age);
        QFETCH(QString, quotient);
        QFETCH(QList<int>, cells);
        QFETCH(QString, percent);
        Harness h;
        reachAgeEntry(h, correct);
        enterAge(h, age);
        QVERIFY(!h.host.IsLoaded("Form91"));
        QVERIFY(h.isShown("Form92"));
        QVERIFY(h.host.window("Form92")->isMaximized());
        // The results end the test: the main screen and its clock are gone.
        QVERIFY(!h.host.IsLoaded("MENTAL"));
        QCOMPARE(qobject_cast<PictureBox *>(h.widget("Form92", "tezlo"))->printedLines(), QStringList{quotient});
        QCOMPARE(qobject_cast<LedDisplay *>(h.widget("Form92", "LedDisplay1"))->cells(), cells);
        for (const char *name : {"NiftoMeter1", "NiftoMeter2"}) {
            auto *meter = qobject_cast<NiftoMeter *>(h.widget("Form92", name));
            QCOMPARE(meter->completedItems(), correct);
            QCOMPARE(meter->text(), percent);
            // Multiplying before dividing matters in whole numbers: with an inner width of 180, 45
            // right fills 45 * 180 / 90 = 90 pixels, while 45 / 90 worked out first would give 0.
            QCOMPARE(meter->filledWidth(), correct * meter->innerArea().width() / 90);
        }
        QCOMPARE(qobject_cast<Label3D *>(h.widget("Form92", "Label3D1"))->styleValue(), 3);
        h.click("Form92", "Command1");
        QVERIFY(!h.host.IsLoaded("Form92"));
        QVERIFY(h.isShown("FORM94"));
        QCOMPARE(qobject_cast<Label3D *>(h.widget("FORM94", "Label3D1"))->styleValue(), 3);
        // With the focus already on this button, Enter alone can end the program, as the next test
        // shows.
        QCOMPARE(h.host.window("FORM94")->focusWidget(), h.widget("FORM94", "Command1"));
        // A spy records only the signals sent after it is made, so the single one counted comes
        // from the click below.
        QSignalSpy end(&h.host, &QtHost::programEnded);
        h.click("FORM94", "Command1");
        QCOMPARE(end.count(), 1);
    }

    void enterOnTheCreditsEndsTheProgram()
    {
        Harness h;
        h.host.ShowScreen("FORM94");
        QSignalSpy end(&h.host, &QtHost::programEnded);
        QTest::keyClick(h.host.window("FORM94")->focusWidget(), Qt::Key_Return);
        QCOMPARE(end.count(), 1);
    }

    void refusedAgesKeepTheTest_data()
    {
        QTest::addColumn<QString>("age");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "veinte";
        QTest::newRow("zero") << "0";
        QTest::newRow("negative") << "-12";
        QTest::newRow("fraction") << "240,5";
        // 99999 is beyond 32767, the largest signed 16-bit number, so it must be refused and not
        // wrapped into some other age.
        QTest::newRow("beyond 16 bits") << "99999";
    }
    void refusedAgesKeepTheTest()
    {
        QFETCH(QString, age);
        Harness h;
        reachAgeEntry(h, 45);
        enterAge(h, age);
        QVERIFY(h.isShown("Form91"));
        QVERIFY(!h.host.IsLoaded("Form92"));
        // A refused age leaves no result behind and keeps the count, so the corrected age further
        // down can still be worked out from the same 45.
        QCOMPARE(int(h.test().IQ), 0);
        QCOMPARE(int(h.test().CorrectAnswers), 45);
        QMessageBox *box = openMessage(h);
        QVERIFY(box && box->isVisible());
        QVERIFY(box->text().contains("meses"));
        QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("Aceptar"));
        // It stands centred on the age entry, as far as the desktop lets it
        // (the age entry stands near the desktop's left edge).
        const QRect entry = h.host.window("Form91")->frameGeometry();
        // The available area leaves out task bars and the like, so the message must fit in what a
        // person can really see.
        const QRect desktop = h.host.window("Form91")->screen()->availableGeometry();
        const QRect message = box->frameGeometry();
        const QString where = QStringLiteral("message at %1,%2").arg(message.x()).arg(message.y());
        QVERIFY2(desktop.contains(message), qPrintable(where));
        // Two pixels of slack allow for centres being rounded to whole pixels.
        QVERIFY2(qAbs(message.center().y() - entry.center().y()) <= 2, qPrintable(where));
        // Sideways, touching the left edge also counts. For instance, an entry 200 wide at x = 5
        // has its centre near 104; a message 300 wide centred there would start near -46, so it
        // has to stop at the edge.
        QVERIFY2(qAbs(message.center().x() - entry.center().x()) <= 2 || message.left() == desktop.left(), qPrintable(where));
        box->accept();
        h.settle();
        auto *tezlo = qobject_cast<QLineEdit *>(h.widget("Form91", "tezlo"));
        QCOMPARE(h.host.window("Form91")->focusWidget(), tezlo);
        // The whole refused text is selected, so the next key typed replaces it. In the empty row
        // both sides are empty.
        QCOMPARE(tezlo->selectedText(), age);
        // The person corrects it and goes on.
        enterAge(h, "186");
        QVERIFY(h.isShown("Form92"));
        // The same 99 that 45 right at 186 months gives without a refusal, so the refused try has
        // changed nothing.
        QCOMPARE(int(h.test().IQ), 99);
    }

    void theLimitStillEndsWhileTheMessageIsOpen()
    {
        Harness h;
        reachAgeEntry(h, 10);
        // 2000 ticks here and 700 below make 2700, the tick that ends the program. The split puts
        // the message on screen while time is still left.
        for (int i = 0; i < 2000; ++i)
            h.host.fireTick("MENTAL", "Timer1");
        enterAge(h, "");
        QVERIFY(openMessage(h));
        for (int i = 0; i < 700; ++i)
            h.host.fireTick("MENTAL", "Timer1");
        QVERIFY(h.host.hasEnded());
        h.settle();
        QVERIFY(h.host.loadedScreens().isEmpty());
    }

    void ageEntryStaysWhenClosedThroughItsFrame()
    {
        Harness h;
        reachAgeEntry(h, 3);
        // close() returns false when the window turns the request down, which is what the age
        // entry must do.
        QVERIFY(!h.host.window("Form91")->close());
        h.settle();
        QVERIFY(h.isShown("Form91"));
        QCOMPARE(h.host.window("Form91")->focusWidget(), h.widget("Form91", "tezlo"));
    }

    void informationOpensOnce()
    {
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command2");
        QVERIFY(h.isShown("noticias"));
        QVERIFY(h.host.window("noticias")->isMaximized());
        QCOMPARE(qobject_cast<Label3D *>(h.widget("noticias", "Label3D1"))->styleValue(), 4);
        QCOMPARE(qobject_cast<Label3D *>(h.widget("noticias", "Label3D2"))->styleValue(), 4);
        QCOMPARE(h.host.window("noticias")->focusWidget(), h.widget("noticias", "Picture1"));
        h.click("noticias", "Command1");
        QVERIFY(!h.host.IsLoaded("noticias"));
        // Hiding the button is what makes this screen a one-time visit: after it closes, nothing
        // on the main screen leads back.
        QVERIFY(!h.widget("MENTAL", "Command2")->isVisible());
    }

    void samplesWalkThroughOnce()
    {
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command3");
        QVERIFY(h.isShown("EJEMPLO1"));
        QCOMPARE(h.widget("EJEMPLO1", "Command5")->font().underline(), true);
        // The options and "Aceptar" count nothing and move nothing.
        h.click("EJEMPLO1", "Command5");
        QVERIFY(h.isShown("EJEMPLO1"));
        h.click("EJEMPLO1", "Picture1");
        // The arrow of a sample unloads it before the next one is seen, unlike the arrow of a real
        // question, which leaves its screen loaded and waiting.
        QVERIFY(!h.host.IsLoaded("EJEMPLO1") && h.isShown("ejemplo2"));
        QCOMPARE(h.host.window("ejemplo2")->windowTitle(), QStringLiteral("EJEMPLO2"));
        QCOMPARE(h.host.GetText("ejemplo2", "numero"), QStringLiteral("10"));
        h.type("ejemplo2", "numero", "5");
        h.click("ejemplo2", "Command1");
        // A typed answer and its button leave the sample where it is; only the arrow moves on.
        QVERIFY(h.isShown("ejemplo2"));
        h.click("ejemplo2", "Picture1");
        QVERIFY(h.isShown("EJEMPLO3"));
        h.click("EJEMPLO3", "Command1");
        QVERIFY(h.isShown("EJEMPLO3"));
        h.click("EJEMPLO3", "Picture1");
        QVERIFY(h.isShown("ejemplo4"));
        h.click("ejemplo4", "Command5");
        h.click("ejemplo4", "Picture1");
        // The last arrow opens nothing new, so the main screen is the only one left.
        QCOMPARE(h.host.loadedScreens(), QStringList{"MENTAL"});
        QVERIFY(!h.widget("MENTAL", "Command3")->isVisible());
        QCOMPARE(int(h.test().CorrectAnswers), 0);
    }

    // The third sample answers a click on its background, and only there, by
    // bringing the main screen forward: in front of the sample while it is
    // open, created afresh once the results have closed it.
    void theThirdSampleAnswersItsBackground_data()
    {
        QTest::addColumn<QString>("label"); // empty: the background
        QTest::addColumn<bool>("afterResults");
        // Two states of the main screen, each with the background and four labels, give ten rows.
        for (bool afterResults : {false, true}) {
            const char *when = afterResults ? "after the results" : "main screen open";
            QTest::addRow("background, %s", when) << QString() << afterResults;
            for (const char *label : {"Label1", "Label2", "Label3", "Label4"})
                QTest::addRow("%s, %s", label, when) << QString::fromLatin1(label) << afterResults;
        }
    }
    void theThirdSampleAnswersItsBackground()
    {
        QFETCH(QString, label);
        QFETCH(bool, afterResults);
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command3");
        h.click("EJEMPLO1", "Picture1");
        h.click("ejemplo2", "Picture1");
        QVERIFY(h.isShown("EJEMPLO3"));
        // This passes through a second start on the same main screen while the sample stays open;
        // the results then close the main screen but not the sample.
        if (afterResults) {
            // The sample left open through a whole test.
            reachAgeEntry(h, 45);
            enterAge(h, "186");
            QVERIFY(h.isShown("Form92") && !h.host.IsLoaded("MENTAL"));
        }
        QWidget *sample = h.host.window("EJEMPLO3");
        // The sample is made active first and that is checked, so a different active window
        // afterwards can only come from the click.
        QApplication::setActiveWindow(sample);
        QCOMPARE(QApplication::activeWindow(), sample);
        // The background is hit four pixels in from the bottom right corner, so the point moves
        // with the size of the window.
        if (label.isEmpty())
            h.clickBackground("EJEMPLO3", {sample->width() - 4, sample->height() - 4});
        else
            h.clickOver("EJEMPLO3", label);
        const bool mainForward = label.isEmpty();
        QVERIFY(h.isShown("EJEMPLO3"));
        // The main screen is missing in one case only: a label clicked after the results. A
        // background click then creates it again, and before the results it was open all along.
        QCOMPARE(h.host.IsLoaded("MENTAL"), mainForward || !afterResults);
        QCOMPARE(QApplication::activeWindow() == h.host.window("MENTAL"), mainForward);
        // A main screen created afresh leaves the finished test's count at 45.
        QCOMPARE(int(h.test().CorrectAnswers), afterResults ? 45 : 0);
    }

    void closingTheLastScreenEndsTheProgram()
    {
        Harness h;
        h.host.ShowScreen("FORM94");
        QSignalSpy end(&h.host, &QtHost::programEnded);
        // This screen lets itself be closed through its frame, unlike the age entry, and as no
        // other is open the program ends with it, announcing it once.
        h.host.window("FORM94")->close();
        QCOMPARE(end.count(), 1);
    }
};

QORVANEL_TEST_MAIN(TestClosingScreens)
#include "test_closing_screens.moc"
