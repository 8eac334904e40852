#pragma once
// The serial devices of this machine, to choose the one a COM name opens: device, its stable
// by-id name, driver, USB description, whether this user may open it, who holds it, and the
// COM names that open it now.
#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "link/serial_devices.h"

class QTableWidget;

namespace tq::app {

class PortDialog : public QDialog {
    Q_OBJECT
public:
    PortDialog(const std::string& comName, QWidget* owner);

    // The device of the selected row, or nullopt when none is selected.
    std::optional<std::string> selectedDevice() const;

    // Shows the dialog modally; the chosen device, or nullopt when cancelled.
    static std::optional<std::string> choose(const std::string& comName, QWidget* owner);

private:
    std::vector<SerialDevice> devices_;
    QTableWidget* table_;
};

}  // namespace tq::app
