#pragma once
// Export from the window: the phone book, message boxes and call records as the CSV files
// `tq350 read --records` writes (the record grids' right-click menu), and the channel list of
// both channel pages as a printed page or a PDF (the channel pages' right-click menu, beside the
// choice to show every frequency in MHz).
#include <string>

class QWidget;

namespace tq::app {

class AppSession;

void wireExportActions(AppSession& session);

// The seven record files into the folder, asking before files there are replaced. True when
// written (the status bar says where).
bool exportRecordsTo(AppSession& session, const std::string& folder);

// The channel list as a PDF at path, no dialog. True when written.
bool writeChannelSheetPdf(AppSession& session, const std::string& path);

}  // namespace tq::app
