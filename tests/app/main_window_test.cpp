// The frame of the main window and the rules its controls run.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "app/app_session.h"
#include "app/guarded_application.h"
#include "app/qt_text.h"
#include "app/window_placement.h"
#include "qt_app.h"
#include "settings/catalogue.h"
#include "settings/column_switch.h"

namespace tq::app {
namespace {

using testing::child;

class Window : public testing::QtFixture {
protected:
    // The session builds the window; the tests reach it through this accessor.
    QWidget& win() { return session.window(); }
    bool enabledWidget(const std::string& name) { return child<QWidget>(win(), name)->isEnabled(); }

    AppSession session;
};

TEST_F(Window, FrameHasTheCaptionSizeAndPagesInOrder) {
    EXPECT_EQ(win().windowTitle(), qs("终端写频软件 V2.31 - 无文件[*]"));
    // The size the window opens at, fixed before any placement is restored.
    EXPECT_EQ(win().size(), QSize(867, 540));  // as it opens; then resizable and maximisable
    EXPECT_TRUE(win().windowFlags() & Qt::WindowMaximizeButtonHint);
    // A smaller minimum hint lets the window shrink below its opening width, and a maximum above
    // 2000 lets it grow.
    EXPECT_LT(win().minimumSizeHint().width(), 867);
    EXPECT_GT(win().maximumWidth(), 2000);

    // The program's title names it to the desktop but is never appended to the captions,
    // as Qt does with a display name of its own.
    setApplicationTitle();
    // Qt's display name falls back to the application name when none has been set explicitly.
    // Renaming the application changes the display name, which shows that setApplicationTitle set
    // no display name of its own.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), qs("TQ350写频软件"));
    QCoreApplication::setApplicationName("renamed");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "renamed");
    // Restores the name used by the rest of the test program.
    QCoreApplication::setApplicationName("app_tests");

    auto* pages = child<QTabWidget>(win(), "PageControl1");
    const std::pair<const char*, const char*> expected[] = {
        {"TSValue", "基本设置"}, {"TabSheet3", "信道设置"}, {"TSGroup", "组呼设置"}, {"TSMenu", "菜单设置"},
        {"TabSheet6", "短消息"}, {"TabSheet4", "呼叫记录"}, {"TSTest", "生产调测"}};
    ASSERT_EQ(pages->count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), expected[i].first);
        EXPECT_EQ(pages->tabText(i), qs(expected[i].second));
        // Only the last page, the test page, starts with its tab hidden.
        EXPECT_EQ(pages->isTabVisible(i), i != 6);
    }
    auto* channels = pages->widget(1)->findChild<QTabWidget*>();
    EXPECT_EQ(channels->widget(0)->objectName(), "TS_CH16");
    EXPECT_EQ(channels->tabText(1), qs("17-32信道"));
    auto* groups = pages->widget(2)->findChild<QTabWidget*>();
    EXPECT_EQ(groups->tabText(0), qs("守候组"));
    EXPECT_EQ(groups->tabText(1), qs("隐含组"));
}

TEST_F(Window, CommandButtonsCaptionsAndUnlock) {
    // Each entry gives an object name, a caption and whether the button starts enabled. B_DHZK and
    // B_About start disabled and are enabled once the test tab is shown.
    const std::tuple<const char*, const char*, bool> buttons[] = {
        {"BReadv", "&R读取数据", true},    {"BWritev", "&W写入数据", true},  {"Bwritefile", "&S数据存盘", true},
        {"Breadfile", "&O文件读取", true}, {"Button5", "&U软件更新", true},  {"B_FACEBMP", "&F开机图片", true},
        {"B_OFFBMP", "&T关机图片", true},  {"B_GRDBMP", "&L壁纸图片", true}, {"B_DHZK", "&D字库下载", false},
        {"B_About", "&A版本信息", false},  {"B_Help", "&H 帮  助 ", true},   {"BExit", "&E退出程序", true}};
    for (const auto& [name, caption, enabled] : buttons) {
        auto* b = child<QAbstractButton>(win(), name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_EQ(b->text(), qs(caption)) << name;
        EXPECT_EQ(b->isEnabled(), enabled) << name;
    }
    EXPECT_EQ(child<QAbstractButton>(win(), "B_Help")->toolTip(), qs("帮助信息"));

    session.shell().setTestTabVisible(true);
    EXPECT_TRUE(session.shell().testTabVisible());
    EXPECT_TRUE(enabledWidget("B_DHZK"));
    EXPECT_TRUE(enabledWidget("B_About"));
}

TEST_F(Window, StatusPanelsAndTimers) {
    const std::pair<int, const char*> panels[] = {{310, "终端写频软件"}, {230, " "}, {100, ""}};
    for (int i = 0; i < 3; ++i) {
        auto* panel = child<QLabel>(win(), "StatusPanel" + std::to_string(i));
        EXPECT_EQ(panel->width(), panels[i].first);
        EXPECT_EQ(panel->text(), qs(panels[i].second));
    }
    // The four timers' intervals and whether they run; only Timer1 starts running.
    const std::pair<int, bool> timers[] = {{10000, true}, {5000, false}, {1000, false}, {5000, false}};
    for (int i = 0; i < 4; ++i) {
        auto* t = child<QTimer>(win(), "Timer" + std::to_string(i + 1));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->interval(), timers[i].first);
        EXPECT_EQ(t->isActive(), timers[i].second);
    }
    // Timer1 drives the banner, which keeps its one text.
    session.window().setStatus(0, qs("呼叫"));
    auto* banner = child<QTimer>(win(), "Timer1");
    // A 1 ms interval makes the banner tick at once, so the wait only has to see the status return
    // to its one text.
    banner->setInterval(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.window().status(0) == qs("终端写频软件"); }));
}

