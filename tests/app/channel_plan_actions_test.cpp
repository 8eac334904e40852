// The channel pages' context menu.
#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/app_session.h"
#include "app/channel_plan_actions.h"
#include "dialog_answerer.h"
#include "qt_app.h"
#include "temp_folder.h"

namespace tq::app {
namespace {

using testing::child;

// Each test gets a fresh AppSession, whose window carries both channel pages.
struct ChannelPlanMenu : testing::QtFixture {
    AppSession session;
};

TEST_F(ChannelPlanMenu, BothChannelPagesOfferExportAndImport) {
    for (const char* page : {"TS_CH16", "TS_CH32"}) {
        auto* widget = child<QWidget>(session.window(), page);
        ASSERT_NE(widget, nullptr) << page;
        EXPECT_EQ(widget->contextMenuPolicy(), Qt::CustomContextMenu) << page;
    }
    // The test deletes the returned menu itself once it has checked or used it.
    QMenu* menu = channelPlanMenu(session, &session.window());
    // Ten actions in all, and only eight are checked by name. The order is plan export, CHIRP
    // export and import, then sheet print and PDF, the MHz switch, then undo and redo.
    ASSERT_EQ(menu->actions().size(), 10);
    EXPECT_EQ(menu->actions()[0]->objectName(), "ChannelPlanExport");
    EXPECT_EQ(menu->actions()[1]->objectName(), "ChannelPlanExportChirp");
    EXPECT_EQ(menu->actions()[2]->objectName(), "ChannelPlanImport");
    EXPECT_EQ(menu->actions()[4]->objectName(), "ChannelSheetPrint");
    EXPECT_EQ(menu->actions()[5]->objectName(), "ChannelSheetPdf");
    EXPECT_EQ(menu->actions()[6]->objectName(), "FrequenciesInMhz");
    EXPECT_EQ(menu->actions()[8]->objectName(), "ActionUndo");
    EXPECT_EQ(menu->actions()[9]->objectName(), "ActionRedo");
    delete menu;
}

TEST_F(ChannelPlanMenu, ARefusedPlanOffersTheRowsThatFit) {
    const std::string dir = makeTempFolder("tq350-plan-menu");
    const std::string plan = dir + "/plan.csv";
    std::ofstream(plan, std::ios::binary) << "Location,Name,Frequency,Mode\r\n1,Air,118.100000,AM\r\n2,Fits,446.0125,NFM\r\n";
    testing::DialogAnswerer answers;
    // The answerer gives this path to the file dialog that the import opens.
    answers.file = plan;
    QMenu* menu = channelPlanMenu(session, &session.window());
    menu->findChild<QAction*>("ChannelPlanImport")->trigger();  // OK: the row that fits
    delete menu;
    // Exactly one box comes up: the refusal that offers to import the rows that fit.
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0], "提示信息: " + plan +
                                    ":\n第2行第4列(Mode) \"AM\": 不是本终端的工作方式(只有FM和NFM的模拟信道)\n导入其中可用的1行?");
    // One bar between the button texts means two buttons.
    EXPECT_EQ(std::count(answers.boxButtons[0].begin(), answers.boxButtons[0].end(), '|'), 1);  // OK and Cancel
    // The Fits row, at location 2, sets EChName2 and checks CB_A2, while EChName1 keeps its
    // start-up name.
    EXPECT_EQ(toUtf8(session.model().text("EChName2")), "Fits");
    EXPECT_TRUE(session.model().checked("CB_A2"));
    EXPECT_EQ(toUtf8(session.model().text("EChName1")), "用于测试的信道一");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tq::app
