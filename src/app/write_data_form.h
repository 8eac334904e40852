#pragma once
// The progress notice: one window reused by every transfer. It has no close box; only the
// operation that showed it hides it again. While it is shown it is the only window that takes
// input, so the window can repaint during a transfer without a click starting a second job.
// A job that only reads offers Cancel (and Esc); one that writes says not to unplug the terminal.
#include <QWidget>

class QEventLoop;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace tq::app {

class WriteDataForm : public QWidget {
    Q_OBJECT
public:
    explicit WriteDataForm(QWidget* owner);

    void setCaption(const QString& text);
    void setLabel(const QString& text);
    void setProgress(int percent);  // bar and percent field, clamped to 0..100
    void offerCancel(bool offered);  // before showNotice
    void showNotice();              // centred on the owner, painted before it returns
    void closeNotice();
    // Whether the person pressed Cancel (or Esc) since the notice was shown offering it.
    bool cancelRequested() const { return cancelRequested_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void requestCancel();

    QWidget* owner_;
    QLabel* label_;
    QProgressBar* bar_;
    QLineEdit* percent_;
    QLabel* keepConnected_;
    QPushButton* cancel_;
    bool closing_ = false;
    bool cancelOffered_ = false;
    bool cancelRequested_ = false;
    bool painted_ = false;
    QEventLoop* waiting_ = nullptr;  // showNotice waiting for the first paint
};

}  // namespace tq::app
