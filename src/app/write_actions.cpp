/*
 * Wires the write button's two remembered choices, preview and verify, and runs a write with them.
 * writeFromWindow reads the stored choices, turns the preview off on the test page, and gives
 * checkedWrite a callback that shows confirmWrite's dialog with the change lines. When the person
 * confirms with "don't show again" ticked, the preview is switched off through its menu action, so
 * the check mark and the stored value agree. Each menu action writes the whole choice set back
 * whenever it is toggled.
 */
#include "app/write_actions.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QVBoxLayout>

#include "app/app_session.h"
#include "app/dialog_button_row.h"
#include "app/lines_dialog.h"
#include "app/qt_text.h"
#include "programming/checked_write.h"
#include "userfiles/write_choices_config.h"

namespace tq::app {
namespace {

// A failed save only sets a status message; the action's check mark stays as it was toggled.
void remember(AppSession& s, const WriteChoices& choices) {
    if (!rememberWriteChoices(choices)) s.shell().setStatus(2, "无法保存写入选项");
}

// field points to a bool member of WriteChoices, so one function serves both preview and verify.
// The handler rereads the stored choices and changes only its own member, so toggling one choice
// never overwrites the other with a stale value.
QAction* choiceAction(AppSession& s, QWidget* parent, const char* name, const char* text, bool WriteChoices::*field) {
    auto* action = new QAction(ui(text), parent);
    action->setObjectName(name);
    action->setCheckable(true);
    // The initial check state is set before connect, so it triggers no save.
    action->setChecked(rememberedWriteChoices().*field);
    QObject::connect(action, &QAction::toggled, parent, [&s, field](bool on) {
        WriteChoices choices = rememberedWriteChoices();
        choices.*field = on;
        remember(s, choices);
    });
    return action;
}

}  // namespace

bool confirmWrite(QWidget* parent, const std::string& lines, bool& dontShowAgain) {
    QDialog dialog(parent);
    dialog.setObjectName("WritePreview");
    QVBoxLayout* layout = linesDialogLayout(
        dialog, "写入预览", lines.empty() ? "终端中的设置与要写入的相同。" : "写入将改变终端中的以下设置:", lines,
        "WritePreviewLines");
    auto* again = new QCheckBox(ui("不再显示 (可在写入按钮的右键菜单中恢复)"), &dialog);
    again->setObjectName("WritePreviewDontShow");
    layout->addWidget(again);
    layout->addLayout(okCancelRow(&dialog));
    const bool go = dialog.exec() == QDialog::Accepted;
    // The box counts only when the person chose Write; ticking it and then cancelling changes
    // nothing.
    dontShowAgain = go && again->isChecked();
    return go;
}

void writeFromWindow(AppSession& s) {
    WriteChoices choices = rememberedWriteChoices();
    // On the test page a write follows each calibration step and keeps the terminal in test
    // mode; a preview's read in between would leave it.
    if (s.shell().activePage() == Page::Test) choices.preview = false;
    auto ctx = s.terminalContext();
    bool dontShowAgain = false;
    (void)checkedWrite(ctx, choices, [&](const std::string& lines) { return confirmWrite(&s.window(), lines, dontShowAgain); });
    // If the WritePreviewChoice action cannot be found, the choices are saved directly, with
    // preview off and verify as read at the start.
    if (!dontShowAgain) return;
    // The menu's check mark follows, and its toggle remembers the choice.
    if (auto* preview = s.window().findChild<QAction*>("WritePreviewChoice")) preview->setChecked(false);
    else remember(s, {false, choices.verify});
}

void wireWriteActions(AppSession& s) {
    QAbstractButton* write = s.window().button("BWritev");
    // Without a BWritev button nothing is wired.
    if (!write) return;
    write->addAction(choiceAction(s, write, "WritePreviewChoice", "写入前预览", &WriteChoices::preview));
    write->addAction(choiceAction(s, write, "WriteVerifyChoice", "写入后校验", &WriteChoices::verify));
    // ActionsContextMenu turns the button's actions into its right-click menu.
    write->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace tq::app
