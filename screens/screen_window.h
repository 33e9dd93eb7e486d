#pragma once
// The window of one created screen: its controls by name, its timers, its
// private values and the lines printed on its background. It lives from
// ShowScreen to UnloadScreen; the host owns it and hears of what the person
// or the window manager does to it.

#include <QHash>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "screens/model.h"
#include "screens/screen_operations.h"

namespace qorvanel {

class QtHost;

class ScreenWindow : public QWidget {
public:
    ScreenWindow(QtHost *host, ScreenDefinition definition);

    const ScreenDefinition &definition() const { return m_definition; }
    QString name() const { return m_definition.name; }
    // Windows that belong in front of the main screen: the questions and
    // the age entry. They take part in the window arrangement.
    bool arranged() const { return m_definition.staysInFrontOfMain; }

    QHash<QString, QWidget *> controls;
    QHash<QString, QTimer *> timers;
    std::unique_ptr<ScreenValues> values;
    QStringList printed;
    bool unloading = false;
    int shelfSlot = -1;         // its place on the shelf, kept while it stands in front
    QPoint placed{-1, -1};      // where the arrangement last put it
    QPushButton *defaultButton = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    QtHost *m_host;
    ScreenDefinition m_definition;
    bool m_backgroundPressed = false;
};

// The window flags of a screen: its frame style, and for the windows in
// front of the main screen a dialog that belongs to it, with no minimise
// or maximise control (out of reach behind the main screen, it would lose
// the test).
Qt::WindowFlags windowFlagsFor(const ScreenDefinition &definition);

} // namespace qorvanel
