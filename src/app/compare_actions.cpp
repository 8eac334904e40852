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
#include "programming/compare_sources.h"

namespace tq::app {
namespace {

constexpr std::string_view kCompareFilter = "参数文件或备份映像(*.ini *.img)|*.ini;*.img|所有文件(*)|*";

std::optional<CompareWith> askWhat(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName("CompareChoice");
    dialog.setWindowTitle(ui("对比"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(ui("窗口中的设置与什么对比?"), &dialog));
    std::optional<CompareWith> chosen;
    auto* row = new QHBoxLayout;
    auto choice = [&](const char* name, const char* caption, std::optional<CompareWith> what) {
        auto* button = new QPushButton(ui(caption), &dialog);
        button->setObjectName(name);
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, &chosen, what] {
            chosen = what;
            what ? dialog.accept() : dialog.reject();
        });
        row->addWidget(button);
        return button;
    };
    choice("CompareFile", "参数文件或备份映像...", CompareWith::File)->setDefault(true);
    choice("CompareTerminal", "终端", CompareWith::Terminal);
    choice("Button2", "取消", std::nullopt);
    layout->addLayout(row);
    dialog.exec();
    return chosen;
}

void showDifferences(AppSession& s, const std::string& other, const std::string& lines) {
    QDialog dialog(&s.window());
    dialog.setObjectName("CompareResult");
    const std::string label = lines.empty() ? "窗口中的设置与" + other + "中的相同。"
                                            : "箭头左边是" + other + "中的值, 右边是窗口中的值:";
    QVBoxLayout* layout = linesDialogLayout(dialog, "对比", label, lines, "CompareLines");
    layout->addLayout(closingButtonRow(&dialog, "Button1", "确定"));
    dialog.exec();
}

}  // namespace

void compareWith(AppSession& s, CompareWith what) {
    LoadedSide other;
    std::string name;
    if (what == CompareWith::File) {
        const auto file = s.shell().openFile(kCompareFilter);
        if (!file || file->empty()) return;
        if (!loadComparedFile(*file, s.shell(), other)) return;
        name = *file;
    } else {
        auto ctx = s.terminalContext();
        if (!readComparedTerminal(ctx, other)) return;
        name = "终端";
    }
    const ComparedSide window{.settings = &s.model(), .testPage = s.state().testUnlocked};
    showDifferences(s, name, differenceLines(compareSides(other.compared(), window)));
}

void compareFromWindow(AppSession& s) {
    if (const auto what = askWhat(&s.window())) compareWith(s, *what);
}

void wireCompareActions(AppSession& s) {
    MainWindow& w = s.window();
    auto* action = new QAction(ui("对比..."), &w);
    action->setObjectName("CompareAction");
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    action->setToolTip(ui("窗口中的设置与参数文件、备份映像或终端对比"));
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
