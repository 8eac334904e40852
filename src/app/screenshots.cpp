/*
 * Renders each page and inner page of the unlocked main window, four dialogs and the progress
 * notice into PNG files in one directory. Then, if a demonstration terminal can be started, it
 * reads that terminal and renders four pages again. A Shooter shows each widget, lets pending
 * events run so the picture is painted, grabs it and saves it as name.png. It prints the path when
 * the save works and otherwise records a failure. A failure never stops the later pictures, but it
 * turns the final exit code into 1.
 */
#include "app/screenshots.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

#include <cstdio>
#include <memory>

#include "app/app_session.h"
#include "app/demo_mode.h"
#include "app/help_form.h"
#include "app/passwd_form.h"
#include "app/qt_text.h"
#include "app/picture_preview.h"
#include "app/radio_picture.h"
#include "app/version_form.h"
#include "programming/read_terminal.h"

namespace tq::app {
namespace {

class Shooter {
public:
    explicit Shooter(const QString& dir) : dir_(dir) {}

    void take(QWidget& widget, const QString& name) {
        // A widget that was never shown has nothing painted to grab; processEvents lets the show,
        // or a page switch made before this call, reach the screen first.
        if (!widget.isVisible()) widget.show();
        QApplication::processEvents();
        const QString path = dir_.filePath(name + ".png");
        if (widget.grab().save(path)) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "tq350: cannot write %s\n", qPrintable(path));
            // Later pictures are still taken; only the returned exit code reflects this.
            failed_ = true;
        }
    }
    bool failed() const { return failed_; }

private:
    QDir dir_;
    bool failed_ = false;
};

}  // namespace

int writeScreenshots(const QString& dir) {
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "tq350: cannot create %s\n", qPrintable(dir));
        return 1;
    }
    Shooter shoot(dir);
    AppSession session;
    MainWindow& window = session.window();
    window.show();
    window.setTestTabVisible(true);  // pictures of the unlocked window, test page included

    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    for (int i = 0; i < pages->count(); ++i) {
        // Tab index i is cast straight to Page, so the tab order must follow the Page enumeration.
        window.setActivePage(static_cast<Page>(i));
        QWidget* page = pages->widget(i);
        auto* inner = page->findChild<QTabWidget*>();
        // A page without an inner tab widget gets one picture; otherwise there is one per inner
        // page, named window_<page>_<inner>.
        if (!inner) {
            shoot.take(window, "window_" + page->objectName());
            continue;
        }
        for (int j = 0; j < inner->count(); ++j) {
            inner->setCurrentIndex(j);
            shoot.take(window, "window_" + page->objectName() + "_" + inner->widget(j)->objectName());
        }
        // Puts the first inner page back, so the demo pictures show each page as it opens.
        inner->setCurrentIndex(0);
    }
    // The dialogs are taken over the Value page.
    window.setActivePage(Page::Value);

    PasswdForm password(&window);
    shoot.take(password, "dialog_password");
    password.close();
    VersionForm version(&window);
    shoot.take(version, "dialog_version");
    version.close();
    HelpForm help(&window);
    shoot.take(help, "dialog_help");
    help.close();
    PicturePreview preview(radioPicture(400).toImage(), &window);
    shoot.take(preview, "dialog_picture_preview");
    preview.close();

    WriteDataForm& notice = session.notice();
    notice.setCaption(ui("文件下载进度"));
    notice.setProgress(40);
    notice.showNotice();
    shoot.take(notice, "dialog_progress");
    notice.closeNotice();

    // The window after a read from the demonstration terminal, where a pseudo-terminal can be
    // made (a bare chroot has none; the other pictures stand without these).
    const std::unique_ptr<DemoTerminal> terminal = DemoTerminal::start();
    // Without a pseudo-terminal the demo pictures are skipped, and the exit code depends only on
    // the saves made so far.
    if (!terminal) return shoot.failed() ? 1 : 0;
    terminal->mark(window);
    auto ctx = session.terminalContext();
    ctx.hooks.memoryRead = nullptr;  // a read for the pictures keeps no backup
    // A failed read stops at once with exit code 1, with no demo pictures.
    if (!readTerminal(ctx)) return 1;
    for (Page page : {Page::Value, Page::Channels, Page::Messages, Page::CallRecords}) {
        window.setActivePage(page);
        shoot.take(window, "demo_read_" + pages->widget(static_cast<int>(page))->objectName());
    }
    return shoot.failed() ? 1 : 0;
}

}  // namespace tq::app
