#pragma once
// Answers every modal dialog as it comes up: a message box is noted as "caption: text" (and its
// buttons) and confirmed, the password dialog is given the word, a file dialog is given the
// file (or cancelled when there is none) and its filters are noted.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/qt_text.h"
#include "qt_app.h"

namespace tq::app::testing {

class DialogAnswerer {
public:
    DialogAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(5);
    }
    std::vector<std::string> boxes;
    std::vector<std::string> boxButtons;  // a box's button texts, separated by "|"
    std::string password = "RBYPQLNLJY";
    int passwordsAsked = 0;
    std::optional<std::string> file;
    std::deque<QString> choices;  // a box's button to click by its text, in turn; else its default
    std::vector<QStringList> fileFilters;
    std::vector<std::string> previews;  // the write preview's lines, each time it came up
    bool writeAfterPreview = true;
    std::string compareWith = "CompareFile";  // the button of the comparison's choice
    std::vector<std::string> comparisons;     // the comparison's lines, each time they came up

private:
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            boxes.push_back(utf8(box->windowTitle()) + ": " + utf8(box->text()));
            QStringList texts;
            for (QAbstractButton* b : box->buttons()) texts << b->text();
            boxButtons.push_back(utf8(texts.join('|')));
            QAbstractButton* pick = box->defaultButton();
            if (!choices.empty()) {
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == choices.front()) pick = b;
                choices.pop_front();
            }
            pick->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            fileFilters.push_back(dialog->nameFilters());
            if (!file) return dialog->reject();
            dialog->selectFile(QString::fromStdString(*file));
            QMetaObject::invokeMethod(dialog, "accept");  // protected in QFileDialog
        } else if (w && w->objectName() == "WritePreview") {
            previews.push_back(utf8(child<QPlainTextEdit>(*w, "WritePreviewLines")->toPlainText()));
            if (writeAfterPreview) static_cast<QDialog*>(w)->accept();
            else static_cast<QDialog*>(w)->reject();
        } else if (w && w->objectName() == "CompareChoice") {
            child<QPushButton>(*w, compareWith)->click();
        } else if (w && w->objectName() == "CompareResult") {
            comparisons.push_back(utf8(child<QPlainTextEdit>(*w, "CompareLines")->toPlainText()));
            child<QPushButton>(*w, "Button1")->click();
        } else if (w && w->objectName() == "TPasswdForm") {
            ++passwordsAsked;
            child<QLineEdit>(*w, "Epwd")->setText(qs(password));
            child<QPushButton>(*w, "Button1")->click();
        }
    }
    QTimer timer_;
};

}  // namespace tq::app::testing
