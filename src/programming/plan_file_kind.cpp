/*
 * Recognises a file that is not a readable channel plan and gives one message for it.
 * foreignEncoding runs on the raw bytes before parsing. foreignHeader runs on the parsed header
 * record: a header that names "Location" or any column of kChannelPlanHeader passes at once.
 * Otherwise its checks run in a fixed order and the first match decides the message, so a
 * semicolon or tab file is reported before any layout test.
 */
#include "programming/plan_file_kind.h"

#include <algorithm>
#include <array>

#include "programming/channel_plan.h"
#include "programming/setting_input.h"
#include "text/gbk_text.h"

namespace tq::plan {
namespace {

// Layouts of other programs, by a column only they name (the ones CHIRP itself recognises).
struct OtherLayout {
    // Each column is matched by exact, case-sensitive equality with a whole header cell, so a cell
    // with extra spaces or other case does not match.
    std::string_view column;
    std::string_view program;
};
constexpr std::array<OtherLayout, 3> kOtherLayouts{{
    {"Channel Number", "RT Systems"},
    {"Receive Frequency", "RT Systems"},
    {"RX Freq", "KG-UV Commander"},
}};

bool names(const CsvRecord& header, std::string_view column) {
    return std::find(header.begin(), header.end(), column) != header.end();
}

// Splits kChannelPlanHeader at commas without copying. For "Channel,Name" and "Name", the first
// piece is "Channel" and the rest becomes "Name", which matches. On the last piece find gives
// npos, so substr takes all that is left and rest is emptied to end the loop.
bool ourColumn(std::string_view column) {
    std::string_view rest = kChannelPlanHeader;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (rest.substr(0, comma) == column) return true;
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    return false;
}

}  // namespace

std::optional<std::string> foreignEncoding(std::string_view bytes) {
    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
                       bytes.substr(0, 4096).find('\0') != std::string_view::npos;
    // Tested before isUtf8 so UTF-16 gets its own message. Zero bytes can be valid UTF-8, so
    // UTF-16 text might otherwise pass.
    if (utf16) return "文件为UTF-16编码, 请另存为UTF-8编码的CSV文件";
    if (!isUtf8(bytes)) return "文件不是UTF-8编码(可能是GBK或Latin-1), 请另存为UTF-8编码的CSV文件";
    return std::nullopt;
}

std::optional<std::string> foreignHeader(const CsvRecord& header) {
    if (names(header, "Location") || std::any_of(header.begin(), header.end(), ourColumn)) return std::nullopt;
    // With no comma in the line, the CSV reader leaves the whole line in one cell. A ';' or tab in
    // it shows which separator the file used.
    if (header.size() == 1 && header[0].find(';') != std::string::npos)
        return "各列以分号分隔, 请存为以逗号分隔的CSV文件";
    if (header.size() == 1 && header[0].find('\t') != std::string::npos)
        return "各列以制表符分隔, 请存为以逗号分隔的CSV文件";
    if (!header.empty() && header[0].starts_with('[')) return "这是参数文件, 不是信道表";
    for (const OtherLayout& other : kOtherLayouts)
        if (names(header, other.column)) return "这是" + std::string(other.program) + "的文件, 不是信道表";
    // Every cell must be a key that findParamKey knows for this to count as the fleet list.
    if (std::all_of(header.begin(), header.end(), [](const std::string& c) { return findParamKey(c) != nullptr; }))
        return "这是tq350 fleet的终端列表, 不是信道表";
    return "第一行既没有Channel列(本程序的信道表)也没有Location列(CHIRP的信道表)";
}

}  // namespace tq::plan
