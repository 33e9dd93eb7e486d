#pragma once
// One created screen. Its window (the frame the window manager knows) and
// its content (the controls, the lines printed on the background) are two
// widgets, so that along the chain of questions one native window can pass
// from the answered question to the next: the next question's content moves
// into the answered one's window, and nothing is mapped or unmapped. The
// host owns the windows and hears of what the person or the window manager
// does to them.

#include <QHash>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "screens/model.h"
#include "screens/screen_operations.h"

namespace qorvanel {

class QtHost;

// What a screen shows: its controls and what is printed on its background.
class ScreenContent : public QWidget {
public:
    ScreenContent(QtHost *host, const ScreenDefinition &definition);

    QStringList printed;
    QPushButton *defaultButton = nullptr;
    QPointer<QWidget> initialFocus; // the first control in the focus order

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QtHost *m_host;
    Colour m_foreColor;
    bool m_backgroundPressed = false;
};

class ScreenWindow : public QWidget {
public:
    ScreenWindow(QtHost *host, ScreenDefinition definition);

    const ScreenDefinition &definition() const { return m_definition; }
    QString name() const { return m_definition.name; }
    // Windows that belong in front of the main screen: the questions and
    // the age entry. They take part in the window arrangement.
    bool arranged() const { return m_definition.staysInFrontOfMain; }
    ScreenContent *content() const { return m_content; }

    // The screen's own state, which goes with its content.
    QHash<QString, QWidget *> controls;
    QHash<QString, QTimer *> timers;
    std::unique_ptr<ScreenValues> values;
    bool unloading = false;
    // Set when the window took over another screen's content: the second
    // click of a double click begun on the screen before is not this
    // screen's (see QtHost::eventFilter).
    bool freshContent = false;
    bool swallowRelease = false;

    // This window takes the other's screen (definition, content, controls,
    // timers, values) and gives it its own: the window stays on the desktop
    // with the new screen in it.
    void exchangeScreens(ScreenWindow &other);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void applyDefinition();

    QtHost *m_host;
    ScreenDefinition m_definition;
    ScreenContent *m_content;
};

// The window flags of a screen: its frame style, and for the windows in
// front of the main screen a dialog that belongs to it, with no minimise
// or maximise control (out of reach behind the main screen, it would lose
// the test).
Qt::WindowFlags windowFlagsFor(const ScreenDefinition &definition);

} // namespace qorvanel
