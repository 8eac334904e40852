/*
 * Builds JSON text by appending to one string. A stack of flags, one per open object or array,
 * tells whether the next item is that level's first, so commas go only between items.
 */
#include "json.h"

#include <cstdio>

namespace tq::web {

// Runs before every item. A value straight after its key takes no comma and consumes the key's
// flag. Any other item gets a comma unless it is its level's first.
void Json::separate() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.back()) out_ += ',';
    first_.back() = false;
}

Json& Json::open(char bracket) {
    separate();
    out_ += bracket;
    first_.push_back(true);
    return *this;
}

Json& Json::close(char bracket) {
    // The bottom flag is never popped, so the stack never empties and separate's back() always has
    // an element.
    if (first_.size() > 1) first_.pop_back();
    out_ += bracket;
    return *this;
}

Json& Json::key(std::string_view name) {
    value(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

Json& Json::value(std::string_view text) {
    separate();
    out_ += '"';
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out_ += '\\';
            out_ += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out_ += escaped;
        } else {
            out_ += c;
        }
    }
    out_ += '"';
    return *this;
}

Json& Json::value(int number) {
    separate();
    out_ += std::to_string(number);
    return *this;
}

Json& Json::value(bool flag) {
    separate();
    out_ += flag ? "true" : "false";
    return *this;
}

Json& Json::null() {
    separate();
    out_ += "null";
    return *this;
}

}  // namespace tq::web
