#include "screens/window_facts.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cmath>
#include <cstring>
#include <xcb/record.h>
#include <xcb/xcbext.h>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace qorvanel {

struct WindowFacts::Atoms {
    xcb_atom_t frameExtents = XCB_ATOM_NONE;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t shaded = XCB_ATOM_NONE;
    xcb_atom_t desktop = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    xcb_atom_t dock = XCB_ATOM_NONE;
    xcb_atom_t restack = XCB_ATOM_NONE;
    xcb_atom_t showingDesktop = XCB_ATOM_NONE;
    xcb_atom_t activeWindow = XCB_ATOM_NONE;
    xcb_atom_t managerSelection = XCB_ATOM_NONE;
};

namespace {

// On every workspace, as _NET_WM_DESKTOP says it.
constexpr uint32_t EveryWorkspace = 0xFFFFFFFF;
// A request from a pager: the window managers honour it as the person's.
constexpr uint32_t FromPager = 2;

xcb_connection_t *x11(void *connection)
{
    return static_cast<xcb_connection_t *>(connection);
}

// The atoms, asked for all at once: one round trip, not one a name.
template <size_t N>
std::array<xcb_atom_t, N> intern(xcb_connection_t *c, const std::array<const char *, N> &names)
{
    // A cookie pairs each reply with its request, so atoms[i] answers names[i]. Waiting for a
    // reply inside the first loop would bring back one round trip a name.
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(c, 0, uint16_t(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms;
    for (size_t i = 0; i < N; ++i) {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookies[i], nullptr);
        atoms[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        // free() accepts null, so a failed request needs no branch of its own.
        free(reply);
    }
    return atoms;
}

// A property's 32-bit values (an empty list when it is not set).
QList<uint32_t> property32(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    QList<uint32_t> values;
    // Reads from the start at most 64 units of 32 bits; a longer list is cut there. Any type is
    // accepted, and the format is checked instead.
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ANY, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply));
        // The length comes in bytes: four frame extents are 16 bytes, giving n = 4.
        const int n = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < n; ++i)
            values << data[i];
    }
    free(reply);
    return values;
}

// QWidget::find knows native child widgets too, so isWindow() keeps only top-level ones. An id
// from another program gives null.
QWidget *ourWindow(xcb_window_t id)
{
    QWidget *w = QWidget::find(WId(id));
    return w && w->isWindow() ? w : nullptr;
}

} // namespace

WindowFacts::WindowFacts(QObject *parent) : QObject(parent)
{
    auto *x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x ? x->connection() : nullptr;
    if (!c)
        return;
    m_connection = c;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const auto atoms = intern<10>(c, {"_NET_FRAME_EXTENTS", "_NET_WM_STATE", "_NET_WM_STATE_SHADED", "_NET_WM_DESKTOP",
                                       "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK", "_NET_RESTACK_WINDOW",
                                       "_NET_SHOWING_DESKTOP", "_NET_ACTIVE_WINDOW", "WM_S0"});
    m_atoms = new Atoms{.frameExtents = atoms[0], .state = atoms[1], .shaded = atoms[2], .desktop = atoms[3],
                        .windowType = atoms[4], .dock = atoms[5], .restack = atoms[6], .showingDesktop = atoms[7],
                        .activeWindow = atoms[8], .managerSelection = atoms[9]};
    qGuiApp->installNativeEventFilter(this);
}

WindowFacts::~WindowFacts()
{
    if (qGuiApp && m_connection)
        qGuiApp->removeNativeEventFilter(this);
    if (m_watch) {
        if (m_recordContext)
            xcb_record_disable_context(x11(m_watch), m_recordContext);
        xcb_flush(x11(m_watch));
    }
    if (m_record)
        xcb_disconnect(x11(m_record));
    if (m_watch)
        xcb_disconnect(x11(m_watch));
    delete m_atoms;
}

