/*
 * Static tables for the frame around the pages, each handed out as a span over a constexpr array.
 * They hold the twelve command buttons (name, caption, hint, and whether each is enabled at
 * start), the two buttons the unlock enables, which are exactly the two that start disabled, three
 * status panels, and four timers, of which only Timer1 (10000 ms) runs from the start.
 */
#include "layout/command_column.h"

namespace tq {
namespace {

constexpr CommandButton kCommands[] = {
    {"BReadv", "&R读取数据", "读取终端的数据", true},
    {"BWritev", "&W写入数据", "把数据写入终端中", true},
    {"Bwritefile", "&S数据存盘", "把数据保存到文件中", true},
    {"Breadfile", "&O文件读取", "从文件中读出数据", true},
    {"Button5", "&U软件更新", "更新或升级终端中的软件", true},
    {"B_FACEBMP", "&F开机图片", "开机图片下载", true},
    {"B_OFFBMP", "&T关机图片", "", true},
    {"B_GRDBMP", "&L壁纸图片", "壁纸图片下载", true},
    {"B_DHZK", "&D字库下载", "", false},
    {"B_About", "&A版本信息", "", false},
    {"B_Help", "&H 帮  助 ", "帮助信息", true},
    {"BExit", "&E退出程序", "", true},
};
constexpr std::string_view kUnlocked[] = {"B_DHZK", "B_About"};
constexpr StatusPanel kPanels[] = {{310, "终端写频软件"}, {230, " "}, {100, ""}};
constexpr TimerDef kTimers[] = {{10000, true}, {5000, false}, {1000, false}, {5000, false}};

}  // namespace

std::span<const CommandButton> commandButtons() { return kCommands; }
std::span<const std::string_view> unlockedButtons() { return kUnlocked; }
std::span<const StatusPanel> statusPanels() { return kPanels; }
std::span<const TimerDef> timerDefs() { return kTimers; }

}  // namespace tq
