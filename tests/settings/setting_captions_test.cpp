/*
 * Checks that settingCaption, gridCellCaption and pageTitle give the labels the window shows: a
 * family member's caption carries its number, EKText0 is shown as text 1, and an unknown name
 * comes back unchanged.
 */
#include "settings/setting_captions.h"

#include <gtest/gtest.h>

namespace tq {
namespace {

TEST(SettingCaptions, NamedAsTheWindowShowsThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"Efreq7", "信道7 发射频率"},       {"CB_OVCM32", "信道32 开放信道"},
        {"CB_A5", "信道5 模拟"},            {"EGrpName18", "守候组18 组呼名称"},
        {"EHGrp12", "隐含组12"},            {"EKText0", "快捷文本1"},
        {"CB_BSelect", "背光选择"},         {"EKeyLockTime", "自动键盘锁 秒"},
        {"E_dyna", "动态重组"},             {"IndEnd", "个呼范围 终止"},
        {"CE_hp0", "高功率 低段"},          {"E_rxf4", "接收 高段"},
        {"Etxfreq0", "测试频率 发射频率"},  {"EBatt4", "电池校准 四格"},
        {"MAutoAMess", "自动回应短信"},     {"E_CTCSS", "自定义亚音频"},
        {"CB_CHSelect", "信道选择"},        {"NoSuchSetting", "NoSuchSetting"},
    };
    for (const auto& [name, caption] : cases) EXPECT_EQ(settingCaption(name), caption) << name;
    // Arguments are grid, column, then row, so column 2 of row 7 is entry 7's phone number.
    EXPECT_EQ(gridCellCaption("SGPhoneBook", 2, 7), "电话号码本7 电话号码");
    EXPECT_EQ(pageTitle(SettingPage::Groups), "组呼设置");
}

}  // namespace
}  // namespace tq
