#include "screens/screen_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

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

ScreenWindow::ScreenWindow(QtHost *host, ScreenDefinition definition)
    : QWidget(nullptr, windowFlagsFor(definition)), m_host(host), m_definition(std::move(definition))
{
    setObjectName(m_definition.name);
    setProperty("screen", m_definition.name);
    setWindowTitle(m_definition.caption);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qColor(m_definition.backColor, QColor(192, 192, 192)));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(qFont(FontSpec{}));
}

void ScreenWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (printed.isEmpty())
        return;
    QPainter p(this);
    p.setPen(qColor(m_definition.foreColor));
    p.setFont(font());
    const QFontMetrics metrics(font());
    int y = metrics.ascent();
    for (const QString &line : printed) {
        p.drawText(0, y, line);
        y += metrics.height();
    }
}

void ScreenWindow::mousePressEvent(QMouseEvent *event)
{
    m_backgroundPressed = event->button() == Qt::LeftButton;
}

void ScreenWindow::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_backgroundPressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_backgroundPressed = false;
    if (click)
        m_host->dispatch(this, QString(), EventType::Click);
}

void ScreenWindow::keyPressEvent(QKeyEvent *event)
{
    // The one default button of a screen is pressed by Enter wherever the
    // focus is; a held key presses it once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && defaultButton && !event->isAutoRepeat() && defaultButton->isVisibleTo(this)) {
        defaultButton->animateClick();
        return;
    }
    QWidget::keyPressEvent(event);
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
    else if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        m_host->windowMinimized(this);
}

void ScreenWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (!unloading && arranged() && placed != QPoint(-1, -1) && pos() != placed)
        m_host->windowMoved(this);
}

} // namespace qorvanel
