#pragma once
// The values of a channel plan's cells: frequencies and the channel raster, and the sub-audio
// list's items by CTCSS tone or DCS code.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tq::plan {

// The channel raster of the terminal: 12.5 kHz steps from 30 MHz up to what seven digits of
// 100 Hz hold.
inline constexpr std::int64_t kStepHz = 12500, kLowestHz = 30'000'000, kHighestHz = 999'987'500;

// A frequency as CHIRP reads one, in Hz: "146.52", "146.520000", "146.52 MHz", "146520 kHz",
// "146" (MHz); the empty text is 0. nullopt for a text that is no such frequency (more than six
// decimals, or not a number).
std::optional<std::int64_t> hzOf(std::string_view text);
// Hz as CHIRP writes a frequency: "146.520000".
std::string chirpMhz(std::int64_t hz);
// Hz in the window's units of 100 Hz: "4000125".
std::string unitsOfHz(std::int64_t hz);
// The window's units of 100 Hz in MHz: "4000125" -> "400.0125"; the empty text stays empty.
std::string mhzOfUnits(std::string_view units);
// The window's units of 100 Hz in Hz; 0 for the empty text.
std::int64_t hzOfUnits(std::string_view units);

// Why hz is no channel frequency of the terminal, naming the rule and the nearest frequencies
// that pass; empty when it is one.
std::string frequencyFault(std::int64_t hz);

// A CTCSS tone in tenths of a hertz: "88.5", "88", "88.50"; nullopt for anything else.
std::optional<int> toneTenths(std::string_view hz);
// Tenths as the tone is written: 885 -> "88.5".
std::string toneText(int tenths);

// Sub-audio list items: a CTCSS tone, a DCS code (as the list names it, "023"), inverted or not.
std::optional<int> toneItem(int tenths);
std::optional<int> dcsItem(std::string_view code, bool inverted);
inline std::optional<int> toneItem(std::string_view hz) {
    const auto tenths = toneTenths(hz);
    return tenths ? toneItem(*tenths) : std::nullopt;
}

// Sub-audio items: none, the tones, the DCS codes and the ones that take their value from the
// shared custom fields.
inline constexpr int kNoSubAudio = 0, kAutoSubAudio = 1, kFirstTone = 2, kLastTone = 52, kCustomTone = 53,
                     kFirstDcs = 54, kLastDcs = 136, kCustomDcs = 137, kInvertedOffset = 84,
                     kCustomDcsInverted = 221;

// What a sub-audio item gives: a tone in tenths, or a DCS code ("023") and its polarity. The
// custom items give the value of their shared field.
struct SubAudio {
    enum Kind { None, Tone, Dcs, Other } kind = None;
    int tenths = 0;
    std::string code;
    bool inverted = false;
};
SubAudio subAudioOf(int item, std::string_view customTone, std::string_view customDcs);

}  // namespace tq::plan
