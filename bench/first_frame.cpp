// SPDX-FileCopyrightText: 2026 The Skyballer developers
// SPDX-License-Identifier: MIT
// Start to first frame: launches a program on the X display again and again
// and times each start from the launch to the moment its first window shows
// its settled picture, the one it shows a while after a first start, read
// back from the server whenever the window's contents change. With
// --any-content, for a program whose picture never settles (an animated
// title), a start ends at the first picture of more than one colour.
//
//   first_frame [--any-content] RUNS PROGRAM [ARGUMENT...]
//
// Prints one line a run, the median and the fastest in milliseconds; exits
// 1 when a run never shows such a picture.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> own(T* reply)
{
    return {reply, &std::free};
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "first_frame: %s\n", what);
    std::exit(1);
}

struct Display {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    std::uint8_t damageEvent = 0;
};

Display connect()
{
    Display display;
    display.connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(display.connection))
        fail("cannot connect to the X display");
    display.root = xcb_setup_roots_iterator(xcb_get_setup(display.connection)).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(display.connection, &xcb_damage_id);
    if (!damage || !damage->present)
        fail("the X server has no DAMAGE extension");
    display.damageEvent = damage->first_event;
    own(xcb_damage_query_version_reply(display.connection, xcb_damage_query_version(display.connection, 1, 1),
                                       nullptr));
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(display.connection, display.root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(display.connection);
    return display;
}

// The next event, or none once the deadline has passed.
xcb_generic_event_t* nextEvent(const Display& display, Clock::time_point deadline)
{
    for (;;) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(display.connection))
            return event;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return nullptr;
        pollfd watched{xcb_get_file_descriptor(display.connection), POLLIN, 0};
        poll(&watched, 1, static_cast<int>(left));
    }
}

// The window's pixels, 24 bits of colour a pixel.
std::vector<std::uint32_t> picture(const Display& display, xcb_window_t window)
{
    auto geometry =
        own(xcb_get_geometry_reply(display.connection, xcb_get_geometry(display.connection, window), nullptr));
    if (!geometry)
        return {};
    auto image = own(xcb_get_image_reply(display.connection,
                                         xcb_get_image(display.connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                       geometry->width, geometry->height, ~0u),
                                         nullptr));
    if (!image || image->depth != 24)
        return {};
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(xcb_get_image_data_length(image.get())) / 4);
    std::memcpy(pixels.data(), xcb_get_image_data(image.get()), pixels.size() * 4);
    for (std::uint32_t& pixel : pixels)
        pixel &= 0x00FFFFFF;
    pixels.push_back(geometry->width);
    return pixels;
}

pid_t launch(char** command)
{
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    return child;
}

// Asks the program to end, and makes it end when it does not within 2 s.
void end(pid_t child)
{
    kill(child, SIGTERM);
    for (int wait = 0; wait < 200; ++wait) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// Milliseconds from the launch to the first frame equal to `settled`, or,
// without it, the picture the first window shows `settleTime` after it is
// mapped.
std::optional<double> run(const Display& display, char** command, bool anyContent, std::vector<std::uint32_t>& settled)
{
    constexpr auto settleTime = std::chrono::milliseconds(1500);
    const Clock::time_point start = Clock::now();
    const pid_t child = launch(command);
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    xcb_window_t window = 0;
    Clock::time_point mapped;
    xcb_damage_damage_t damage = 0;
    std::optional<double> result;
    auto elapsed = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    auto shown = [&] {
        if (settled.empty())
            return false;
        const std::vector<std::uint32_t> now = picture(display, window);
        if (!anyContent)
            return now == settled;
        // The last word holds the width, not a pixel.
        return now.size() > 2 &&
               std::any_of(now.begin(), now.end() - 1, [&](std::uint32_t pixel) { return pixel != now[0]; });
    };
    while (!result) {
        const Clock::time_point until = window && settled.empty() ? mapped + settleTime : deadline;
        xcb_generic_event_t* event = nextEvent(display, until);
        if (!event) {
            if (window && settled.empty()) {
                settled = picture(display, window);
                result = elapsed();
            }
            break;
        }
        const std::uint8_t type = event->response_type & 0x7F;
        if (type == XCB_MAP_NOTIFY && !window) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (!map->override_redirect) {
                window = map->window;
                mapped = Clock::now();
                damage = xcb_generate_id(display.connection);
                xcb_damage_create(display.connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                // Whatever was drawn before the damage was watched.
                if (shown())
                    result = elapsed();
            }
        } else if (type == display.damageEvent + XCB_DAMAGE_NOTIFY && window) {
            xcb_damage_subtract(display.connection, damage, XCB_NONE, XCB_NONE);
            if (shown())
                result = elapsed();
        }
        std::free(event);
    }
    if (damage)
        xcb_damage_destroy(display.connection, damage);
    xcb_flush(display.connection);
    end(child);
    // Forget the events of this run's window.
    while (xcb_generic_event_t* event = xcb_poll_for_event(display.connection))
        std::free(event);
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool anyContent = argc > 1 && std::strcmp(argv[1], "--any-content") == 0;
    char** arguments = argv + (anyContent ? 1 : 0);
    const int count = argc - (anyContent ? 1 : 0);
    if (count < 3 || std::atoi(arguments[1]) < 1)
        fail("usage: first_frame [--any-content] RUNS PROGRAM [ARGUMENT...]");
    const int runs = std::atoi(arguments[1]);
    char** command = arguments + 2;
    const Display display = connect();
    std::vector<std::uint32_t> settled;
    if (!run(display, command, anyContent, settled) || settled.empty())
        fail("the program showed no window");
    std::vector<double> times;
    for (int i = 1; i <= runs; ++i) {
        const std::optional<double> time = run(display, command, anyContent, settled);
        if (!time)
            fail(anyContent ? "a start showed no content" : "a start never showed the settled picture");
        std::printf("run %d: first frame after %.1f ms\n", i, *time);
        times.push_back(*time);
    }
    std::sort(times.begin(), times.end());
    std::printf("median: %.1f ms\nfastest: %.1f ms\n", times[times.size() / 2], times.front());
    xcb_disconnect(display.connection);
}
