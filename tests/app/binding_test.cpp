// The settings widgets are views of the model: one per setting, both directions, no echo.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "qt_app.h"

namespace tq::app {
namespace {

using testing::child;

class Binding : public testing::QtFixture {
protected:

    // What the widget of a setting shows, in the model's terms.
    std::string shown(const SettingDef& def, QWidget* w) {
        switch (def.kind) {
            case Kind::Text: return utf8(static_cast<QLineEdit*>(w)->text());
            case Kind::Memo: return utf8(static_cast<QPlainTextEdit*>(w)->toPlainText().replace("\n", "\r\n"));
            case Kind::Spin: return std::to_string(static_cast<QSpinBox*>(w)->value());
            case Kind::Check: return std::to_string(static_cast<QCheckBox*>(w)->isChecked());
            case Kind::Radio: return std::to_string(static_cast<QRadioButton*>(w)->isChecked());
            case Kind::List: return std::to_string(static_cast<QComboBox*>(w)->currentIndex());
            case Kind::Track: return std::to_string(static_cast<QSlider*>(w)->value());
            case Kind::Grid: {
                auto* g = static_cast<QTableWidget*>(w);
                const QTableWidgetItem* first = g->item(0, 0);
                return utf8(g->horizontalHeaderItem(0)->text()) + "|" + utf8(g->verticalHeaderItem(0)->text()) +
                       "|" + (first ? utf8(first->text()) : "");
            }
        }
        return {};
    }
    std::string expected(const SettingDef& def) {
        switch (def.kind) {
            case Kind::Text:
            case Kind::Memo: return toUtf8(model.text(def.name));
            case Kind::Grid:
                return toUtf8(model.cell(def.name, 1, 0)) + "|" + toUtf8(model.cell(def.name, 0, 1)) + "|" +
                       toUtf8(model.cell(def.name, 1, 1));
            default: return std::to_string(model.value(def.name));
        }
    }

    SettingsModel model;
    AppState state;
    MainWindow window{model, state};
};

TEST_F(Binding, EverySettingHasExactlyOneWidgetShowingItsValue) {
    for (const SettingDef& def : model.settings()) {
        const auto found = window.findChildren<QWidget*>(qs(def.name));
        ASSERT_EQ(found.size(), 1) << def.name;
        QWidget* w = found.front();
        EXPECT_EQ(shown(def, w), expected(def)) << def.name;
        EXPECT_EQ(w->isEnabled(), model.enabled(def.name)) << def.name;
        EXPECT_EQ(utf8(w->toolTip()), def.hint) << def.name;
    }
    // A few start-up values seen through the window.
    EXPECT_EQ(child<QLineEdit>(window, "Efreq1")->text(), "4000125");
    EXPECT_EQ(child<QComboBox>(window, "CBComm")->currentText(), "COM3");
    EXPECT_EQ(child<QComboBox>(window, "CB_LeftKey")->currentIndex(), 18);
    EXPECT_EQ(child<QTableWidget>(window, "SGPhoneBook")->item(0, 0)->text(), qs("姓名可输入20个字符"));
    EXPECT_FALSE(child<QLineEdit>(window, "E_dyna")->isEnabled());
}

TEST_F(Binding, UserEditsReachTheModel) {
    auto* spin = child<QSpinBox>(window, "CE_Talktime");
    spin->selectAll();
    QTest::keyClicks(spin, "345");
    EXPECT_EQ(model.value("CE_Talktime"), 345);

    auto* combo = child<QComboBox>(window, "CB_valid5");
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(model.value("CB_valid5"), 1);

    auto* slider = child<QSlider>(window, "TB_RING");
    QTest::keyClick(slider, Qt::Key_Home);
    EXPECT_EQ(model.value("TB_RING"), 0);

    auto* grid = child<QTableWidget>(window, "SGPhoneBook");
    grid->item(0, 1)->setText("123");  // as the item delegate commits an edit
    EXPECT_EQ(toUtf8(model.cell("SGPhoneBook", 2, 1)), "123");

    auto* memo = child<QPlainTextEdit>(window, "MShortMess");
    memo->clear();
    QTest::keyClicks(memo, "ab");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "c");
    EXPECT_EQ(model.text("MShortMess").bytes(), "ab\r\nc");
}

TEST_F(Binding, TypingHonoursFilterAndGbkByteLimit) {
    struct Case {
        const char* field;
        const char* start;  // put in by the program
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"Efreq2", "", "12a3-4", "1234"},                      // digits (and a dot: MHz)
        {"ERfreq2", "", "123456789", "1234567"},               // seven digits of 100 Hz
        {"E_CTCSS", "", "15a0.1", "150.1"},                    // digits and dot
        {"ECalledID", "", "#6*9x", "#6*9"},                    // dialling keys
        {"ECalledID", "", "0123456789*#012345678", "0123456789*#01234567"},  // 20 of them
        {"E_CC3", "", "123", "12"},                            // two bytes
        {"EChName2", "", "一二三四五六七八九", "一二三四五六七八"},  // 16 bytes are 8 Chinese characters
        {"EStartPwd", "", "abc一二三四", "abc一二"},             // a third character would make 9 of 8 bytes
        // A text the program put in against the rules stays, and typing still obeys them.
        {"Efreq3", "40x012", "9z", "40x0129"},
        {"E_username", "一二三四五六七八九", "a", "一二三四五六七八九"},  // 18 of 16 bytes already
    };
    for (const Case& c : cases) {
        model.setText(c.field, gbk(c.start));
        auto* edit = child<QLineEdit>(window, c.field);
        testing::typeText(edit, qs(c.typed));
        EXPECT_EQ(utf8(edit->text()), c.kept) << c.field;
        EXPECT_EQ(toUtf8(model.text(c.field)), c.kept) << c.field;
    }
    // An over-long text can be shortened a character at a time.
    QTest::keyClick(child<QLineEdit>(window, "E_username"), Qt::Key_Backspace);
    EXPECT_EQ(toUtf8(model.text("E_username")), "一二三四五六七八");
}

