// The port choice's device list, reached from its context menu.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "cli_run.h"
#include "fake_system.h"
#include "link/port_names.h"
#include "qt_app.h"
#include "userfiles/port_config.h"

namespace tq::app {
namespace {

using testing::child;

// Clears the remembered ports and deletes the config file, so the choice made in this test is not
// carried into other tests.
struct PortActions : testing::QtFixture {
    ~PortActions() override {
        setRememberedPorts({});
        std::filesystem::remove(portConfigPath());
    }
    FakeSystem system;
    AppSession session;
};

// With one simulated FTDI adapter, the context menu opens a table with a single row. Choosing that
// row and remembering it maps COM3 to the stable by-id link. The mapping is written to the config
// file and shown in the tooltip, while the window keeps the name COM3.
TEST_F(PortActions, TheContextMenuListsTheDevicesAndRemembersTheChoiceForTheShownName) {
    const std::string usb = system.addUsbSerial("ttyUSB0", "ftdi_sio", "FT232R_USB_UART", "A10K");
    const std::string byId = system.roots.dev + "/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K-if00-port0";
    auto* combo = child<QWidget>(session.window(), "CBComm");
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->toolTip(), qs("COM3 -> /dev/ttyS2 (默认规则)\n右键: 串口设备"));
    auto* action = child<QAction>(*combo, "ActPortDevices");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(combo->contextMenuPolicy(), Qt::ActionsContextMenu);

    QStringList shown;
    // Runs inside the modal loop that the triggered action starts, and answers the device dialog
    // from there.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* table = child<QTableWidget>(*dialog, "PortTable");
        ASSERT_EQ(table->rowCount(), 1);
        for (int c = 0; c < table->columnCount(); ++c) shown << table->item(0, c)->text();
        auto* remember = child<QPushButton>(*dialog, "PortRemember");
        EXPECT_FALSE(remember->isEnabled());  // nothing chosen yet
        table->selectRow(0);
        remember->click();
    });
    action->trigger();

    // The expected row: the device node, its by-id link, the driver, the vendor and product
    // description with IDs and serial, and a yes mark, followed by two empty columns.
    const QStringList expected = {qs(usb), qs(byId), "ftdi_sio", "FTDI FT232R_USB_UART, 0403:6001, serial A10K",
                                  qs("是"), "", ""};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(portDevice("COM3"), byId);
    EXPECT_EQ(session.terminalContext().port, "COM3");  // the name stays what the window shows
    // The config file must hold a COM3= line pointing at the by-id path.
    EXPECT_NE(readAll(portConfigPath()).find("COM3=" + byId), std::string::npos);
    EXPECT_EQ(combo->toolTip(), qs("COM3 -> " + byId + " (已记住的设置)\n右键: 串口设备"));
}

}  // namespace
}  // namespace tq::app
