// The page's compare: the settings in hand against a parameter file or backup image the person
// chooses, or against the terminal (programming/compare_settings.h).
#include <emscripten.h>

#include <string>

#include "json.h"
#include "lang/shown_text.h"
#include "programming/compare_settings.h"
#include "web_session.h"

extern "C" {

// what: 0 a file, 1 the terminal. {"heading", "lines"}, or an empty text when nothing was
// compared (none chosen, or the reason shown).
EMSCRIPTEN_KEEPALIVE const char* tq_compare(int what) {
    static std::string kept;
    auto ctx = tq::web::session().context();
    const auto comparison = what == 1 ? tq::compareWithTerminal(ctx) : tq::compareWithFile(ctx);
    kept.clear();
    if (comparison) {
        tq::web::Json j;
        j.beginObject().field("heading", tq::shownText(comparison->heading)).field("lines", comparison->lines).endObject();
        kept = j.text();
    }
    return kept.c_str();
}

}  // extern "C"