TEST_F(Window, DoubleClickOnAFlagCaptionSwitchesItsColumn) {
    auto& model = session.model();
    // "模拟" of channels 17-32 while CB_A17 is clear: all sixteen set, 1-16 untouched.
    QTest::mouseDClick(child<QLabel>(win(), "Label139"), Qt::LeftButton);
    // Columns 1 to 16 stay clear while 17 to 32 are all set, so the switch touches only the column
    // on its own channel page.
    for (int n = 1; n <= 32; ++n) EXPECT_EQ(model.checked(memberName("CB_A", n)), n >= 17) << n;
    EXPECT_TRUE(child<QCheckBox>(win(), "CB_A32")->isChecked());

    // "声控" of channels 1-16 with the first set and the rest mixed: all cleared.
    model.setChecked("CB_vox1", true);
    model.setChecked("CB_vox5", true);
    QTest::mouseDClick(child<QLabel>(win(), "Label232"), Qt::LeftButton);
    for (int n = 1; n <= 16; ++n) EXPECT_FALSE(child<QCheckBox>(win(), memberName("CB_vox", n))->isChecked()) << n;

    // Each switch has a caption label on both channel pages, and both must show the catalogue's
    // caption.
    for (const ColumnSwitch& c : columnSwitches()) {
        EXPECT_EQ(child<QLabel>(win(), std::string(c.firstLabel))->text(), qs(c.caption));
        EXPECT_EQ(child<QLabel>(win(), std::string(c.secondLabel))->text(), qs(c.caption));
    }
}

TEST_F(Window, MenuPresetsAndDefaultsButton) {
    child<QAbstractButton>(win(), "Button6")->click();
    child<QAbstractButton>(win(), "Button7")->click();
    EXPECT_TRUE(child<QCheckBox>(win(), "CB_Info")->isChecked());
    for (const char* off : {"CB_BSelect", "TB_SQ", "EPassW", "EStartPwd", "CB_KeyLock", "EKeyLockTime"})
        EXPECT_FALSE(enabledWidget(off)) << off;
    EXPECT_TRUE(enabledWidget("CB_PSelect"));

    child<QAbstractButton>(win(), "Button14")->click();
    for (const char* off : {"CB_PSelect", "TB_RING", "CBGrpRing", "CB_Wallpaper", "CB_DownKey"})
        EXPECT_FALSE(enabledWidget(off)) << off;
    EXPECT_FALSE(child<QCheckBox>(win(), "CB_PhoneBook")->isChecked());

    child<QSpinBox>(win(), "TA")->setValue(100);
    child<QSpinBox>(win(), "NWKP")->setValue(9);
    // The defaults button sets TA back to 60 and NWKP back to 2, whatever was typed before.
    child<QAbstractButton>(win(), "Button10")->click();
    EXPECT_EQ(child<QSpinBox>(win(), "TA")->value(), 60);
    EXPECT_EQ(child<QSpinBox>(win(), "NWKP")->value(), 2);
}

