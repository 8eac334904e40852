#pragma once
// `tq350 --screenshot DIR`: every page, inner page and dialog rendered to PNG files.
#include <QString>

namespace tq::app {

// Writes the pictures into dir (created if missing); the process exit code.
int writeScreenshots(const QString& dir);

}  // namespace tq::app
