// The help dialog in English, line by line.
#include "lang/english.h"

namespace tq {
namespace {

// Each Chinese line is the lookup key itself, so it has to match the shown text byte for byte;
// none of these keys has a printf conversion, so each stands for exactly one text. The English
// keeps the numbers of the Chinese. 4000125 units of 100 Hz is 400012500 Hz, which is 400.0125 MHz
// and 32001 steps of 12.5 kHz. 16777215 is 2^24 - 1, the largest value of the 24-bit individual
// code.
constexpr Gloss kHelp[] = {
    {"a)当鼠标停留在某一个选项上时会出现相应的提示信息。", "a) Rest the mouse on an option to see a hint about it."},
    {"b)简要拨号操作:", "b) Dialling in brief:"},
    {"1.无线个呼:1-7位号码", "1. Radio individual call: a number of 1 to 7 digits"},
    {"2.无线组呼:#6*nnn…或低4位号码中存在*键", "2. Radio group call: #6*nnn… or a * among the last 4 digits"},
    {"3.呼叫某个号码开头的用户(组呼):n******(后面为6个*,n=0,1,2,...,9)",
     "3. Call the users whose numbers begin with n (group call): n****** (six * follow, n=0,1,2,...,9)"},
    {"4.呼叫全体用户:*******(7个*),写频输入为16777215",
     "4. Call all users: ******* (seven *); programmed as 16777215"},
    {"5.状态呼叫:#0ss*nn…(ss为0到99)", "5. Status call: #0ss*nn… (ss from 0 to 99)"},
    {"6.发送短信:#2sss...(数据)*nnn...(号码)", "6. Short message: #2sss... (text)*nnn... (number)"},
    {"7.开放信道语音通话:#5*nnn…", "7. Open-channel voice call: #5*nnn…"},
    {"8.广播呼叫:#1*nnn…(组呼)", "8. Broadcast call: #1*nnn… (group call)"},
    {"9.紧急呼叫:#9*nnn…", "9. Emergency call: #9*nnn…"},
    {"10.呼叫PSTN用户:0或9开头，后面为7-20位号码", "10. Call a PSTN user: 0 or 9, then a number of 7 to 20 digits"},
    {"11.呼叫PABX用户:8开头，后面为7-20位号码，或以*8开头，后面为3--20位号码",
     "11. Call a PABX user: 8, then a number of 7 to 20 digits; or *8, then 3 to 20 digits"},
    {"其它操作请参考用户说明书及写频说明书。", "For everything else see the user manual and the programming manual."},
    {"c)开机及关机图片", "c) Power-on and power-off pictures"},
    {"图片的格式为24位彩色BMP文件，分辨率与设备的显示屏分辨率相同。",
     "A picture is a 24-bit colour BMP file with the resolution of the radio's display."},
    {"其它格式(PNG、JPEG等)或其它尺寸的图片也可以发送: 先预览, 再选择完整显示或裁剪。",
     "Any other picture (PNG, JPEG, ..., of any size) can be sent too: it is previewed, then fitted or cropped."},
    {"d)输入的频率为12.5KHz的整数倍,单位为100Hz,输入4000125为400.0125MHz。",
     "d) Frequencies are multiples of 12.5 kHz in units of 100 Hz: enter 4000125 for 400.0125 MHz."},
    {"e)禁止键盘组呼:设置组呼范围即可", "e) To bar group calls keyed in, set the group call range."},
    {"f)编号方式:默认方式时组呼编号兼容市场主流的DMR终端。",
     "f) Numbering: the default scheme numbers group calls as the common DMR radios on the market do."},
};

}  // namespace

// The array converts to a span over all its entries, which englishGlosses copies into the combined
// table.
std::span<const Gloss> helpGlosses() { return kHelp; }

}  // namespace tq
