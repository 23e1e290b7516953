#pragma once
// The application object's application-wide commands.

namespace shell {

// The maker's web site in the browser, and a new mail to the maker.
void openMakerWebSite();
void mailMaker();

// Binds the application's menu handlers.
void installApplicationHandlers();

}  // namespace shell
