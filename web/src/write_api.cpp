// The page's write: the window's (programming/checked_write.h), its preview shown in the page's
// dialog (site/write_choices.js), with the choices the page remembers.
#include <emscripten.h>

#include <string>

#include "lang/shown_text.h"
#include "programming/checked_write.h"
#include "web_session.h"

// 1 when the person agrees to write.
EM_ASYNC_JS(int, tqHostConfirmWrite, (const char* heading, const char* lines), {
    return (await Module.host.confirmWrite(UTF8ToString(heading), UTF8ToString(lines))) ? 1 : 0;
});

extern "C" {

// 0 written, 1 refused by the person, 2 failed (its message shown).
EMSCRIPTEN_KEEPALIVE int tq_write(int preview, int verify) {
    tq::web::WebSession& s = tq::web::session();
    tq::WriteChoices choices{.preview = preview != 0, .verify = verify != 0};
    // On the test page a write follows each calibration step and keeps the terminal in test
    // mode; a preview's read in between would leave it.
    if (s.shell().activePage() == tq::Page::Test) choices.preview = false;
    auto ctx = s.context();
    const auto result = tq::checkedWrite(ctx, choices, [](const std::string& lines) {
        const char* heading = lines.empty() ? "终端中的设置与要写入的相同。" : "写入将改变终端中的以下设置:";
        return tqHostConfirmWrite(tq::shownText(heading).c_str(), lines.c_str()) != 0;
    });
    return static_cast<int>(result);
}

}  // extern "C"
