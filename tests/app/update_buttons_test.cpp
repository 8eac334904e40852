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

// The fixture holds only a session, with no terminal behind any port.
class UpdateButtons : public testing::QtFixture {
protected:
    AppSession session;
};

TEST_F(UpdateButtons, EachOpensItsFileDialogAndCancellingSendsNothing) {
    session.shell().setTestTabVisible(true);  // B_DHZK opens with the test page
    // The picture buttons open showing every picture they can send; the bitmaps alone after.
    const QStringList binary{qs("二进制文件(*.bin)")};
    const QStringList pictures{qs("所有图片 (*.bmp *.png *.jpg *.jpeg *.gif *.BMP *.PNG *.JPG *.JPEG *.GIF)"),
                               qs("图片文件(*.bmp)")};
    // Each button is paired with the filters its dialog must list, in order.
    const std::pair<const char*, QStringList> buttons[] = {
        {"Button5", binary}, {"B_DHZK", binary}, {"B_FACEBMP", pictures}, {"B_OFFBMP", pictures}, {"B_GRDBMP", pictures}};
    for (const auto& [name, filters] : buttons) {
        SCOPED_TRACE(name);
        QStringList shown;
        QString selected;
        // click() returns only when the modal dialog closes, so the zero-delay timer runs inside
        // the dialog's event loop. It records the dialog's filters and the selected one, then
        // rejects it.
        QTimer::singleShot(0, [&shown, &selected] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                shown = dialog->nameFilters();
                selected = dialog->selectedNameFilter();
                dialog->reject();
            }
        });
        child<QAbstractButton>(session.window(), name)->click();
        EXPECT_EQ(shown, filters);
        EXPECT_EQ(selected, filters[0]);
        // A cancelled dialog leaves status 2 empty and the terminal not busy.
        EXPECT_EQ(session.window().status(2), QString());
        EXPECT_FALSE(session.state().terminalBusy);
    }
}

TEST_F(UpdateButtons, TheWindowStaysOpenWhileATransferRuns) {
    bool closing = false;
    session.window().hooks().closing = [&closing] { closing = true; };
    // While terminalBusy is set, close() returns false and the closing hook does not run. Once it
    // is cleared, the close goes through and the hook runs.
    session.state().terminalBusy = true;
    EXPECT_FALSE(session.window().close());
    EXPECT_FALSE(closing);
    session.state().terminalBusy = false;
    EXPECT_TRUE(session.window().close());
    EXPECT_TRUE(closing);
}

}  // namespace
}  // namespace tq::app
