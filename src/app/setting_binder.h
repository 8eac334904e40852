#pragma once
// Creates the widget of a setting from its catalogue entry and keeps the two in step: the model
// is the truth, the widget a view. User edits go to the model; model changes (from any source)
// come back through the model's observer. Nothing here knows a particular setting.
#include <QObject>

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "app/field_exit.h"
#include "settings/settings_model.h"

class QWidget;

namespace tq::app {

class SettingBinder : public QObject {
    Q_OBJECT
public:
    SettingBinder(SettingsModel& model, QObject* parent);
    ~SettingBinder() override;

    // The widget of a setting, bound and showing the model's value. A check box or radio
    // button shows its caption unless `bare` (a column caption names it instead).
    QWidget* create(const SettingDef& def, QWidget* parent, bool bare = false);
    QWidget* widget(const std::string& name) const;
    SettingsModel& model() { return model_; }

    // Called when a text field loses the focus.
    void setFieldExitHandler(FieldExitHandler handler);

    // Frequency fields show MHz with four decimals, or the settings' seven digits. Either way
    // they take both as typed, and the settings hold the seven digits.
    void setFrequenciesInMhz(bool inMhz);
    bool frequenciesInMhz() const { return mhz_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Bound {
        const SettingDef* def;
        QWidget* widget;
    };
    void onModelChange(const std::string& name, Change what);
    void showValue(const Bound& b);
    void showGrid(const Bound& b);
    void scheduleGrid(const std::string& name);
    void connectEdits(const Bound& b);

    SettingsModel& model_;
    int observerId_;
    std::unordered_map<std::string, Bound> bound_;
    std::unordered_set<std::string> gridsDue_;
    FieldExitHandler fieldExit_;
    bool refocusing_ = false;
    bool mhz_ = false;
};

}  // namespace tq::app
