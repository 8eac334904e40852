// The catalogue table: every setting of the main window, page by page and group by group.
#include "settings/catalogue.h"

#include <unordered_map>

#include "settings/catalogue_rows.h"

namespace tq {
namespace {

using namespace catalogue_rows;

// Item lists of the list settings. A list setting's value is an index into its list, so the order
// here fixes what each stored value means, e.g. value 2 of CB_Seperate stands for the third item,
// 25KHz.
const std::vector<std::string> kSpacing = {"12.5KHz", "20KHz", "25KHz"};
const std::vector<std::string> kNumbering = {"默认", "标准", "自定义"};
const std::vector<std::string> kWorkMode = {"收发有效", "发射有效", "接收有效", "收发无效"};
const std::vector<std::string> kBacklight = {"背光开", "背光关", "背光常亮"};
const std::vector<std::string> kPower = {"高功率", "低功率"};
const std::vector<std::string> kOffOn = {"关闭", "打开"};
// Sixteen ring tones, so CB_RINGT takes values 0 to 15.
const std::vector<std::string> kRingTones = {
    "铃声一", "铃声二", "铃声三",   "铃声四",   "铃声五",   "铃声六",   "铃声七",   "铃声八",
    "铃声九", "铃声十", "铃声十一", "铃声十二", "铃声十三", "铃声十四", "铃声十五", "铃声十六"};
const std::vector<std::string> kRingBack = {"回铃音一", "回铃音二"};
const std::vector<std::string> kSingleRing = {"自动", "振铃开"};
const std::vector<std::string> kGroupRing = {"振铃关", "振铃开"};
const std::vector<std::string> kScan = {"扫描关", "扫描开"};
const std::vector<std::string> kLanguage = {"中文", "英文"};

// The frequency texts count in 100Hz steps, so 4000125 is 400.0125MHz.
constexpr std::string_view kFreqHint =
    "输入的频率为12.5KHz的整数倍,单位为100Hz,输入4000125为400.0125MHz";
constexpr std::string_view kWorkModeHint =
    "接收有效:只是接收检测亚音频,发射时无亚音频;发射有效:发射亚音频,接收不检测;"
    "收发有效:接收及发射亚音频都有效;收发无效:接收及发射都无亚音频";

// A menu switch (on at start-up) and nothing else.
Row menuSwitch(std::string_view name, std::string_view caption, std::string_view hint = {}) {
    // hint defaults to empty, so a switch without one carries only a caption.
    return check(name, true).cap(caption, hint);
}

// Builds the table afresh on each call, and catalogue calls it once. The order of sections and
// rows here becomes the catalogue's order. Several sections may share a page, each with its own
// group title or an empty one.
std::vector<Section> table() {
    std::vector<Section> t;

    // The port list. pageOf in the settings diff also falls back to the Frame page for a name
    // missing from the catalogue.
    t.push_back({SettingPage::Frame, "", {list("CBComm", comPortItems(), 2).cap("串口选择").untracked()}});

    t.push_back({SettingPage::Value, "时间常数", {
        spin("TA", 60, 10, 120, 10).cap("TA", "等待被叫上线的限时,单位为秒"),
        spin("TC", 60, 0, 120, 10).cap("TC", "无线单元尝试随机接续的限时,单位为秒"),
        spin("CE_TxTime", 120, 0, 255).cap("发射限时", "每次PTT按下发送话音的时间,单位为秒,0为不限制"),
        spin("CE_Talktime", 0, 0, 999).cap("通话限时", "每次通话的时间，单位为秒，0为不限制。"),
        spin("CE_HangTime", 15, 10, 30).cap("信道保持", "无人讲话时信道保持的时间,单位为秒"),
    }});

    t.push_back({SettingPage::Value, "消息帧数", {
        spin("ND", 2, 0, 31).cap("ND", "发送的下线消息个数"),
        spin("NE", 16, 0, 31).cap("NE", "紧急呼叫重试次数"),
        spin("NR", 8, 0, 31).cap("NR", "一般呼叫重试次数"),
        spin("NPON", 2, 1, 7).cap("NPON", "PTT键按下时发的消息数"),
        spin("NPOFF", 2, 0, 7).cap("NPOFF", "PTT键松开时发的消息数"),
        spin("NWKP", 2, 2, 15).cap("NWKP", "唤醒消息个数"),
    }});

    t.push_back({SettingPage::Value, "功能选项", {
        check("PABX_Call", true).cap("PABX呼叫", "允许呼叫内部有线用户"),
        spin("PSTN_L", 50, 0, 50).cap("PSTN限长", "限制PSTN拨出的号码长度，最长为50"),
        check("Dead", false).cap("遥晕", "用户被遥晕,不能使用"),
        check("CB_PTTSound", true).cap("PTT提示音", "PTT按下或松开的提示音有效/无效"),
        list("CB_Seperate", kSpacing, 0).cap("信道间隔", "模拟信道的间隔"),
        list("CB_SMess", kNumbering, 0).cap("编号方式", "组呼的编号方式"),
    }});

    // IndStart and IndEnd, like GrpStart and GrpEnd, share one caption, so the settings diff lines
    // tell them apart only by the key printed in front.
    t.push_back({SettingPage::Value, "用户信息", {
        text("Euser_id", "10", 8).digits().cap("用户编号", "用户的ID码范围为1-14009999"),
        text("IndStart", "0", 8).digits().cap("个呼范围", "起始和终止个呼号相同时不限制"),
        text("IndEnd", "0", 8).digits().cap("个呼范围", "起始和终止个呼号相同时不限制"),
        text("GrpStart", "0", 8).digits()
            .cap("组呼范围", "键盘输入的组呼范围，起始和终止组呼号相同时不限制"),
        text("GrpEnd", "0", 8).digits()
            .cap("组呼范围", "键盘输入的组呼范围，起始和终止组呼号相同时不限制"),
        text("E_start", "第一行显示的信息", 16).cap("显示信息", "输入第一行显示的信息,最长16个字符"),
        text("E_username", "终端", 16).cap("用户名称", "对讲机的别名"),
    }});

    // For the settings diff, grid rows always count as held by the terminal, because
    // heldByTerminal accepts every grid key whatever its name.
    t.push_back({SettingPage::Value, "电话号码本", {
        text("E_alarm", "#2向所有用户发告警信息********", 40).cap("告警拨号"),
        grid("SGPhoneBook", 4, 100, {"姓名", "电话号码", "备注"}, false)
            .entry1({"姓名可输入20个字符", "号码可输入20个字符", "备注可输入40个字符"}),
    }});

    // family(1, 32) makes emit expand each row into 32 settings, e.g. Efreq1 to Efreq32. member(1,
    // "4000125") gives only Efreq1 that start text, and members without one keep the row's empty
    // text.
    t.push_back({SettingPage::Channels, "", {
        text("Efreq", "", 7).family(1, 32).frequency().member(1, "4000125").member(16, "4160125")
            .cap("发射频率", kFreqHint),
        text("ERfreq", "", 7).family(1, 32).frequency().member(1, "4000125").member(16, "4160125")
            .cap("接收频率", kFreqHint),
        text("EChName", "", 16).family(1, 32).member(1, "用于测试的信道一")
            .cap("信道名称", "显示的信道名称"),
        list("CB_CH", subAudioItems(), 0).family(1, 32).cap("亚音频选择", "选择模拟信道的亚音频"),
        list("CB_valid", kWorkMode, 0).family(1, 32).cap("工作模式", kWorkModeHint),
        text("E_CC", "", 2).family(1, 32).digits().cap("色码", "色码取值范围：0--15"),
        check("CB_A", false).family(1, 32).cap("模拟", "工作模式为模拟方式,双击全部选中/不选"),
        check("CB_vox", false).family(1, 32).cap("声控", "声控功能有效"),
        check("CB_DAT", false).family(1, 32).cap("数传", "信道开通数据传输功能"),
        check("CB_ENC", false).family(1, 32).cap("加密", "对通话的语音进行加密处理"),
        check("CB_tran", false).family(1, 32).cap("转信", "转信功能是否有效"),
        check("CB_scan", false).family(1, 32).cap("扫描", "加入扫描信道"),
        check("CB_show", false).family(1, 32).cap("显示", "终端上显示信道的频率"),
        check("CB_OVCM", false).family(1, 32).cap("开放信道", "开放语音信道"),
        text("E_CTCSS", "", 5).typed(Typing::DigitsAndDot)
            .cap("自定义亚音频", "输入自定义的亚音频频率,例如150.1"),
        text("E_DCS", "", 5).digits().cap("自定义DCS"),
    }});

    // Start texts go to members 1, 8 and 18 only, so EGroup2 and the rest start empty. CB_dyna and
    // E_dyna have no family, so each stays a single setting.
    t.push_back({SettingPage::Groups, "守候组", {
        text("EGroup", "", 8).family(1, 32).digits()
            .member(1, "0000090").member(8, "0000098").member(18, "0000918").cap("组呼号码"),
        text("EGrpName", "", 16).family(1, 32)
            .member(1, "第一组").member(8, "物业服务中心").member(18, "小区保安").cap("组呼名称"),
        check("CB_dyna", false).cap("动态重组"),
        text("E_dyna", "", 8).digits().disabledAtStart(),
    }});

    t.push_back({SettingPage::Groups, "隐含组", {
        text("EHGrp", "", 8).family(1, 32).digits().member(1, "0000099"),
    }});

    // Most menuSwitch rows sit just before the list, track or text that holds their value.
    // CB_PhoneBook, CB_Mess, CB_CallRec and some others have no such row after them.
    t.push_back({SettingPage::Menu, "", {
        menuSwitch("CB_PhoneBook", "电话号码本", "电话号码本的显示、修改、增加、删除"),
        menuSwitch("CB_Mess", "短消息", "发件箱、收件箱、草稿箱等"),
        menuSwitch("CB_CallRec", "呼叫记录", "已拨呼叫、已接呼叫、未接呼叫"),
        menuSwitch("CB_Backlight", "背光选择"),
        list("CB_BSelect", kBacklight, 0),
        menuSwitch("CB_Power", "发射功率"),
        list("CB_PSelect", kPower, 0),
        menuSwitch("CB_CHSelect", "信道选择", "选择工作的信道"),
        menuSwitch("CB_ModiFreq", "信道参数"),
        menuSwitch("CB_GroupS", "组呼选择", "选择当前守候组"),
        menuSwitch("CB_GroupParaS", "组呼参数", "修改组呼的参数"),
        menuSwitch("CB_SQ", "静噪调节"),
        track("TB_SQ", 2, 15),
        menuSwitch("CBStartPSele", "启动密码开关"),
        list("CBStartPwd", kOffOn, 0),
        menuSwitch("CBModiS", "启动密码修改"),
        text("EStartPwd", "58204716", 8).hint("输入启动密码，最长8个字符"),
        menuSwitch("CBPassModi", "通话密码修改"),
        text("EPassW", "MSPGASAWPMpdhnjhstgb198549640835", 32).hint("数字通话密码"),
        menuSwitch("CBKeyTone", "按键音量"),
        track("TB_KEY", 3, 15),
        menuSwitch("CB_Ring", "铃声音量"),
        track("TB_RING", 15, 15),
        menuSwitch("CB_Ringback", "提示音量"),
        track("TB_RINGBACK", 2, 15),
        menuSwitch("CB_RingType", "铃声种类"),
        list("CB_RINGT", kRingTones, 0),
        menuSwitch("CBRingBS", "回铃音种类"),
        list("CBRingBT", kRingBack, 0),
        menuSwitch("CBSRingS", "单呼振铃开关"),
        list("CBSRing", kSingleRing, 0),
        menuSwitch("CBGrpRingS", "组呼振铃开关"),
        list("CBGrpRing", kGroupRing, 0),
        menuSwitch("CBLcdBright", "显示亮度"),
        track("TB_LCD", 3, 3),
        menuSwitch("CB_Scan", "扫描功能设置", "信道扫描功能设置"),
        list("CB_SSelect", kScan, 0),
        menuSwitch("CB_KeyLockS", "自动键盘锁"),
        list("CB_KeyLock", kOffOn, 0),
        text("EKeyLockTime", "30", 3).digits().cap("秒", "自动锁键盘的时间，单位为秒"),
        menuSwitch("CB_VibrateS", "振动功能"),
        list("CB_Vibrate", kOffOn, 0),
        menuSwitch("CB_LanguageS", "语言选择"),
        list("CB_Language", kLanguage, 0),
        menuSwitch("CB_GPSS", "GPS功能"),
        list("CB_GPS", kOffOn, 0),
        menuSwitch("CB_AutoMessS", "自动回应信息"),
        list("CB_AutoMess", kOffOn, 0),
        menuSwitch("CB_Info", "设备信息", "显示设备的软件及硬件信息"),
        menuSwitch("CB_SideKeyS", "侧键设置"),
        list("CB_SideKey", keyFunctionItems(), 0),
        menuSwitch("CB_LeftKeyS", "左方向键设置"),
        list("CB_LeftKey", keyFunctionItems(), 18),
        menuSwitch("CB_RightKeyS", "右方向键设置"),
        list("CB_RightKey", keyFunctionItems(), 19),
        menuSwitch("CB_DownKeyS", "下方向键设置"),
        list("CB_DownKey", keyFunctionItems(), 17),
        menuSwitch("CB_WallpaperS", "壁纸选择"),
        list("CB_Wallpaper", kOffOn, 0),
    }});

    // family(0, 10) numbers from 0, giving EKText0 to EKText9, each with its own start text.
    t.push_back({SettingPage::Messages, "快捷文本", {
        text("EKText", "", 16).family(0, 10)
            .member(0, "你好").member(1, "我已到达").member(2, "邮件收到").member(3, "快件收到")
            .member(4, "在忙，过一会回电").member(5, "开会中").member(6, "事情已办好")
            .member(7, "谢谢").member(8, "你现在在哪里?").member(9, "祝节日快乐！"),
    }});
    t.push_back({SettingPage::Messages, "收件箱", {
        grid("SGInbox", 6, 40, {"内容", "主叫号码", "姓名", "被叫号码", "说明"}, true),
    }});
    t.push_back({SettingPage::Messages, "发件箱", {
        grid("SGOutbox", 4, 40, {"内容", "号码", "姓名"}, true),
    }});
    t.push_back({SettingPage::Messages, "草稿箱", {
        grid("SGDraft", 4, 40, {"内容", "号码", "姓名"}, true),
    }});
    // The default memo text holds a carriage return and line feed, which the settings diff prints
    // escaped as \r\n inside quotes.
    t.push_back({SettingPage::Messages, "自动回应短信", {
        memo("MAutoAMess", "您好，这是自动回应的信息\r\n，我现在不方便接听。", 80),
    }});
    t.push_back({SettingPage::Messages, "短信发送", {
        memo("MShortMess", "这是发送的短信内容。", 80),
        text("ECalledID", "#6*0000090", 20).typed(Typing::CalledNumber).cap("被叫号"),
    }});

    // The three call record grids share one untitled section on the CallRecords page.
    t.push_back({SettingPage::CallRecords, "", {
        grid("SGCallOut", 3, 200, {"拨出号码", "姓名"}, true),
        grid("SGCallIn", 5, 100, {"已接来电号码", "姓名", "被叫", "说明"}, true),
        grid("SGNR_Call", 3, 100, {"未接来电号码", "姓名"}, true),
    }});

    // family(0, 5) gives members 0 to 4, e.g. CE_hp0 to CE_hp4. memberMaximum(0, 255) sets only
    // CE_hp0's maximum to 255, while CE_hp1 to CE_hp4 keep 65535.
    t.push_back({SettingPage::Test, "基带信号处理", {
        spin("CE_lm", 0, 0, 255).family(0, 5).digits().cap("接收通带"),
        spin("CE_bl", 0, 0, 65535).family(0, 5).digits().cap("低频频偏"),
        spin("CE_dp", 0, 0, 65535).family(0, 5).digits().cap("高频频偏"),
        spin("CE_ap", 0, 0, 65535).family(0, 5).digits().cap("整体频偏"),
        spin("CE_hp", 0, 0, 65535).family(0, 5).memberMaximum(0, 255).digits().cap("高功率"),
        spin("CE_lp", 0, 0, 65535).family(0, 5).memberMaximum(0, 255).digits().cap("低功率"),
        text("E_rec", "0", 5).family(0, 5).digits().displayOnly().cap("接收增益"),
        spin("Ebf", 2048, 0, 4095).digits().cap("基准频率"),
        check("CB_BER", false).cap("误码显示", "选中后显示误码率"),
        text("E_BER", "", 5).digits().displayOnly(),
        spin("CE_mic", 0, 0, 15).digits().cap("MIC放大"),
        spin("CE_WAVE", 1000, 10, 5000, 100).digits().cap("正弦波频率"),
        spin("CE_SineWaveStep", 100, 1, 1000).digits().hint("正弦波频率的步进值"),
        check("CB_SWAutoAdj", false).cap("自动调节", "自动调整正弦波的频率"),
        text("EAdjStart", "10", 5).digits(),
        text("EAdjEnd", "5000", 5).digits(),
        spin("CE_DELAY", 0, 0, 255).digits().cap("调制延时", "两点调制的延时"),
        spin("CE_voc", 8, 0, 15).digits().cap("语音音量"),
    }});

    t.push_back({SettingPage::Test, "", {
        text("EUserLabel", "14C3100001", 10).cap("机芯标签"),
        text("EBatt1", "", 10).displayOnly().cap("电池校准"),
        text("EBatt4", "", 10).displayOnly().cap("电池校准"),
    }});
    t.push_back({SettingPage::Test, "选择频率", {
        text("Etxfreq0", "4000125", 7).frequency().cap("发射频率"),
        text("Erxfreq0", "4000125", 7).frequency().cap("接收频率"),
        text("Estep", "10000", 5).digits().cap("步进带宽"),
    }});
    t.push_back({SettingPage::Test, "频点设置", {
        text("E_txf", "", 7).family(0, 5).frequency().cap("发射")
            .member(0, "4010125").member(1, "4180125").member(2, "4350125")
            .member(3, "4520125").member(4, "4690125"),
        text("E_rxf", "", 7).family(0, 5).frequency().cap("接收")
            .member(0, "4010125").member(1, "4180125").member(2, "4350125")
            .member(3, "4520125").member(4, "4690125"),
    }});
    // Both radio rows name the same group, mode, and RB_ANA is the one that starts selected.
    t.push_back({SettingPage::Test, "模式选择", {
        radio("RB_DIGIT", "mode", false).cap("数字"),
        radio("RB_ANA", "mode", true).cap("模拟"),
    }});
    t.push_back({SettingPage::Test, "", {
        check("CB_EM", false).cap("加重", "语音加重/去加重有效"),
    }});
    return t;
}

// Copies the row's definition and stamps the section's page and group on it, so every setting
// takes its page from the section it sits in.
void emit(std::vector<SettingDef>& out, const Section& section, const Row& row) {
    SettingDef def = row.def;
    def.page = section.page;
    def.group = section.group;
    // A row without a family becomes one setting under its own name.
    if (row.count == 0) {
        out.push_back(std::move(def));
        return;
    }
    // Members run over the half-open range [first, first + count), e.g. first 1 and count 32 give
    // indices 1 to 32.
    for (int i = row.first; i < row.first + row.count; ++i) {
        SettingDef m = def;
        m.name = memberName(row.def.name, i);
        // Every entry is checked, so when an index appears twice the later start text wins.
        // Indices outside the range are ignored.
        for (const auto& [index, start] : row.memberText)
            if (index == i) m.defaultText = start;
        // The same rule holds for per-member maxima; a member without one keeps the row's max.
        for (const auto& [index, max] : row.memberMax)
            if (index == i) m.max = max;
        out.push_back(std::move(m));
    }
}

}  // namespace

// Plain concatenation with no padding: ("Efreq", 1) gives Efreq1 and ("Efreq", 10) gives Efreq10.
std::string memberName(std::string_view prefix, int index) {
    return std::string(prefix) + std::to_string(index);
}

const std::vector<SettingDef>& catalogue() {
    // Built once, on the first call, and never changed afterwards. That keeps the element
    // addresses and name storage used by catalogueEntry valid for the rest of the run.
    static const std::vector<SettingDef> all = [] {
        std::vector<SettingDef> out;
        for (const Section& section : table())
            for (const Row& row : section.rows) emit(out, section, row);
        return out;
    }();
    return all;
}

const SettingDef* catalogueEntry(std::string_view name) {
    static const auto byName = [] {
        // The keys are views of the names stored in the catalogue vector, valid because that
        // vector is never changed.
        std::unordered_map<std::string_view, const SettingDef*> m;
        // emplace leaves an existing key alone, so if two definitions shared a name, lookups would
        // find the first in catalogue order.
        for (const SettingDef& d : catalogue()) m.emplace(d.name, &d);
        return m;
    }();
    auto it = byName.find(name);
    // An unknown name gives nullptr. shown and pageOf in the settings diff handle that by falling
    // back to the bare index and the Frame page.
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace tq
