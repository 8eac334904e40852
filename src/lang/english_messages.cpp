// What operations tell the person, in English: message boxes and their captions, status-bar
// and progress texts, file-dialog filters.
#include "lang/english.h"

namespace tq {
namespace {

// Pairs of a Chinese text and its English. A Chinese text holding printf conversions (%s, %d, %zu,
// 0x%02X) is a template for the lookup, whose fill writes the matched values into the English in
// the same order. Each English side must therefore keep the same conversions in the same order:
// "%s 已被其他程序占用; 用 fuser -v %s 查看是哪个程序" puts the device into both %s. Texts without conversions are
// found only byte for byte, which is why "错误信息" and "错误信息 " with its trailing space each have an
// entry.
constexpr Gloss kMessages[] = {
    {"错误信息", "Error"},
    {"错误信息 ", "Error"},
    {"提示信息", "Information"},
    {"数据文件(*.ini)|*.ini", "Parameter files (*.ini)|*.ini"},
    {"二进制文件(*.bin)|*.bin", "Binary files (*.bin)|*.bin"},
    {"图片文件(*.bmp)|*.bmp", "Pictures (*.bmp)|*.bmp"},
    {"图片文件(*.bmp)|*.bmp|所有图片|*.bmp;*.png;*.jpg;*.jpeg;*.BMP;*.PNG;*.JPG;*.JPEG",
     "Pictures (*.bmp)|*.bmp|All pictures|*.bmp;*.png;*.jpg;*.jpeg;*.BMP;*.PNG;*.JPG;*.JPEG"},
    {"CSV文件(*.csv)|*.csv", "CSV files (*.csv)|*.csv"},
    {"粘贴被拒绝:", "Paste refused:"},
    {"无法保存最近的文件列表", "Cannot save the list of recent files"},
    {"无法保存写入选项", "Cannot save the write choices"},
    {"最后一行的内容将被移出表格,是否继续?", "The contents of the last row will fall off the table. Continue?"},

    // Reading and writing the terminal.
    {"读取数据", "Reading data"},
    {"正在读取数据,请稍候...", "Reading data, please wait..."},
    {"读取数据完成", "Read complete"},
    {"读取数据失败", "Reading data failed"},
    {"写入数据", "Writing data"},
    {"正在写入数据,请稍候...", "Writing data, please wait..."},
    {"写入数据完成", "Write complete"},
    {"写入数据失败", "Writing data failed"},
    {"校验完成", "Verify complete"},
    {"写入数据完成, 校验完成", "Write complete, verified"},
    {"校验失败: 扇区 %d 第 %zu 字节与写入的不同 (写入 0x%02X, 读回 0x%02X)",
     "Verify failed: sector %d byte %zu differs from what was written (wrote 0x%02X, read back 0x%02X)"},
    {"终端未能接通", "The terminal cannot be reached"},
    {"终端无回应", "The terminal does not answer"},
    {"终端类型错误", "Wrong terminal type"},

    // The serial port, and the line that says why it did not open.
    {"打开串口%s错误", "Cannot open serial port %s"},
    {"打开串口[%s]错误", "Cannot open serial port [%s]"},
    {"串口[%s]被占用", "Serial port [%s] is in use"},
    {"%s 已被其他程序占用; 用 fuser -v %s 查看是哪个程序", "%s is held by another program; fuser -v %s shows which"},
    {"%s 已被其他程序占用: %s; 请关闭该程序后重试", "%s is held by another program: %s; close it and try again"},
    {"%s 不是串口设备; %s", "%s is not a serial device; %s"},
    {"%s 不接受 115200 8N1 的设置, 它可能不是串口", "%s does not take the settings 115200 8N1; it may not be a serial port"},
    {"设备 %s 不存在; %s", "Device %s does not exist; %s"},
    {"没有权限打开 %s; 请执行 sudo usermod -aG %s $USER, 然后注销并重新登录",
     "No permission to open %s; run sudo usermod -aG %s $USER, then log out and in again"},
    {"现有串口: %s; 可在串口选择的右键菜单中或用 tq350 ports %s=设备 选定",
     "serial ports here: %s; choose one in the context menu of the port list or with tq350 ports %s=DEVICE"},
    {"没有发现任何串口设备, 请检查连接线; 可在串口选择的右键菜单中或用 tq350 ports %s=设备 选定",
     "no serial device found, please check the cable; choose one in the context menu of the port list or with "
     "tq350 ports %s=DEVICE"},
    {"无法保存串口设置: %s", "Cannot save the port setting: %s"},
    {"无法保存语言设置: %s", "Cannot save the language setting: %s"},
    {"界面语言已选定, 下次启动时生效", "Language chosen; it takes effect at the next start."},

    // Field checks.
    {"输入频率错误", "Wrong frequency"},
    {"用户编号在1和14009999之间", "The user number lies between 1 and 14009999"},
    {"取值范围为15到999", "The value lies between 15 and 999"},
    {"取值应小于255", "The value must be less than 255"},
    {"only with the SubAudio item 自定义频率, 自定义DCS or 自定义DCS取反",
     "only with the SubAudio item Custom freq., Custom DCS or Custom DCS inv."},

    // Parameter files.
    {"文件[%s]已存在,是否覆盖?", "File [%s] exists. Replace it?"},
    {"数据已存盘", "Data saved"},
    {"参数已修改,尚未存盘。是否存盘?", "The parameters have changed and are not saved. Save them?"},
    {"参数已修改,尚未存入文件[%s]。是否存盘?", "The parameters have changed and are not saved in the file [%s]. Save them?"},
    {"文件%s不存在!", "File %s does not exist!"},
    {"文件%s无法读取!", "File %s cannot be read!"},
    {"文件%s过大: %d 字节, 参数文件不能超过 %d 字节", "File %s is too large: %d bytes, a parameter file holds at most %d bytes"},
    {"密码错误!", "Wrong password!"},

    // The production-test page.
    {"未进入调试状态!", "Not in test mode!"},
    {"无应答错误", "No reply"},
    {"未取到数据", "No data received"},
    {"读取误码率", "Reading the bit error rate"},
    {"停止误码率读取", "Bit error reading stopped"},
    {"写入成功", "Written"},
    {"写入失败", "Write failed"},
    {"机芯标签只能包含ASCII字符", "The board label may hold ASCII characters only"},
    {"设置发射功率", "Setting the TX power"},
    {"设置接收通带", "Setting the RX passband"},
    {"平衡调节", "Setting the balance"},
    {"信令频偏", "Setting the signalling deviation"},
    {"语音频偏", "Setting the voice deviation"},
    {"设置基准频率", "Setting the reference frequency"},
    {"设置MIC放大", "Setting the MIC gain"},
    {"设置语音放大", "Setting the voice gain"},
    {"设置两点调制延时", "Setting the modulation delay"},
    {"设置正弦波频率", "Setting the sine wave frequency"},
    {"切换频率", "Switching the frequency"},
    {"数字模式", "Digital mode"},
    {"模拟模式", "Analog mode"},
    {"设置加重", "Setting the emphasis"},
    {"加重设置", "Emphasis set"},

    // Downloads.
    {"升级DSP程序", "DSP program update"},
    {"正在下载文件,请稍候...", "Downloading the file, please wait..."},
    {"正在下载文件...", "Downloading the file..."},
    {"下载文件", "File download"},
    {"文件下载成功", "File downloaded"},
    {"正在下载字库,请稍候...", "Downloading the font library, please wait..."},
    {"正在下载字库...", "Downloading the font library..."},
    {"下载字库", "Font library download"},
    {"字库下载成功", "Font library downloaded"},
    {"字库下载失败", "Font library download failed"},
    {"字库错误", "Font library error"},
    {"未找到字库文件", "Font library file not found"},
    {"字库文件过大: %d 字节, 不能超过 %d 字节", "Font library file too large: %d bytes, at most %d bytes"},
    {"读字库文件错误", "Error reading the font library file"},
    {"未找到相应的文件", "File not found"},
    {"文件格式错误", "Wrong file format"},
    {"文件名错误", "Wrong file name"},
    {"打开文件错误", "Cannot open the file"},
    {"DSP文件过大: %d 字节, 不能超过 %d 字节", "DSP file too large: %d bytes, at most %d bytes"},
    {"DSP无应答错误", "No reply from the DSP"},
    {"发送DSP文件头错误", "Sending the DSP file header failed"},
    {"设备接收DSP文件头错误 0x%x 0x%x", "The device refused the DSP file header 0x%x 0x%x"},
    {"没有收到来自设备的开始收信元信息  NOBw=%d 0x%x 0x%x 0x%x",
     "The device did not report the start of the cells  NOBw=%d 0x%x 0x%x 0x%x"},
    {"读DSP文件错误 i=%d count = %d", "Error reading the DSP file i=%d count = %d"},
    {"设备接收DSP信元错误 i=%d 0x%x 0x%x", "The device refused DSP cell i=%d 0x%x 0x%x"},
    {"设备接收DSP信元错误 i=%d NOBw=%d", "The device refused DSP cell i=%d NOBw=%d"},
    {"读DSP文件错误 最后一个包 count = %d", "Error reading the DSP file, last packet count = %d"},
    {"设备接收DSP信元错误 last1 0x%x 0x%x", "The device refused DSP cell last1 0x%x 0x%x"},
    {"设备接收DSP信元错误 last2 NOBw=%d 0x%x  0x%x 0x%x", "The device refused DSP cell last2 NOBw=%d 0x%x  0x%x 0x%x"},

    // Messages and calls from the PC.
    {"发起呼叫", "Calling"},
    {"呼叫完成", "Call done"},
    {"短信已发送", "Message sent"},
    {"被叫号码错误", "Wrong called number"},
    {"被叫号错误", "Wrong called number"},
};

}  // namespace

// A view of the whole static array, with no copy, valid for the whole run. Among templates, table
// order decides only ties. Those with more literal bytes are tried first, so "打开串口[%s]错误" (20
// bytes) comes before "打开串口%s错误" (18), and "打开串口[COM3]错误" yields the value COM3 rather than
// "[COM3]".
std::span<const Gloss> messageGlosses() { return kMessages; }

}  // namespace tq
