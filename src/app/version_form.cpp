/*
 * Builds the modal version dialog: a sunken panel holding the program picture sits beside three
 * bold navy text lines, with a closing button row beneath. The fixed-size layout takes the
 * dialog's size from its contents. show builds one on the stack, centres it on the owner (or on
 * the screen when there is no visible owner) and runs it modally, so it is destroyed as soon as
 * exec returns.
 */
#include "app/version_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <string>
#include <string_view>

#include "app/dialog_button_row.h"
#include "app/qt_text.h"
#include "app/radio_picture.h"
#include "app/window_placement.h"
#include "program_version.h"

namespace tq::app {
namespace {

// The label is parented to parent, so Qt deletes it with the dialog. The font and palette are
// copies that take effect only when written back. The size is set in pixels, not points, and the
// text colour is navy (0, 0, 128).
QLabel* navyLabel(QWidget* parent, const char* name, std::string_view text, int pixels) {
    auto* label = new QLabel(ui(text), parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    font.setPixelSize(pixels);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    return label;
}

}  // namespace

VersionForm::VersionForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("TVersion_Form");
    setWindowTitle(ui("版本信息"));

    auto* frame = new QFrame(this);
    frame->setObjectName("Panel1");
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setLineWidth(2);
    auto* picture = new QLabel(frame);
    picture->setObjectName("ProgramIcon");
    picture->setPixmap(radioPicture(96));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(picture);

    auto* lines = new QVBoxLayout;
    lines->addWidget(navyLabel(this, "Label1", "TQ350写频软件", 19));
    lines->addWidget(navyLabel(this, "Label2", "版 本 号: Ver " + std::string(kProgramVersion), 14));
    lines->addWidget(navyLabel(this, "Label5", "版本序号：201612290906", 14));
    lines->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(frame);
    top->addSpacing(12);
    top->addLayout(lines);

    auto* bottom = closingButtonRow(this, "VersionOk", "&O确定");

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    // SetFixedSize fixes the dialog at its layout's size hint, so it cannot be resized and still
    // fits a longer version string.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void VersionForm::show(QWidget* owner) {
    // exec blocks until the dialog closes, and the stack object is destroyed on return.
    VersionForm form(owner);
    centreOn(form, owner);
    form.exec();
}

}  // namespace tq::app
