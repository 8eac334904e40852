// The layout tables of the seven pages.
#include <algorithm>
#include <string_view>

#include "layout/page_layout.h"
#include "settings/catalogue.h"
#include "settings/column_switch.h"
#include "settings/setting_captions.h"

namespace tq {
namespace {

// Linear search through the settings catalogue by name; returns nullptr when the name is absent.
// def("E_CTCSS") and def("Estep") below are read without that check, so those names must be in the
// catalogue.
const SettingDef* def(std::string_view name) {
    for (const SettingDef& d : catalogue())
        if (d.name == name) return &d;
    return nullptr;
}

// Text and hint stay empty, since the setting's caption and hint come from the catalogue.
LayoutCell set(std::string name) { return {CellType::Setting, std::move(name), {}, {}, {}, false}; }
LayoutCell button(std::string name, std::string text, std::string hint = {}) {
    return {CellType::Button, std::move(name), std::move(text), std::move(hint), {}, false};
}
// The text comes before the optional name, the reverse of button, so label("--") is an unnamed
// label.
LayoutCell label(std::string text, std::string name = {}) {
    return {CellType::Label, std::move(name), std::move(text), {}, {}, false};
}
// A column caption that shows the hint of the first setting below it.
LayoutCell head(std::string text, std::string hintOf) {
    // Unnamed, so several heads can share a text such as "组呼号码"; hintOf names a setting, not a
    // text.
    return {CellType::Label, {}, std::move(text), {}, std::move(hintOf), false};
}

// A row captioned with the catalogue's caption of its first setting.
LayoutRow captioned(std::vector<LayoutCell> cells) {
    // cells must not be empty, since front() is read. The caption is empty when the catalogue
    // lacks the first cell's name.
    const SettingDef* d = def(cells.front().name);
    return {d ? d->caption : std::string(), std::move(cells)};
}
LayoutRow captioned(const std::string& name) { return captioned(std::vector<LayoutCell>{set(name)}); }

std::string member(std::string_view prefix, int index) { return memberName(prefix, index); }

// One inner channel page: a row per channel, a column per setting.
PageLayout channelPage(std::string name, std::string title, int first) {
    // The six value columns of each channel row, in column order; the column switches follow them.
    static constexpr std::string_view kValues[] = {"Efreq", "ERfreq", "EChName", "CB_CH", "CB_valid", "E_CC"};
    // Fields in order: title, band, column, style, heads, rows, gridHeight; stretch keeps its
    // default of 1.
    LayoutBlock table{"", 0, 0, BlockStyle::Table, {}, {}, 150};
    for (std::string_view prefix : kValues) {
        const std::string firstName = member(prefix, first);
        const SettingDef* d = def(firstName);
        // Each head shows the hint of the setting in its column for this page's first channel.
        table.heads.push_back(head(d ? d->caption : std::string(), firstName));
    }
    for (const ColumnSwitch& flag : columnSwitches()) {
        LayoutCell caption = head(std::string(flag.caption), member(flag.prefix, first));
        // The flag captions get a different objectName on each inner page (firstLabel on the page
        // starting at channel 1, secondLabel otherwise); columnSwitch marks them for the double
        // click.
        caption.name = first == 1 ? flag.firstLabel : flag.secondLabel;
        caption.columnSwitch = true;
        table.heads.push_back(caption);
    }
    // Rows first to first + kChannelsPerPage − 1, captioned 信道N. Each row's cells follow the order
    // of heads (six values, then one cell per column switch), so every column lines up with its
    // head.
    for (int n = first; n < first + kChannelsPerPage; ++n) {
        LayoutRow row{"信道" + std::to_string(n), {}};
        for (std::string_view prefix : kValues) row.cells.push_back(set(member(prefix, n)));
        for (const ColumnSwitch& flag : columnSwitches()) row.cells.push_back(set(member(flag.prefix, n)));
        table.rows.push_back(std::move(row));
    }
    PageLayout page{std::move(name), std::move(title), {std::move(table)}, {}, {}};
    // Only the page starting at channel 1 gets the second band with the custom CTCSS and DCS
    // settings, so they appear once. The DCS label falls back to "自定义DCS" when the catalogue lacks
    // E_DCS.
    if (first == 1) {
        const SettingDef* dcs = def("E_DCS");
        page.blocks.push_back({"", 1, 0, BlockStyle::Flow, {},
                               {{def("E_CTCSS")->caption,
                                 {set("E_CTCSS"), label(dcs ? dcs->caption : "自定义DCS"), set("E_DCS")}}},
                               150});
    }
    return page;
}

PageLayout valuePage() {
    // Band 0 holds three columns side by side, band 1 two.
    PageLayout p{"TSValue", std::string(pageTitle(SettingPage::Value)), {}, {}, {}};
    p.blocks.push_back({"时间常数", 0, 0, BlockStyle::Form, {},
                        {captioned("TA"), captioned("TC"), captioned("CE_TxTime"),
                         captioned("CE_Talktime"), captioned("CE_HangTime")}, 150});
    p.blocks.push_back({"消息帧数", 0, 1, BlockStyle::Form, {},
                        {captioned("ND"), captioned("NE"), captioned("NR"), captioned("NPON"),
                         captioned("NPOFF"), captioned("NWKP"),
                         {"", {button("Button10", "默认值", "设置时间常数及消息帧数的默认值")}}}, 150});
    // A row with an empty caption puts its first cell in column 0 (Form style), so these settings
    // stand without a separate caption.
    p.blocks.push_back({"功能选项", 0, 2, BlockStyle::Form, {},
                        {{"", {set("PABX_Call")}}, captioned("PSTN_L"), {"", {set("Dead")}},
                         {"", {set("CB_PTTSound")}}, captioned("CB_Seperate"), captioned("CB_SMess")}, 150});
    // The phone book takes the wider share, so its hint row reads in full.
    p.blocks.push_back({"用户信息", 1, 0, BlockStyle::Form, {},
                        {captioned("Euser_id"),
                         captioned({set("IndStart"), label("--"), set("IndEnd")}),
                         captioned({set("GrpStart"), label("--"), set("GrpEnd")}),
                         captioned("E_start"), captioned("E_username")}, 150, 2});
    // Stretch 2 against 3 gives the phone-book column three fifths of band 1's width.
    p.blocks.push_back({"电话号码本", 1, 1, BlockStyle::Form, {},
                        {captioned("E_alarm"), {"", {set("SGPhoneBook")}}}, 150, 3});
    return p;
}

PageLayout groupPage() {
    PageLayout standby{"TSStandby", "守候组", {}, {}, {}};
    // Five columns: each row shows group n and group n + 16. The middle column has an empty head
    // and, in each row, the number n + 16 as the caption of the right half. The heads take their
    // hints from groups 1 and 17.
    LayoutBlock groups{"", 0, 0, BlockStyle::Table,
                       {head("组呼号码", "EGroup1"), head("组呼名称", "EGrpName1"), label(""),
                        head("组呼号码", "EGroup17"), head("组呼名称", "EGrpName17")},
                       {}, 150};
    for (int n = 1; n <= 16; ++n)
        groups.rows.push_back({std::to_string(n),
                               {set(member("EGroup", n)), set(member("EGrpName", n)),
                                label(std::to_string(n + 16)), set(member("EGroup", n + 16)),
                                set(member("EGrpName", n + 16))}});
    standby.blocks.push_back(std::move(groups));
    // A second band under the table, holding the dynamic-group switch and its value.
    standby.blocks.push_back({"", 1, 0, BlockStyle::Flow, {}, {{"", {set("CB_dyna"), set("E_dyna")}}}, 150});

    PageLayout hidden{"TSHidden", "隐含组", {}, {}, {}};
    LayoutBlock table{"", 0, 0, BlockStyle::Table, {}, {}, 150};
    // Ten numbered heads, all showing the hint of EHGrp1.
    for (int c = 1; c <= 10; ++c) table.heads.push_back(head(std::to_string(c), "EHGrp1"));
    // Rows start at 1, 11, 21 and 31. The last ends at min(40, 32) = 32, so it holds only two
    // cells, for groups 31 and 32.
    for (int first = 1; first <= 32; first += 10) {
        LayoutRow row{"", {}};
        for (int n = first; n <= std::min(first + 9, 32); ++n) row.cells.push_back(set(member("EHGrp", n)));
        table.rows.push_back(std::move(row));
    }
    hidden.blocks.push_back(std::move(table));

    // The group page has no blocks of its own, only the two inner pages under PageControl3.
    return {"TSGroup", std::string(pageTitle(SettingPage::Groups)), {}, "PageControl3", {std::move(standby), std::move(hidden)}};
}

// Lays out 33 rows in two Form columns of band 0, plus a flow of three preset buttons under the
// right column.
PageLayout menuPage() {
    // Each row: the menu switch, then the value controls it enables.
    static const std::vector<std::vector<std::string_view>> kRows = {
        {"CB_PhoneBook"}, {"CB_Mess"}, {"CB_CallRec"}, {"CB_Backlight", "CB_BSelect"},
        {"CB_Power", "CB_PSelect"}, {"CB_CHSelect"}, {"CB_ModiFreq"}, {"CB_GroupS"},
        {"CB_GroupParaS"}, {"CB_SQ", "TB_SQ"}, {"CBStartPSele", "CBStartPwd"},
        {"CBModiS", "EStartPwd"}, {"CBPassModi", "EPassW"}, {"CBKeyTone", "TB_KEY"},
        {"CB_Ring", "TB_RING"}, {"CB_Ringback", "TB_RINGBACK"}, {"CB_RingType", "CB_RINGT"},
        {"CBRingBS", "CBRingBT"}, {"CBSRingS", "CBSRing"}, {"CBGrpRingS", "CBGrpRing"},
        {"CBLcdBright", "TB_LCD"}, {"CB_Scan", "CB_SSelect"},
        {"CB_KeyLockS", "CB_KeyLock", "EKeyLockTime"}, {"CB_VibrateS", "CB_Vibrate"},
        {"CB_LanguageS", "CB_Language"}, {"CB_GPSS", "CB_GPS"}, {"CB_AutoMessS", "CB_AutoMess"},
        {"CB_Info"}, {"CB_SideKeyS", "CB_SideKey"}, {"CB_LeftKeyS", "CB_LeftKey"},
        {"CB_RightKeyS", "CB_RightKey"}, {"CB_DownKeyS", "CB_DownKey"},
        {"CB_WallpaperS", "CB_Wallpaper"},
    };
    // The left column is the wider, so the 32 characters of the call password show in full.
    LayoutBlock left{"", 0, 0, BlockStyle::Form, {}, {}, 150, 3};
    // Stretch 3 against 2 gives the left column three fifths of the band.
    LayoutBlock right{"", 0, 1, BlockStyle::Form, {}, {}, 150, 2};
    // Indexes 0 to 16 (17 rows, through CB_RingType) go left; the 16 from CBRingBS on go right.
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // No caption, so in Form style the switch itself takes column 0 and the controls it
        // enables sit in column 1.
        LayoutRow row;
        for (std::string_view name : kRows[i]) row.cells.push_back(set(std::string(name)));
        // Extra cells are keyed by the row's first name: the random-password button after
        // CBPassModi's row, and the 秒 unit after the key-lock time.
        if (kRows[i].front() == "CBPassModi") row.cells.push_back(button("Button1", "随机", "生成随机的通话密码"));
        if (kRows[i].front() == "CB_KeyLockS") row.cells.push_back(label("秒"));
        (i < 17 ? left : right).rows.push_back(std::move(row));
    }
    // Stacked under the right column in band 0; the column's width share comes from its first
    // block, right.
    LayoutBlock presets{"", 0, 1, BlockStyle::Flow, {},
                        {{"", {button("Button6", "全部菜单有效"), button("Button7", "常用菜单有效"),
                               button("Button14", "全部菜单无效")}}}, 150};
    return {"TSMenu", std::string(pageTitle(SettingPage::Menu)), {std::move(left), std::move(right), std::move(presets)}, {}, {}};
}

PageLayout messagesPage() {
    PageLayout p{"TabSheet6", std::string(pageTitle(SettingPage::Messages)), {}, {}, {}};
    LayoutBlock quick{"快捷文本", 0, 0, BlockStyle::Form, {}, {}, 150};
    // Quick texts under indexes 0 to 9, captioned 1 to 10.
    for (int k = 0; k < 10; ++k) quick.rows.push_back({std::to_string(k + 1), {set(member("EKText", k))}});
    p.blocks.push_back(std::move(quick));
    p.blocks.push_back({"自动回应短信", 0, 1, BlockStyle::Form, {}, {{"", {set("MAutoAMess")}}}, 150});
    // A second block in band 0, column 1, stacked under the auto-reply block.
    p.blocks.push_back({"短信发送", 0, 1, BlockStyle::Form, {},
                        {{"", {set("MShortMess")}},
                         {"被叫号", {set("ECalledID"), button("BMess", "发送短信"), button("BCall", "呼叫")}}},
                        150});
    // Mail boxes in bands 1 and 2, with taller grids (180).
    p.blocks.push_back({"收件箱", 1, 0, BlockStyle::Form, {}, {{"", {set("SGInbox")}}}, 180});
    p.blocks.push_back({"发件箱", 2, 0, BlockStyle::Form, {}, {{"", {set("SGOutbox")}}}, 180});
    p.blocks.push_back({"草稿箱", 2, 1, BlockStyle::Form, {}, {{"", {set("SGDraft")}}}, 180});
    return p;
}

PageLayout callRecordsPage() {
    PageLayout p{"TabSheet4", std::string(pageTitle(SettingPage::CallRecords)), {}, {}, {}};
    // Grids 205 high: two side by side in band 0, one alone in band 1.
    p.blocks.push_back({"", 0, 0, BlockStyle::Form, {}, {{"", {set("SGCallOut")}}}, 205});
    p.blocks.push_back({"", 0, 1, BlockStyle::Form, {}, {{"", {set("SGNR_Call")}}}, 205});
    p.blocks.push_back({"", 1, 0, BlockStyle::Form, {}, {{"", {set("SGCallIn")}}}, 205});
    return p;
}

PageLayout testPage() {
    // The five frequency points, low to high; each point's settings have index 0 to 4 under their
    // prefix.
    static constexpr std::string_view kPoints[] = {"低段", "低中", "中段", "中高", "高段"};
    auto points = [](std::string_view prefix) {
        std::vector<LayoutCell> heads;
        // One head per point, each showing the hint of that point's setting under prefix.
        for (int k = 0; k < 5; ++k) heads.push_back(head(std::string(kPoints[k]), member(prefix, k)));
        return heads;
    };
    auto pointRow = [](std::string caption, std::string_view prefix) {
        LayoutRow row{std::move(caption), {}};
        for (int k = 0; k < 5; ++k) row.cells.push_back(set(member(prefix, k)));
        return row;
    };

    PageLayout p{"TSTest", std::string(pageTitle(SettingPage::Test)), {}, {}, {}};
    // Seven rows of five point settings each, with heads hinting from CE_lm.
    LayoutBlock baseband{"基带信号处理", 0, 0, BlockStyle::Table, points("CE_lm"),
                         {pointRow("接收通带", "CE_lm"), pointRow("低频频偏", "CE_bl"),
                          pointRow("高频频偏", "CE_dp"), pointRow("整体频偏", "CE_ap"),
                          pointRow("高功率", "CE_hp"), pointRow("低功率", "CE_lp"),
                          pointRow("接收增益", "E_rec")},
                         150};
    LayoutRow sample{"", {}};
    // A last row of sample buttons, indexes 0 to 4, one under each point column.
    for (int k = 0; k < 5; ++k) sample.cells.push_back(button(member("B_G", k), "采样"));
    baseband.rows.push_back(std::move(sample));
    p.blocks.push_back(std::move(baseband));
    // Column 0 of band 0 stacks three blocks: baseband, the point frequencies and the
    // test-operation buttons.
    p.blocks.push_back({"频点设置", 0, 0, BlockStyle::Table, points("E_txf"),
                        {pointRow("发射", "E_txf"), pointRow("接收", "E_rxf")}, 150});
    p.blocks.push_back({"操作", 0, 0, BlockStyle::Flow, {},
                        {{"", {button("B_TXMD", "信令发射"), button("B_TXAD", "语音发射"),
                               button("B_CTCSS", "亚音频发射"), button("B_RXAD", "语音接收")}},
                         {"", {button("B_DTMF", "DTMF测试"), button("B_TALK", "双工测试"),
                               button("B_Call", "呼叫测试"), button("B_TCLOSE", "关闭测试")}}},
                        150});

    // Column 1 of band 0 stacks all the remaining blocks.
    p.blocks.push_back({"", 0, 1, BlockStyle::Form, {},
                        {captioned("Ebf"), {"", {set("CB_BER"), set("E_BER")}}, captioned("CE_mic"),
                         captioned({set("CE_WAVE"), set("CE_SineWaveStep")}),
                         {"", {set("CB_SWAutoAdj"), set("EAdjStart"), label("-"), set("EAdjEnd")}},
                         captioned("CE_DELAY"), captioned("CE_voc")},
                        150});
    p.blocks.push_back({"选择频率", 0, 1, BlockStyle::Table,
                        {head("发射频率", "Etxfreq0"), head("接收频率", "Erxfreq0")},
                        {{"测试频率", {set("Etxfreq0"), set("Erxfreq0")}}}, 150});
    // The step buttons have no helper, so the cell is spelled out: type StepButtons, objectName
    // CSpinButton1, nothing else.
    p.blocks.push_back({"", 0, 1, BlockStyle::Flow, {},
                        {{def("Estep")->caption,
                          {set("Estep"), label("KHz"), {CellType::StepButtons, "CSpinButton1", {}, {}, {}, false},
                           button("Bch", "切换")}}},
                        150});
    p.blocks.push_back({"模式选择", 0, 1, BlockStyle::Flow, {}, {{"", {set("RB_DIGIT"), set("RB_ANA")}}}, 150});
    p.blocks.push_back({"", 0, 1, BlockStyle::Form, {},
                        {{"", {set("CB_EM")}},
                         captioned({set("EUserLabel"), button("B_WLABEL", "写入", "写入机芯标签")}),
                         captioned({set("EBatt1"), button("B_Batt1", "一格", "设置一格的电压值6.6V")}),
                         {"", {set("EBatt4"), button("B_Batt4", "四格", "设置四格的电压值7.8V")}}},
                        150});
    return p;
}

}  // namespace

// Built once on the first call by a static local; the reference stays valid for the whole run. The
// push order is the tab order.
const std::vector<PageLayout>& mainPages() {
    static const std::vector<PageLayout> pages = [] {
        std::vector<PageLayout> v;
        v.push_back(valuePage());
        // The channel page has no blocks, only two inner pages under PageControl2 for channels
        // 1–16 and 17–32.
        v.push_back({"TabSheet3", std::string(pageTitle(SettingPage::Channels)), {}, "PageControl2",
                     {channelPage("TS_CH16", "1-16信道", 1), channelPage("TS_CH32", "17-32信道", 17)}});
        v.push_back(groupPage());
        v.push_back(menuPage());
        v.push_back(messagesPage());
        v.push_back(callRecordsPage());
        v.push_back(testPage());
        return v;
    }();
    return pages;
}

}  // namespace tq
