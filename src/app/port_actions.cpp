/*
 * Wires the CBComm control. Its tooltip shows which device the chosen COM name opens and by what
 * rule. Its context menu gets an action that opens PortDialog and remembers the chosen device for
 * that name. The tooltip lambda runs once at start, again on each value change of CBComm reported
 * by the model, and after each remembering.
 */
#include "app/port_actions.h"

#include <QAction>
#include <QWidget>

#include "app/app_session.h"
#include "app/port_dialog.h"
#include "app/qt_text.h"
#include "link/port_names.h"
#include "userfiles/port_config.h"

namespace tq::app {
namespace {

// Which rule gave the device, in the window's language ("--port" and "TQ350_COM3" are names).
QString sourceShown(const std::string& name, PortSource source) {
    // The two rules with translated wording return here; Option and Environment fall through to
    // describeSource's own text.
    switch (source) {
        case PortSource::Remembered: return ui("已记住的设置");
        case PortSource::Default: return ui("默认规则");
        case PortSource::Option:
        case PortSource::Environment: break;
    }
    return qs(describeSource(name, source));
}

}  // namespace

void wirePortActions(AppSession& s) {
    auto* combo = s.window().findChild<QWidget*>("CBComm");
    // Without a CBComm control in the window, neither tooltip nor menu is wired.
    if (!combo) return;
    // Captures the session by reference, so the session must outlive the control and the model's
    // observer.
    auto showDevice = [&s, combo] {
        const std::string name = comPortName(s.model().value("CBComm"));
        // A value that gives no COM name clears the tooltip rather than naming a device.
        if (name.empty()) return combo->setToolTip(QString());
        const PortChoice choice = choosePort(name);
        combo->setToolTip(qs(name + " -> " + choice.device + " (") + sourceShown(name, choice.source) + ")\n" +
                          ui("右键: 串口设备"));
    };
    showDevice();
    s.model().observe([showDevice](const std::string& name, Change what) {
        if (name == "CBComm" && what == Change::Value) showDevice();
    });

    auto* action = new QAction(ui("串口设备..."), combo);
    action->setObjectName("ActPortDevices");
    combo->setContextMenuPolicy(Qt::ActionsContextMenu);
    combo->addAction(action);
    QObject::connect(action, &QAction::triggered, combo, [&s, combo, showDevice] {
        const std::string name = comPortName(s.model().value("CBComm"));
        if (name.empty()) return;
        const auto device = PortDialog::choose(name, &s.window());
        if (!device) return;
        // A failed save is reported with the configuration path; the tooltip is refreshed either
        // way.
        if (!rememberPort(name, *device))
            s.shell().message(Icon::Error, kErrorCaption, "无法保存串口设置: " + portConfigPath());
        showDevice();
    });
}

}  // namespace tq::app
