// The channel pages' context menu.
#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include "app/app_session.h"
#include "app/channel_plan_actions.h"
#include "qt_app.h"

namespace tq::app {
namespace {

using testing::child;

struct ChannelPlanMenu : testing::QtFixture {
    AppSession session;
};

TEST_F(ChannelPlanMenu, BothChannelPagesOfferExportAndImport) {
    for (const char* page : {"TS_CH16", "TS_CH32"}) {
        auto* widget = child<QWidget>(session.window(), page);
        ASSERT_NE(widget, nullptr) << page;
        EXPECT_EQ(widget->contextMenuPolicy(), Qt::CustomContextMenu) << page;
    }
    QMenu* menu = channelPlanMenu(session, &session.window());
    ASSERT_EQ(menu->actions().size(), 6);
    EXPECT_EQ(menu->actions()[0]->objectName(), "ChannelPlanExport");
    EXPECT_EQ(menu->actions()[1]->objectName(), "ChannelPlanExportChirp");
    EXPECT_EQ(menu->actions()[2]->objectName(), "ChannelPlanImport");
    EXPECT_EQ(menu->actions()[4]->objectName(), "ActionUndo");
    EXPECT_EQ(menu->actions()[5]->objectName(), "ActionRedo");
    delete menu;
}

}  // namespace
}  // namespace tq::app
