#pragma once
// A JSON text built by appending, for what the page asks of the core: its tables and values.
#include <string>
#include <string_view>
#include <vector>

namespace tq::web {

class Json {
public:
    Json& beginObject() { return open('{'); }
    Json& endObject() { return close('}'); }
    Json& beginArray() { return open('['); }
    Json& endArray() { return close(']'); }
    // The key of the next value in an object.
    Json& key(std::string_view name);

    Json& value(std::string_view text);  // UTF-8
    Json& value(const char* text) { return value(std::string_view(text)); }
    Json& value(const std::string& text) { return value(std::string_view(text)); }
    Json& value(int number);
    Json& value(bool flag);
    Json& null();

    // key and value in one.
    template <class T>
    Json& field(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

    const std::string& text() const { return out_; }

private:
    Json& open(char bracket);
    Json& close(char bracket);
    void separate();

    std::string out_;
    std::vector<bool> first_{true};
    bool afterKey_ = false;
};

}  // namespace tq::web
