#include "app/write_data_form.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

#include "app/qt_text.h"
#include "app/window_placement.h"

namespace tq::app {

WriteDataForm::WriteDataForm(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), owner_(owner) {
    setObjectName("TWriteData_Form");
    setWindowTitle(ui("文件下载进度"));
    setCursor(Qt::BusyCursor);

    label_ = new QLabel(ui("正在写入数据,请稍候..."), this);
    label_->setObjectName("WriteLabel");
    QFont font = label_->font();
    font.setBold(true);
    label_->setFont(font);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
    label_->setPalette(palette);

    bar_ = new QProgressBar(this);
    bar_->setObjectName("WriteProgressBar");
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);

    percent_ = new QLineEdit("0", this);
    percent_->setObjectName("Percent");
    percent_->setFrame(false);
    percent_->setFocusPolicy(Qt::NoFocus);
    percent_->setReadOnly(true);
    percent_->setAlignment(Qt::AlignRight);
    percent_->setFixedWidth(36);
    QPalette flat = percent_->palette();
    flat.setColor(QPalette::Base, flat.color(QPalette::Window));
    percent_->setPalette(flat);
    auto* sign = new QLabel("%", this);
    sign->setObjectName("Label1");

    auto* number = new QHBoxLayout;
    number->addStretch();
    number->addWidget(percent_);
    number->addWidget(sign);
    number->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addLayout(number);
    setFixedSize(360, 120);
}

void WriteDataForm::setCaption(const QString& text) { setWindowTitle(text); }
void WriteDataForm::setLabel(const QString& text) { label_->setText(text); }

void WriteDataForm::setProgress(int percent) {
    percent = std::clamp(percent, 0, 100);
    bar_->setValue(percent);
    percent_->setText(QString::number(percent));
}

void WriteDataForm::showNotice() {
    if (!isVisible()) centreOn(*this, owner_);
    show();
    raise();
    repaint();
}

void WriteDataForm::closeNotice() {
    closing_ = true;
    hide();
    closing_ = false;
}

void WriteDataForm::closeEvent(QCloseEvent* event) {
    // The person cannot dismiss a running transfer's notice.
    if (!closing_) event->ignore();
}

void WriteDataForm::keyPressEvent(QKeyEvent* event) { event->ignore(); }

}  // namespace tq::app
