#include "app/update_actions.h"

#include <string>

#include "app/app_session.h"
#include "update/download.h"
#include "update/download_kinds.h"
#include "update/dsp_update.h"

namespace tq::app {

void wireUpdateActions(AppSession& s) {
    MainWindow& w = s.window();
    // The outcome has been shown to the person by the job itself.
    w.onClick("Button5", [&s] {
        auto ctx = s.terminalContext();
        (void)updateDspClicked(ctx);
    });
    for (const DownloadKind& kind : downloadKinds()) {
        w.onClick(std::string(kind.button), [&s, button = kind.button] {
            auto ctx = s.terminalContext();
            (void)downloadClicked(ctx, button);
        });
    }
}

}  // namespace tq::app
