/*
 * Compares the window's settings with a file or with the terminal. A modal choice dialog asks
 * which, the matching core comparison runs on a new terminal context, and any result comes up in a
 * modal lines dialog. The action is put on the window with Ctrl+Shift+D and appended to the
 * BWritev button's actions.
 */
#include "app/compare_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "app/app_session.h"
#include "app/dialog_button_row.h"
#include "app/lines_dialog.h"
#include "app/qt_text.h"
#include "programming/compare_settings.h"

namespace tq::app {
namespace {

constexpr const char* kCompareHint = "当前设置与参数文件、备份映像或终端中的设置对比";

// Returns nullopt when the dialog is cancelled or closed. The button lambdas hold references to
// locals, which stay alive because exec() blocks.
std::optional<CompareWith> askWhat(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("CompareChoice");
    dialog.setWindowTitle(ui("对比"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(ui(kCompareHint), &dialog));
    std::optional<CompareWith> chosen;
    auto* row = new QHBoxLayout;
    auto choice = [&](const char* name, const char* caption, std::optional<CompareWith> what) {
        auto* button = new QPushButton(ui(caption), &dialog);
        button->setObjectName(name);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, what] {
            chosen = what;
            // The cancel button carries nullopt, so it rejects the dialog. The other buttons store
            // their choice and accept.
            what ? dialog.accept() : dialog.reject();
        });
        row->addWidget(button);
        return button;
    };
    // The file button is the default, so Enter compares with a file.
    choice("CompareFile", "与文件对比...", CompareWith::File)->setDefault(true);
    choice("CompareTerminal", "与终端对比", CompareWith::Terminal);
    choice("Button2", "取消", std::nullopt);
    layout->addLayout(row);
    dialog.exec();
    return chosen;
}

void showDifferences(AppSession& s, const Comparison& found) {
    QDialog dialog(&s.window());
    dialog.setObjectName("CompareResult");
    QVBoxLayout* layout = linesDialogLayout(dialog, "对比", found.heading, found.lines, "CompareLines");
    layout->addLayout(closingButtonRow(&dialog, "Button1", "确定"));
    dialog.exec();
}

}  // namespace

void compareWith(AppSession& s, CompareWith what) {
    auto ctx = s.terminalContext();
    const auto found = what == CompareWith::File ? compareWithFile(ctx) : compareWithTerminal(ctx);
    // When the comparison gives back an empty optional, no result dialog opens.
    if (found) showDifferences(s, *found);
}

void compareFromWindow(AppSession& s) {
    if (const auto what = askWhat(&s.window())) compareWith(s, *what);
}

void wireCompareActions(AppSession& s) {
    MainWindow& w = s.window();
    auto* action = new QAction(ui("对比..."), &w);
    action->setObjectName("CompareAction");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    action->setToolTip(ui(kCompareHint));
    QObject::connect(action, &QAction::triggered, &w, [&s] { compareFromWindow(s); });
    w.addAction(action);
    // Beside the write's own choices; the open button's menu takes it from the window.
    if (QAbstractButton* write = w.button("BWritev")) {
        auto* gap = new QAction(write);
        gap->setSeparator(true);
        write->addActions({gap, action});
        write->setToolTip(write->toolTip() + "\n" + ui("右键: 写入前预览, 写入后校验, 对比... (Ctrl+Shift+D)"));
    }
}

}  // namespace tq::app
