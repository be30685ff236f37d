// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// The application's error display: an error raised in a handler stops that
// handler where it is and is shown in a modal box; then the program goes on.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <functional>

// An error with a message for the user, and the same message in words a
// screen reader's speech can say when the text itself has some it cannot
// (empty when the message is spoken as it stands).
class Exception : public std::exception {
public:
    explicit Exception(const QString& message, const QString& spoken = {})
        : message_(message), spoken_(spoken), utf8_(message.toUtf8())
    {}
    const QString& message() const { return message_; }
    const QString& spoken() const { return spoken_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QString spoken_;
    QByteArray utf8_;
};

// Shows the box for an error: caption and text as the user reads them, and
// the text as assistive technology speaks it.
using ErrorBox = std::function<void(const QString& caption, const QString& text, const QString& spoken)>;

// Replaces the box (tests capture the text instead of blocking on a modal
// box); returns the one in force before.
ErrorBox setErrorBox(ErrorBox box);

// Reports a message as the application does: caption the application's
// title, text the message followed by "."; spoken likewise, the message
// itself when there are no other words for it.
void showError(const QString& message, const QString& spoken = {});

// Runs a handler body so that an error never unwinds into Qt's event loop:
// Qt's libraries here are built without unwind tables for their clean-ups.
template <typename Body> void guarded(Body&& body) noexcept
{
    try {
        body();
    } catch (const Exception& e) {
        showError(e.message(), e.spoken());
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    }
}
