/*
 * Lays out the fixed help text in a read-only plain-text view above a close-button row. show runs
 * the dialog modally, centred on its owner.
 */
#include "app/help_form.h"

#include <QHBoxLayout>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/dialog_button_row.h"
#include "app/qt_text.h"
#include "app/window_placement.h"

namespace tq::app {

std::span<const std::string_view> helpLines() {
    // Static storage keeps the lines alive after return, so the returned span stays valid.
    static constexpr std::string_view lines[] = {
        "a)当鼠标停留在某一个选项上时会出现相应的提示信息。",
        "",
        "b)简要拨号操作:",
        "1.无线个呼:1-7位号码",
        "2.无线组呼:#6*nnn…或低4位号码中存在*键",
        "3.呼叫某个号码开头的用户(组呼):n******(后面为6个*,n=0,1,2,...,9)",
        "4.呼叫全体用户:*******(7个*),写频输入为16777215",
        "5.状态呼叫:#0ss*nn…(ss为0到99)",
        "6.发送短信:#2sss...(数据)*nnn...(号码)",
        "7.开放信道语音通话:#5*nnn…",
        "8.广播呼叫:#1*nnn…(组呼)",
        "9.紧急呼叫:#9*nnn…",
        "10.呼叫PSTN用户:0或9开头，后面为7-20位号码",
        "11.呼叫PABX用户:8开头，后面为7-20位号码，或以*8开头，后面为3--20位号码",
        "其它操作请参考用户说明书及写频说明书。",
        "",
        "c)开机及关机图片",
        "图片的格式为24位彩色BMP文件，分辨率与设备的显示屏分辨率相同。",
        "其它格式(PNG、JPEG等)或其它尺寸的图片也可以发送: 先预览, 再选择完整显示或裁剪。",
        "",
        "d)输入的频率为12.5KHz的整数倍,单位为100Hz,输入4000125为400.0125MHz。",
        "",
        "e)禁止键盘组呼:设置组呼范围即可",
        "",
        "f)编号方式:默认方式时组呼编号兼容市场主流的DMR终端。",
    };
    return lines;
}

HelpForm::HelpForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TFormHelp");
    setWindowTitle(ui("帮助信息"));
    setFixedSize(718, 454);

    auto* text = new QTextEdit(this);
    text->setObjectName("RichEdit1");
    text->setReadOnly(true);
    // Rich text is off, so nothing in the lines is read as markup.
    text->setAcceptRichText(false);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QStringList lines;
    for (std::string_view line : helpLines()) lines << ui(line);
    // Joined with '\n', so each empty entry becomes a blank line.
    text->setPlainText(lines.join('\n'));

    auto* bottom = closingButtonRow(this, "Button1", "&B返回");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addLayout(bottom);
}

void HelpForm::show(QWidget* owner) {
    // Made on the stack and gone once exec returns; it is centred before showing.
    HelpForm form(owner);
    centreOn(form, owner);
    form.exec();
}

}  // namespace tq::app
