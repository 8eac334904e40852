#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "app/clickable_label.h"
#include "app/help_form.h"
#include "app/page_builder.h"
#include "app/qt_text.h"
#include "app/radio_picture.h"
#include "app/setting_binder.h"
#include "app/version_form.h"
#include "app/window_placement.h"
#include "lang/language.h"
#include "layout/command_column.h"
#include "program_version.h"
#include "settings/column_switch.h"
#include "settings/grid_titles.h"
#include "settings/presets.h"
#include "settings/undo.h"
#include "userfiles/window_config.h"

namespace tq::app {
namespace {

constexpr int kTestTab = static_cast<int>(Page::Test);

// The client area's size when no page needs more.
constexpr QSize kOpeningSize(867, 540);

// What the pages' width depends on besides their layout: the language, the font, the style.
std::string pageLook() {
    return std::string(languageCode(language())) + "," + utf8(QApplication::font().toString()) + "," +
           utf8(QApplication::style()->name());
}

// The caption the window always begins with, with the program's one version.
std::string caption() { return "终端写频软件 V" + std::string(kProgramVersion); }

}  // namespace

MainWindow::MainWindow(SettingsModel& model, AppState& state, Pages pages)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      model_(model), state_(state) {
    setObjectName("TMainForm");
    fillGridTitles(model_);
    buildUndoActions();

    binder_ = new SettingBinder(model_, this);
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(4);

    pages_ = new QTabWidget(central);
    pages_->setObjectName("PageControl1");
    const auto& layouts = mainPages();
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        const bool now = pages == Pages::All || i == 0;
        pages_->addTab(now ? buildPage(static_cast<int>(i)) : new QWidget(pages_), ui(layouts[i].title));
    }
    pagesMissing_ = pages != Pages::All;
    pages_->setTabVisible(kTestTab, false);
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        if (!programPageChange_ && hooks_.pageChangedByUser) hooks_.pageChangedByUser(static_cast<Page>(index));
    });
    layout->addWidget(pages_, 1);
    layout->addWidget(buildCommandColumn(central));
    setCentralWidget(central);

    buildStatusBar();
    buildTimers();

    wirePageButtons();
    onClick("B_Help", [this] { HelpForm::show(this); });
    onClick("B_About", [this] { VersionForm::show(this); });
    onClick("BExit", [this] {
        if (hooks_.mayClose && !hooks_.mayClose()) return;
        closeSettled_ = true;
        if (hooks_.beforeExit) hooks_.beforeExit();
        close();
        closeSettled_ = false;
    });

    fitPages();
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::buildPage(int index) {
    PageBuilder builder(*binder_, [this](const std::string& label) { switchColumn(model_, label); });
    QWidget* page = builder.build(mainPages()[static_cast<std::size_t>(index)], pages_);
    // Right click on a page: undo and redo.
    page->setContextMenuPolicy(Qt::ActionsContextMenu);
    page->addActions({undo_, redo_});
    return page;
}

void MainWindow::buildUndoActions() {
    undo_ = new QAction(ui("撤销"), this);
    undo_->setObjectName("ActionUndo");
    undo_->setShortcuts(QKeySequence::Undo);
    redo_ = new QAction(ui("重做"), this);
    redo_->setObjectName("ActionRedo");
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {undo_, redo_}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(undo_, &QAction::triggered, this, [this] { (void)undoEdit(model_, state_); });
    connect(redo_, &QAction::triggered, this, [this] { (void)redoEdit(model_, state_); });
    model_.onHistoryChange([this] { showHistoryState(); });
    // The fields' own undo would take the keys first and know nothing of the settings.
    qApp->installEventFilter(this);
    showHistoryState();
}

void MainWindow::showHistoryState() {
    undo_->setEnabled(model_.canUndo());
    redo_->setEnabled(model_.canRedo());
    const std::string& file = model_.paramFile();
    const QString name = file.empty() ? ui("无文件") : QFileInfo(QString::fromLocal8Bit(file.c_str())).fileName();
    setWindowTitle(ui(caption()) + " - " + name + "[*]" + captionNote_);
    setWindowModified(model_.modified());
}

