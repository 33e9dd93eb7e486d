// The text of every question as a rater or solver reads it, for the panel's
// packets: one line a question, "question<TAB>screen<TAB>hash<TAB>key".
// The key is what the program counts (an option's caption or the typed
// literal); tools/panel-packet keeps it out of every rater's folder.

#include <QTextStream>

#include "calibration/calibration.h"
#include "content/question_bank.h"

int main()
{
    using namespace qorvanel;
    QTextStream out(stdout);
    for (const QuestionScreen &q : questionBank())
        out << q.number << '\t' << q.screenName << '\t' << itemTextHash(q) << '\t' << calibration::keyOf(q) << '\n';
    return 0;
}
