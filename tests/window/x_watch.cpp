// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The watcher's X connection: pings, the shown windows, sizes and pixels.
#include "x_watch.h"

#include <QDeadlineTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <poll.h>

namespace {

// xcb hands out replies and events that the caller frees.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> owned(T* reply)
{
    return {reply, &std::free};
}

} // namespace

XWatch::XWatch(const QString& display)
{
    int screenNumber = 0;
    connection_ = xcb_connect(display.toLocal8Bit().constData(), &screenNumber);
    if (xcb_connection_has_error(connection_))
        return;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (; screenNumber > 0; --screenNumber)
        xcb_screen_next(&screen);
    root_ = screen.data->root;
    protocols_ = atom("WM_PROTOCOLS");
    ping_ = atom("_NET_WM_PING");
    // A pinged window answers by sending the message back to the root, to
    // whoever listens there for structure changes (Qt 6.4 aims at the
    // root's own, window managers' habit is its children's).
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

XWatch::~XWatch()
{
    xcb_disconnect(connection_);
}

bool XWatch::connected() const
{
    return xcb_connection_has_error(connection_) == 0 && root_ != 0;
}

std::uint32_t XWatch::atom(const char* name) const
{
    const auto reply = owned(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : std::uint32_t(XCB_ATOM_NONE);
}

bool XWatch::ping(std::uint32_t window, int timeoutMs)
{
    // Each ping carries its own number, so a late answer to an earlier one
    // never counts for this one.
    const std::uint32_t number = ++pings_;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols_;
    message.data.data32[0] = ping_;
    message.data.data32[1] = number;
    message.data.data32[2] = window;
    xcb_send_event(connection_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);

    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        while (const auto event = owned(xcb_poll_for_event(connection_))) {
            if ((event->response_type & 0x7F) != XCB_CLIENT_MESSAGE)
                continue;
            const auto* answer = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (answer->type == protocols_ && answer->data.data32[0] == ping_ && answer->data.data32[1] == number)
                return true;
        }
        if (xcb_connection_has_error(connection_) || deadline.hasExpired())
            return false;
        pollfd readable{xcb_get_file_descriptor(connection_), POLLIN, 0};
        ::poll(&readable, 1, int(deadline.remainingTime()));
    }
}

QList<std::uint32_t> XWatch::shownWindows(const QByteArray& title) const
{
    const auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root_), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    // Ask about every window first and read the answers after: one round
    // trip instead of two per window.
    QList<xcb_get_window_attributes_cookie_t> attributes;
    QList<xcb_get_property_cookie_t> names;
    for (int i = 0; i < count; ++i) {
        attributes.append(xcb_get_window_attributes(connection_, children[i]));
        names.append(xcb_get_property(connection_, 0, children[i], XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0,
                                      std::uint32_t(title.size() + 1)));
    }
    QList<std::uint32_t> shown;
    for (int i = 0; i < count; ++i) {
        const auto state = owned(xcb_get_window_attributes_reply(connection_, attributes[i], nullptr));
        const auto name = owned(xcb_get_property_reply(connection_, names[i], nullptr));
        if (!state || !name || state->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        const QByteArray value(static_cast<const char*>(xcb_get_property_value(name.get())),
                               xcb_get_property_value_length(name.get()));
        if (value == title)
            shown.append(children[i]);
    }
    return shown;
}

QSize XWatch::size(std::uint32_t window) const
{
    const auto geometry = owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

QImage XWatch::image(std::uint32_t window) const
{
    const QSize inside = size(window);
    if (inside.isEmpty())
        return {};
    const auto pixels =
        owned(xcb_get_image_reply(connection_,
                                  xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                std::uint16_t(inside.width()), std::uint16_t(inside.height()), ~0u),
                                  nullptr));
    // A 24-bit window comes as 32 bits a pixel, blue first: Format_RGB32.
    const qsizetype bytes = qsizetype(inside.width()) * inside.height() * 4;
    if (!pixels || pixels->depth != 24 || xcb_get_image_data_length(pixels.get()) != bytes)
        return {};
    return QImage(xcb_get_image_data(pixels.get()), inside.width(), inside.height(), inside.width() * 4,
                  QImage::Format_RGB32)
        .copy();
}
