/*
 * Concatenates the four gloss tables once, in window, message, help and web order, into one static
 * vector.
 */
#include "lang/english.h"

namespace tq {

const std::vector<Gloss>& englishGlosses() {
    static const std::vector<Gloss> all = [] {
        std::vector<Gloss> v;
        for (auto table : {windowGlosses(), messageGlosses(), helpGlosses(), webGlosses()}) v.insert(v.end(), table.begin(), table.end());
        return v;
    }();
    return all;
}

}  // namespace tq
