// The age reading on any text, and the score evaluation behind it: an
// accepted age is a whole number 1..32767 whose quotient fits; a refused
// one never yields a quotient, never closes the age screen and always
// says why.

#include <cstdlib>

#include "engine/scoring.h"
#include "fuzz/fuzz_input.h"

using namespace qorvanel;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

// Screen operations that record what the evaluation did.
class Recorder : public ScreenOperations {
public:
    QString age;
    int shown = 0, unloaded = 0, messages = 0;
    bool ShowScreen(const QString &) override { return ++shown; }
    bool UnloadScreen(const QString &) override { return ++unloaded; }
    bool SetVisible(const QString &, const QString &, bool) override { return true; }
    QString GetText(const QString &, const QString &) const override { return age; }
    bool SetInterval(const QString &, const QString &, int) override { return true; }
    bool SetNumber(const QString &, const QString &, int) override { return true; }
    bool SetCompletedItems(const QString &, const QString &, int) override { return true; }
    bool SetPanelStyle(const QString &, const QString &, int) override { return true; }
    bool PrintText(const QString &, const QString &, const QString &) override { return true; }
    void EndProgram() override {}
    bool ShowInputError(const QString &, const QString &, const QString &message) override
    {
        require(!message.isEmpty());
        return ++messages;
    }
    bool IsLoaded(const QString &) const override { return true; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int correct = data[0] % 92; // 0..91: every table entry and both ends
    Recorder ops;
    ops.age = fuzzText(data + 1, size - 1);

    const AgeReading reading = readAgeMonths(ops.age);
    TestState test{.CorrectAnswers = int16_t(correct), .IQ = -1};
    const ScreenEvent event{QStringLiteral("Form91"), QStringLiteral("Command1"), EventType::Click};
    HandlerContext ctx{ops, test, event, nullptr};
    EvaluateScore(ctx);

    require(test.CorrectAnswers == correct);
    if (reading.months) {
        require(*reading.months >= 1);
        require(ops.age.trimmed() == QString::number(*reading.months).rightJustified(ops.age.trimmed().size(), '0'));
        require(test.IQ >= 0 && test.IQ <= 27800);
        require(test.IQ == quotient(correct, *reading.months));
        require(ops.unloaded == 1 && ops.shown == 1 && ops.messages == 0);
    } else {
        require(test.IQ == -1); // no quotient
        require(ops.unloaded == 0 && ops.shown == 0 && ops.messages == 1);
    }
    return 0;
}
