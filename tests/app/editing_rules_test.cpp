// Leaving a field in the window runs its check: message, focus and the text left behind.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/editing_rules.h"
#include "app/main_window.h"
#include "app/qt_text.h"
#include "qt_app.h"
#include "shell/recording_shell.h"

namespace tq::app {
namespace {

using testing::child;

// Notes which control has the focus while a message shows.
struct FocusNotingShell : RecordingShell {
    // Holds the object name of the widget that had the focus when the last message was raised, or
    // an empty string when nothing had it. Each call overwrites it, so a case with one message
    // reads the focus at that message.
    std::string focusDuringMessage;
    Answer message(Icon icon, std::string_view caption, std::string_view text, Buttons buttons) override {
        // Read before the call is passed on, so it shows where the focus was when the check raised
        // its message. That is how a case tells whether the check sent the focus back to the field
        // before speaking.
        const QWidget* w = QApplication::focusWidget();
        focusDuringMessage = w ? utf8(w->objectName()) : "";
        return RecordingShell::message(icon, caption, text, buttons);
    }
};

class EditingRules : public testing::QtFixture {
protected:
    // The rules are wired before the window shows. The window is then made active because the
    // focus moves and focus-outs that the cases rely on only take effect in the active window.
    EditingRules() {
        wireEditingRules(window, model, shell);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    SettingsModel model;
    AppState state;
    // Declared after model and state, so both exist when the window is built on them.
    MainWindow window{model, state};
    FocusNotingShell shell;
};

TEST_F(EditingRules, LeavingAFieldRunsItsCheck) {
    // A window that never becomes active would give no focus changes, and every case below would
    // fail for that reason alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    struct Case {
        Page page;
        const char* field;
        const char* typed;
        const char* next;     // the field the person moves to
        const char* message;  // nullptr: none
        // True when the check keeps the person in the field; the message then shows with the field
        // focused, otherwise with the next field focused.
        bool focusBack;
        const char* left;     // the field's text afterwards
    };
    // Traced: 14010000 is refused with a message, the focus returns and the text stays; 1234
    // passes quietly; a key-lock time of 7 is refused and replaced by 15 while the focus stays on
    // EStartPwd; a colour code of 16 becomes "0" without a message; E_start keeps any text.
    const Case cases[] = {
        {Page::Value, "Euser_id", "14010000", "E_username", "错误信息: 用户编号在1和14009999之间", true,
         "14010000"},
        {Page::Value, "Euser_id", "1234", "E_username", nullptr, false, "1234"},
        {Page::Menu, "EKeyLockTime", "7", "EStartPwd", "错误信息: 取值范围为15到999", false, "15"},
        {Page::Channels, "E_CC3", "16", "E_CC4", nullptr, false, "0"},
        {Page::Value, "E_start", "任何文字", "E_username", nullptr, false, "任何文字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Emptied so that the messages read below belong to this case only.
        shell.calls.clear();
        auto* field = child<QLineEdit>(window, c.field);
        ASSERT_NE(field, nullptr);
        // The field's page is shown first, because a field on a hidden page cannot take the focus.
        window.setActivePage(c.page);
        field->setFocus(Qt::OtherFocusReason);
        // Cleared before typing so the typed text replaces the field's text and is not appended to
        // it.
        field->clear();
        testing::typeText(field, qs(c.typed));
        child<QWidget>(window, c.next)->setFocus(Qt::TabFocusReason);
        // Lets the focus-out and anything the check queues run before the results are read.
        QCoreApplication::processEvents();

        const auto messages = shell.messages();
        if (c.message) {
            EXPECT_EQ(messages, std::vector<std::string>{c.message});
            EXPECT_EQ(shell.focusDuringMessage, c.focusBack ? c.field : c.next);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        EXPECT_EQ(field->hasFocus(), c.focusBack);
        EXPECT_EQ(utf8(field->text()), c.left);
        // The text left in the model must match the field, which shows that the check writes its
        // result through to the settings.
        EXPECT_EQ(toUtf8(model.text(c.field)), c.left);
    }
}

TEST_F(EditingRules, RandomButtonFillsAFullCallPassword) {
    const GbkText before = model.text("EPassW");
    child<QPushButton>(window, "Button1")->click();
    const GbkText after = model.text("EPassW");
    EXPECT_EQ(after.size(), 32u);
    EXPECT_NE(after, before);
    // Each byte must be printable ASCII, from 0x20 to 0x7E; a byte above 0x7F fails this as well.
    for (char c : after.bytes()) EXPECT_TRUE(c >= 0x20 && c <= 0x7E);
    // The field shows the same bytes that the model now holds.
    EXPECT_EQ(toGbkText(child<QLineEdit>(window, "EPassW")->text()), after);
}

}  // namespace
}  // namespace tq::app
