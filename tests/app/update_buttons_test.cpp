// The update and download buttons: their file dialogs, and the window while a transfer runs.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "qt_app.h"

namespace tq::app {
namespace {

using testing::child;

class UpdateButtons : public testing::QtFixture {
protected:
    AppSession session;
};

TEST_F(UpdateButtons, EachOpensItsFileDialogAndCancellingSendsNothing) {
    session.shell().setTestTabVisible(true);  // B_DHZK opens with the test page
    const std::pair<const char*, const char*> buttons[] = {
        {"Button5", "二进制文件(*.bin)"}, {"B_DHZK", "二进制文件(*.bin)"}, {"B_FACEBMP", "图片文件(*.bmp)"},
        {"B_OFFBMP", "图片文件(*.bmp)"}, {"B_GRDBMP", "图片文件(*.bmp)"}};
    for (const auto& [name, filter] : buttons) {
        SCOPED_TRACE(name);
        QStringList shown;
        QTimer::singleShot(0, [&shown] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->nameFilters();
                dialog->reject();
            }
        });
        child<QAbstractButton>(session.window(), name)->click();
        EXPECT_EQ(shown, QStringList{qs(filter)});
        EXPECT_EQ(session.window().status(2), QString());
        EXPECT_FALSE(session.state().terminalBusy);
    }
}

TEST_F(UpdateButtons, TheWindowStaysOpenWhileATransferRuns) {
    bool closing = false;
    session.window().hooks().closing = [&closing] { closing = true; };
    session.state().terminalBusy = true;
    EXPECT_FALSE(session.window().close());
    EXPECT_FALSE(closing);
    session.state().terminalBusy = false;
    EXPECT_TRUE(session.window().close());
    EXPECT_TRUE(closing);
}

}  // namespace
}  // namespace tq::app