TEST_F(Window, OnlyTheUsersPageChangeRunsTheHook) {
    std::vector<Page> changes;
    session.window().hooks().pageChangedByUser = [&](Page p) { changes.push_back(p); };
    session.window().show();
    auto* tabs = child<QTabWidget>(win(), "PageControl1");
    // A click on tab 3 is a change made by the user, so the hook runs with Page::Menu.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(3).center());
    EXPECT_EQ(session.shell().activePage(), Page::Menu);
    session.shell().setTestTabVisible(true);
    // A page change made by code does not run the hook, so the list holds the click alone.
    session.shell().setActivePage(Page::Test);
    EXPECT_EQ(changes, std::vector<Page>{Page::Menu});
}

// Made smaller than its pages, the window scrolls them; its place and size are remembered for
// the next start, which opens no narrower than its pages take whole.
TEST_F(Window, SmallerPagesScrollAndThePlaceIsRemembered) {
    // The hook is cleared so that switching pages here only changes the layout.
    session.window().hooks().pageChangedByUser = nullptr;
    win().show();
    QCoreApplication::processEvents();
    session.window().setActivePage(Page::Channels);
    // 700 by 500 is smaller than the channel page, so both of its scroll bars must get a range.
    win().setGeometry(40, 30, 700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(win().size(), QSize(700, 500));
    auto* page = child<QScrollArea>(win(), "TS_CH16Scroll");
    ASSERT_NE(page, nullptr);
    EXPECT_GT(page->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(page->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(win().close());

    AppSession next;
    // The next start restores the height and the top (500 and 30), but takes the opening width
    // instead of 700, because the window never opens narrower than its pages.
    restorePlacement(next.window(), next.window().openingSize());
    EXPECT_EQ(next.window().height(), 500);
    EXPECT_EQ(next.window().width(), next.window().openingSize().width());
    EXPECT_EQ(next.window().y(), 30);
}

// The phone book's number takes what a dialled number holds, as typed; its name any text. Tab
// leaves a grid after its last cell; its columns may be widened by the person.
TEST_F(Window, GridsTypeByColumnAndLetTabOut) {
    session.window().hooks().pageChangedByUser = nullptr;
    win().show();
    QCoreApplication::processEvents();
    auto* book = child<QTableWidget>(win(), "SGPhoneBook");
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    // Column 1 is the number: of "12abc*#" only "12*#" is kept. Column 0 is the name and keeps any
    // text. The model counts rows and columns from 1, so grid row 4 is model row 5.
    for (const auto& [column, typed, kept] : {std::tuple{1, "12abc*#", "12*#"}, std::tuple{0, "王abc", "王abc"}}) {
        book->setFocus();
        book->setCurrentCell(4, column);
        book->edit(book->currentIndex());
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        testing::typeText(editor, qs(typed));
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor's value only reaches the model once the events after Return have run.
        QCoreApplication::processEvents();  // the edit is committed after the key
        EXPECT_EQ(toUtf8(session.model().cell("SGPhoneBook", column + 1, 5)), kept) << column;
    }
    const QString hint = book->item(0, 1)->text();  // a text the rule would refuse stays as it is
    EXPECT_EQ(hint, qs("号码可输入20个字符"));

    book->setFocus();
    // Starts at the second-to-last column of the last row: one Tab goes to the last cell, and the
    // next leaves the grid, with the row unchanged.
    book->setCurrentCell(book->rowCount() - 1, book->columnCount() - 2);
    QTest::keyClick(book, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), book);  // to the last cell
    EXPECT_EQ(book->currentColumn(), book->columnCount() - 1);
    QTest::keyClick(book, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), book);  // and out
    EXPECT_EQ(book->currentRow(), book->rowCount() - 1);
}

TEST_F(Window, PagesNeverScrollSidewaysNorCutAnItem) {
    session.window().hooks().pageChangedByUser = nullptr;  // the layout only: no test mode, no port
    session.window().show();
    session.shell().setTestTabVisible(true);
    auto* pages = child<QTabWidget>(win(), "PageControl1");
    // Counts each visible scroll area once in every view that is checked.
    int checked = 0;
    auto check = [&] {
        QCoreApplication::processEvents();  // a page is laid out once it is shown
        for (QScrollArea* area : win().findChildren<QScrollArea*>()) {
            if (!area->isVisible()) continue;
            ++checked;
            EXPECT_LE(area->widget()->minimumSizeHint().width(), area->viewport()->width())
                << utf8(area->parentWidget()->objectName());
        }
        // Nor is the text of any item cut ("自定义DCS" beside "自定义DCS取反").
        for (QComboBox* box : win().findChildren<QComboBox*>()) {
            if (!box->isVisible()) continue;
            QStyleOptionComboBox option;
            option.initFrom(box);
            // The width that the combo box gives its text, compared with the widest item measured
            // in the box's own font.
            const int room = box->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                                 .width();
            int widest = 0;
            for (int i = 0; i < box->count(); ++i)
                widest = std::max(widest, box->fontMetrics().horizontalAdvance(box->itemText(i)));
            EXPECT_GE(room, widest) << utf8(box->objectName());
        }
        // The start-up texts read in full: the call password, the phone book's hint row.
        for (QLineEdit* edit : win().findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || edit->objectName().isEmpty()) continue;
            QStyleOptionFrame option;
            option.initFrom(edit);
            // The text area of the field, less a small margin, must hold the text shown in it.
            const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() - 4;
            EXPECT_GE(room, edit->fontMetrics().horizontalAdvance(edit->text())) << utf8(edit->objectName());
        }
        for (QTableWidget* grid : win().findChildren<QTableWidget*>()) {
            if (!grid->isVisible()) continue;
            for (int c = 0; c < grid->columnCount(); ++c) {
                const QTableWidgetItem* item = grid->item(0, c);
                if (!item) continue;
                // Only the first row of each grid is measured, in its item's cell less a margin.
                EXPECT_GE(grid->visualItemRect(item).width() - 6, grid->fontMetrics().horizontalAdvance(item->text()))
                    << utf8(grid->objectName()) << " column " << c + 1;
            }
        }
    };
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        // A page with inner tabs is checked once for each inner page, since only the inner page in
        // front is laid out and visible.
        if (auto* inner = pages->widget(i)->findChild<QTabWidget*>()) {
            for (int j = 0; j < inner->count(); ++j) {
                inner->setCurrentIndex(j);
                check();
            }
        } else {
            check();
        }
    }
    // Seven pages, two of which hold inner pages, give the views walked above; nine means one
    // visible scroll area was found in each view.
    EXPECT_EQ(checked, 9);
}

}  // namespace
}  // namespace tq::app

