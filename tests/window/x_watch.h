// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// A watcher's own connection to the game's X display: quick looks that need
// no tool per look (the windows shown, a window's size and pixels) and a
// ping that only a game taking events answers.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>

struct xcb_connection_t;

class XWatch {
public:
    explicit XWatch(const QString& display);
    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    bool connected() const;

    // Sends the window a _NET_WM_PING; true once its answer came back within
    // the time. Qt answers it from its event loop, so a game stuck in a
    // handler answers only when the handler returns.
    bool ping(std::uint32_t window, int timeoutMs);
    // Top-level windows that are mapped and titled exactly `title`.
    QList<std::uint32_t> shownWindows(const QByteArray& title) const;
    // The window's inside size; empty when the window is gone.
    QSize size(std::uint32_t window) const;
    // What the screen shows inside the window, in Format_RGB32; null when
    // the window is gone.
    QImage image(std::uint32_t window) const;

private:
    std::uint32_t atom(const char* name) const;

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t root_ = 0;
    std::uint32_t protocols_ = 0;
    std::uint32_t ping_ = 0;
    std::uint32_t pings_ = 0;
};
