#pragma once
// What the four download buttons load into the terminal: the font library, sent as the file
// holds it, or one of three full-screen pictures, converted from a bitmap.
#include <span>
#include <string_view>

namespace tq {

enum class Payload { FontLibrary, Picture };

struct DownloadKind {
    std::string_view button;  // the window's button
    std::string_view name;    // the command line's word for it
    int number;               // the kind named in "D_HZK%d\r"
    Payload payload;
};

std::span<const DownloadKind> downloadKinds();

// nullptr when no kind has that button or that name.
const DownloadKind* downloadKindForButton(std::string_view button);
const DownloadKind* downloadKindNamed(std::string_view name);

}  // namespace tq
