#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_session.h"
#include "app/demo_mode.h"
#include "app/exit_when_shown.h"
#include "app/first_paint.h"
#include "app/guarded_application.h"
#include "app/picture_conversion.h"
#include "app/qt_translations.h"
#include "app/screenshots.h"
#include "app/window_placement.h"
#include "cli/cli.h"
#include "lang/language.h"

namespace {

// "--demo" among the options that come before any command ("--port NAME=DEVICE" pairs,
// "--trace FILE").
bool takeDemoOption(std::vector<std::string>& args) {
    const std::size_t i = tq::cli::leadingOptionCount(args);
    if (i >= args.size() || args[i] != "--demo") return false;
    args.erase(args.begin() + static_cast<long>(i));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool screenshots = !args.empty() && args[0] == "--screenshot";
    const bool demo = !screenshots && takeDemoOption(args);
    tq::app::enablePictureConversion();  // `tq350 picture --fit|--crop` reads what the window reads
    if (screenshots) (void)tq::cli::chooseLanguage(nullptr, true);  // TQ350_LANG or the window's choice
    else if (auto code = tq::cli::run(args)) return *code;

    tq::app::GuardedApplication app(argc, argv);
    (void)tq::app::useQtTranslations(tq::language());  // without the translation Qt's texts stay English
    tq::app::setApplicationTitle();
    if (screenshots) {
        if (args.size() != 2) {
            std::fprintf(stderr, "usage: tq350 --screenshot DIR\n");
            return 2;
        }
        return tq::app::writeScreenshots(QString::fromLocal8Bit(args[1].c_str()));
    }
    std::unique_ptr<tq::app::DemoTerminal> terminal;
    if (demo && !(terminal = tq::app::DemoTerminal::start())) return 1;
    // The window shows with its first page, as wide as every page needs (measured on their
    // outlines); the other pages are built, and every action wired, in the event loop's first
    // turn after that paint (some 50 ms, before a person can click).
    tq::app::AppSession session(tq::app::AppSession::Start::Quick);
    if (terminal) terminal->mark(session.window());
    tq::app::restorePlacement(session.window(), session.window().openingSize());
    tq::app::afterFirstPaint(session.window(), [&session] { session.complete(); });
    tq::app::exitWhenShown(session.window());
    session.window().show();
    return app.exec();
}
