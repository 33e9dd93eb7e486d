// A suite that must fail: it proves that the harness turns a critical
// message into a failure of the test function that logged it. ctest runs it
// and reads its log (tests/CMakeLists.txt): the two functions whose screen
// operation names a control that does not exist fail, the one that expects
// its message and the quiet data row pass.

#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

class TestFailingOnCriticals : public QObject {
    Q_OBJECT
private slots:
    void aMisspeltControlFails()
    {
        Harness h;
        h.host.ShowScreen("Form1");
        h.host.SetVisible("Form1", "Picture9", false);
    }

    void anExpectedCriticalPasses()
    {
        Harness h;
        h.host.ShowScreen("Form1");
        expectCritical(QRegularExpression("SetVisible: the screen \"Form1\" has no control \"Picture9\""));
        QVERIFY(!h.host.SetVisible("Form1", "Picture9", false));
    }

    void aCriticalInADataRowFails_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("quiet") << "Picture1";
        QTest::newRow("loud") << "Picture9";
    }
    void aCriticalInADataRowFails()
    {
        QFETCH(QString, control);
        Harness h;
        h.host.ShowScreen("Form1");
        h.host.SetVisible("Form1", control, false);
    }
};

QORVANEL_TEST_MAIN(TestFailingOnCriticals)
#include "test_failing_on_criticals.moc"
