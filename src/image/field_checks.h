#pragma once
// The checks the window runs while the user types into a field and when the user leaves it,
// and the two operations on the digital call password.
#include <functional>
#include <optional>
#include <string_view>

#include "settings/typing.h"  // acceptsKey, the typing filter
#include "text/gbk_text.h"

namespace tq {

class SettingsModel;
class Shell;

// What leaving a field with a text leads to, before anything is shown.
struct ExitVerdict {
    enum Outcome {
        Accepted,   // the text stands
        Completed,  // the text stands, completed to `replacement` (the call password)
        Refused,    // the focus goes back to the field and `message` is shown
        Reset,      // the text is replaced by `replacement`, with `message` when not empty
    };
    Outcome outcome = Accepted;
    std::string_view message;
    std::optional<GbkText> replacement;
};

// The leave-field check of the setting `name` on `text`; a field without a check accepts.
ExitVerdict exitVerdict(std::string_view name, const GbkText& text);

// The check when the user leaves the field `name`. Shows its message through the shell (caption
// "错误信息", error icon), applies any replacement text, and returns true when the input focus
// must go back to the field. `refocus`, when given, is called before the message so that the
// field has the focus while the message shows. A field without a check returns false.
bool onFieldExit(SettingsModel& model, Shell& shell, std::string_view name,
                 const std::function<void()>& refocus = {});

// The frequency fields (channels, the test page's test frequencies and points): seven digits of
// 100 Hz, or MHz as typed ("430.125" is 4301250). The settings always hold the seven digits.
bool isFrequencyField(std::string_view name);
// What a frequency field's typed text puts into the settings: MHz as its units of 100 Hz, any
// other text as it stands (the leave-field check judges it).
GbkText typedFrequency(const GbkText& typed);
// How a frequency field shows the settings' text: as it is, or in MHz with four decimals
// ("430.1250"). A text that is not plain digits (the empty one included) shows as it is.
GbkText shownFrequency(const GbkText& units, bool inMhz);

// EPassW completed to 32 bytes: each missing position i gets the character 0x30 + i; a text of
// 32 bytes or more is returned unchanged.
GbkText completedCallPassword(const GbkText& text);

// A uniform random integer in [0, n).
using RandomIndex = std::function<int(int n)>;
// A source seeded once from the system's entropy.
RandomIndex systemRandomIndex();

// 32 characters drawn independently from the 95 printable ASCII characters 0x20 to 0x7E.
GbkText randomCallPassword(const RandomIndex& random);
// Button1: a new random call password into EPassW.
void fillRandomCallPassword(SettingsModel& model, const RandomIndex& random);

}  // namespace tq
