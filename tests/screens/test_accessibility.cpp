// What a screen reader finds: every control a person can use or read has a
// role and a name, taken from the live widgets.

#include <QAccessible>

#include "tests/support/answer_key.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

namespace {

// Gives null when the screen has no such control, so a test can check the result with QVERIFY
// before it reads a role or a name. Qt owns the interface it returns: callers only read from it
// and must not delete it.
QAccessibleInterface *accessible(Harness &h, const QString &screen, const QString &control)
{
    QWidget *w = h.widget(screen, control);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

QAccessibleInterface *screenAccessible(Harness &h, const QString &screen)
{
    QWidget *w = h.host.window(screen);
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

// The names of everything under an accessible object.
QStringList namesUnder(QAccessibleInterface *node)
{
    QStringList names;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            names << child->text(QAccessible::Name) << namesUnder(child);
    return names;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void namesAndRoles_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::newRow("an option by its caption") << "Form1" << "Command3" << int(QAccessible::Button) << "leer";
        QTest::newRow("the skip arrow") << "Form1" << "Picture1" << int(QAccessible::Button) << "Pasar pregunta";
        QTest::newRow("a prompt as text") << "Form1" << "Label1" << int(QAccessible::StaticText)
                                          << "TROMPETA es a  INTERPRETAR como LIBRO es a....";
        QTest::newRow("the text box by its question") << "Form3" << "numero" << int(QAccessible::EditableText)
                                                      << "En esta serie ,¿cuál es el número siguiente? 3, 9 ,15 , 21.....";
        QTest::newRow("the age box") << "Form91" << "tezlo" << int(QAccessible::EditableText) << "TU EDAD en meses";
        QTest::newRow("a sample's box by its question") << "ejemplo2" << "numero" << int(QAccessible::EditableText)
                                                       << "En esta serie ,¿cuál es el número siguiente? 2, 4 , 6 , 8.....";
        QTest::newRow("the main picture is a graphic") << "MENTAL" << "Picture1" << int(QAccessible::Graphic) << "";
    }
    void namesAndRoles()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        Harness h;
        QVERIFY(h.host.ShowScreen(screen));
        QAccessibleInterface *a = accessible(h, screen, control);
        QVERIFY(a);
        QCOMPARE(int(a->role()), role);
        QCOMPARE(a->text(QAccessible::Name), name);
    }

    void screensReadAsDialogsByTheirTitles_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("title");
        QTest::newRow("the main screen") << "MENTAL" << "TALVEREX";
        QTest::newRow("a question") << "Form1" << "PREGUNTA 1";
        QTest::newRow("the age entry") << "Form91" << "QORVANEL";
        QTest::newRow("the information") << "noticias" << "INFORMACIÓN";
        QTest::newRow("a sample") << "EJEMPLO1" << "EJEMPLO1";
    }
    void screensReadAsDialogsByTheirTitles()
    {
        // A dialog: a screen reader says its title and its sentences when
        // it comes, not only its title as for a frame.
        QFETCH(QString, screen);
        QFETCH(QString, title);
        Harness h;
        QVERIFY(h.host.ShowScreen(screen));
        QAccessibleInterface *a = screenAccessible(h, screen);
        QVERIFY(a);
        QCOMPARE(int(a->role()), int(QAccessible::Dialog));
        QCOMPARE(a->text(QAccessible::Name), title);
    }

    void eachScreenInTheOneWindowIsAnObjectOfItsOwn()
    {
        // Along the chain the next question moves into the answered one's
        // window. To a screen reader it is a new window: a new object, under
        // which its controls are found and up to which they lead, while the
        // answered question's object is gone with it.
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.click("MENTAL", "Command1");
        QWidget *window = h.host.window("Form1");
        QAccessibleInterface *first = screenAccessible(h, "Form1");
        QVERIFY(first);
        const QAccessible::Id firstId = QAccessible::uniqueId(first);
        QVERIFY(namesUnder(first).contains(QStringLiteral("leer")));
        h.answer(1, true);
        QCOMPARE(h.host.window("Form2"), window);
        QVERIFY(!QAccessible::accessibleInterface(firstId));
        QAccessibleInterface *second = screenAccessible(h, "Form2");
        QVERIFY(second && QAccessible::uniqueId(second) != firstId);
        QCOMPARE(int(second->role()), int(QAccessible::Dialog));
        QCOMPARE(second->text(QAccessible::Name), QStringLiteral("PREGUNTA 2"));
        QVERIFY(second->state().active == window->isActiveWindow());
        const QStringList names = namesUnder(second);
        QVERIFY(names.contains(QStringLiteral("escaso")));
        QVERIFY(!names.contains(QStringLiteral("leer")));
        QAccessibleInterface *up = accessible(h, "Form2", keyRow(2).counted);
        while (up && up != second)
            up = up->parent();
        QCOMPARE(up, second);
    }

