/*
 * A modal dialog that shows a picture as the terminal will show it and lets the person switch
 * between fitting and cropping. The source QImage is kept, and each choice reruns terminalPicture
 * on it. The result is stored in picture_ and displayed through pictureAsImage, so the label shows
 * exactly the bytes ask returns. ask builds the dialog, centres it on its owner and returns
 * picture_ only when the dialog is accepted.
 */
#include "app/picture_preview.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialog_button_row.h"
#include "app/picture_conversion.h"
#include "app/qt_text.h"
#include "app/window_placement.h"

namespace tq::app {

PicturePreview::PicturePreview(QImage source, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      source_(std::move(source)) {
    setObjectName("TPicturePreview");
    setWindowTitle(ui("图片预览"));

    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    shown_ = new QLabel(frame);
    shown_->setObjectName("IPreview");
    // Fixed to the screen size, so one terminal pixel is one label pixel.
    shown_->setFixedSize(kPictureWidth, kPictureHeight);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(shown_);

    auto* size = new QLabel(ui("原图 %1 x %2,终端屏幕 240 x 320").arg(source_.width()).arg(source_.height()), this);
    size->setObjectName("LSize");
    auto* fit = new QRadioButton(ui("完整显示,空白处填黑"), this);
    fit->setObjectName("RBFit");
    // Checked before the toggled connections exist, so this emits nothing; the constructor's last
    // line makes the first image.
    fit->setChecked(true);
    auto* crop = new QRadioButton(ui("裁剪,填满屏幕"), this);
    crop->setObjectName("RBCrop");
    // Both buttons share a parent and are auto-exclusive, so switching also emits toggled(false)
    // for the other; the on test keeps it to one conversion.
    connect(fit, &QRadioButton::toggled, this, [this](bool on) {
        if (on) convert(PictureFit::Fit);
    });
    connect(crop, &QRadioButton::toggled, this, [this](bool on) {
        if (on) convert(PictureFit::Crop);
    });

    auto* choices = new QVBoxLayout;
    choices->addWidget(size);
    choices->addSpacing(8);
    choices->addWidget(fit);
    choices->addWidget(crop);
    choices->addStretch();
    choices->addLayout(okCancelRow(this));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(choices);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Without this, picture_ would stay empty and nothing would show until a button was toggled.
    convert(PictureFit::Fit);
}

void PicturePreview::convert(PictureFit fit) {
    picture_ = terminalPicture(source_, fit);
    shown_->setPixmap(QPixmap::fromImage(pictureAsImage(picture_)));
}

std::optional<PictureImage> PicturePreview::ask(QWidget* owner, const QImage& source) {
    PicturePreview preview(source, owner);
    centreOn(preview, owner);
    if (preview.exec() != QDialog::Accepted) return std::nullopt;
    return preview.picture();
}

}  // namespace tq::app
