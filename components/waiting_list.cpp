#include "components/waiting_list.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace qorvanel {

namespace {
constexpr int Margin = 6;

QFont titleFont()
{
    // The program's face at 10 points, bold, as the main screen's texts.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(13);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}
} // namespace

int WaitingList::fixedHeight()
{
    return 2 * Margin + QFontMetrics(titleFont()).height() + Spacing;
}

WaitingList::WaitingList(QWidget *parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)), m_entriesBox(new QWidget),
      m_entriesLayout(new QVBoxLayout(m_entriesBox))
{
    setObjectName(QStringLiteral("waitingList"));
    setWindowTitle(QStringLiteral("PREGUNTAS PENDIENTES"));
    setAccessibleName(QStringLiteral("PREGUNTAS PENDIENTES"));
    // The main screen's colours: black, the title in red, grey buttons.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::red);
    pal.setColor(QPalette::Button, QColor(192, 192, 192));
    pal.setColor(QPalette::ButtonText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->setSpacing(Spacing);
    auto *title = new QLabel(QStringLiteral("PENDIENTES"), this);
    title->setObjectName(QStringLiteral("waitingTitle"));
    title->setAlignment(Qt::AlignHCenter);
    title->setFont(titleFont());
    title->setFixedHeight(QFontMetrics(titleFont()).height());
    layout->addWidget(title);

    m_entriesLayout->setContentsMargins(0, 0, 0, 0);
    m_entriesLayout->setSpacing(Spacing);
    m_entriesLayout->addStretch(1);
    m_entriesBox->setAutoFillBackground(false);
    m_scroll->setWidget(m_entriesBox);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_scroll, 1);
}

void WaitingList::setEntries(QList<WaitingEntry> entries)
{
    std::sort(entries.begin(), entries.end(), [](const WaitingEntry &a, const WaitingEntry &b) { return a.number < b.number; });
    QList<std::pair<WaitingEntry, QPushButton *>> kept;
    for (const WaitingEntry &e : entries) {
        auto old = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto &p) { return p.first.screen == e.screen; });
        QPushButton *button = nullptr;
        if (old != m_entries.end()) {
            button = old->second;
            m_entries.erase(old);
        } else {
            const QString caption = QStringLiteral("PREGUNTA %1").arg(e.number);
            button = new QPushButton(caption, m_entriesBox);
            button->setObjectName(QStringLiteral("waiting-") + e.screen);
            button->setAccessibleName(caption);
            button->setFixedHeight(EntryHeight);
            // Clicked, never focused: the keys stay with the question.
            button->setFocusPolicy(Qt::NoFocus);
            button->installEventFilter(this);
            connect(button, &QPushButton::clicked, this, [this, screen = e.screen] { emit chosen(screen); });
        }
        kept.append({e, button});
    }
    // The entry clicked goes from the list while its click is delivered:
    // deleted once the event loop is back.
    for (const auto &[entry, button] : std::as_const(m_entries)) {
        button->hide();
        button->deleteLater();
    }
    m_entries = kept;
    // In order, above the stretch that keeps them at the top.
    for (int i = 0; i < m_entries.size(); ++i) {
        m_entriesLayout->removeWidget(m_entries.at(i).second);
        m_entriesLayout->insertWidget(i, m_entries.at(i).second);
        m_entries.at(i).second->show();
    }
}

QStringList WaitingList::screens() const
{
    QStringList names;
    for (const auto &[entry, button] : m_entries)
        names << entry.screen;
    return names;
}

QPushButton *WaitingList::entry(const QString &screen) const
{
    for (const auto &[entry, button] : m_entries)
        if (entry.screen == screen)
            return button;
    return nullptr;
}

int WaitingList::heightFor(int limit) const
{
    const int n = int(m_entries.size());
    return std::min(limit, fixedHeight() + n * EntryStep - (n > 0 ? Spacing : 0));
}

bool WaitingList::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: m_swallowRelease = false; return false;
    case QEvent::MouseButtonDblClick: m_swallowRelease = true; return true;
    case QEvent::MouseButtonRelease: return std::exchange(m_swallowRelease, false);
    default: return false;
    }
}

void WaitingList::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open when something asks it to close.
    event->ignore();
}

void WaitingList::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Minimising, maximising or going full screen is undone. The zero timer waits until the
    // current change has been handled, and is dropped if the widget dies first.
    if (event->type() == QEvent::WindowStateChange && windowState() != Qt::WindowNoState)
        QTimer::singleShot(0, this, [this] {
            // Checked again because the state may have returned to normal meanwhile. The reset
            // itself raises another change event, but with the normal state, so it does not loop.
            if (windowState() != Qt::WindowNoState) {
                setWindowState(Qt::WindowNoState);
                show();
            }
        });
}

} // namespace qorvanel
