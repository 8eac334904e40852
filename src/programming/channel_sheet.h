#pragma once
// The 32 channels of both channel pages as a page to print or keep as a PDF.
#include <string>

namespace tq {

class SettingsModel;

// HTML as Qt's text document and any browser take it: a title (with the parameter file's name
// when the settings are a file's), then one table row a channel: number, name, transmit and
// receive frequency in MHz, sub-audio (with the custom tone or code it takes), colour code,
// work mode and the eight flags as a check mark. Captions and list items in the language of
// the run; names as the terminal holds them.
std::string channelSheetHtml(const SettingsModel& model);

}  // namespace tq
