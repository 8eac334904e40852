#pragma once
// Ctrl+F: a search box that finds settings on every page by caption, key or value, lists the
// hits, and on Enter (or a click) shows the hit's page and puts the focus on its field.
namespace tq::app {

class AppSession;

void wireFindBox(AppSession& session);

}  // namespace tq::app
