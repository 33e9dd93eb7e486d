#pragma once
// The test program: the shared values and the handlers bound by
// (screen, control, event). The host delivers events here.

#include <QHash>

#include "engine/handler.h"

namespace qorvanel {

class Program : public EventSink {
public:
    Program() = default;
    void attach(ScreenOperations &ops) { m_ops = &ops; }

    TestState &test() { return m_test; }
    const TestState &test() const { return m_test; }

    std::unique_ptr<ScreenValues> createValues(const QString &screen) override;
    bool handles(const ScreenEvent &event) const override;
    void handle(const ScreenEvent &event, ScreenValues *values) override;

    // The handler bound to an event, or nullptr.
    static Handler handlerFor(const ScreenEvent &event);

private:
    ScreenOperations *m_ops = nullptr;
    TestState m_test;
};

} // namespace qorvanel