void MainWindow::setCaptionNote(const QString& note) {
    captionNote_ = note;
    showHistoryState();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        auto* key = static_cast<QKeyEvent*>(event);
        for (QAction* a : {undo_, redo_})
            if (a->shortcuts().contains(QKeySequence(key->keyCombination()))) {
                event->ignore();  // not the field's: the window's action takes it
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::buildRemainingPages() {
    if (!pagesMissing_) return;
    pagesMissing_ = false;
    for (QWidget* placeholder : replaceLaterPages([this](int i) { return buildPage(i); })) delete placeholder;
    for (auto& [name, handler] : std::exchange(laterClicks_, {})) onClick(name, std::move(handler));
    // The next start opens at this width without measuring outlines; not kept is not lost.
    (void)rememberPagesWidth(pageLook(), wholeWidth());
    fitPages();
}

std::vector<QWidget*> MainWindow::replaceLaterPages(const std::function<QWidget*(int index)>& page) {
    // Swapping a page in is no page change, neither by the person nor by the program.
    const QSignalBlocker quiet(pages_);
    const int current = pages_->currentIndex();
    const bool testShown = pages_->isTabVisible(kTestTab);
    std::vector<QWidget*> replaced;
    for (int i = 1; i < pages_->count(); ++i) {
        replaced.push_back(pages_->widget(i));
        const QString title = pages_->tabText(i);
        pages_->removeTab(i);
        pages_->insertTab(i, page(i), title);
    }
    pages_->setTabVisible(kTestTab, testShown);
    pages_->setCurrentIndex(current);
    return replaced;
}

int MainWindow::outlineWidth() {
    // Outlines of the pages not built yet stand in their tabs while the window is measured.
    SettingBinder measuring(model_, nullptr);
    PageBuilder outline(measuring, [](const std::string&) {}, PageBuilder::Extent::Outline);
    const std::vector<QWidget*> placeholders = replaceLaterPages(
        [&](int i) { return outline.build(mainPages()[static_cast<std::size_t>(i)], pages_); });
    const int width = wholeWidth();
    const std::vector<QWidget*> outlines =
        replaceLaterPages([&](int i) { return placeholders[static_cast<std::size_t>(i - 1)]; });
    for (QWidget* measured : outlines) delete measured;
    return width;
}

void MainWindow::fitPages() {
    // The window opens at its own size, or wider when a page needs it whole (longer English
    // captions). The pages still to come are counted by the width they took the last time with
    // this look, else by their outlines: the window opens as wide as it will stay, and is never
    // resized once shown. Then the pages may shrink and scroll, so the window can be made
    // smaller, down to the command column and the status bar, to fit a small screen.
    int needed = wholeWidth();
    if (pagesMissing_ && !isVisible()) {
        const auto kept = rememberedPagesWidth(pageLook());
        needed = std::max(needed, kept ? *kept : outlineWidth());
    }
    for (auto* page : pages_->findChildren<QScrollArea*>()) page->setMinimumWidth(0);
    refreshSizes();
    openingSize_ = QSize(std::max(kOpeningSize.width(), needed), kOpeningSize.height());
    if (!isVisible()) placeOnScreen(*this, openingSize_);
}

int MainWindow::wholeWidth() {
    refreshSizes();
    return minimumSizeHint().width();
}

void MainWindow::refreshSizes() {
    // Each layout keeps the sizes it measured, and a page in a hidden tab passes no change on
    // to the layouts above it: a page put in or changed since would not count.
    for (auto* page : pages_->findChildren<QScrollArea*>())
        for (QWidget* w = page; w && w != this; w = w->parentWidget()) w->updateGeometry();
    layout()->invalidate();
}

// The buttons that sit on the pages rather than in the command column.
void MainWindow::wirePageButtons() {
    onClick("Button6", [this] { applyPreset(model_, Preset::AllMenus); });
    onClick("Button7", [this] { applyPreset(model_, Preset::CommonMenus); });
    onClick("Button14", [this] { applyPreset(model_, Preset::NoMenus); });
    onClick("Button10", [this] { applyTimeDefaults(model_); });
}

QWidget* MainWindow::buildCommandColumn(QWidget* parent) {
    auto* column = new QWidget(parent);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);

    auto* picture = new ClickableLabel(column);
    picture->setObjectName("Image1");
    picture->setPixmap(radioPicture(60));
    picture->setAlignment(Qt::AlignCenter);
    connect(picture, &ClickableLabel::doubleClicked, this, [this] {
        if (hooks_.pictureDoubleClicked) hooks_.pictureDoubleClicked();
    });
    layout->addWidget(picture);

    auto* portLabel = new QLabel(ui("串口选择"), column);
    portLabel->setObjectName("Label_Comm");
    layout->addWidget(portLabel);
    if (const SettingDef* port = model_.find("CBComm")) layout->addWidget(binder_->create(*port, column));
    layout->addSpacing(6);

    for (const CommandButton& c : commandButtons()) {
        auto* b = new QPushButton(ui(c.caption), column);
        b->setObjectName(qs(c.name));
        b->setToolTip(ui(c.hint));
        b->setEnabled(c.enabledAtStart);
        b->setAutoDefault(false);
        layout->addWidget(b);
    }
    layout->addStretch();
    // The window's language, chosen here and in force from the next start.
    auto* languageLabel = new QLabel(ui("界面语言"), column);
    languageLabel->setObjectName("Label_WindowLanguage");
    layout->addWidget(languageLabel);
    auto* languageBox = new QComboBox(column);
    languageBox->setObjectName("CBWindowLanguage");
    languageBox->addItems({ui("中文"), QStringLiteral("English")});
    languageBox->setCurrentIndex(language() == Language::English ? 1 : 0);
    languageBox->setToolTip(ui("界面语言, 下次启动时生效"));
    layout->addWidget(languageBox);
    column->setFixedWidth(98);
    return column;
}

void MainWindow::buildStatusBar() {
    auto* bar = new QStatusBar(this);
    bar->setObjectName("StatusBar");
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(ui(statusPanels()[i].startText), bar);
        panels_[i]->setObjectName(QString("StatusPanel%1").arg(i));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The last panel takes the rest of the bar: it names files and failures.
        const bool last = i == 2;
        if (last) panels_[i]->setMinimumWidth(statusPanels()[i].width);
        else panels_[i]->setFixedWidth(statusPanels()[i].width);
        bar->addWidget(panels_[i], last ? 1 : 0);
    }
    setStatusBar(bar);
}

