// The small dialogs, the progress notice and the Qt side of the Shell.
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/app_session.h"
#include "app/help_form.h"
#include "app/passwd_form.h"
#include "app/qt_text.h"
#include "app/version_form.h"
#include "program_version.h"
#include "qt_app.h"
#include "settings/password.h"

namespace tq::app {
namespace {

using testing::child;

// Fixture for the dialog tests. Its answer helper drives the modal password dialog from inside the
// dialog's own event loop.
class Dialogs : public testing::QtFixture {
protected:

    // Runs the password dialog; once it is up, types `typed` and presses `key`.
    std::optional<std::string> answer(const char* typed, Qt::Key key) {
        // The zero-time single shot runs only after PasswdForm::ask has entered its modal loop, so
        // activeModalWidget is the dialog. An ASSERT failing here returns from the lambda only.
        QTimer::singleShot(0, [typed, key] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            auto* edit = child<QLineEdit>(*dialog, "Epwd");
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            testing::typeText(edit, qs(typed));
            // The display shows one asterisk for each typed character, five for five letters,
            // while text() keeps the word itself.
            EXPECT_EQ(edit->displayText(), QString(edit->text().size(), '*'));
            QTest::keyClick(edit, key);
        });
        // Blocks until the key press inside the timer closes the dialog.
        return PasswdForm::ask(nullptr);
    }
};

TEST_F(Dialogs, PasswordDialogReturnsTheWordOnEnterAndNothingOnEscape) {
    struct Case {
        const char* typed;
        bool unlocks;
    };
    // The word unlocks in all capitals or all small letters, but not mixed, not with a trailing
    // space and not empty.
    const Case cases[] = {{"RBYPQLNLJY", true}, {"rbypqlnljy", true},  {"RbypqlnljY", false},
                          {"RBYPQLNLJY ", false}, {"", false}};
    for (const Case& c : cases) {
        const auto word = answer(c.typed, Qt::Key_Return);
        // Enter returns whatever was typed, even a wrong or empty word; deciding whether it
        // unlocks is left to passwordAccepted.
        ASSERT_TRUE(word.has_value()) << c.typed;
        EXPECT_EQ(*word, c.typed);
        EXPECT_EQ(passwordAccepted(*word), c.unlocks) << c.typed;
    }
    // Escape gives nullopt even when the right word was typed.
    EXPECT_EQ(answer("RBYPQLNLJY", Qt::Key_Escape), std::nullopt);

    // A form built directly, without ask, shows the same captions.
    PasswdForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), qs("密码输入"));
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(), qs("请输入密码:"));
    EXPECT_EQ(child<QWidget>(form, "Button1")->property("text").toString(), qs("确定"));
    EXPECT_EQ(child<QWidget>(form, "Button2")->property("text").toString(), qs("取消"));
}

// The twenty-four lines as they always were, and after the picture's line that any picture can
// be sent.
TEST_F(Dialogs, HelpShowsTheTwentyFourLinesAndThatAnyPictureCanBeSent) {
    HelpForm help(nullptr);
    EXPECT_EQ(help.windowTitle(), qs("帮助信息"));
    EXPECT_EQ(help.size(), QSize(718, 454));
    auto* text = child<QTextEdit>(help, "RichEdit1");
    EXPECT_TRUE(text->isReadOnly());
    const QStringList lines = text->toPlainText().split('\n');
    ASSERT_EQ(lines.size(), 25);
    EXPECT_EQ(lines[0], qs("a)当鼠标停留在某一个选项上时会出现相应的提示信息。"));
    EXPECT_EQ(lines[13], qs("11.呼叫PABX用户:8开头，后面为7-20位号码，或以*8开头，后面为3--20位号码"));
    EXPECT_EQ(lines[17], qs("图片的格式为24位彩色BMP文件，分辨率与设备的显示屏分辨率相同。"));
    EXPECT_EQ(lines[18], qs("其它格式(PNG、JPEG等)或其它尺寸的图片也可以发送: 先预览, 再选择完整显示或裁剪。"));
    EXPECT_EQ(lines[24], qs("f)编号方式:默认方式时组呼编号兼容市场主流的DMR终端。"));
    for (int empty : {1, 15, 19, 21, 23}) EXPECT_TRUE(lines[empty].isEmpty()) << empty;
    EXPECT_EQ(child<QWidget>(help, "Button1")->property("text").toString(), qs("&B返回"));
}

