// Ctrl+F finds a setting on any page and takes the focus there.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "qt_app.h"
#include "settings/settings_model.h"

namespace tq::app {
namespace {

using testing::child;

// Each test gets a whole session; win() returns its main window.
struct FindKeys : testing::QtFixture {
    AppSession session;
    MainWindow& win() { return session.window(); }
};

TEST_F(FindKeys, AChannelByItsNameAndASettingByItsEnglishCaption) {
    // The Find shortcut only reaches an active, shown window.
    ASSERT_TRUE(testing::shownActive(win()));
    // Channel 20 sits on the inner channel page for channels 17 to 32, so finding it must also
    // bring that inner page to the front.
    session.model().setText("EChName20", gbk("Harbour"));
    QTest::keySequence(&win(), QKeySequence::Find);
    auto* text = child<QLineEdit>(win(), "FindText");
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->isVisible());
    struct Case {
        const char* query;
        Page page;
        const char* field;
    };
    // The lower-case query "harbour" must match the name "Harbour". The second query matches a
    // caption, not an object name.
    const Case cases[] = {{"harbour", Page::Channels, "EChName20"}, {"user number", Page::Value, "Euser_id"}};
    for (const Case& c : cases) {
        text->setText(c.query);
        // At least one hit must be listed before Return acts on it.
        ASSERT_GE(child<QListWidget>(win(), "FindHits")->count(), 1) << c.query;
        QTest::keyClick(text, Qt::Key_Return);
        EXPECT_EQ(session.shell().activePage(), c.page) << c.query;
        QWidget* field = child<QWidget>(win(), c.field);
        EXPECT_TRUE(field->isVisible()) << c.query;  // the inner channel page came to the front
        EXPECT_EQ(win().focusWidget(), field) << c.query;
    }
}

}  // namespace
}  // namespace tq::app