    void captionsReadWithTheirValues()
    {
        // Beside its caption a value is a single word, which a screen reader
        // passes over in a dialog's text: the caption reads with it.
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.host.ShowScreen("Form91");
        h.test().CorrectAnswers = 45;
        QTest::keyClicks(h.widget("Form91", "tezlo"), "186");
        h.click("Form91", "Command1");
        QCOMPARE(accessible(h, "Form92", "Label2")->text(QAccessible::Name),
                 QStringLiteral("NUMERO DE RESPUESTAS ACERTADAS 45"));
        QCOMPARE(accessible(h, "Form92", "Label1")->text(QAccessible::Name), QStringLiteral("TU TALVEREX ES : 99"));
        QCOMPARE(accessible(h, "Form92", "Label3")->text(QAccessible::Name),
                 QStringLiteral("PORCETAJE DE RESPUESTAS CORRECTAS 50% 50%"));
        // A caption that introduces nothing reads as it stands.
        QCOMPARE(accessible(h, "Form92", "Label4")->text(QAccessible::Name),
                 QStringLiteral("Distribución de TVX  que encontramos en la población general"));
    }

    void figuresAreDescribedWithoutTheAnswer()
    {
        Harness h;
        h.host.ShowScreen("Form27");
        QAccessibleInterface *a = accessible(h, "Form27", "Picture1");
        QCOMPARE(int(a->role()), int(QAccessible::Graphic));
        // Only the opening words are fixed, so the rest of the description can be reworded without
        // breaking this test.
        QVERIFY(a->text(QAccessible::Name).startsWith("Analogía de figuras"));
    }

    void displaysAndMetersReadTheirValues()
    {
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.host.ShowScreen("Form91");
        // The count is set directly instead of answering questions. It has to be in place before
        // the click on Command1, which takes the age and brings up the results.
        h.test().CorrectAnswers = 45;
        QTest::keyClicks(h.widget("Form91", "tezlo"), "186");
        h.click("Form91", "Command1");
        QCOMPARE(accessible(h, "Form92", "LedDisplay1")->text(QAccessible::Name), QStringLiteral("45"));
        QCOMPARE(int(accessible(h, "Form92", "NiftoMeter1")->role()), int(QAccessible::ProgressBar));
        // 45 right of 90 is 45 * 100 / 90 = 50.
        QCOMPARE(accessible(h, "Form92", "NiftoMeter1")->text(QAccessible::Name), QStringLiteral("50%"));
        // The name comes without the leading blank of the printed line, which the closing screens'
        // test expects as " 99".
        QCOMPARE(accessible(h, "Form92", "tezlo")->text(QAccessible::Name), QStringLiteral("99"));
    }

    void metersGiveTheirValues_data()
    {
        QTest::addColumn<int>("correct");
        QTest::newRow("none right") << 0;
        QTest::newRow("half") << 45;
        QTest::newRow("one short of all") << 89;
        QTest::newRow("all right") << 90;
    }
    void metersGiveTheirValues()
    {
        // Both meters fill to CorrectAnswers of the ninety: a screen reader
        // reads the value, its least and its most, not only the percentage.
        QFETCH(int, correct);
        Harness h;
        h.host.ShowScreen("MENTAL");
        h.host.ShowScreen("Form91");
        h.test().CorrectAnswers = correct;
        QTest::keyClicks(h.widget("Form91", "tezlo"), "186");
        h.click("Form91", "Command1");
        QVERIFY(h.isShown("Form92"));
        for (const char *meter : {"NiftoMeter1", "NiftoMeter2"}) {
            QAccessibleInterface *a = accessible(h, "Form92", meter);
            QVERIFY(a);
            QAccessibleValueInterface *value = a->valueInterface();
            // An interface that offers no value returns null here; the message then tells which of
            // the two meters failed.
            QVERIFY2(value, meter);
            QCOMPARE(value->currentValue().toInt(), correct);
            QCOMPARE(value->minimumValue().toInt(), 0);
            QCOMPARE(value->maximumValue().toInt(), 90);
            // Whole-number division drops the fraction: 89 right gives 8900 / 90 = 98, so one
            // short of all must read 98%, neither 99% nor 100%.
            QCOMPARE(a->text(QAccessible::Name), QStringLiteral("%1%").arg(correct * 100 / 90));
        }
    }

    void theSkipArrowCanBePressed()
    {
        // Without a mouse: the arrow's "press" skips the question, as a click does.
        Harness h;
        QVERIFY(h.host.ShowScreen("Form1"));
        QAccessibleInterface *a = accessible(h, "Form1", "Picture1");
        // Both pointers are checked before use, since a widget without actions has no action
        // interface.
        QVERIFY(a && a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        h.settle();
        QVERIFY(h.isShown("Form2"));
        QVERIFY(h.host.IsLoaded("Form1")); // skipped, not answered: it waits
        QCOMPARE(int(h.test().CorrectAnswers), 0);
        // The main picture reacts to no click, so it offers no press.
        h.host.ShowScreen("MENTAL");
        QAccessibleInterface *picture = accessible(h, "MENTAL", "Picture1");
        // Either form passes: no action interface at all, or one whose actions leave out the
        // press. The null test must come first, as the second half calls through the pointer.
        QVERIFY(!picture->actionInterface()
                || !picture->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc include that follows must stay, or its
// meta-object code is never built in.
QORVANEL_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
