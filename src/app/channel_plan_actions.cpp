#include "app/channel_plan_actions.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "paramfile/param_file_ops.h"
#include "programming/channel_plan_ops.h"

namespace tq::app {
namespace {

constexpr const char* kChannelPages[] = {"TS_CH16", "TS_CH32"};

}  // namespace

QMenu* channelPlanMenu(AppSession& s, QWidget* parent) {
    auto* menu = new QMenu(parent);
    QAction* out = menu->addAction(ui("导出信道表(CSV)..."));
    out->setObjectName("ChannelPlanExport");
    QObject::connect(out, &QAction::triggered, menu, [&s] { (void)exportChannelPlanFile(s.model(), s.shell()); });
    QAction* chirp = menu->addAction(ui("导出为CHIRP信道表(CSV)..."));
    chirp->setObjectName("ChannelPlanExportChirp");
    QObject::connect(chirp, &QAction::triggered, menu,
                     [&s] { (void)exportChannelPlanFile(s.model(), s.shell(), PlanLayout::Chirp); });
    QAction* in = menu->addAction(ui("导入信道表(CSV)..."));
    in->setObjectName("ChannelPlanImport");
    // The outcome has been shown by the job itself.
    QObject::connect(in, &QAction::triggered, menu, [&s] {
        if (settleUnsavedEdits(s.model(), s.shell())) (void)importChannelPlanFile(s.model(), s.shell());
    });
    // This menu stands in for the page's own: undo and redo are here too.
    menu->addSeparator();
    menu->addActions({s.window().undoAction(), s.window().redoAction()});
    return menu;
}

void wireChannelPlanActions(AppSession& s) {
    for (const char* name : kChannelPages) {
        auto* page = s.window().findChild<QWidget*>(name);
        if (!page) continue;
        page->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(page, &QWidget::customContextMenuRequested, page, [&s, page](const QPoint& at) {
            QMenu* menu = channelPlanMenu(s, page);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(page->mapToGlobal(at));
        });
    }
}

}  // namespace tq::app
