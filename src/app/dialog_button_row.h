#pragma once
// The button rows that close a dialog.
class QDialog;
class QHBoxLayout;

namespace tq::app {

// A default button named `name` with `caption` that accepts the dialog, centred in a row.
QHBoxLayout* closingButtonRow(QDialog* dialog, const char* name, const char* caption);

// "确定" (Button1, the default; accepts) and "取消" (Button2; rejects), at the row's right.
QHBoxLayout* okCancelRow(QDialog* dialog);

}  // namespace tq::app
