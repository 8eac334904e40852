#pragma once
// The arrangement of the main window's pages as data: pages hold blocks (group boxes), blocks
// hold rows, rows hold cells naming settings, buttons and labels. The window's page builder and
// the web page both turn these tables into controls; no control has code of its own.
#include <string>
#include <vector>

namespace tq {

enum class CellType {
    Setting,      // the widget of the named setting, from the catalogue
    Button,       // a push button (name, text, hint)
    Label,        // a label (optional name, text, hint)
    StepButtons,  // a pair of up/down arrow buttons under one name
};

struct LayoutCell {
    CellType type = CellType::Setting;
    std::string name;    // objectName
    std::string text;    // Button / Label text
    std::string hint;    // tooltip; a setting's own comes from the catalogue
    std::string hintOf;  // Label: show this setting's hint
    bool columnSwitch = false;  // Label: a channel-flag caption, double click switches its column
};

struct LayoutRow {
    std::string caption;  // shown in the first column; may be empty
    std::vector<LayoutCell> cells;
};

enum class BlockStyle {
    Form,   // caption (or first cell) in column 0, the other cells side by side in column 1
    Table,  // one grid column per cell under the heads, row captions in column 0
    Flow,   // caption and cells of a row side by side, left aligned
};

struct LayoutBlock {
    std::string title;  // group box title; empty = no title
    int band = 0;       // blocks are stacked in bands; a band is split into columns
    int column = 0;
    BlockStyle style = BlockStyle::Form;
    std::vector<LayoutCell> heads;  // Table: captions of columns 1 onward
    std::vector<LayoutRow> rows;
    int gridHeight = 150;  // height of a grid setting in this block
    int stretch = 1;       // the share of the band's width its column takes (first block's)
};

struct PageLayout {
    std::string name;   // objectName of the page
    std::string title;  // tab text
    std::vector<LayoutBlock> blocks;
    std::string innerName;  // objectName of the inner page control, when there are inner pages
    std::vector<PageLayout> inner;
};

// The seven pages of the main window, in tab order.
const std::vector<PageLayout>& mainPages();

}  // namespace tq