void WindowFacts::listen()
{
    // Asked for once, when the first question comes: the main screen alone
    // needs none of it, and its start is not slowed by two connections.
    if (!m_connection || m_listening)
        return;
    m_listening = true;
    startRecording();
    // Every press on the display, wherever it lands: raw events on the
    // root window. Selected for all devices, the physical ones included:
    // while a window manager holds the pointer (dragging a window) the
    // server gives the master device's raw events to it alone. The
    // toolkit's own selection for all devices there is kept.
    xcb_connection_t *c = x11(m_connection);
    const xcb_query_extension_reply_t *input = xcb_get_extension_data(c, &xcb_input_id);
    if (!m_record && input && input->present) {
        m_inputOpcode = input->major_opcode;
        uint32_t mask = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS
            | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE;
        if (xcb_input_xi_get_selected_events_reply_t *selected = xcb_input_xi_get_selected_events_reply(
                c, xcb_input_xi_get_selected_events(c, m_root), nullptr)) {
            for (auto it = xcb_input_xi_get_selected_events_masks_iterator(selected); it.rem;
                 xcb_input_event_mask_next(&it))
                if (it.data->deviceid == XCB_INPUT_DEVICE_ALL && it.data->mask_len >= 1)
                    mask |= xcb_input_event_mask_mask(it.data)[0];
            free(selected);
        }
        struct {
            xcb_input_event_mask_t head;
            uint32_t mask;
        } select{{XCB_INPUT_DEVICE_ALL, 1}, mask};
        xcb_input_xi_select_events(c, m_root, 1, &select.head);
        xcb_flush(c);
    }
}

void WindowFacts::startRecording()
{
    // A connection of our own for the root window's requests (a pager
    // asking for a window is sent there) and to set RECORD up; a second
    // one that RECORD's data alone flows on.
    xcb_connection_t *watch = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(watch)) {
        xcb_disconnect(watch);
        return;
    }
    m_watch = watch;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(watch, m_root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(watch);
    auto *watchNotifier = new QSocketNotifier(xcb_get_file_descriptor(watch), QSocketNotifier::Read, this);
    connect(watchNotifier, &QSocketNotifier::activated, this, &WindowFacts::readWatched);

    const xcb_query_extension_reply_t *record = xcb_get_extension_data(watch, &xcb_record_id);
    if (!record || !record->present)
        return;
    xcb_connection_t *data = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(data)) {
        xcb_disconnect(data);
        return;
    }
    const xcb_record_context_t context = xcb_generate_id(watch);
    xcb_record_range_t range{};
    range.device_events.first = XCB_KEY_PRESS;
    range.device_events.last = XCB_BUTTON_RELEASE;
    const xcb_record_client_spec_t every = XCB_RECORD_CS_ALL_CLIENTS;
    xcb_generic_error_t *error =
        xcb_request_check(watch, xcb_record_create_context_checked(watch, context, 0, 1, 1, &every, &range));
    if (error) {
        free(error);
        xcb_disconnect(data);
        return;
    }
    m_recordContext = context;
    m_record = data;
    m_recordSequence = xcb_record_enable_context(data, context).sequence;
    xcb_flush(data);
    auto *recordNotifier = new QSocketNotifier(xcb_get_file_descriptor(data), QSocketNotifier::Read, this);
    connect(recordNotifier, &QSocketNotifier::activated, this, &WindowFacts::readRecorded);
}

namespace {

// A point of the root window in the desktop's logical pixels.
QPoint logical(int x, int y, qreal ratio)
{
    return {qRound(x / ratio), qRound(y / ratio)};
}

} // namespace

std::optional<desk::Input> deviceInput(const unsigned char *event, qreal ratio)
{
    switch (event[0] & 0x7f) {
    case XCB_BUTTON_PRESS: {
        const auto *press = reinterpret_cast<const xcb_button_press_event_t *>(event);
        // Buttons 1 to 3; the wheel (4 to 7) scrolls, and brings nothing
        // forward.
        if (press->detail < 1 || press->detail > 3)
            return std::nullopt;
        return desk::Press{logical(press->root_x, press->root_y, ratio)};
    }
    case XCB_BUTTON_RELEASE: {
        const auto *release = reinterpret_cast<const xcb_button_release_event_t *>(event);
        if (release->detail < 1 || release->detail > 3)
            return std::nullopt;
        return desk::Release{};
    }
    case XCB_KEY_PRESS: {
        const auto *key = reinterpret_cast<const xcb_key_press_event_t *>(event);
        return desk::Key{(key->state & (XCB_MOD_MASK_1 | XCB_MOD_MASK_4)) != 0};
    }
    default: return std::nullopt;
    }
}

void WindowFacts::readRecorded()
{
    if (!m_record)
        return;
    const qreal ratio = qGuiApp->devicePixelRatio();
    void *reply = nullptr;
    xcb_generic_error_t *error = nullptr;
    while (xcb_poll_for_reply(x11(m_record), m_recordSequence, &reply, &error) && reply) {
        auto *recorded = static_cast<xcb_record_enable_context_reply_t *>(reply);
        constexpr uint8_t FromServer = 0;
        if (recorded->category == FromServer) {
            const uint8_t *data = xcb_record_enable_context_data(recorded);
            const int length = xcb_record_enable_context_data_length(recorded);
            for (int at = 0; at + 32 <= length; at += 32)
                if (const std::optional<desk::Input> input = deviceInput(data + at, ratio))
                    emit person(*input);
        }
        free(reply);
        reply = nullptr;
    }
    free(error);
}

