/*
 * Turns a PageLayout into a widget tree, recursing into inner pages as nested tabs and otherwise
 * wrapping the content in a scroll area. Content is laid out as bands stacked top to bottom; each
 * band holds columns, and each column stacks blocks. A block is a group box or bare widget
 * arranged as a table, a flow or a form, and each cell becomes a setting control from the binder,
 * a button, a label or a pair of arrow buttons. The Outline extent builds fewer widgets so the
 * caller can measure width cheaply.
 */
#include "app/page_builder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <vector>

#include "app/clickable_label.h"
#include "app/qt_text.h"
#include "app/setting_binder.h"

namespace tq::app {
namespace {

// Spacing between bands, between columns and between blocks; form rows use it between their
// controls too.
constexpr int kGap = 4;
// Every table cell is forced to this height so rows line up regardless of the control type.
constexpr int kTableRowHeight = 22;
// A double-byte character (U+4E2D) measures what a text field's bytes may take.
constexpr QChar kWideCharacter(0x4E2D);

// Room for the most a text field may hold: digits are narrow, other text may be Chinese.
int textWidth(const QWidget& w, const SettingDef& def, int maxBytes) {
    // Width comes from the widget's own font, so the same setting measures differently in tables
    // and forms only if their fonts differ.
    const QFontMetrics fm = w.fontMetrics();
    // The caller's cap bounds the width. For example, a 40-byte field in a table is capped at 16
    // bytes and in a form at 10.
    const int bytes = std::min(def.maxBytes, maxBytes);
    // Free text counts two bytes per wide character, rounded up: 5 bytes give 3 wide characters.
    // Other typings count one digit per byte. The 8 covers the frame and padding.
    const int width = def.typing == Typing::Any ? fm.horizontalAdvance(kWideCharacter) * ((bytes + 1) / 2)
                                                : fm.horizontalAdvance(QString(bytes, '0'));
    return width + 8;
}

// Two arrow tool buttons stacked with no gap, up above down. The pair carries the cell's name so
// it can be found by name; no click handlers are attached here.
QWidget* stepButtons(const LayoutCell& cell, QWidget* parent) {
    auto* pair = new QWidget(parent);
    pair->setObjectName(qs(cell.name));
    auto* layout = new QVBoxLayout(pair);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* b = new QToolButton(pair);
        b->setArrowType(arrow);
        b->setFixedSize(18, 11);
        layout->addWidget(b);
    }
    return pair;
}

// A value control that should take the free width of its row.
bool grows(const QWidget* w) {
    // Line edits, combo boxes, sliders and scroll areas (grids, memos) get stretch 1 in a form
    // row; anything else keeps its natural width.
    return w->inherits("QLineEdit") || w->inherits("QComboBox") || w->inherits("QSlider") ||
           w->inherits("QAbstractScrollArea");
}

}  // namespace

// The binder is held by reference and used for every setting cell, so it must outlive any build()
// call.
PageBuilder::PageBuilder(SettingBinder& binder, std::function<void(const std::string&)> onColumnSwitch, Extent extent)
    : binder_(binder), onColumnSwitch_(std::move(onColumnSwitch)), extent_(extent) {}

