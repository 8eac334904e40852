// The fixed item lists of the drop-down lists that more than one setting shares.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "settings/catalogue.h"

namespace tq {
namespace {

// CTCSS tones 1..51 in tenths of a hertz, in the terminal's own order (not ascending from 39 on).
constexpr std::array<int, 51> kToneTenths = {
    670,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000, 1035,
    1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1622,
    1679, 1738, 1799, 1862, 1928, 2035, 2107, 2181, 2257, 2336, 2418, 2503, 693,
    625,  1598, 1655, 1713, 1773, 1835, 1899, 1966, 1995, 2065, 2291, 2541};

// The 83 DCS codes are used twice by buildSubAudio, once as-is and once inverted.
constexpr std::array<const char*, 83> kDcsCodes = {
    "023", "025", "026", "031", "032", "043", "047", "051", "054", "065", "071", "072", "073",
    "074", "114", "115", "116", "125", "131", "132", "134", "143", "152", "155", "156", "162",
    "165", "172", "174", "205", "223", "226", "243", "244", "245", "251", "261", "263", "265",
    "271", "306", "311", "315", "331", "343", "346", "351", "364", "365", "371", "411", "412",
    "413", "423", "431", "432", "445", "464", "465", "466", "503", "506", "516", "532", "546",
    "565", "606", "612", "624", "627", "631", "632", "654", "662", "664", "703", "712", "723",
    "731", "732", "734", "743", "754"};

// The order fixes each item's index. There are 2 fixed items, 51 tones, 1 custom tone, 83 DCS, 1
// custom DCS, 83 inverted DCS and 1 custom inverted, 222 in all, the size the catalogue's list
// settings take their maximum from.
std::vector<std::string> buildSubAudio() {
    std::vector<std::string> items{"无亚音频", "自动识别1--40"};
    for (std::size_t k = 0; k < kToneTenths.size(); ++k) {
        char buf[32];
        // The tenths split into whole and decimal parts: index 0 with 670 becomes "1--67.0Hz", and
        // the list's 51st entry, 2541, becomes "51--254.1Hz".
        std::snprintf(buf, sizeof buf, "%zu--%d.%dHz", k + 1, kToneTenths[k] / 10,
                      kToneTenths[k] % 10);
        items.emplace_back(buf);
    }
    items.emplace_back("自定义频率");
    // "023" becomes "023-DCS" here and "-023-DCS取反" in the inverted run below.
    for (const char* code : kDcsCodes) items.push_back(std::string(code) + "-DCS");
    items.emplace_back("自定义DCS");
    for (const char* code : kDcsCodes) items.push_back("-" + std::string(code) + "-DCS取反");
    items.emplace_back("自定义DCS取反");
    return items;
}

}  // namespace

const std::vector<std::string>& subAudioItems() {
    // A function-local static is built once, on the first call, and lives to program end, which
    // the list rows need because they keep only its address.
    static const std::vector<std::string> items = buildSubAudio();
    return items;
}

const std::vector<std::string>& keyFunctionItems() {
    static const std::vector<std::string> items = {
        "未设置",   "监听开关", "信道切换", "功率切换", "模数开关", "声控开关", "数传开关",
        "加密开关", "开放信道", "PTT提示",  "振动开关", "GPS开关",  "自动回应", "背光选择",
        "挂机",     "扫描开关", "锁键盘",   "电话号码本", "短消息", "呼叫记录"};
    return items;
}

const std::vector<std::string>& comPortItems() {
    static const std::vector<std::string> items = [] {
        std::vector<std::string> v;
        // Gives "COM1" to "COM10", in that order.
        for (int n = 1; n <= 10; ++n) v.push_back("COM" + std::to_string(n));
        return v;
    }();
    return items;
}

}  // namespace tq