void WindowFacts::readWatched()
{
    if (!m_watch)
        return;
    while (xcb_generic_event_t *event = xcb_poll_for_event(x11(m_watch))) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<xcb_client_message_event_t *>(event);
            if (message->type == m_atoms->activeWindow && message->format == 32)
                if (QWidget *window = ourWindow(message->window))
                    emit activationAsked(window, int(message->data.data32[0]));
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (notify->window == m_root && notify->atom == m_atoms->showingDesktop)
                emit desktopShown(showingDesktop());
            if (notify->window == m_root && notify->atom == m_atoms->activeWindow) {
                const QList<uint32_t> active = property32(x11(m_watch), m_root, m_atoms->activeWindow);
                if (QWidget *window = active.isEmpty() ? nullptr : ourWindow(active.first()))
                    emit managerActivated(window);
            }
        }
        free(event);
    }
}

void WindowFacts::drain()
{
    readRecorded();
    readWatched();
}

bool WindowFacts::managed() const
{
    if (!m_connection)
        return true;
    xcb_connection_t *c = x11(m_connection);
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_atoms->managerSelection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    free(reply);
    return owned;
}

int WindowFacts::titleHeight(const QWidget *window) const
{
    if (!m_connection)
        return m_assumedTitle;
    if (!window || !window->testAttribute(Qt::WA_WState_Created))
        return -1;
    const int device = m_titleHeights.value(uint32_t(window->winId()), -1);
    if (device < 0)
        return -1;
    return int(std::ceil(device / window->devicePixelRatioF()));
}

bool WindowFacts::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_connection || eventType != "xcb_generic_event_t")
        return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    switch (event->response_type & ~0x80) {
    case XCB_GE_GENERIC: {
        auto *ge = reinterpret_cast<xcb_ge_generic_event_t *>(event);
        if (ge->extension != m_inputOpcode)
            return false;
        if (ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS || ge->event_type == XCB_INPUT_RAW_BUTTON_RELEASE) {
            // Buttons 1 to 3; the wheel (4 to 7) scrolls, and brings
            // nothing forward.
            const auto *raw = reinterpret_cast<xcb_input_raw_button_press_event_t *>(event);
            if (raw->detail >= 1 && raw->detail <= 3)
                pointerFallback(ge->event_type == XCB_INPUT_RAW_BUTTON_PRESS);
            return true;
        }
        if (ge->event_type == XCB_INPUT_RAW_KEY_PRESS) {
            // No modifiers in a raw event: a key here asks for no window.
            emit person(desk::Key{});
            return true;
        }
        return false;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto *notify = reinterpret_cast<xcb_configure_notify_event_t *>(event);
        if (QWidget *window = ourWindow(notify->window))
            emit configured(window);
        return false;
    }
    case XCB_MAP_NOTIFY: {
        const auto *notify = reinterpret_cast<xcb_map_notify_event_t *>(event);
        if (QWidget *window = ourWindow(notify->window))
            emit mapped(window);
        return false;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
        QWidget *window = ourWindow(notify->window);
        if (!window)
            return false;
        if (notify->atom == m_atoms->frameExtents)
            readFrame(window, notify->window);
        else if (notify->atom == m_atoms->state)
            readState(window, notify->window);
        else if (notify->atom == m_atoms->desktop)
            readDesktop(window, notify->window);
        return false; // the toolkit reads some of these too
    }
    default: return false;
    }
}

void WindowFacts::pointerFallback(bool press)
{
    // Without RECORD: the pointer's place now, which is where the press
    // landed unless the program was late to read it.
    if (!press) {
        emit person(desk::Release{});
        return;
    }
    xcb_connection_t *c = x11(m_connection);
    xcb_query_pointer_reply_t *reply = xcb_query_pointer_reply(c, xcb_query_pointer(c, m_root), nullptr);
    if (!reply)
        return;
    emit person(desk::Press{logical(reply->root_x, reply->root_y, qGuiApp->devicePixelRatio())});
    free(reply);
}

void WindowFacts::readFrame(QWidget *window, unsigned int id)
{
    const QList<uint32_t> extents = property32(x11(m_connection), id, m_atoms->frameExtents);
    // The extents come as left, right, top, bottom, so the title bar is index 2. A property that
    // is missing or of another length gives -1.
    const int top = extents.size() == 4 ? int(extents.at(2)) : -1;
    // An unknown window counts as -1, so a first reading without a frame is silent, as is a
    // repeated height. From 30 to -1 it does emit, so a lost frame is reported.
    if (m_titleHeights.value(id, -1) == top)
        return;
    m_titleHeights.insert(id, top);
    emit frameChanged(window);
}

