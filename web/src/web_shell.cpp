/*
 * Implements the web Shell by bridging each call to a JavaScript function on Module.host. Outgoing
 * texts pass through shownText first, so they appear in the run's language. Control names go out
 * unchanged. The message box, file choosers and password question are async bridges: the C++ call
 * waits until the host's promise settles. Their texts come back as UTF-8 that allocateUTF8 placed
 * on the heap, which taken copies and then frees.
 */
#include "web_shell.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "lang/shown_text.h"
#include "page_waits.h"

namespace {

// The host's answers that are texts come as malloc'd UTF-8, or 0 for none.
std::optional<std::string> taken(char* text) {
    // A host answer of null arrives as 0 and means nothing was chosen or typed, so there is
    // nothing to free.
    if (!text) return std::nullopt;
    std::string s(text);
    // The copy must be made before the free, since the heap block would be invalid afterwards.
    std::free(text);
    return s;
}

}  // namespace

// buttons and the answer by their order in shell.h: Ok, OkCancel, SaveDiscardCancel; Ok,
// Cancel, Save, Discard.
EM_ASYNC_JS(int, tqHostMessage, (int icon, const char* caption, const char* text, int buttons), {
    return await Module.host.message(icon, UTF8ToString(caption), UTF8ToString(text), buttons);
});
EM_JS(void, tqHostStatus, (int panel, const char* text), { Module.host.setStatus(panel, UTF8ToString(text)); });
EM_JS(void, tqHostProgress, (const char* what, const char* text, int percent), {
    Module.host.progress(UTF8ToString(what), UTF8ToString(text), percent);
});
EM_ASYNC_JS(char*, tqHostOpenFile, (const char* filter), {
    const name = await Module.host.openFile(UTF8ToString(filter));
    return name === null ? 0 : allocateUTF8(name);
});
EM_ASYNC_JS(char*, tqHostSaveFile, (const char* filter), {
    const name = await Module.host.saveFile(UTF8ToString(filter));
    return name === null ? 0 : allocateUTF8(name);
});
EM_ASYNC_JS(char*, tqHostAskPassword, (), {
    const word = await Module.host.askPassword();
    return word === null ? 0 : allocateUTF8(word);
});
// Page numbers and timer running flags cross the bridge as plain ints, and booleans as 0 or 1.
EM_JS(int, tqHostActivePage, (), { return Module.host.activePage(); });
EM_JS(void, tqHostSetActivePage, (int page), { Module.host.setActivePage(page); });
EM_JS(int, tqHostTestTabVisible, (), { return Module.host.testTabVisible() ? 1 : 0; });
EM_JS(void, tqHostSetTestTabVisible, (int visible), { Module.host.setTestTabVisible(visible !== 0); });
EM_JS(void, tqHostFocus, (const char* name), { Module.host.focusControl(UTF8ToString(name)); });
EM_JS(void, tqHostSetTimer, (int timer, int running), { Module.host.setTimerRunning(timer, running !== 0); });
EM_JS(int, tqHostTimerRunning, (int timer), { return Module.host.timerRunning(timer) ? 1 : 0; });

namespace tq::web {

Answer WebShell::message(Icon icon, std::string_view caption, std::string_view text, Buttons buttons) {
    // The shownText temporaries live until the bridge returns, and UTF8ToString copies both texts
    // before the await, so the pointers are only read while still valid.
    const int answer = tqHostMessage(static_cast<int>(icon), shownText(caption).c_str(), shownText(text).c_str(),
                                     static_cast<int>(buttons));
    // Any number outside the Answer range counts as Cancel; for example, a host reply of 7 or -1
    // is taken as Cancel.
    return answer >= 0 && answer <= static_cast<int>(Answer::Discard) ? static_cast<Answer>(answer) : Answer::Cancel;
}

void WebShell::setStatus(int panel, std::string_view text) { tqHostStatus(panel, shownText(text).c_str()); }
// All progress actions share one host function, whose first argument selects the action. Arguments
// an action does not use go as an empty text or 0.
void WebShell::progressCaption(std::string_view text) { tqHostProgress("caption", shownText(text).c_str(), 0); }
void WebShell::progressLabel(std::string_view text) { tqHostProgress("label", shownText(text).c_str(), 0); }
void WebShell::progressSet(int percent) { tqHostProgress("set", "", percent); }
void WebShell::progressShow() { tqHostProgress("show", "", 0); }
void WebShell::progressClose() { tqHostProgress("close", "", 0); }

std::optional<std::string> WebShell::openFile(std::string_view filter) {
    return taken(tqHostOpenFile(shownText(filter).c_str()));
}
std::optional<std::string> WebShell::saveFile(std::string_view filter) {
    return taken(tqHostSaveFile(shownText(filter).c_str()));
}
std::optional<std::string> WebShell::askPassword() { return taken(tqHostAskPassword()); }

Page WebShell::activePage() const { return static_cast<Page>(tqHostActivePage()); }
void WebShell::setActivePage(Page page) { tqHostSetActivePage(static_cast<int>(page)); }
bool WebShell::testTabVisible() const { return tqHostTestTabVisible() != 0; }
void WebShell::setTestTabVisible(bool visible) { tqHostSetTestTabVisible(visible ? 1 : 0); }
// The name is copied into a std::string only to get the terminating null that c_str needs. It is
// not translated.
void WebShell::focusControl(std::string_view name) { tqHostFocus(std::string(name).c_str()); }
void WebShell::setTimerRunning(int timer, bool running) { tqHostSetTimer(timer, running ? 1 : 0); }
bool WebShell::timerRunning(int timer) const { return tqHostTimerRunning(timer) != 0; }
void WebShell::dispatchOnePending() { pageTurn(); }

}  // namespace tq::web
