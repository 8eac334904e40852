// The core as the page calls it (site/core.js). Texts cross as UTF-8. Calls that may talk to
// the terminal or ask the person are suspended while the browser waits (ASYNCIFY); the page
// runs them one at a time. A returned text lives until the next call that returns one.
#include <emscripten.h>

#include <memory>
#include <string>

#include "image/field_checks.h"
#include "json.h"
#include "lang/language.h"
#include "lang/shown_text.h"
#include "page_description.h"
#include "programming/record_grids_csv.h"
#include "settings/column_switch.h"
#include "settings/typing.h"
#include "web_session.h"

EM_JS(void, tqHostChanged, (const char* name, int what), { Module.host.changed(UTF8ToString(name), what); });
EM_JS(void, tqHostHistoryChanged, (), { Module.host.historyChanged(); });

namespace tq::web {

WebSession& session() {
    static WebSession s;
    return s;
}

}  // namespace tq::web

namespace {

using tq::web::session;

const char* kept(std::string text) {
    static std::string last;
    last = std::move(text);
    return last.c_str();
}

}  // namespace

extern "C" {

// "zh" or "en"; anything else keeps the language.
EMSCRIPTEN_KEEPALIVE void tq_set_language(const char* code) {
    if (const auto language = tq::languageNamed(code)) tq::setLanguage(*language);
}

EMSCRIPTEN_KEEPALIVE const char* tq_page() { return kept(tq::web::pageDescription(session().model())); }

EMSCRIPTEN_KEEPALIVE const char* tq_setting(const char* name) {
    return kept(tq::web::settingState(session().model(), name));
}

EMSCRIPTEN_KEEPALIVE const char* tq_shown(const char* text) { return kept(tq::shownText(text)); }

// Whether an edit of a text field or memo from before to after may stand (typing filter and
// length limit in GBK bytes).
EMSCRIPTEN_KEEPALIVE int tq_accepts_edit(const char* name, const char* before, const char* after) {
    const tq::SettingDef* def = session().model().find(name);
    return def && tq::acceptsEdit(*def, before, after) ? 1 : 0;
}

// The person's edits; each runs the model's rules (clamps, enable rules, the test page's
// commands, which may talk to the terminal).
EMSCRIPTEN_KEEPALIVE void tq_edit_text(const char* name, const char* utf8) {
    session().model().setText(name, tq::toGbk(utf8));
}
EMSCRIPTEN_KEEPALIVE void tq_edit_value(const char* name, int value) { session().model().setValue(name, value); }
EMSCRIPTEN_KEEPALIVE void tq_edit_spin(const char* name, const char* text) {
    session().model().setSpinText(name, text);
}
EMSCRIPTEN_KEEPALIVE void tq_edit_cell(const char* grid, int column, int row, const char* utf8) {
    session().model().setCell(grid, column, row, tq::toGbk(utf8));
}

// The person leaves a text field: its check, with the message on a refusal. 1 when the focus
// must go back to the field.
EMSCRIPTEN_KEEPALIVE int tq_field_exit(const char* name) {
    auto& s = session();
    s.model().sealEdit();  // typing here again is a step of its own
    const std::string field = name;
    return tq::onFieldExit(s.model(), s.shell(), field, [&s, &field] { s.shell().focusControl(field); }) ? 1 : 0;
}

// A button's click; 0 when the name has no action.
EMSCRIPTEN_KEEPALIVE int tq_click(const char* name) { return session().click(name) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int tq_column_switch(const char* label) {
    return tq::switchColumn(session().model(), label) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void tq_page_changed(int page) { session().pageChanged(static_cast<tq::Page>(page)); }
EMSCRIPTEN_KEEPALIVE void tq_picture() { session().pictureDoubleClicked(); }
EMSCRIPTEN_KEEPALIVE void tq_timer(int timer) { session().timerTick(timer); }
EMSCRIPTEN_KEEPALIVE void tq_leaving() { session().leaving(); }

// What the messages call the chosen port.
EMSCRIPTEN_KEEPALIVE void tq_set_port_name(const char* name) { session().setPortName(name); }

// A record grid as the CSV file `tq350 read --records` writes.
EMSCRIPTEN_KEEPALIVE const char* tq_grid_csv(const char* grid) { return kept(tq::gridCsv(session().model(), grid)); }
// The file of the newest raw copy of a read, or empty.
EMSCRIPTEN_KEEPALIVE const char* tq_last_backup() { return kept(session().lastBackup()); }

// Whether the settings changed since they were last loaded, saved, read or written, the file
// they came from (empty: none), and whether there is a step to undo or redo.
EMSCRIPTEN_KEEPALIVE const char* tq_history() {
    const tq::SettingsModel& m = session().model();
    tq::web::Json j;
    j.beginObject()
        .field("modified", m.modified())
        .field("file", m.paramFile())
        .field("canUndo", m.canUndo())
        .field("canRedo", m.canRedo())
        .endObject();
    return kept(j.text());
}

// The model tells the page of every change, and of every change of its history; the page
// fetches the values when it draws.
EMSCRIPTEN_KEEPALIVE void tq_start() {
    session().model().observe([](const std::string& name, tq::Change what) {
        tqHostChanged(name.c_str(), static_cast<int>(what));
    });
    session().model().onHistoryChange([] { tqHostHistoryChanged(); });
}

}  // extern "C"