void MainWindow::buildTimers() {
    for (int i = 0; i < 4; ++i) {
        timers_[i] = new QTimer(this);
        timers_[i]->setObjectName(QString("Timer%1").arg(i + 1));
        timers_[i]->setInterval(timerDefs()[i].interval);
        if (timerDefs()[i].running) timers_[i]->start();
    }
}

QAbstractButton* MainWindow::button(const std::string& name) const {
    return findChild<QAbstractButton*>(qs(name));
}

void MainWindow::onClick(const std::string& name, std::function<void()> handler) {
    if (QAbstractButton* b = button(name))
        connect(b, &QAbstractButton::clicked, this, [h = std::move(handler)] { h(); });
    else if (pagesMissing_)
        laterClicks_.emplace_back(name, std::move(handler));
}

Page MainWindow::activePage() const { return static_cast<Page>(pages_->currentIndex()); }

void MainWindow::setActivePage(Page page) {
    programPageChange_ = true;
    pages_->setCurrentIndex(static_cast<int>(page));
    programPageChange_ = false;
}

bool MainWindow::testTabVisible() const { return pages_->isTabVisible(kTestTab); }

void MainWindow::setTestTabVisible(bool visible) {
    programPageChange_ = true;  // hiding the current tab moves to another page by itself
    pages_->setTabVisible(kTestTab, visible);
    programPageChange_ = false;
    for (std::string_view name : unlockedButtons())
        if (QAbstractButton* b = button(std::string(name))) b->setEnabled(visible);
}

void MainWindow::setStatus(int panel, const QString& text) {
    if (panel < 0 || panel >= 3) return;
    panels_[panel]->setText(text);
    panels_[panel]->setToolTip(text);  // whole, where the panel is too narrow for it
    // At once: the jobs that set it block the window until they end.
    panels_[panel]->repaint();
}

QString MainWindow::status(int panel) const {
    return panel >= 0 && panel < 3 ? panels_[panel]->text() : QString();
}

QTimer* MainWindow::timer(int number) const {
    return number >= 1 && number <= 4 ? timers_[number - 1] : nullptr;
}

void MainWindow::setFieldExitHandler(FieldExitHandler handler) {
    binder_->setFieldExitHandler(std::move(handler));
}

void MainWindow::setFrequenciesInMhz(bool inMhz) { binder_->setFrequenciesInMhz(inMhz); }
bool MainWindow::frequenciesInMhz() const { return binder_->frequenciesInMhz(); }

void MainWindow::closeEvent(QCloseEvent* event) {
    // A transfer that lets the window repaint still runs below this event: it ends first.
    if (state_.terminalBusy || (!closeSettled_ && hooks_.mayClose && !hooks_.mayClose())) {
        event->ignore();
        return;
    }
    if (hooks_.closing) hooks_.closing();
    rememberPlacement(*this);
    event->accept();
}

}  // namespace tq::app
