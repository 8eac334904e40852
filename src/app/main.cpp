#include <string>
#include <vector>

#include "app/app_session.h"
#include "app/exit_when_shown.h"
#include "app/guarded_application.h"
#include "app/screenshots.h"
#include "cli/cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool screenshots = !args.empty() && args[0] == "--screenshot";
    if (!screenshots)
        if (auto code = tq::cli::run(args)) return *code;

    tq::app::GuardedApplication app(argc, argv);
    tq::app::setApplicationTitle();
    if (screenshots) {
        if (args.size() != 2) {
            std::fprintf(stderr, "usage: tq350 --screenshot DIR\n");
            return 2;
        }
        return tq::app::writeScreenshots(QString::fromLocal8Bit(args[1].c_str()));
    }
    tq::app::AppSession session;  // the progress notice is created hidden with the window
    tq::app::exitWhenShown(session.window());
    session.window().show();
    return app.exec();
}