TEST_F(Dialogs, VersionDialogLines) {
    VersionForm version(nullptr);
    EXPECT_EQ(version.windowTitle(), qs("版本信息"));
    // The version the caption and --version show, not one of its own.
    const std::string number = "版 本 号: Ver " + std::string(kProgramVersion);
    // Each entry gives the object name, text and pixel size; every label is also bold and dark
    // blue (0, 0, 128).
    const std::tuple<const char*, std::string, int> labels[] = {
        {"Label1", "TQ350写频软件", 19}, {"Label2", number, 14}, {"Label5", "版本序号：201612290906", 14}};
    for (const auto& [name, text, pixels] : labels) {
        auto* label = child<QLabel>(version, name);
        EXPECT_EQ(label->text(), qs(text));
        EXPECT_EQ(label->font().pixelSize(), pixels);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    EXPECT_EQ(child<QWidget>(version, "VersionOk")->property("text").toString(), qs("&O确定"));
}

TEST_F(Dialogs, ProgressNoticeThroughTheShell) {
    AppSession session;
    Shell& shell = session.shell();
    WriteDataForm& notice = session.notice();
    // The notice starts hidden with its own caption, and the Shell's progress calls then change
    // it.
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.windowTitle(), qs("文件下载进度"));
    EXPECT_EQ(child<QLabel>(notice, "WriteLabel")->text(), qs("正在写入数据,请稍候..."));
    EXPECT_EQ(child<QLineEdit>(notice, "Percent")->focusPolicy(), Qt::NoFocus);
    // No close button appears in the title bar.
    EXPECT_FALSE(notice.windowFlags() & Qt::WindowCloseButtonHint);

    shell.progressCaption("读取数据");
    shell.progressLabel("正在读取数据,请稍候...");
    shell.progressSet(40);
    // Caption, label and value are set before showing. A value of 40 shows both on the bar and as
    // the text 40 in the Percent field.
    shell.progressShow();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.windowTitle(), qs("读取数据"));
    EXPECT_EQ(child<QProgressBar>(notice, "WriteProgressBar")->value(), 40);
    EXPECT_EQ(child<QLineEdit>(notice, "Percent")->text(), "40");

    QCloseEvent byPerson;
    // A close event sent directly is ignored, so the notice stays up until progressClose.
    QApplication::sendEvent(&notice, &byPerson);  // the person cannot close it
    EXPECT_FALSE(byPerson.isAccepted());
    EXPECT_TRUE(notice.isVisible());
    shell.progressClose();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.windowTitle(), qs("读取数据"));  // kept for the next transfer
}

// A job that only reads offers Cancel and Esc, and hears of them; one that writes to the
// terminal offers neither and says not to unplug it. While the notice shows, the window takes
// no input.
TEST_F(Dialogs, TheNoticeOffersCancelOnlyToJobsThatRead) {
    AppSession session;
    Shell& shell = session.shell();
    WriteDataForm& notice = session.notice();
    auto* cancel = child<QPushButton>(notice, "CancelTransfer");
    auto* keepConnected = child<QLabel>(notice, "KeepConnected");
    EXPECT_EQ(cancel->text(), qs("取消"));
    EXPECT_EQ(keepConnected->text(), qs("完成之前请勿断开终端"));
    // Application modality keeps the main window from taking input while the notice shows.
    EXPECT_EQ(notice.windowModality(), Qt::ApplicationModal);

    struct Case {
        Cancel offer;
        void (*ask)(WriteDataForm&);
        bool heard;
    };
    // Cancel by button or by Esc is heard only when it is offered; Esc with NotOffered leaves
    // cancelRequested false.
    const Case cases[] = {
        {Cancel::Offered, [](WriteDataForm& n) { child<QPushButton>(n, "CancelTransfer")->click(); }, true},
        {Cancel::Offered, [](WriteDataForm& n) { QTest::keyClick(&n, Qt::Key_Escape); }, true},
        {Cancel::NotOffered, [](WriteDataForm& n) { QTest::keyClick(&n, Qt::Key_Escape); }, false},
    };
    for (const Case& c : cases) {
        // The offer is set before each showing, and the visible control follows it: the cancel
        // button when offered, the keep-connected label when not.
        shell.progressCancel(c.offer);
        shell.progressShow();
        EXPECT_EQ(cancel->isVisible(), c.offer == Cancel::Offered);
        EXPECT_EQ(keepConnected->isVisible(), c.offer == Cancel::NotOffered);
        // Each case starts with no request, so a request heard in the previous case did not carry
        // over past progressClose and the next progressShow.
        EXPECT_FALSE(shell.cancelRequested());
        c.ask(notice);
        EXPECT_EQ(shell.cancelRequested(), c.heard);
        EXPECT_TRUE(notice.isVisible());  // the job closes it
        shell.progressClose();
    }
    shell.progressCancel(Cancel::Offered);
    shell.progressShow();
    EXPECT_FALSE(shell.cancelRequested());  // asked anew for every job
    shell.progressClose();
}

TEST_F(Dialogs, ShellStatusTimersAndFilters) {
    AppSession session;
    Shell& shell = session.shell();
    // Shell status slot 2 shows up as the window's status 2.
    shell.setStatus(2, "读取数据");
    EXPECT_EQ(session.window().status(2), qs("读取数据"));
    shell.setTimerRunning(3, true);
    shell.setTimerRunning(1, false);
    EXPECT_TRUE(shell.timerRunning(3));
    EXPECT_FALSE(shell.timerRunning(1));
    // A timer number that was never set reads as not running.
    EXPECT_FALSE(shell.timerRunning(9));

    EXPECT_EQ(qtFileFilter(kIniFilter), qs("数据文件(*.ini)"));
    // A filter of description|patterns pairs becomes Qt's form: semicolons between patterns turn
    // into spaces, and pairs are joined by ;; as in Pictures (*.bmp *.dib);;All (*.*).
    EXPECT_EQ(qtFileFilter("Pictures|*.bmp;*.dib|All|*.*"), "Pictures (*.bmp *.dib);;All (*.*)");
}

}  // namespace
}  // namespace tq::app
