#pragma once
// Start-up and the application object with its application-wide commands.
class QApplication;

namespace shell {

// Declares the file type, installs the menu bar and the application's
// handlers, opens the main window and runs the event loop.
int runTeebrook(QApplication& application);

// Binds the application's menu handlers by item name.
void installApplicationHandlers();

// Plugs the editors, the delete confirmations and printing into the main
// window; before the main window is created.
void registerWindowServices();

}  // namespace shell
