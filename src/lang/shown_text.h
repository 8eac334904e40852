#pragma once
// The program's own texts as the person reads them. Operations always pass the Chinese texts;
// only the places that show a text (the window's widgets and dialogs, QtShell, ConsoleShell,
// the console's own lines) pass it through shownText. In Chinese it comes back byte for byte.
#include <string>
#include <string_view>

namespace tq {

// text in the language of this run.
std::string shownText(std::string_view text);

// text in English, whatever the language of this run. Looked up whole; else line by line;
// else as a text formatted from a template (its values translated in turn when they are texts
// of their own); else as a lead in English ending in ": " and a text known whole; else every
// known text standing in it between non-Chinese characters (outside double quotes, which hold
// the person's values). What is not known stays as it is.
std::string englishText(std::string_view text);

// Whether text (UTF-8) holds a CJK character, fullwidth punctuation included.
bool containsCjk(std::string_view text);

}  // namespace tq
