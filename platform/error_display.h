// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The application's error display: an error raised in a handler stops that
// handler where it is and is shown in a modal box; then the program goes on.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>

// An error with a message for the user.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message) : message_(message), utf8_(message.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Shows the box for an error: caption and text as the user reads them.
using ErrorBox = std::function<void(const QString& caption, const QString& text)>;

// Replaces the box (tests capture the text instead of blocking on a modal
// box); returns the one in force before.
ErrorBox setErrorBox(ErrorBox box);

// Reports a message as the application does: caption the application's
// title, text the message followed by ".".
void showError(const QString& message);

// Runs a handler body so that an error never unwinds into Qt's event loop:
// Qt's libraries here are built without unwind tables for their clean-ups.
template <typename Body> void guarded(Body&& body) noexcept
{
    try {
        body();
    } catch (const Exception& e) {
        showError(e.message());
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
}
