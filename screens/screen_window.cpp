#include "screens/screen_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <utility>

#include "components/accessibility.h"
#include "screens/qt_host.h"
#include "screens/units.h"

namespace qorvanel {

Qt::WindowFlags windowFlagsFor(const ScreenDefinition &definition)
{
    if (definition.staysInFrontOfMain && definition.borderStyle != BorderStyle::None) {
        // A dialog, so that the X server hears whose it is (WM_TRANSIENT_FOR
        // is written for dialogs only) and keeps it above the main screen.
        Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (definition.borderStyle == BorderStyle::FixedSingle)
            flags |= Qt::MSWindowsFixedSizeDialogHint;
        return flags;
    }
    switch (definition.borderStyle) {
    case BorderStyle::None: return Qt::Window | Qt::FramelessWindowHint;
    case BorderStyle::FixedSingle:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    case BorderStyle::Sizable: return Qt::Window;
    }
    return Qt::Window;
}

ScreenContent::ScreenContent(QtHost *host, const ScreenDefinition &definition)
    : m_host(host), m_foreColor(definition.foreColor)
{
    setObjectName(definition.name + QStringLiteral("-content"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qColor(definition.backColor, QColor(192, 192, 192)));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(qFont(FontSpec{}));
}

void ScreenContent::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (printed.isEmpty())
        return;
    QPainter p(this);
    p.setPen(qColor(m_foreColor));
    p.setFont(font());
    const QFontMetrics metrics(font());
    // drawText() places the baseline, so the first line starts one ascent down. With an ascent of
    // 10 and a height of 13 the baselines fall at 10, 23 and 36.
    int y = metrics.ascent();
    for (const QString &line : printed) {
        p.drawText(0, y, line);
        y += metrics.height();
    }
}

void ScreenContent::mousePressEvent(QMouseEvent *event)
{
    // Another button pressed while the left one is held clears the flag, so the left release that
    // follows is no click.
    m_backgroundPressed = event->button() == Qt::LeftButton;
}

void ScreenContent::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_backgroundPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    // Cleared before the dispatch, which comes last because a handler may unload this very screen.
    m_backgroundPressed = false;
    if (auto *window = dynamic_cast<ScreenWindow *>(parentWidget()); click && window)
        m_host->dispatch(window, QString(), EventType::Click);
}

// The flags are read from the parameter before it is moved from, and the content is built from the
// member, so m_definition must stay declared before m_content.
ScreenWindow::ScreenWindow(QtHost *host, ScreenDefinition definition)
    : QWidget(nullptr, windowFlagsFor(definition)), m_host(host), m_definition(std::move(definition)),
      m_content(new ScreenContent(host, m_definition))
{
    m_content->setParent(this);
    applyDefinition();
}

void ScreenWindow::applyDefinition()
{
    setObjectName(m_definition.name);
    setProperty("screen", m_definition.name);
    setWindowTitle(m_definition.caption);
    // The questions share their colours and face: setting them again would
    // restyle every control for nothing.
    if (palette() != m_content->palette())
        setPalette(m_content->palette());
    if (font() != m_content->font())
        setFont(m_content->font());
}

void ScreenWindow::exchangeScreens(ScreenWindow &other)
{
    // A screen reader hears the screen go and the next come as it would
    // hear one window close and another open.
    screenLeaving(this);
    std::swap(m_definition, other.m_definition);
    std::swap(m_content, other.m_content);
    std::swap(controls, other.controls);
    std::swap(timers, other.timers);
    std::swap(values, other.values);
    std::swap(unloading, other.unloading);
    for (ScreenWindow *w : {this, &other}) {
        w->m_content->setParent(w);
        w->m_content->setGeometry(w->rect());
        w->m_content->show();
        w->applyDefinition();
    }
    screenArrived(this);
}

void ScreenWindow::keyPressEvent(QKeyEvent *event)
{
    // The one default button of a screen is pressed by Enter wherever the
    // focus is (keys the controls leave come up to the window); a held key
    // presses it once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QPushButton *button = m_content->defaultButton;
    if (enter && button && !event->isAutoRepeat() && button->isVisibleTo(this)) {
        button->animateClick();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ScreenWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_content->setGeometry(rect());
}

void ScreenWindow::closeEvent(QCloseEvent *event)
{
    if (unloading) {
        event->accept();
        return;
    }
    // Closing through the frame: screens that would lose the test stay.
    event->ignore();
    if (!m_definition.refusesFrameClose)
        m_host->screenClosedByFrame(this);
}

void ScreenWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (unloading)
        return;
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_host->windowActivated(this);
    else if (event->type() == QEvent::WindowStateChange)
        m_host->windowStateChanged(this);
}

void ScreenWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!unloading && arranged())
        m_host->windowMoved(this);
}

} // namespace qorvanel
