/*
 * Maps a screen name to a freshly built definition, and lists the names that can be asked for. The
 * two functions are kept in step by hand: a new screen outside the question bank needs an entry in
 * both.
 */
#include "screens/catalog.h"

#include "content/question_bank.h"
#include "screens/question_layout.h"

namespace qorvanel {

std::optional<ScreenDefinition> screenDefinition(QStringView name)
{
    // The bank is asked first, so a question would win over a fixed screen of the same name.
    if (const QuestionScreen *q = findQuestion(name))
        return questionScreen(*q);
    // Comparisons are case-sensitive: "Form94" would not find "FORM94".
    if (name == u"MENTAL")
        return mainScreen();
    if (name == u"Form91")
        return ageEntryScreen();
    if (name == u"Form92")
        return resultsScreen();
    if (name == u"noticias")
        return informationScreen();
    if (name == u"FORM94")
        return creditsScreen();
    if (name == u"EJEMPLO1")
        return sampleScreen(1);
    if (name == u"ejemplo2")
        return sampleScreen(2);
    if (name == u"EJEMPLO3")
        return sampleScreen(3);
    if (name == u"ejemplo4")
        return sampleScreen(4);
    return std::nullopt;
}

QStringList allScreenNames()
{
    QStringList names = {QStringLiteral("MENTAL")};
    for (const QuestionScreen &q : questionBank())
        names << q.screenName;
    names << QStringLiteral("Form91") << QStringLiteral("Form92") << QStringLiteral("noticias")
          << QStringLiteral("ejemplo4") << QStringLiteral("EJEMPLO1") << QStringLiteral("ejemplo2")
          << QStringLiteral("EJEMPLO3") << QStringLiteral("FORM94");
    return names;
}

} // namespace qorvanel
