#include "app/terminal_actions.h"

#include <string>

#include "app/app_session.h"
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
        auto ctx = s.terminalContext();
        (void)readTerminal(ctx);
    });
    w.onClick("BWritev", [&s] {
        auto ctx = s.terminalContext();
        (void)writeTerminal(ctx);
    });
    // The status bar names the file once the job is done.
    w.onClick("Bwritefile", [&s] {
        std::string path;
        if (saveParamFile(s.model(), s.shell(), &path) == FileOutcome::Done) s.shell().setStatus(2, savedStatus(path));
    });
    w.onClick("Breadfile", [&s] {
        std::string path;
        if (loadParamFile(s.model(), s.state(), s.shell(), &path) == FileOutcome::Done)
            s.shell().setStatus(2, loadedStatus(path));
    });
}

}  // namespace tq::app
