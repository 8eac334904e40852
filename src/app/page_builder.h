#pragma once
// Turns the page layout tables into widgets, creating every setting through the binder.
#include <functional>
#include <string>

#include "layout/page_layout.h"

class QWidget;

namespace tq::app {

class SettingBinder;

class PageBuilder {
public:
    // onColumnSwitch gets the objectName of a channel-flag caption that was double-clicked.
    PageBuilder(SettingBinder& binder, std::function<void(const std::string& label)> onColumnSwitch);

    QWidget* build(const PageLayout& page, QWidget* parent);

private:
    QWidget* buildContent(const PageLayout& page, QWidget* parent);
    QWidget* buildBlock(const LayoutBlock& block, QWidget* parent);
    QWidget* buildCell(const LayoutCell& cell, QWidget* parent, bool bare, int gridHeight);

    SettingBinder& binder_;
    std::function<void(const std::string&)> onColumnSwitch_;
};

}  // namespace tq::app
