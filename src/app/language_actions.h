#pragma once
// The window's language choice (CBWindowLanguage, at the foot of the command column).
namespace tq::app {

class AppSession;

// A choice is remembered in the user's config at once and takes effect at the next start; a
// message says so in the language chosen.
void wireLanguageActions(AppSession& session);

}  // namespace tq::app
