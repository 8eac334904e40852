#pragma once
// One QApplication for the whole test program, and a typed look-up of a child by its name.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace tq::app::testing {

// The offscreen platform's screen is 800 x 600 unless told otherwise; the window fits its screen,
// so the tests give it the size of a technician's usual one.
inline void offscreenScreen() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || std::string_view(platform) != "offscreen") return;
    static const std::string config = std::string(std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "/tmp") +
                                      "/offscreen-screen.json";
    std::filesystem::create_directories(std::filesystem::path(config).parent_path());
    std::ofstream(config) << R"({"screens": [{"name": "OffscreenScreen", "x": 0, "y": 0, "width": 1280,)"
                             R"( "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
}

inline QApplication& qtApp() {
    offscreenScreen();
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: QTest's input devices outlive static destruction order otherwise.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// A fixture base: the application exists before any member widget is built.
struct QtFixture : ::testing::Test {
    QtFixture() { qtApp(); }
};

// Types text key by key, any characters (QTest::keyClicks knows only ASCII).
inline void typeText(QWidget* target, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// Shows the window and waits until it is the active one, as the keys need.
inline bool shownActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) &&
           QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; });
}

template <class T>
T* child(const QObject& parent, const std::string& name) {
    return parent.findChild<T*>(QString::fromStdString(name));
}

}  // namespace tq::app::testing
