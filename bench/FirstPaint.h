#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>

// Once the watched window has painted its first frame and, on X, the X server has drawn it,
// prints the microseconds since the launch and ends the event loop. The launcher gives its launch
// time in SEKVORA_LAUNCH_NS (nanoseconds of the realtime clock, as `date +%s%N` shows it), so that
// what the process does after the first frame, such as shutting down fontconfig, is not counted.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QObject* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Runs once the paint event, and the frame it draws, are done.
            QTimer::singleShot(0, qApp, [] {
                WaitForTheDisplayServer();
                PrintMicrosecondsSinceLaunch();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    // A round trip: the server answers once it has carried out every request before it, the
    // frame's among them.
    static void WaitForTheDisplayServer() {
#if QT_CONFIG(xcb)
        // The offscreen platform may answer for X11 too, with no connection.
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
        if (connection != nullptr) {
            std::free(
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        }
#endif
    }

    static void PrintMicrosecondsSinceLaunch() {
        const char* launch = std::getenv("SEKVORA_LAUNCH_NS");
        if (launch == nullptr) {
            return;
        }
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        std::printf("%lld\n", static_cast<long long>((now - std::atoll(launch)) / 1000));
    }
};
