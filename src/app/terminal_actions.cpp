#include "app/terminal_actions.h"

#include <QApplication>
#include <QSessionManager>

#include "app/app_session.h"
#include "app/write_actions.h"
#include "paramfile/param_file_ops.h"
#include "programming/file_status.h"
#include "programming/read_terminal.h"
#include "programming/write_terminal.h"
#include "userfiles/raw_backup.h"

namespace tq::app {

void wireTerminalActions(AppSession& s) {
    MainWindow& w = s.window();
    // A raw copy of what a read brought and of the sector 0 a write changes (userfiles/raw_backup.h).
    keepBackups(s.terminalHooks());
    // The outcome has been shown to the person by the job itself.
    w.onClick("BReadv", [&s] {
        if (!settleUnsavedEdits(s.model(), s.shell())) return;
        auto ctx = s.terminalContext();
        (void)readTerminal(ctx);
    });
    w.onClick("BWritev", [&s] { writeFromWindow(s); });
    // The status bar names the file once the job is done.
    w.onClick("Bwritefile", [&s] {
        if (saveParamFile(s.model(), s.shell()) == FileOutcome::Done) s.shell().setStatus(2, savedStatus(s.model().paramFile()));
    });
    w.onClick("Breadfile", [&s] {
        if (settleUnsavedEdits(s.model(), s.shell()) &&
            loadParamFile(s.model(), s.state(), s.shell()) == FileOutcome::Done)
            s.shell().setStatus(2, loadedStatus(s.model().paramFile()));
    });
    w.hooks().mayClose = [&s] { return settleUnsavedEdits(s.model(), s.shell()); };
    // Logging out of the desktop asks too, where the session lets the program ask.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, &w, [&s](QSessionManager& session) {
        if (!s.model().modified() || !session.allowsInteraction()) return;
        const bool settled = settleUnsavedEdits(s.model(), s.shell());
        session.release();
        if (!settled) session.cancel();
    });
}

}  // namespace tq::app
