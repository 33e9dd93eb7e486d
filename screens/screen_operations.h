#pragma once
// What the test's handlers can do to screens, and how events reach them.
// Screens are addressed by name, controls by their screen's name and their
// own. The Qt host implements both sides; tests can stand in for either.

#include <QString>
#include <memory>

namespace qorvanel {

class ScreenOperations {
public:
    virtual ~ScreenOperations() = default;

    // Creates the screen from its definition if it is absent (raising Load
    // once, before it is first drawn), shows it in front and activates it.
    virtual bool ShowScreen(const QString &screen) = 0;
    // Closes and destroys the screen with every run-time change made to it.
    // Safe from the screen's own handlers: events that reach the screen
    // afterwards are dropped.
    virtual bool UnloadScreen(const QString &screen) = 0;
    virtual bool SetVisible(const QString &screen, const QString &control, bool visible) = 0;
    virtual QString GetText(const QString &screen, const QString &textBox) const = 0;
    virtual bool SetInterval(const QString &screen, const QString &timer, int milliseconds) = 0;
    virtual bool SetNumber(const QString &screen, const QString &display, int number) = 0;
    virtual bool SetCompletedItems(const QString &screen, const QString &meter, int items) = 0;
    virtual bool SetPanelStyle(const QString &screen, const QString &panel, int style) = 0;
    // An empty target prints on the screen's own background.
    virtual bool PrintText(const QString &screen, const QString &target, const QString &text) = 0;
    virtual void EndProgram() = 0;

    // A message about input that cannot be taken, shown over the screen
    // without blocking; the focus returns to the control (its text
    // selected) when the person closes the message.
    virtual bool ShowInputError(const QString &screen, const QString &control, const QString &message) = 0;

    virtual bool IsLoaded(const QString &screen) const = 0;
};

enum class EventType { Load, Click, Tick };

struct ScreenEvent {
    QString screen;
    QString control; // empty for the screen itself (Load, background click)
    EventType type = EventType::Click;
};

// The values private to one screen, created with it and destroyed when it
// is unloaded. Only the screen's own handlers see them.
class ScreenValues {
public:
    virtual ~ScreenValues() = default;
};

class EventSink {
public:
    virtual ~EventSink() = default;
    virtual std::unique_ptr<ScreenValues> createValues(const QString &screen) = 0;
    // Whether a handler is bound: unbound events (a background click on most
    // screens) are left to the toolkit.
    virtual bool handles(const ScreenEvent &event) const = 0;
    virtual void handle(const ScreenEvent &event, ScreenValues *values) = 0;
};

} // namespace qorvanel
