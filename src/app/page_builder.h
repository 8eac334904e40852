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
    // How much of a page to build: all of it, or an outline as wide as the whole page for a
    // fraction of the cost (a table's head, first and last rows; grids and memos as empty
    // room), to be measured and thrown away.
    enum class Extent { Whole, Outline };

    // onColumnSwitch gets the objectName of a channel-flag caption that was double-clicked.
    PageBuilder(SettingBinder& binder, std::function<void(const std::string& label)> onColumnSwitch,
                Extent extent = Extent::Whole);

    QWidget* build(const PageLayout& page, QWidget* parent);

private:
    QWidget* buildContent(const PageLayout& page, QWidget* parent);
    QWidget* buildBlock(const LayoutBlock& block, QWidget* parent);
    QWidget* buildCell(const LayoutCell& cell, QWidget* parent, bool bare, int gridHeight);

    SettingBinder& binder_;
    std::function<void(const std::string&)> onColumnSwitch_;
    Extent extent_;
};

}  // namespace tq::app
