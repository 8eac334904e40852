#include "app/qt_shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "app/main_window.h"
#include "app/message_box.h"
#include "app/passwd_form.h"
#include "app/qt_text.h"
#include "app/write_data_form.h"
#include "userfiles/window_config.h"

namespace tq::app {
namespace {

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
        case Icon::Error: return QMessageBox::Critical;
        case Icon::Information: return QMessageBox::Information;
        case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

std::optional<std::string> chosen(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    std::string bytes = QFile::encodeName(path).toStdString();  // the file system's own bytes
    (void)rememberFolderOf(bytes);  // the next dialog starts there; without it, where it starts
    return bytes;
}

// Where a file dialog starts: the folder used last, while it is there.
QString startFolder() {
    const QString folder = QFile::decodeName(QByteArray::fromStdString(rememberedFolder()));
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

// Qt's own dialog, so that it speaks the window's language (the desktop's would speak the
// desktop's). Saving asks its own question before replacing a file: the dialog asks none.
constexpr QFileDialog::Options kOpenOptions = QFileDialog::DontUseNativeDialog;
constexpr QFileDialog::Options kSaveOptions = QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite;

}  // namespace

QString qtFileFilter(std::string_view filter) {
    const QStringList parts = qs(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        // Qt reads the patterns from the parentheses at the end of the description.
        filters << (description.endsWith(')') ? description : description + " (" + patterns + ")");
    }
    return filters.join(";;");
}

QtShell::QtShell(MainWindow& window, WriteDataForm& notice) : window_(window), notice_(notice) {}

Answer QtShell::message(Icon icon, std::string_view caption, std::string_view text, Buttons buttons) {
    struct Choice {
        Buttons set;
        std::string_view text;
        QMessageBox::ButtonRole role;
        Answer answer;
    };
    // The first of a set is the default; a box closed without a choice answers the last.
    static constexpr Choice kChoices[] = {
        {Buttons::Ok, "确定", QMessageBox::AcceptRole, Answer::Ok},
        {Buttons::OkCancel, "确定", QMessageBox::AcceptRole, Answer::Ok},
        {Buttons::OkCancel, "取消", QMessageBox::RejectRole, Answer::Cancel},
        {Buttons::SaveDiscardCancel, "存盘", QMessageBox::AcceptRole, Answer::Save},
        {Buttons::SaveDiscardCancel, "不存盘", QMessageBox::DestructiveRole, Answer::Discard},
        {Buttons::SaveDiscardCancel, "取消", QMessageBox::RejectRole, Answer::Cancel},
    };
    QMessageBox box(boxIcon(icon), ui(caption), ui(text), QMessageBox::NoButton, &window_);
    std::vector<std::pair<QAbstractButton*, Answer>> shown;
    for (const Choice& c : kChoices)
        if (c.set == buttons) shown.emplace_back(box.addButton(ui(c.text), c.role), c.answer);
    box.setDefaultButton(static_cast<QPushButton*>(shown.front().first));
    box.setEscapeButton(shown.back().first);
    fitCaption(box);
    box.exec();
    for (const auto& [button, answer] : shown)
        if (box.clickedButton() == button) return answer;
    return shown.back().second;
}

void QtShell::setStatus(int panel, std::string_view text) {
    window_.setStatus(panel, panel == kVersionPanel ? qs(text) : ui(text));
}

void QtShell::progressCaption(std::string_view text) { notice_.setCaption(ui(text)); }
void QtShell::progressLabel(std::string_view text) { notice_.setLabel(ui(text)); }
void QtShell::progressSet(int percent) {
    notice_.setProgress(percent);
    if (notice_.isVisible()) dispatchOnePending();  // the bar moves, the window repaints
}
void QtShell::progressShow() { notice_.showNotice(); }
void QtShell::progressClose() { notice_.closeNotice(); }
void QtShell::progressCancel(Cancel cancel) { notice_.offerCancel(cancel == Cancel::Offered); }
bool QtShell::cancelRequested() { return notice_.cancelRequested(); }

std::optional<std::string> QtShell::openFile(std::string_view filter) {
    return chosen(QFileDialog::getOpenFileName(&window_, QString(), startFolder(), qtFileFilter(shownText(filter)),
                                               nullptr, kOpenOptions));
}

std::optional<std::string> QtShell::saveFile(std::string_view filter) {
    return chosen(QFileDialog::getSaveFileName(&window_, QString(), startFolder(), qtFileFilter(shownText(filter)),
                                               nullptr, kSaveOptions));
}

std::optional<std::string> QtShell::chooseFolder(std::string_view title) {
    return chosen(QFileDialog::getExistingDirectory(&window_, ui(title), startFolder(),
                                                    kOpenOptions | QFileDialog::ShowDirsOnly));
}

std::optional<std::string> QtShell::askPassword() { return PasswdForm::ask(&window_); }

Page QtShell::activePage() const { return window_.activePage(); }
void QtShell::setActivePage(Page page) { window_.setActivePage(page); }
bool QtShell::testTabVisible() const { return window_.testTabVisible(); }
void QtShell::setTestTabVisible(bool visible) { window_.setTestTabVisible(visible); }

void QtShell::focusControl(std::string_view name) {
    if (auto* w = window_.findChild<QWidget*>(qs(name))) w->setFocus(Qt::OtherFocusReason);
}

void QtShell::setTimerRunning(int timer, bool running) {
    if (QTimer* t = window_.timer(timer)) {
        if (running) t->start(); else t->stop();
    }
}

bool QtShell::timerRunning(int timer) const {
    const QTimer* t = window_.timer(timer);
    return t && t->isActive();
}

void QtShell::dispatchOnePending() {
    // Repaint and timers, but no clicks on the window: a second operation must not start inside
    // a transfer. The notice, while shown, is the one window that takes input (its Cancel).
    QCoreApplication::processEvents(notice_.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tq::app
