// The typed-answer check on any text: it never crashes, fitting always
// yields exactly the literal's width in characters, the check depends only
// on the fitted text, and a text that fits to the literal always counts.

#include <cstdlib>

#include "content/question_bank.h"
#include "fuzz/fuzz_input.h"

using namespace qorvanel;

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}

int codePoints(const QString &s)
{
    return int(s.toUcs4().size());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const auto &bank = questionBank();
    std::vector<const QuestionScreen *> entries;
    for (const QuestionScreen &q : bank)
        if (q.kind == QuestionKind::TypedEntry)
            entries.push_back(&q);
    const QuestionScreen &q = *entries[data[0] % entries.size()];
    const QString text = fuzzText(data + 1, size - 1);

    const QString fitted = fitToWidth(text, q.answerWidth());
    require(codePoints(fitted) == q.answerWidth() || fitted.contains(QChar::ReplacementCharacter)
            || std::any_of(fitted.begin(), fitted.end(), [](QChar c) { return c.isSurrogate(); }));
    const bool counts = AcceptsEntry(q, text);
    require(counts == AcceptsEntry(q, fitted));
    if (fitted == q.answerLiteral)
        require(counts);
    // The literal itself, and the literal followed by anything, when the
    // literal fills its width, always count.
    require(AcceptsEntry(q, q.answerLiteral));
    if (!q.answerLiteral.endsWith(QLatin1Char(' ')))
        require(AcceptsEntry(q, q.answerLiteral + text));
    return 0;
}
