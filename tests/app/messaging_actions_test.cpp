// The short message, call and call-test buttons of the window, against a simulated terminal.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "qt_app.h"
#include "sim_port.h"
#include "text/gbk_text.h"

namespace tq::app {
namespace {

using testing::child;
using namespace std::string_literals;

struct MessagingButtons : testing::QtFixture {
    MessagingButtons() { session.model().setValue("CBComm", 4); }  // COM5, the simulator

    // Clicks the button and closes the message box it ends with: "caption: text", and whether
    // the box had the information icon.
    std::pair<std::string, bool> click(const char* button) {
        std::pair<std::string, bool> seen;
        // The zero-delay timer only gets to run once the click has entered the message box's own
        // event loop, so the box is the active modal widget. Clicking its default button ends that
        // loop, which lets the click below return.
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = {(box->windowTitle() + ": " + box->text()).toStdString(), box->icon() == QMessageBox::Information};
            box->defaultButton()->click();
        });
        child<QAbstractButton>(session.window(), button)->click();
        return seen;
    }
    std::vector<sim::MessageFrames> received() {
        // The lambda returns the messages by value, so the caller gets a snapshot of what the
        // simulated terminal has recorded up to now.
        return terminal.host.withTerminal([](sim::Terminal& t) { return t.messages; });
    }

    SimPort terminal;
    AppSession session;
};

// Both buttons lead to one handler: it sends to the number in ECalledID, reports in status slot 2
// and a message box, and closes the link afterwards, so isOpen is false after each click. The
// message goes out with its GBK text, and the call goes out as the number with A appended, so 123
// becomes 123A.
TEST_F(MessagingButtons, MessageAndCallButtonsShareOneHandler) {
    session.model().setText("ECalledID", gbk("123"));
    session.model().setText("MShortMess", gbk("你好"));
    MainWindow& w = session.window();

    EXPECT_EQ(click("BMess"), std::make_pair("提示信息: 短信已发送"s, true));
    EXPECT_EQ(w.status(2), qs("短信已发送"));
    EXPECT_FALSE(session.link().isOpen());

    EXPECT_EQ(click("BCall"), std::make_pair("提示信息: 呼叫完成"s, true));
    EXPECT_EQ(w.status(2), qs("呼叫完成"));
    EXPECT_FALSE(session.link().isOpen());

    const auto got = received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].number, "123");
    EXPECT_EQ(got[0].text, gbk("你好").bytes());
    EXPECT_EQ(got[1].number, "123A");
}

// The port is opened first, as test mode would leave it. B_Call then starts timer 2 at 5000 ms and
// leaves timer 1 alone. Each tick takes one step: the first tick calls #6*0000090A, the second
// hangs up with #6*0000090B. The link stays open throughout.
TEST_F(MessagingButtons, CallTestRunsOnTimer2OverThePortTestModeHolds) {
    MainWindow& w = session.window();
    ASSERT_TRUE(session.link().OpenCommPort(session.shell(), "COM5"));  // as test mode leaves it
    child<QAbstractButton>(w, "B_Call")->click();
    EXPECT_FALSE(w.timer(1)->isActive());
    EXPECT_TRUE(w.timer(2)->isActive());
    EXPECT_EQ(w.timer(2)->interval(), 5000);

    // Emitting the timeout signal by name runs one tick at once instead of waiting the 5 second
    // interval.
    QMetaObject::invokeMethod(w.timer(2), "timeout");
    EXPECT_EQ(w.status(0), qs("呼叫"));
    QMetaObject::invokeMethod(w.timer(2), "timeout");
    EXPECT_EQ(w.status(0), qs("挂机"));
    EXPECT_TRUE(session.link().isOpen());
    const auto got = received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].number, "#6*0000090A");
    EXPECT_EQ(got[1].number, "#6*0000090B");
}

}  // namespace
}  // namespace tq::app
