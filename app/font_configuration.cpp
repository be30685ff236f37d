// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Fontconfig's first reading of its configuration, done beside Qt's start.
#include "app/font_configuration.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>
#include <locale.h>

#include <system_error>

// Fontconfig spends a few milliseconds reading its configuration and caches
// when the window measures its first caption. Read on another core while Qt
// connects to the display, they cost the start nothing; FcInit is
// thread-safe and done once, so Qt's font database later finds it done.
std::jthread startReadingFontConfiguration()
{
    // Qt removes a launcher's startup id from the environment while it
    // connects, which must not overlap fontconfig's reading of the
    // environment: with one, Qt's font database reads the configuration.
    if (qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"))
        return {};
    try {
        return std::jthread([] {
            // Qt sets the process's locale from the environment as it
            // starts, and fontconfig reads numbers in the current one: this
            // thread reads in that locale from the first number on, as a
            // locale of its own out of setlocale's reach ("C" where the
            // environment names one that is not there, as setlocale leaves).
            locale_t locale = newlocale(LC_ALL_MASK, "", locale_t());
            if (!locale)
                locale = newlocale(LC_ALL_MASK, "C", locale_t());
            if (!locale)
                return;
            uselocale(locale);
            FcInit();
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(locale);
        });
    } catch (const std::system_error&) {
        // No thread to spare: Qt's font database reads it, as always.
        return {};
    }
}
