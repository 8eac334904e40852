/*
 * A modal table of this machine's serial devices, from which the person picks the one a COM name
 * should open. The device list is read once, at construction, into devices_. Each table row number
 * is an index into that vector, which selectedDevice relies on. The row of the device choosePort
 * gives now is preselected, and the Remember button is enabled only while a row is selected.
 * choose runs the dialog and returns the selected path on acceptance.
 */
#include "app/port_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/qt_text.h"
#include "link/port_names.h"

namespace tq::app {
namespace {

// The separator goes only between parts: {"a", "b"} with ", " gives "a, b", and an empty vector
// gives an empty string.
std::string join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : std::string(separator)) + p;
    return text;
}

}  // namespace

PortDialog::PortDialog(const std::string& comName, QWidget* owner) : QDialog(owner), devices_(listSerialDevices()) {
    setObjectName("PortDialog");
    setWindowTitle(ui("串口设备"));
    auto* layout = new QVBoxLayout(this);
    const PortChoice now = choosePort(comName);
    // With no devices the label says none were found, and the table is built with zero rows.
    auto* label = new QLabel(ui(devices_.empty() ? "没有发现任何串口设备, 请检查连接线。"
                                                 : "选择 " + comName + " 使用的设备 (现在: " + now.device + "):"),
                             this);
    label->setObjectName("PortLabel");
    layout->addWidget(label);

    // Seven columns, in the same order as the header labels and the cells array below.
    table_ = new QTableWidget(static_cast<int>(devices_.size()), 7, this);
    table_->setObjectName("PortTable");
    table_->setHorizontalHeaderLabels({ui("设备"), ui("固定名称 (by-id)"), ui("驱动"), ui("说明"), ui("可读写"),
                                       ui("占用"), ui("端口")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < static_cast<int>(devices_.size()); ++row) {
        const SerialDevice& d = devices_[static_cast<std::size_t>(row)];
        // A device the user cannot open shows its group, so the person sees which group grants
        // access.
        const std::string cells[] = {d.path, join(d.byId, "\n"), d.driver, d.description, shownText(d.accessible ? "是" : "否 (" + d.group + " 组)"),
                                     describeProcesses(d.holders), join(comNamesOpening(d), ", ")};
        for (int column = 0; column < 7; ++column)
            table_->setItem(row, column, new QTableWidgetItem(qs(cells[column])));
        // A match by either the plain path or the stable path selects the row; under single
        // selection a later match replaces an earlier one.
        if (d.path == now.device || d.stablePath() == now.device) table_->selectRow(row);
    }
    table_->resizeColumnsToContents();
    table_->resizeRowsToContents();
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(ui("记住"), QDialogButtonBox::AcceptRole);
    ok->setObjectName("PortRemember");
    buttons->addButton(ui("取消"), QDialogButtonBox::RejectRole)->setObjectName("PortCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Run once by hand because the preselection above happened before this connection existed.
    auto enable = [this, ok] { ok->setEnabled(selectedDevice().has_value()); };
    connect(table_, &QTableWidget::itemSelectionChanged, this, enable);
    enable();
    layout->addWidget(buttons);
    resize(760, 260);
}

std::optional<std::string> PortDialog::selectedDevice() const {
    const auto rows = table_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return std::nullopt;
    // Returns the plain device path even when the row was matched through its stable path.
    return devices_[static_cast<std::size_t>(rows.front().row())].path;
}

std::optional<std::string> PortDialog::choose(const std::string& comName, QWidget* owner) {
    PortDialog dialog(comName, owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.selectedDevice();
}

}  // namespace tq::app