// The widget is named after the page so it can be found by objectName.
QWidget* PageBuilder::build(const PageLayout& page, QWidget* parent) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(qs(page.name));
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(2, 2, 2, 2);
    // A page with inner pages becomes a tab widget of recursively built pages, and its own blocks
    // are not built.
    if (!page.inner.empty()) {
        auto* tabs = new QTabWidget(widget);
        tabs->setObjectName(qs(page.innerName));
        for (const PageLayout& inner : page.inner) tabs->addTab(build(inner, tabs), ui(inner.title));
        layout->addWidget(tabs);
        return widget;
    }
    // A page scrolls where the window is smaller than it is.
    auto* scroll = new QScrollArea(widget);
    scroll->setObjectName(qs(page.name + "Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    QWidget* content = buildContent(page, scroll);
    scroll->setWidget(content);
    // The width the page takes whole, with room for a vertical scroll bar; the window opens wide
    // enough for the widest page (wider captions in English), then may be made narrower.
    scroll->setMinimumWidth(content->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    layout->addWidget(scroll);
    return widget;
}

QWidget* PageBuilder::buildContent(const PageLayout& page, QWidget* parent) {
    auto* content = new QWidget(parent);
    auto* bands = new QVBoxLayout(content);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(kGap);
    // Keyed by band then column, but layouts are added in first-appearance order of page.blocks,
    // so that order, not the key order, decides their placement on screen.
    std::map<int, std::map<int, QVBoxLayout*>> columns;
    std::map<int, QHBoxLayout*> bandRows;
    for (const LayoutBlock& block : page.blocks) {
        // The reference into the map lets the new layout be stored in the same lookup that found
        // it missing.
        QHBoxLayout*& band = bandRows[block.band];
        if (!band) {
            band = new QHBoxLayout;
            band->setSpacing(kGap);
            bands->addLayout(band);
        }
        QVBoxLayout*& column = columns[block.band][block.column];
        if (!column) {
            column = new QVBoxLayout;
            column->setSpacing(kGap);
            // A column's stretch is taken from the first block that opens it; later blocks in the
            // same column do not change it.
            band->addLayout(column, block.stretch);
        }
        column->addWidget(buildBlock(block, content));
    }
    // Trailing stretches keep blocks at the top of each column and bands at the top of the page
    // when the page is taller than its content.
    for (auto& [band, cols] : columns)
        for (auto& [index, column] : cols) column->addStretch();
    bands->addStretch();
    return content;
}

QWidget* PageBuilder::buildBlock(const LayoutBlock& block, QWidget* parent) {
    const bool table = block.style == BlockStyle::Table;
    // A titled block is a group box with wider margins for its frame; an untitled one is a plain
    // widget with tight margins.
    QWidget* box = block.title.empty() ? new QWidget(parent) : new QGroupBox(ui(block.title), parent);
    auto* grid = new QGridLayout(box);
    if (block.title.empty()) grid->setContentsMargins(2, 2, 2, 2);
    else grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(table ? 2 : kGap);
    grid->setVerticalSpacing(table ? 1 : 3);

    int row = 0;
    if (table) {
        // Table heads start at column 1 because column 0 holds the row captions.
        int col = 1;
        for (const LayoutCell& head : block.heads) {
            QWidget* w = buildCell(head, box, true, block.gridHeight);
            if (auto* label = qobject_cast<QLabel*>(w); label && head.columnSwitch) {
                // Flag captions wrap to keep the check box columns narrow: Chinese at two
                // characters, English between words.
                label->setWordWrap(true);
                label->setAlignment(Qt::AlignCenter);
                const QFontMetrics fm = label->fontMetrics();
                // Minimum width is two wide characters. For English captions it also grows to the
                // widest single word, so wrapping only happens between words.
                int width = fm.horizontalAdvance(QString(2, kWideCharacter));
                if (!containsCjk(utf8(label->text())))
                    for (const QString& word : label->text().split(' ')) width = std::max(width, fm.horizontalAdvance(word));
                label->setMinimumWidth(width + 2);
            }
            grid->addWidget(w, 0, col++, Qt::AlignCenter | Qt::AlignBottom);
        }
        row = 1;
    }
    // A table's rows differ in their caption alone: its outline keeps the first and the last
    // (the widest numbers).
    std::vector<const LayoutRow*> rows;
    for (const LayoutRow& r : block.rows) rows.push_back(&r);
    // Keeping only the first and last rows still yields the table's full width, since the rows
    // differ only in caption.
    if (extent_ == Extent::Outline && table && rows.size() > 2) rows = {rows.front(), rows.back()};
    for (const LayoutRow* each : rows) {
        const LayoutRow& r = *each;
        // A flow row is one horizontal line in column 0, with its caption inline and its cells
        // packed left.
        if (block.style == BlockStyle::Flow) {
            auto* line = new QHBoxLayout;
            line->setSpacing(kGap);
            if (!r.caption.empty()) line->addWidget(new QLabel(ui(r.caption), box));
            for (const LayoutCell& cell : r.cells) line->addWidget(buildCell(cell, box, false, block.gridHeight));
            line->addStretch();
            grid->addLayout(line, row++, 0);
            continue;
        }
        if (!r.caption.empty()) grid->addWidget(new QLabel(ui(r.caption), box), row, 0);
        if (table) {
            int col = 1;
            for (const LayoutCell& cell : r.cells) {
                QWidget* w = buildCell(cell, box, true, block.gridHeight);
                w->setFixedHeight(kTableRowHeight);
                grid->addWidget(w, row, col++);
            }
            ++row;
            continue;
        }
        // Form: a lone grid or memo takes the whole width; a switch or button without caption
        // stands in the caption column; the rest share column 1.
        std::size_t first = 0;
        std::vector<QWidget*> widgets;
        for (const LayoutCell& cell : r.cells) widgets.push_back(buildCell(cell, box, false, block.gridHeight));
        // A lone grid or memo spans both grid columns.
        if (r.caption.empty() && widgets.size() == 1 && widgets[0]->inherits("QAbstractScrollArea")) {
            grid->addWidget(widgets[0], row++, 0, 1, 2);
            continue;
        }
        if (r.caption.empty() && (widgets[0]->inherits("QAbstractButton"))) {
            grid->addWidget(widgets[0], row, 0);
            first = 1;
        }
        auto* line = new QHBoxLayout;
        line->setSpacing(kGap);
        bool stretched = false;
        for (std::size_t i = first; i < widgets.size(); ++i) {
            const bool g = grows(widgets[i]);
            line->addWidget(widgets[i], g ? 1 : 0);
            stretched = stretched || g;
        }
        // Without a growing control the stretch packs the row's controls to the left.
        if (!stretched) line->addStretch();
        grid->addLayout(line, row++, 1);
    }
    // Tables keep their columns together at the left; forms let the value column grow.
    grid->setColumnStretch(table ? grid->columnCount() : 1, 1);
    return box;
}

QWidget* PageBuilder::buildCell(const LayoutCell& cell, QWidget* parent, bool bare, int gridHeight) {
    switch (cell.type) {
        case CellType::Setting: {
            const SettingDef* def = binder_.model().find(cell.name);
            // An unknown setting name only logs a warning and leaves an empty label, so the rest
            // of the page still builds.
            if (!def) {
                qWarning("layout names an unknown setting %s", cell.name.c_str());
                return new QLabel(parent);
            }
            if (extent_ == Extent::Outline && (def->kind == Kind::Grid || def->kind == Kind::Memo))
                return new QWidget(parent);  // takes the width it is given
            QWidget* w = binder_.create(*def, parent, bare);
            if (def->kind == Kind::Text && def->maxBytes > 0) {
                // Table cells get a fixed width for up to 16 bytes; form fields get only a minimum
                // width for up to 10, so they can widen with the row.
                if (bare) w->setFixedWidth(textWidth(*w, *def, 16));
                else w->setMinimumWidth(textWidth(*w, *def, 10));
            }
            if (def->kind == Kind::Grid || def->kind == Kind::Memo)
                w->setFixedHeight(def->kind == Kind::Grid ? gridHeight : 56);
            return w;
        }
        case CellType::Button: {
            auto* b = new QPushButton(ui(cell.text), parent);
            b->setObjectName(qs(cell.name));
            b->setToolTip(ui(cell.hint));
            // The button will not become a dialog's default button just because it has focus.
            b->setAutoDefault(false);
            return b;
        }
        case CellType::Label: {
            auto* label = new ClickableLabel(ui(cell.text), parent);
            if (!cell.name.empty()) label->setObjectName(qs(cell.name));
            QString hint = ui(cell.hint);
            // A hintOf naming a known setting replaces the cell's own hint with that setting's
            // hint; an unknown name leaves the cell's hint in place.
            if (!cell.hintOf.empty())
                if (const SettingDef* d = binder_.model().find(cell.hintOf)) hint = ui(d->hint);
            label->setToolTip(hint);
            if (cell.columnSwitch) {
                // The builder is gone by the time of a click; the handler is copied.
                QObject::connect(label, &ClickableLabel::doubleClicked, label,
                                 [handler = onColumnSwitch_, name = cell.name] { handler(name); });
            }
            return label;
        }
        case CellType::StepButtons: return stepButtons(cell, parent);
    }
    // Reached only for a type value outside the cases above, and it yields an empty widget.
    return new QWidget(parent);
}

}  // namespace tq::app
