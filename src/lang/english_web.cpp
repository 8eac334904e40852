// The web page's own texts in English: its port, demonstration terminal, exports and dialogs.
#include "lang/english.h"

namespace tq {
namespace {

constexpr Gloss kWeb[] = {
    {"连接终端", "Connect"},
    {"选择终端所接的串口 (浏览器会记住它)", "Choose the serial port the terminal is on (the browser remembers it)"},
    {"未选择串口", "No port chosen"},
    {"串口", "Serial port"},
    {"演示终端", "Demo terminal"},
    {"不接电台试用: 浏览器中的模拟终端", "Try without a radio: a simulated terminal in the browser"},
    {"演示: 连接的是浏览器中的模拟终端, 不是真的电台",
     "Demo: connected to a simulated terminal in the browser, not to a real radio"},
    {"这个浏览器不能打开串口: 请用 Chrome 或 Edge (89 以上), 或 Firefox (151 以上); 页面须经 HTTPS 打开。演示终端照样可用。",
     "This browser cannot open serial ports: use Chrome or Edge (89 or later) or Firefox (151 or later), and open "
     "the page over HTTPS. The demo terminal works all the same."},
    {"导出CSV", "Export CSV"},
    {"下载备份映像", "Download backup image"},
    {"下载最近一次读取的终端存储映像 (32 KiB)", "Download the terminal's memory as the last read brought it (32 KiB)"},
    {"还没有读取过终端, 没有备份映像", "No backup image yet: the terminal has not been read"},
    {"保存", "Save"},
    {"不保存", "Don't save"},
    {"文件名:", "File name:"},
    {"正在加载...", "Loading..."},
    {"没有选定串口: 请按\"连接终端\"选择终端所接的串口",
     "No serial port chosen: press \"Connect\" and choose the port the terminal is on"},
    {"串口已被另一个程序或另一个浏览器页面打开: 请关闭它后再试",
     "The serial port is open in another program or browser tab: close it and try again"},
    {"浏览器无法打开这个串口: 请检查连接线, 或按\"连接终端\"重新选择串口",
     "The browser cannot open this serial port: check the cable, or press \"Connect\" and choose the port again"},
    {"终端中的设置不会改变, 是否写入?", "The write changes no setting in the terminal. Write all the same?"},
    {"写入终端将改变以下设置:", "Writing changes these settings in the terminal:"},
};

}  // namespace

std::span<const Gloss> webGlosses() { return kWeb; }

}  // namespace tq
