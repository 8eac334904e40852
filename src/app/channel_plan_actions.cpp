/*
 * Gives the channel pages TS_CH16 and TS_CH32 a right-click menu. A new channelPlanMenu is built
 * on each request and deleted when it closes. It offers export in our layout or CHIRP's, then
 * import. Below those come the window's own print, PDF and MHz actions, which are looked up by
 * name, then undo/redo, then the page's row actions. After an outcome of Done, status field 2
 * names the file.
 */
#include "app/channel_plan_actions.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <string>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "app/row_actions.h"
#include "paramfile/param_file_ops.h"
#include "programming/channel_plan_ops.h"
#include "programming/file_status.h"

namespace tq::app {
namespace {

constexpr const char* kChannelPages[] = {"TS_CH16", "TS_CH32"};

}  // namespace

void importChannelPlan(AppSession& s, const std::string* path) {
    // If the person does not settle the unsaved edits, nothing is imported.
    if (!settleUnsavedEdits(s.model(), s.shell())) return;
    PlanImport done;
    // A null path means the file is chosen through the shell. Only a Done outcome changes the
    // status bar.
    const FileOutcome outcome = path ? importChannelPlanFrom(s.model(), s.shell(), *path, &done)
                                     : importChannelPlanFile(s.model(), s.shell(), &done);
    if (outcome == FileOutcome::Done) s.shell().setStatus(2, planImportedStatus(done));
}

QMenu* channelPlanMenu(AppSession& s, QWidget* parent) {
    auto* menu = new QMenu(parent);
    QAction* out = menu->addAction(ui("导出信道表(CSV)..."));
    out->setObjectName("ChannelPlanExport");
    // The outcome has been shown by the job itself; the status bar names the file.
    QObject::connect(out, &QAction::triggered, menu, [&s] {
        std::string path;
        if (exportChannelPlanFile(s.model(), s.shell(), PlanLayout::Ours, &path) == FileOutcome::Done)
            s.shell().setStatus(2, planExportedStatus(path));
    });
    QAction* chirp = menu->addAction(ui("导出为CHIRP信道表(CSV)..."));
    chirp->setObjectName("ChannelPlanExportChirp");
    QObject::connect(chirp, &QAction::triggered, menu, [&s] {
        std::string path;
        if (exportChannelPlanFile(s.model(), s.shell(), PlanLayout::Chirp, &path) == FileOutcome::Done)
            s.shell().setStatus(2, planExportedStatus(path));
    });
    QAction* in = menu->addAction(ui("导入信道表(CSV)..."));
    in->setObjectName("ChannelPlanImport");
    QObject::connect(in, &QAction::triggered, menu, [&s] { importChannelPlan(s); });
    // The printable list and the frequencies' display (export_actions).
    menu->addSeparator();
    // These actions are created by wireExportActions, which complete() calls after this wiring.
    // The menu is only built on a right-click, so by then they exist. Any name that is not found
    // is skipped.
    for (const char* name : {"ChannelSheetPrint", "ChannelSheetPdf", "FrequenciesInMhz"})
        if (auto* action = s.window().findChild<QAction*>(name)) menu->addAction(action);
    // This menu stands in for the page's own: undo and redo are here too.
    menu->addSeparator();
    menu->addActions({s.window().undoAction(), s.window().redoAction()});
    // The separator and the row actions are added only when the parent has row actions.
    if (const QList<QAction*> rows = rowActionsOf(parent); !rows.isEmpty()) {
        menu->addSeparator();
        menu->addActions(rows);
    }
    return menu;
}

void wireChannelPlanActions(AppSession& s) {
    for (const char* name : kChannelPages) {
        auto* page = s.window().findChild<QWidget*>(name);
        if (!page) continue;
        page->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(page, &QWidget::customContextMenuRequested, page, [&s, page](const QPoint& at) {
            QMenu* menu = channelPlanMenu(s, page);
            // The menu frees itself when closed. The window actions it holds are only added to it,
            // so the window keeps them.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(page->mapToGlobal(at));
        });
    }
}

}  // namespace tq::app