void WindowFacts::readState(QWidget *window, unsigned int id)
{
    // Emits whenever the state changes while shaded is among its values, so one shading may be
    // told more than once; unshading emits nothing.
    if (property32(x11(m_connection), id, m_atoms->state).contains(m_atoms->shaded))
        emit shaded(window);
}

void WindowFacts::readDesktop(QWidget *window, unsigned int id)
{
    const QList<uint32_t> desktop = property32(x11(m_connection), id, m_atoms->desktop);
    // An unset property says nothing about a workspace, so it is passed over like the value for
    // all of them.
    if (!desktop.isEmpty() && desktop.first() != EveryWorkspace)
        emit leftOtherWorkspaces(window);
}

void WindowFacts::sendToManager(unsigned int window, unsigned int type, const unsigned int (&data)[5])
{
    // Value-initialised, so that the fields not set below go out as zero.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    for (int i = 0; i < 5; ++i)
        message.data.data32[i] = data[i];
    // Window managers listen for substructure events on the root window; the message goes there
    // while its window field names the one it is about.
    xcb_send_event(x11(m_connection), 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(x11(m_connection));
}

bool WindowFacts::showingDesktop() const
{
    if (!m_connection)
        return false;
    const QList<uint32_t> value = property32(x11(m_connection), m_root, m_atoms->showingDesktop);
    // An unset property, as with a manager that does not support it, reads as not showing.
    return !value.isEmpty() && value.first() != 0;
}

void WindowFacts::stopShowingDesktop()
{
    if (m_connection)
        sendToManager(m_root, m_atoms->showingDesktop, {0, 0, 0, 0, 0});
}

void WindowFacts::unshade(QWidget *window)
{
    if (!m_connection || !window)
        return;
    constexpr uint32_t Remove = 0;
    // The fields are the action, the property to change, a second property (none) and the source
    // of the request.
    sendToManager(uint32_t(window->winId()), m_atoms->state, {Remove, m_atoms->shaded, 0, FromPager, 0});
}

void WindowFacts::stack(const QList<QWidget *> &bottomToTop)
{
    // Done before the connection test, so the order is also asked for off an X server. Each raise
    // goes over the last, leaving the list's final window on top.
    for (QWidget *w : bottomToTop)
        w->raise();
    if (!m_connection)
        return;
    constexpr uint32_t Below = 1;
    // Works down from the window under the top one, so each sibling is already in place when
    // named. For A, B, C: B below C, then A below B. A list of one or none sends nothing.
    for (qsizetype i = bottomToTop.size() - 2; i >= 0; --i)
        sendToManager(uint32_t(bottomToTop.at(i)->winId()), m_atoms->restack,
                      {FromPager, uint32_t(bottomToTop.at(i + 1)->winId()), Below, 0, 0});
}

void WindowFacts::keepOnEveryWorkspace(QWidget *window)
{
    if (!m_connection || !window)
        return;
    const xcb_window_t id = uint32_t(window->winId());
    // Asked of the manager that frames it; a window not yet framed says it
    // on itself, for the manager to read when it does.
    if (window->isVisible())
        sendToManager(id, m_atoms->desktop, {EveryWorkspace, FromPager, 0, 0, 0});
    else
        xcb_change_property(x11(m_connection), XCB_PROP_MODE_REPLACE, id, m_atoms->desktop, XCB_ATOM_CARDINAL, 32,
                            1, &EveryWorkspace);
    // Needed for the property branch, which only queues its request; sendToManager() flushes for
    // itself.
    xcb_flush(x11(m_connection));
}

void WindowFacts::makePanel(QWidget *window)
{
    if (!m_connection || !window)
        return;
    // winId() creates the native window if there is none yet, so the properties can be set on it
    // before it is shown.
    const xcb_window_t id = uint32_t(window->winId());
    xcb_change_property(x11(m_connection), XCB_PROP_MODE_REPLACE, id, m_atoms->windowType, XCB_ATOM_ATOM, 32, 1,
                        &m_atoms->dock);
    xcb_change_property(x11(m_connection), XCB_PROP_MODE_REPLACE, id, m_atoms->desktop, XCB_ATOM_CARDINAL, 32, 1,
                        &EveryWorkspace);
    xcb_flush(x11(m_connection));
}

} // namespace qorvanel
