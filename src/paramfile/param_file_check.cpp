#include "paramfile/param_file_check.h"

#include "paramfile/ini_document.h"
#include "paramfile/param_keys.h"

namespace tq {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPictureStarts[] = {
    "\x89PNG\r\n\x1a\n"sv, "\xFF\xD8\xFF"sv, "GIF87a"sv, "GIF89a"sv, "II*\0"sv, "MM\0*"sv,
};

bool isPicture(std::string_view bytes) {
    for (std::string_view start : kPictureStarts)
        if (bytes.starts_with(start)) return true;
    // "BM" may begin a line of text; a bitmap's header goes on with its size and zero bytes.
    if (bytes.starts_with("BM") && bytes.size() >= 14 && bytes.find('\0') < 14) return true;
    return bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP";
}

// A zero byte stands in no text; other control bytes may, in a name read from a terminal
// whose memory holds them, and the file saved from it must load again.
bool isText(std::string_view bytes) { return bytes.find('\0') == std::string_view::npos; }

std::string_view reason(ParamFileKind kind) {
    switch (kind) {
        case ParamFileKind::Empty: return "文件为空";
        case ParamFileKind::Picture: return "是一张图片";
        case ParamFileKind::NotText: return "不是文本文件";
        case ParamFileKind::NoSection: return "没有[TQ350]段";
        case ParamFileKind::ParamFile: break;
    }
    return {};
}

}  // namespace

ParamFileKind paramFileKind(std::string_view bytes) {
    if (bytes.empty()) return ParamFileKind::Empty;
    if (isPicture(bytes)) return ParamFileKind::Picture;
    if (!isText(bytes)) return ParamFileKind::NotText;
    if (!IniDocument(bytes).hasSection(kParamSection)) return ParamFileKind::NoSection;
    return ParamFileKind::ParamFile;
}

bool checkParamFile(Shell& shell, const std::string& path, std::string_view bytes) {
    const ParamFileKind kind = paramFileKind(bytes);
    if (kind == ParamFileKind::ParamFile) return true;
    shell.message(Icon::Error, kErrorCaption, "文件" + path + "不是参数文件: " + std::string(reason(kind)));
    return false;
}

}  // namespace tq