namespace tq::app {
namespace {

// Every named widget of a window, with the class it is.
std::map<QString, QString> namedWidgets(const QWidget& w) {
    // Maps each named object to its class name. This covers every QObject child, such as timers
    // and actions, not only widgets. Objects that share a name keep one entry, the one found last.
    std::map<QString, QString> names;
    for (const QObject* o : w.findChildren<QObject*>())
        if (!o->objectName().isEmpty()) names[o->objectName()] = o->metaObject()->className();
    return names;
}

TEST(QuickStart, ShowsTheFirstPageAtOnceAndBecomesTheSameWindow) {
    testing::qtApp();
    AppSession complete;
    AppSession quick(AppSession::Start::Quick);
    // TA is on the first page and is built at once; Efreq1 is not there until the quick start
    // completes.
    EXPECT_NE(quick.window().findChild<QWidget*>("TA"), nullptr);  // the first page is there
    EXPECT_EQ(quick.window().findChild<QWidget*>("Efreq1"), nullptr);
    // The page chosen before completion must still be the active page after it.
    quick.window().setActivePage(Page::Menu);

    quick.complete();
    // A second call changes nothing: the named objects must match a session that was built whole.
    quick.complete();  // once only
    EXPECT_EQ(namedWidgets(quick.window()), namedWidgets(complete.window()));
    EXPECT_EQ(quick.window().activePage(), Page::Menu);
    auto* tabs = testing::child<QTabWidget>(quick.window(), "PageControl1");
    // Completion hides the test tab, as a full start does.
    EXPECT_FALSE(tabs->isTabVisible(static_cast<int>(Page::Test)));

    // The buttons on the pages and in the command column run their actions.
    testing::child<QAbstractButton>(quick.window(), "Button6")->click();
    EXPECT_TRUE(quick.model().checked("CB_Backlight"));
    // Wired before its page was built: the random call password.
    const GbkText password = quick.model().text("EPassW");
    testing::child<QAbstractButton>(quick.window(), "Button1")->click();
    EXPECT_NE(quick.model().text("EPassW"), password);
    int pageChanges = 0;
    quick.window().hooks().pageChangedByUser = [&](Page) { ++pageChanges; };
    tabs->setCurrentIndex(static_cast<int>(Page::Value));
    // Unlike setActivePage, a change of the tab widget's index counts as the user's change and
    // runs the hook.
    EXPECT_EQ(pageChanges, 1);
}

}  // namespace
}  // namespace tq::app
