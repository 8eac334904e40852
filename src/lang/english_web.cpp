// The web page's own texts in English: its port, demonstration terminal, exports and dialogs.
#include "lang/english.h"

namespace tq {
namespace {

// None of these texts has a conversion, so each is found whole, byte for byte. A short one such as
// "连接终端" can also be found where it stands inside another text between non-Chinese characters, but
// never inside double quotes, so a message quoting it needs its own whole entry.
constexpr Gloss kWeb[] = {
    {"连接终端", "Connect"},
    {"选择终端所接的串口 (浏览器会记住它)", "Choose the serial port the terminal is on (the browser remembers it)"},
    {"未选择串口", "No port chosen"},
    {"串口", "Serial port"},
    {"演示终端", "Demo terminal"},
    {"不接电台试用: 浏览器中的模拟终端", "Try without a radio: a simulated terminal in the browser"},
    {"演示: 连接的是浏览器中的模拟终端, 不是真的电台",
     "Demo: connected to a simulated terminal in the browser, not to a real radio"},
    {"这个浏览器不能打开串口: 请用 Chrome 或 Edge (89 以上), 或 Firefox (151 以上); 页面须经 HTTPS 打开。参数文件和信道表照样可以打开、编辑和存盘, 演示终端也可用。",
     "This browser cannot open serial ports: use Chrome or Edge (89 or later) or Firefox (151 or later), and open "
     "the page over HTTPS. Parameter files and channel plans still open, edit and save, and the demo terminal works."},
    {"右键: 写入前预览, 写入后校验", "Right-click: preview before write, verify after write"},
    {"对比...", "Compare..."},
    {"对比", "Compare"},
    {"当前设置与参数文件、备份映像或终端中的设置对比",
     "Compare the settings in hand with a parameter file, a backup image or the terminal"},
    {"与文件对比...", "With a file..."},
    {"与终端对比", "With the terminal"},
    {"版本", "Version"},
    {"离线可用", "Works offline"},
    {"这个页面已存在浏览器中: 没有网络时也能打开, 也可以安装为应用",
     "The browser keeps this page: it opens without a network, and it can be installed as an app"},
    {"新版本已就绪: 重新打开页面即可使用", "A new version is ready: reopen the page to use it"},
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
};

}  // namespace

// A view of the whole static array, valid for the whole run.
std::span<const Gloss> webGlosses() { return kWeb; }

}  // namespace tq
