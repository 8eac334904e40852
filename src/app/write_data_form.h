#pragma once
// The progress notice: one modeless window reused by every transfer. It has no close box; only
// the operation that showed it hides it again.
#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace tq::app {

class WriteDataForm : public QWidget {
    Q_OBJECT
public:
    explicit WriteDataForm(QWidget* owner);

    void setCaption(const QString& text);
    void setLabel(const QString& text);
    void setProgress(int percent);  // bar and percent field, clamped to 0..100
    void showNotice();              // modeless, centred on the owner, painted at once
    void closeNotice();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* owner_;
    QLabel* label_;
    QProgressBar* bar_;
    QLineEdit* percent_;
    bool closing_ = false;
};

}  // namespace tq::app
