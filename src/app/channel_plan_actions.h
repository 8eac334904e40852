#pragma once
// The channel pages' context menu: export the 32 channels as a CSV plan (ours, or CHIRP's
// layout), import a plan (ours or CHIRP's) into them.
#include <string>

class QMenu;
class QWidget;

namespace tq::app {

class AppSession;

void wireChannelPlanActions(AppSession& session);

// Imports a plan into the channels after the unsaved-edit question, from path or (without one)
// a file chosen through the shell; the status bar names what was imported.
void importChannelPlan(AppSession& session, const std::string* path = nullptr);

// The menu's actions ("ChannelPlanExport", "ChannelPlanExportChirp", "ChannelPlanImport"),
// made for parent.
QMenu* channelPlanMenu(AppSession& session, QWidget* parent);

}  // namespace tq::app
