#pragma once
// The channel pages' context menu: export the 32 channels as a CSV plan (ours, or CHIRP's
// layout), import a plan (ours or CHIRP's) into them.
class QMenu;
class QWidget;

namespace tq::app {

class AppSession;

void wireChannelPlanActions(AppSession& session);

// The menu's actions ("ChannelPlanExport", "ChannelPlanExportChirp", "ChannelPlanImport"),
// made for parent.
QMenu* channelPlanMenu(AppSession& session, QWidget* parent);

}  // namespace tq::app
