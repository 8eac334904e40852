/*
 * Turns the layout tables, the settings catalogue and the frame's tables into one JSON object for
 * the page to draw. It also writes one setting's current value as a small JSON object.
 * pageDescription writes "pages" first, then settings adds "lists" and "settings", then frame adds
 * the commands, panels, timers, record files and texts, all through one Json builder. Every text a
 * person sees passes through shownText, while names, keys and numbers go out as they are. Enums go
 * out as names from constant tables indexed by the enum's value.
 */
#include "page_description.h"

#include <map>

#include "json.h"
#include "lang/shown_text.h"
#include "layout/command_column.h"
#include "layout/page_layout.h"
#include "page_texts.h"
#include "programming/record_grids_csv.h"
#include "settings/settings_model.h"

namespace tq::web {
namespace {

// Each table is indexed by its enum's integer value, so the names must keep the enumerators'
// order: kKinds[3] is "list" only while List is Kind's fourth enumerator.
constexpr std::string_view kKinds[] = {"text", "spin", "check", "list", "track", "memo", "grid", "radio"};
constexpr std::string_view kStyles[] = {"form", "table", "flow"};
constexpr std::string_view kCellTypes[] = {"setting", "button", "label", "step"};
constexpr std::string_view kTypings[] = {"any", "digits", "digitsAndDot", "calledNumber", "frequency"};

template <class E>
std::string_view nameOf(const std::string_view* names, E e) {
    return names[static_cast<int>(e)];
}

void cell(Json& j, const LayoutCell& c, const SettingsModel& model) {
    j.beginObject().field("type", nameOf(kCellTypes, c.type)).field("name", c.name);
    if (!c.text.empty()) j.field("text", shownText(c.text));
    // A cell with hintOf takes the hint of the setting of that name over its own. It keeps its own
    // hint when no setting has that name.
    std::string hint = c.hint;
    if (!c.hintOf.empty())
        if (const SettingDef* d = model.find(c.hintOf)) hint = d->hint;
    if (!hint.empty()) j.field("hint", shownText(hint));
    if (c.columnSwitch) j.field("columnSwitch", true);
    j.endObject();
}

// Pages nest. Inner pages are written by recursion under "inner", before the page's own blocks,
// and their group name goes under "innerName".
void page(Json& j, const PageLayout& p, const SettingsModel& model) {
    j.beginObject().field("name", p.name).field("title", shownText(p.title));
    if (!p.inner.empty()) {
        j.field("innerName", p.innerName).key("inner").beginArray();
        for (const PageLayout& inner : p.inner) page(j, inner, model);
        j.endArray();
    }
    j.key("blocks").beginArray();
    for (const LayoutBlock& b : p.blocks) {
        j.beginObject()
            .field("title", shownText(b.title))
            .field("band", b.band)
            .field("column", b.column)
            .field("style", nameOf(kStyles, b.style))
            .field("gridHeight", b.gridHeight)
            .field("stretch", b.stretch);
        j.key("heads").beginArray();
        for (const LayoutCell& c : b.heads) cell(j, c, model);
        j.endArray().key("rows").beginArray();
        for (const LayoutRow& r : b.rows) {
            j.beginObject().field("caption", shownText(r.caption)).key("cells").beginArray();
            for (const LayoutCell& c : r.cells) cell(j, c, model);
            j.endArray().endObject();
        }
        j.endArray().endObject();
    }
    j.endArray().endObject();
}

void settings(Json& j, const SettingsModel& model) {
    // Item lists are shared (the 222 sub-audio items of 32 channels): each goes once.
    std::map<const std::vector<std::string>*, int> lists;
    // Each distinct items pointer gets the next index the first time it is met. try_emplace leaves
    // a pointer seen before with its first index, so settings that share one list point at one
    // entry: settings using lists A, B, A give A 0 and B 1.
    for (const SettingDef& d : model.settings())
        if (d.items) lists.try_emplace(d.items, static_cast<int>(lists.size()));
    j.key("lists").beginArray();
    // The map is ordered by address, not by index, so the lists are put back into index order
    // before writing. That order matches the numbers the "list" fields carry.
    std::vector<const std::vector<std::string>*> ordered(lists.size());
    for (const auto& [items, index] : lists) ordered[static_cast<std::size_t>(index)] = items;
    for (const auto* items : ordered) {
        j.beginArray();
        for (const std::string& item : *items) j.value(shownText(item));
        j.endArray();
    }
    j.endArray();

    j.key("settings").beginObject();
    for (const SettingDef& d : model.settings()) {
        j.key(d.name).beginObject().field("kind", nameOf(kKinds, d.kind));
        if (!d.caption.empty()) j.field("caption", shownText(d.caption));
        if (!d.hint.empty()) j.field("hint", shownText(d.hint));
        switch (d.kind) {
            case Kind::Spin:
            case Kind::Track: j.field("min", d.min).field("max", d.max).field("step", d.step); break;
            // The number is the list's place in the "lists" array written above.
            case Kind::List: j.field("list", lists.find(d.items)->second); break;
            case Kind::Grid: j.field("columns", d.columns).field("rows", d.rows); break;
            case Kind::Radio: j.field("group", d.radioGroup); break;
            default: break;
        }
        // Optional limits and flags are written only when set, which keeps each entry small.
        if (d.maxBytes > 0) j.field("maxBytes", d.maxBytes);
        if (d.readOnly) j.field("readOnly", true);
        if (d.typing != Typing::Any) j.field("typing", nameOf(kTypings, d.typing));
        j.endObject();
    }
    j.endObject();
}

void frame(Json& j) {
    j.key("commands").beginArray();
    for (const CommandButton& c : commandButtons())
        j.beginObject()
            .field("name", c.name)
            .field("caption", shownText(c.caption))
            .field("hint", shownText(c.hint))
            .field("enabled", c.enabledAtStart)
            .endObject();
    j.endArray().key("unlocked").beginArray();
    for (std::string_view name : unlockedButtons()) j.value(name);
    j.endArray().key("panels").beginArray();
    for (const StatusPanel& p : statusPanels())
        j.beginObject().field("width", p.width).field("text", shownText(p.startText)).endObject();
    j.endArray().key("timers").beginArray();
    for (const TimerDef& t : timerDefs())
        j.beginObject().field("interval", t.interval).field("running", t.running).endObject();
    j.endArray().key("recordFiles").beginObject();
    // One field per grid, with the grid's name as key and its file as value.
    for (const GridFile& f : recordGridFiles()) j.field(f.grid, f.file);
    j.endObject().key("texts").beginObject();
    for (const PageText& t : pageTexts()) j.field(t.key, shownText(t.chinese));
    j.endObject();
}

}  // namespace

std::string pageDescription(const SettingsModel& model) {
    Json j;
    j.beginObject().key("pages").beginArray();
    for (const PageLayout& p : mainPages()) page(j, p, model);
    j.endArray();
    settings(j, model);
    frame(j);
    j.endObject();
    return j.text();
}

std::string settingState(const SettingsModel& model, std::string_view name) {
    Json j;
    j.beginObject();
    const SettingDef* d = model.find(name);
    // An unknown name gives an empty object, {}.
    if (!d) return j.endObject().text();
    j.field("e", model.enabled(name));
    switch (d->kind) {
        case Kind::Text:
        case Kind::Memo: j.field("t", toUtf8(model.text(name))); break;
        case Kind::Grid:
            j.key("c").beginArray();
            // Rows run from 0 to d->rows inclusive because row 0 holds the titles, so a grid with
            // 3 rows gives 4 arrays of d->columns cells each.
            for (int r = 0; r <= d->rows; ++r) {
                j.beginArray();
                for (int c = 0; c < d->columns; ++c) {
                    // Row 0 holds the titles, which are the window's texts.
                    const std::string text = toUtf8(model.cell(name, c, r));
                    j.value(r == 0 ? shownText(text) : text);
                }
                j.endArray();
            }
            j.endArray();
            break;
        // Every other kind reports one number under "v".
        default: j.field("v", model.value(name)); break;
    }
    return j.endObject().text();
}

}  // namespace tq::web
