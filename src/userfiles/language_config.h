#pragma once
// The window's language as the person chose it there, kept in the user's tq350.ini:
//
//   [window]
//   language=en
//
// Only the window reads it; the commands follow --lang and TQ350_LANG alone, so that what a
// script reads never depends on a choice made in the window.
#include <optional>

#include "lang/language.h"

namespace tq {

// The remembered choice; nullopt when there is none or it names no language.
std::optional<Language> rememberedLanguage();

// Remembers the choice, writing the file at once, atomically; false when it cannot be written.
[[nodiscard]] bool rememberLanguage(Language language);

}  // namespace tq
