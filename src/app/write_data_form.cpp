#include "app/write_data_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "app/qt_text.h"
#include "app/window_placement.h"

namespace tq::app {
namespace {

// The longest a show waits for the window system to let the notice paint.
constexpr int kFirstPaintWaitMs = 500;

}  // namespace

WriteDataForm::WriteDataForm(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), owner_(owner) {
    setObjectName("TWriteData_Form");
    setWindowTitle(ui("文件下载进度"));
    setCursor(Qt::BusyCursor);
    // Other windows take no input while a transfer lets them repaint.
    setWindowModality(Qt::ApplicationModal);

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

    keepConnected_ = new QLabel(ui("完成之前请勿断开终端"), this);
    keepConnected_->setObjectName("KeepConnected");
    cancel_ = new QPushButton(ui("取消"), this);
    cancel_->setObjectName("CancelTransfer");
    cancel_->setCursor(Qt::ArrowCursor);
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &WriteDataForm::requestCancel);

    auto* number = new QHBoxLayout;
    number->addStretch();
    number->addWidget(percent_);
    number->addWidget(sign);
    number->addStretch();
    auto* last = new QHBoxLayout;
    last->addWidget(keepConnected_);
    last->addStretch();
    last->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
    layout->addWidget(bar_);
    layout->addLayout(number);
    layout->addLayout(last);
    offerCancel(false);
    setFixedSize(std::max(360, layout->minimumSize().width()), layout->sizeHint().height() + 4);
}

void WriteDataForm::setCaption(const QString& text) { setWindowTitle(text); }
void WriteDataForm::setLabel(const QString& text) { label_->setText(text); }

void WriteDataForm::setProgress(int percent) {
    percent = std::clamp(percent, 0, 100);
    bar_->setValue(percent);
    percent_->setText(QString::number(percent));
}

void WriteDataForm::offerCancel(bool offered) {
    cancelOffered_ = offered;
    cancel_->setVisible(offered);
    keepConnected_->setVisible(!offered);
}

void WriteDataForm::showNotice() {
    cancelRequested_ = false;
    cancel_->setEnabled(true);
    if (!isVisible()) centreOn(*this, owner_);
    painted_ = false;
    show();
    raise();
    activateWindow();
    // Until the window system has mapped it, a paint would draw nothing: the notice would stay
    // an empty frame for as long as the transfer keeps the event loop waiting.
    if (painted_) return;
    QEventLoop loop;
    waiting_ = &loop;
    QTimer::singleShot(kFirstPaintWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    waiting_ = nullptr;
}

void WriteDataForm::closeNotice() {
    // The keys go back to the window the person works in: without a window manager (or with
    // one that does not do it) nothing would have them once the notice is gone.
    const bool hadKeys = isActiveWindow() || !QApplication::activeWindow();
    closing_ = true;
    hide();
    closing_ = false;
    if (hadKeys && owner_ && owner_->isVisible()) owner_->activateWindow();
}

void WriteDataForm::requestCancel() {
    if (!cancelOffered_ || !isVisible()) return;
    cancelRequested_ = true;
    cancel_->setEnabled(false);  // the read stops before its next step
}

void WriteDataForm::closeEvent(QCloseEvent* event) {
    // The person cannot dismiss a running transfer's notice.
    if (!closing_) event->ignore();
}

void WriteDataForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && cancelOffered_) {
        requestCancel();
        event->accept();
        return;
    }
    event->ignore();
}

void WriteDataForm::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    painted_ = true;
    if (waiting_) waiting_->quit();
}

}  // namespace tq::app
