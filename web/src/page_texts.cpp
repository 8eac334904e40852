/*
 * Holds the page's own control texts as a fixed table of key and Chinese text pairs, handed out
 * whole as a span. frame in the page description writes each pair under its key after passing the
 * Chinese through shownText.
 */
#include "page_texts.h"

namespace tq::web {
namespace {

// Keys must differ from each other. frame writes them all as fields of one JSON object, so a
// repeated key would give that object two members with one name.
constexpr PageText kTexts[] = {
    {"title", "终端写频软件 V2.31"},
    {"portLabel", "串口选择"},
    {"connect", "连接终端"},
    {"connectHint", "选择终端所接的串口 (浏览器会记住它)"},
    {"noPort", "未选择串口"},
    {"serialPort", "串口"},
    {"demo", "演示终端"},
    {"demoHint", "不接电台试用: 浏览器中的模拟终端"},
    {"demoOn", "演示: 连接的是浏览器中的模拟终端, 不是真的电台"},
    {"noSerial", "这个浏览器不能打开串口: 请用 Chrome 或 Edge (89 以上), 或 Firefox (151 以上); 页面须经 HTTPS 打开。参数文件和信道表照样可以打开、编辑和存盘, 演示终端也可用。"},
    {"undo", "撤销"},
    {"redo", "重做"},
    {"writePreview", "写入预览"},
    {"dontShowAgain", "不再显示 (可在写入按钮的右键菜单中恢复)"},
    {"previewChoice", "写入前预览"},
    {"verifyChoice", "写入后校验"},
    {"writeMenuHint", "右键: 写入前预览, 写入后校验"},
    {"compare", "对比..."},
    {"compareCaption", "对比"},
    {"compareHint", "当前设置与参数文件、备份映像或终端中的设置对比"},
    {"compareFile", "与文件对比..."},
    {"compareTerminal", "与终端对比"},
    {"version", "版本"},
    {"offline", "离线可用"},
    {"offlineHint", "这个页面已存在浏览器中: 没有网络时也能打开, 也可以安装为应用"},
    {"updated", "新版本已就绪: 重新打开页面即可使用"},
    {"exportCsv", "导出CSV"},
    {"planExport", "导出信道表(CSV)..."},
    {"planImport", "导入信道表(CSV)..."},
    {"backup", "下载备份映像"},
    {"backupHint", "下载最近一次读取的终端存储映像 (32 KiB)"},
    {"noBackup", "还没有读取过终端, 没有备份映像"},
    {"language", "界面语言"},
    {"chinese", "中文"},
    {"ok", "确定"},
    {"cancel", "取消"},
    {"save", "保存"},
    {"discard", "不保存"},
    {"passwordCaption", "密码输入"},
    {"passwordPrompt", "请输入密码:"},
    {"fileName", "文件名:"},
    {"loading", "正在加载..."},
    {"noFile", "无文件"},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const PageText> pageTexts() { return kTexts; }

}  // namespace tq::web