// A value is one value: a line break, a carriage return or a tab, typed or pasted, never
// reaches a field or a phone book cell, so no save can write one into the parameter file.
TEST_F(Binding, NoLineBreakOrTabReachesAFieldOrACell) {
    auto* edit = child<QLineEdit>(window, "EChName3");
    model.setText("EChName3", gbk("ab"));
    testing::typeText(edit, "\n\r\tc");
    EXPECT_EQ(toUtf8(model.text("EChName3")), "abc");
    for (const char* pasted : {"x\nEfreq9=4000000", "x\r[Other]", "x\ty"}) {
        QGuiApplication::clipboard()->setText(pasted);
        edit->end(false);
        edit->paste();
        EXPECT_EQ(utf8(edit->text()), "abc") << pasted;
        EXPECT_EQ(toUtf8(model.text("EChName3")), "abc") << pasted;
    }
    QGuiApplication::clipboard()->setText("[Other]");
    edit->paste();
    EXPECT_EQ(toUtf8(model.text("EChName3")), "abc[Other]");  // only text: it cannot start a line

    auto* grid = child<QTableWidget>(window, "SGPhoneBook");
    grid->item(0, 1)->setText("110");
    grid->item(0, 1)->setText("110\nName2=x");  // as the item delegate commits a pasted edit
    EXPECT_EQ(toUtf8(model.cell("SGPhoneBook", 2, 1)), "110");
    EXPECT_EQ(grid->item(0, 1)->text(), "110");
}

TEST_F(Binding, ModelChangesShowInTheWidgets) {
    model.setText("EGrpName3", gbk("调度组"));
    model.setValue("NE", 99);  // clamped to 31 by the model
    model.setValue("CB_CH7", 53);
    model.setChecked("CB_OVCM20", true);
    model.setChecked("RB_DIGIT", true);
    model.setText("E_start", gbk("这段文字比十六个字节的限长更长一些"));  // code is not held to the limit
    model.setCell("SGCallIn", 1, 100, gbk("88886666"));
    QCoreApplication::processEvents();  // grids redraw once after a burst of changes

    EXPECT_EQ(child<QLineEdit>(window, "EGrpName3")->text(), qs("调度组"));
    EXPECT_EQ(child<QSpinBox>(window, "NE")->value(), 31);
    EXPECT_EQ(child<QComboBox>(window, "CB_CH7")->currentText(), qs("自定义频率"));
    EXPECT_TRUE(child<QCheckBox>(window, "CB_OVCM20")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(window, "RB_DIGIT")->isChecked());
    EXPECT_EQ(child<QLineEdit>(window, "E_start")->text(), qs("这段文字比十六个字节的限长更长一些"));
    EXPECT_EQ(child<QTableWidget>(window, "SGCallIn")->item(99, 0)->text(), "88886666");
}

TEST_F(Binding, SwitchEnablesItsCompanionByClickOrByCode) {
    auto* dyna = child<QCheckBox>(window, "CB_dyna");
    auto* number = child<QLineEdit>(window, "E_dyna");
    dyna->click();
    EXPECT_TRUE(model.checked("CB_dyna"));
    EXPECT_TRUE(number->isEnabled());
    model.setChecked("CB_dyna", false);
    EXPECT_FALSE(dyna->isChecked());
    EXPECT_FALSE(number->isEnabled());
}

TEST_F(Binding, FieldExitHookSeesTheFieldAndCanKeepTheFocus) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    std::vector<std::string> left;
    bool keepOnce = true;
    window.setFieldExitHandler([&](const std::string& name, const std::function<void()>&) {
        left.push_back(name);
        const bool keep = keepOnce;
        keepOnce = false;
        return keep;
    });
    auto* user = child<QLineEdit>(window, "Euser_id");
    auto* start = child<QLineEdit>(window, "E_start");
    user->setFocus(Qt::OtherFocusReason);
    start->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(left, std::vector<std::string>{"Euser_id"});
    EXPECT_TRUE(user->hasFocus());

    start->setFocus(Qt::OtherFocusReason);
    child<QLineEdit>(window, "E_username")->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(left.back(), "E_start");
    EXPECT_FALSE(start->hasFocus());
}

}  // namespace
}  // namespace tq::app
