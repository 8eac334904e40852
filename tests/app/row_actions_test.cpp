// Whole rows on the channel pages and in the phone book, by their keys.
#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QTabWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "app/app_session.h"
#include "app/channel_plan_actions.h"
#include "app/row_actions.h"
#include "dialog_answerer.h"
#include "qt_app.h"
#include "settings/settings_model.h"

namespace tq::app {
namespace {

using testing::child;
using testing::DialogAnswerer;

// The window is shown and made active before each test because the row keys reach only an active
// window. Every channel is named chN, so a name read back tells which row landed where after a
// copy, insert, delete or move.
struct RowKeys : testing::QtFixture {
    AppSession session;
    MainWindow& win() { return session.window(); }
    SettingsModel& model() { return session.model(); }

    void SetUp() override {
        ASSERT_TRUE(testing::shownActive(win()));
        for (int n = 1; n <= 32; ++n) model().setText("EChName" + std::to_string(n), gbk("ch" + std::to_string(n)));
        // Channel 2's scan box and channel 3's CB_CH3 value 5 are the flags that the copy test
        // expects to travel with rows 2 and 3 to rows 20 and 21.
        model().setChecked("CB_scan2", true);
        model().setValue("CB_CH3", 5);
    }

    // Clicks the caption of a channel's row (Shift: extends the selection).
    QWidget* clickRow(int n, Qt::KeyboardModifiers keys = Qt::NoModifier) {
        // The name field fixes the row. The nested tab widget above it is switched to its first
        // tab for channels 1 to 16 and to its second for 17 to 32 (channel 20 gives index 1), so
        // the caption can be clicked.
        auto* field = child<QWidget>(win(), "EChName" + std::to_string(n));
        session.shell().setActivePage(Page::Channels);
        auto* tabs = field->parentWidget();
        while (tabs && !qobject_cast<QTabWidget*>(tabs)) tabs = tabs->parentWidget();
        if (auto* inner = qobject_cast<QTabWidget*>(tabs)) inner->setCurrentIndex(n <= 16 ? 0 : 1);
        // The caption is the widget in column 0 of the grid row that holds the field;
        // getItemPosition supplies that row.
        auto* grid = qobject_cast<QGridLayout*>(field->parentWidget()->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(field), &row, &column, &rows, &columns);
        QWidget* label = grid->itemAtPosition(row, 0)->widget();
        QTest::mouseClick(label, Qt::LeftButton, keys);
        // The rows' parent widget is returned so the test can send its key presses there.
        return field->parentWidget();
    }
    std::string name(int n) { return toUtf8(model().text("EChName" + std::to_string(n))); }
};

TEST_F(RowKeys, CopyAndPasteTwoChannelRowsWithTheirFlags) {
    clickRow(2);
    // Shift on the second click extends the selection from 2 to 3, so Ctrl+C copies two rows with
    // a header line first.
    QWidget* rows = clickRow(3, Qt::ShiftModifier);
    QTest::keyClick(rows, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Channel\tName\t"));

    clickRow(20);
    rows = clickRow(20);
    // The two copied rows paste over 20 and 21 with their flags, channel 22 stays as it was, and
    // one undo restores both rows.
    QTest::keyClick(rows, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(name(20), "ch2");
    EXPECT_EQ(name(21), "ch3");
    EXPECT_TRUE(model().checked("CB_scan20"));
    EXPECT_EQ(model().value("CB_CH21"), 5);
    EXPECT_EQ(name(22), "ch22");
    win().undoAction()->trigger();
    EXPECT_EQ(name(20), "ch20");
    EXPECT_EQ(name(21), "ch21");
}

TEST_F(RowKeys, ABadSpreadsheetCellIsNamedAndNothingChanges) {
    DialogAnswerer answerer;
    QApplication::clipboard()->setText("Name\tTxMHz\nnew\t400.0125\nbad\t400.0120\n");
    QWidget* rows = clickRow(5);
    QTest::keyClick(rows, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_NE(answerer.boxes[0].find("第3行第2列(TxMHz) \"400.0120\""), std::string::npos) << answerer.boxes[0];
    EXPECT_EQ(name(5), "ch5");
}

TEST_F(RowKeys, InsertDeleteAndMoveByKeysEachUndoneAtOnce) {
    DialogAnswerer answerer;
    // The first question is answered with Cancel, so the insert at channel 4 leaves every row in
    // place.
    answerer.choices = {ui("取消")};
    QWidget* rows = clickRow(4);
    QTest::keyClick(rows, Qt::Key_Insert, Qt::AltModifier);  // channel 32 would fall off: asked, refused
    ASSERT_EQ(answerer.boxes.size(), 1u);
    EXPECT_EQ(name(5), "ch5");
    // The question box took the activation, and the keys need the window active again.
    ASSERT_TRUE(testing::shownActive(win()));  // back from the question

    QTest::keyClick(rows, Qt::Key_Insert, Qt::AltModifier);  // now confirmed
    ASSERT_EQ(answerer.boxes.size(), 2u);
    ASSERT_TRUE(testing::shownActive(win()));
    // Once confirmed, the insert empties row 4 and pushes rows 4 to 31 down one, so ch31 lands in
    // 32 and ch32 is gone until the undo.
    EXPECT_EQ(name(4), "");
    EXPECT_EQ(name(5), "ch4");
    EXPECT_EQ(name(32), "ch31");
    win().undoAction()->trigger();
    EXPECT_EQ(name(4), "ch4");
    EXPECT_EQ(name(32), "ch32");

    // Alt+Delete removes row 4 and pulls the rest up: ch5 into 4 and ch32 into 31.
    QTest::keyClick(rows, Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(name(4), "ch5");
    EXPECT_EQ(name(31), "ch32");
    win().undoAction()->trigger();

    // From a field: Alt+Down moves the field's channel, and the selection goes with it.
    auto* field = child<QLineEdit>(win(), "EChName7");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(name(8), "ch7");
    EXPECT_EQ(name(7), "ch8");
    // Alt+Up from the same field moves channel 8 back, because the selection followed the row to
    // 8; the key acts on the selection, not on the field's own channel.
    QTest::keyClick(field, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(name(7), "ch7");

    rows = clickRow(9);
    // Delete without Alt clears row 9's name and scan box in place; ch10 does not move up into row
    // 9.
    QTest::keyClick(rows, Qt::Key_Delete);
    EXPECT_EQ(name(9), "");
    EXPECT_FALSE(model().checked("CB_scan9"));
}

TEST_F(RowKeys, ThePhoneBookGridCopiesAndPastesWholeRows) {
    model().setCell("SGPhoneBook", 1, 1, gbk("张三"));
    model().setCell("SGPhoneBook", 2, 1, gbk("110"));
    session.shell().setActivePage(Page::Value);
    // Model cells are addressed column first, then row. Widget row r is model row r + 1, so the
    // current widget row 4 pastes into model row 5.
    auto* grid = child<QTableWidget>(win(), "SGPhoneBook");
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    // The current cell is in column 1 of widget row 0, yet Ctrl+C copies the whole of model row 1,
    // and the paste from column 0 fills both of its cells in row 5.
    grid->setCurrentCell(0, 1);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    grid->setCurrentCell(4, 0);
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(toUtf8(model().cell("SGPhoneBook", 1, 5)), "张三");
    EXPECT_EQ(toUtf8(model().cell("SGPhoneBook", 2, 5)), "110");
    // Alt+Insert puts an empty row above the current one, so the pasted row moves to 6.
    QTest::keyClick(grid, Qt::Key_Insert, Qt::AltModifier);  // inserts above row 5
    EXPECT_EQ(toUtf8(model().cell("SGPhoneBook", 1, 6)), "张三");
    EXPECT_FALSE(rowActionsOf(grid).isEmpty());
}

TEST_F(RowKeys, TheChannelPagesMenuOffersTheRowActions) {
    auto* page = child<QWidget>(win(), "TS_CH16");
    // channelPlanMenu returns a menu that the caller deletes.
    QMenu* menu = channelPlanMenu(session, page);
    QStringList names;
    for (QAction* a : menu->actions()) names << a->objectName();
    EXPECT_TRUE(names.contains("RowPaste")) << utf8(names.join(','));
    EXPECT_TRUE(names.contains("RowDown"));
    delete menu;
}

}  // namespace
}  // namespace tq::app
