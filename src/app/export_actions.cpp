/*
 * Adds the window's export actions. printSheet renders the channel sheet's HTML in the window's
 * font on a landscape page of any printer, and both the print dialog and the PDF export use it.
 * Record export asks one question that covers every file it would replace. The actions are
 * parented to the window under object names, which lets the channel pages' menu find them.
 */
#include "app/export_actions.h"

#include <QAction>
#include <QFile>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QTextDocument>

#include <filesystem>

#include "app/app_session.h"
#include "app/qt_text.h"
#include "paramfile/file_bytes.h"
#include "paramfile/param_file_ops.h"
#include "programming/channel_sheet.h"
#include "programming/file_status.h"
#include "programming/record_grids_csv.h"
#include "userfiles/frequency_display_config.h"

namespace tq::app {
namespace {

constexpr std::string_view kPdfFilter = "PDF文件(*.pdf)|*.pdf";

void printSheet(AppSession& s, QPrinter& printer) {
    printer.setPageOrientation(QPageLayout::Landscape);
    QTextDocument sheet;
    sheet.setDefaultFont(s.window().font());
    sheet.setHtml(qs(channelSheetHtml(s.model())));
    sheet.print(&printer);
}

void printChannelSheet(AppSession& s) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &s.window());
    dialog.setObjectName("ChannelSheetPrintDialog");
    if (dialog.exec() == QDialog::Accepted) printSheet(s, printer);
}

void exportChannelSheetPdf(AppSession& s) {
    auto chosen = s.shell().saveFile(kPdfFilter);
    // A cancelled dialog or an empty path ends the export quietly.
    if (!chosen || chosen->empty()) return;
    std::string path = *chosen;
    // A path with no extension gets ".pdf", so "plan" becomes "plan.pdf", while "plan.txt" is kept
    // as it is.
    if (std::filesystem::path(path).extension().empty()) path += ".pdf";
    // The question comes only when the file exists. Any answer other than Ok returns without
    // writing.
    if (isExistingFile(path) &&
        s.shell().message(Icon::Question, kInfoCaption, replaceQuestion(path), Buttons::OkCancel) != Answer::Ok)
        return;
    if (writeChannelSheetPdf(s, path)) s.shell().setStatus(2, planExportedStatus(path));
}

void chooseRecordsFolder(AppSession& s) {
    const auto folder = s.shell().chooseFolder("导出记录(CSV)到文件夹");
    // The result is dropped because exportRecordsTo has already reported the outcome.
    if (folder && !folder->empty()) (void)exportRecordsTo(s, *folder);
}

QAction* windowAction(AppSession& s, const char* name, const char* text) {
    auto* action = new QAction(ui(text), &s.window());
    action->setObjectName(name);
    return action;
}

}  // namespace

bool exportRecordsTo(AppSession& s, const std::string& folder) {
    // Every record file already in the folder is listed on its own line under a single question.
    std::string present;
    for (const GridFile& f : recordGridFiles()) {
        const std::string path = (std::filesystem::path(folder) / f.file).string();
        if (isExistingFile(path)) present += "\n" + path;
    }
    if (!present.empty() && s.shell().message(Icon::Question, kInfoCaption, "以下文件已存在,是否覆盖?" + present,
                                              Buttons::OkCancel) != Answer::Ok)
        return false;
    // When the write fails, the status bar is left unchanged.
    if (!writeRecordFiles(s.model(), s.shell(), folder)) return false;
    s.shell().setStatus(2, recordsExportedStatus(folder));
    return true;
}

bool writeChannelSheetPdf(AppSession& s, const std::string& path) {
    // The printer says nothing when it cannot write its file: try it first.
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    // Opening WriteOnly creates or truncates the file, which shows that it can be written before
    // the printer runs.
    if (!file.open(QIODevice::WriteOnly)) {
        (void)cannotWrite(s.shell(), path);
        return false;
    }
    file.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file.fileName());
    printSheet(s, printer);
    // An empty file after printing counts as a failure.
    if (file.size() > 0) return true;
    (void)cannotWrite(s.shell(), path);
    return false;
}

void wireExportActions(AppSession& s) {
    MainWindow& w = s.window();
    // Taken by the channel pages' menu (channel_plan_actions).
    QObject::connect(windowAction(s, "ChannelSheetPrint", "打印信道表..."), &QAction::triggered, &w,
                     [&s] { printChannelSheet(s); });
    QObject::connect(windowAction(s, "ChannelSheetPdf", "导出信道表(PDF)..."), &QAction::triggered, &w,
                     [&s] { exportChannelSheetPdf(s); });
    QAction* mhz = windowAction(s, "FrequenciesInMhz", "频率以MHz显示");
    mhz->setCheckable(true);
    // The check mark starts from the window's current display setting.
    mhz->setChecked(w.frequenciesInMhz());
    QObject::connect(mhz, &QAction::toggled, &w, [&s](bool on) {
        s.window().setFrequenciesInMhz(on);
        // The display still switches when the choice cannot be saved; only the status bar says so.
        if (!rememberFrequenciesInMhz(on)) s.shell().setStatus(2, "无法保存显示选项");
    });

    QAction* records = windowAction(s, "RecordsExport", "导出记录(CSV)...");
    QObject::connect(records, &QAction::triggered, &w, [&s] { chooseRecordsFolder(s); });
    for (const GridFile& f : recordGridFiles()) {
        auto* grid = w.findChild<QTableWidget*>(qs(f.grid));
        if (!grid) continue;
        // A separator goes in only when the grid already has actions of its own.
        if (!grid->actions().isEmpty()) {
            auto* gap = new QAction(grid);
            gap->setSeparator(true);
            grid->addAction(gap);
        }
        // The same action object is shared by every record grid.
        grid->addAction(records);
        grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
}

}  // namespace tq::app
