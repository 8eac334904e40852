/*
 * Builds the catalogue table by chaining calls on a temporary: a factory such as text, spin or
 * list makes a Row with its kind, start value and range, and each rvalue-qualified modifier
 * changes one part of the SettingDef and hands the same row on by move. A whole row can therefore
 * be written as one expression. A Row with count 0 stands for one setting. After family() it
 * stands for count numbered members from first, and memberText and memberMax give single members
 * their own start text or maximum over the template. Section groups rows under one page and one
 * group box.
 */
#pragma once
// The building blocks of the catalogue table: one row is one setting or one numbered family.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/setting_def.h"

namespace tq::catalogue_rows {

struct Row {
    SettingDef def;  // the member template; def.name is the name or the family prefix
    int first = 0;   // family: index of the first member
    int count = 0;   // family: number of members; 0 = a single setting
    std::vector<std::pair<int, std::string>> memberText;  // per-member start-up texts
    std::vector<std::pair<int, int>> memberMax;           // per-member maximum

    // Also overwrites the hint, with an empty one when none is given, so a separate hint() call
    // has to come after cap() in the chain to survive.
    Row&& cap(std::string_view caption, std::string_view hint = {}) && {
        def.caption = caption;
        def.hint = hint;
        return std::move(*this);
    }
    Row&& hint(std::string_view h) && {
        def.hint = h;
        return std::move(*this);
    }
    Row&& typed(Typing t) && {
        def.typing = t;
        return std::move(*this);
    }
    // Both are shorthands for typed(); a later typed() call replaces them.
    Row&& digits() && { return std::move(*this).typed(Typing::Digits); }
    Row&& frequency() && { return std::move(*this).typed(Typing::Frequency); }
    Row&& family(int firstIndex, int members) && {
        first = firstIndex;
        count = members;
        return std::move(*this);
    }
    // Pairs are appended in call order and nothing checks the index against the family range or
    // for duplicates.
    Row&& member(int index, std::string_view text) && {
        memberText.emplace_back(index, std::string(text));
        return std::move(*this);
    }
    Row&& memberMaximum(int index, int max) && {
        memberMax.emplace_back(index, max);
        return std::move(*this);
    }
    // Display only: shown disabled, filled by the program.
    Row&& displayOnly() && {
        // Also clears tracked, the same as untracked(), on top of making the setting read-only and
        // disabled at start.
        def.readOnly = true;
        def.enabledAtStart = false;
        def.tracked = false;
        return std::move(*this);
    }
    Row&& untracked() && {
        def.tracked = false;
        return std::move(*this);
    }
    Row&& disabledAtStart() && {
        def.enabledAtStart = false;
        return std::move(*this);
    }
    // Replaces any texts given before rather than appending to them.
    Row&& entry1(std::vector<std::string> texts) && {
        def.firstEntry = std::move(texts);
        return std::move(*this);
    }
};

inline Row make(std::string_view name, Kind kind) {
    Row r;
    r.def.name = name;
    r.def.kind = kind;
    return r;
}

// maxBytes is stored as given and start is not checked against it.
inline Row text(std::string_view name, std::string_view start, int maxBytes) {
    Row r = make(name, Kind::Text);
    r.def.defaultText = start;
    r.def.maxBytes = maxBytes;
    return r;
}

inline Row memo(std::string_view name, std::string_view start, int maxBytes) {
    Row r = make(name, Kind::Memo);
    r.def.defaultText = start;
    r.def.maxBytes = maxBytes;
    return r;
}

// Nothing checks that min <= start <= max.
inline Row spin(std::string_view name, int start, int min, int max, int step = 1) {
    Row r = make(name, Kind::Spin);
    r.def.defaultValue = start;
    r.def.min = min;
    r.def.max = max;
    r.def.step = step;
    return r;
}

// Only the maximum is set, so the minimum stays at the SettingDef default.
inline Row track(std::string_view name, int start, int max) {
    Row r = make(name, Kind::Track);
    r.def.defaultValue = start;
    r.def.max = max;
    return r;
}

// The flag is stored as the number 0 or 1, with max 1, so it fits the same numeric range as a
// spin.
inline Row check(std::string_view name, bool on) {
    Row r = make(name, Kind::Check);
    r.def.defaultValue = on ? 1 : 0;
    r.def.max = 1;
    return r;
}

inline Row radio(std::string_view name, std::string_view group, bool on) {
    Row r = make(name, Kind::Radio);
    r.def.defaultValue = on ? 1 : 0;
    r.def.max = 1;
    r.def.radioGroup = group;
    return r;
}

// Only the address of items is kept, so the list must outlive the catalogue; the shared lists are
// function-local statics. max is the last index: the 20 key functions give 19, and an empty list
// would give -1.
inline Row list(std::string_view name, const std::vector<std::string>& items, int start) {
    Row r = make(name, Kind::List);
    r.def.items = &items;
    r.def.defaultValue = start;
    r.def.max = static_cast<int>(items.size()) - 1;
    return r;
}

// entries becomes the row count, not including the title row.
inline Row grid(std::string_view name, int columns, int entries, std::vector<std::string> titles,
                bool readOnly) {
    Row r = make(name, Kind::Grid);
    r.def.columns = columns;
    r.def.rows = entries;
    r.def.columnTitles = std::move(titles);
    r.def.readOnly = readOnly;
    return r;
}

// Rows that share a page and a group box.
struct Section {
    SettingPage page;
    std::string_view group;
    std::vector<Row> rows;
};

}  // namespace tq::catalogue_rows
