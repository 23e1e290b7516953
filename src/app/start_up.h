#pragma once
// Start-up: the subsystems plugged into the main window, then the run.
class QApplication;
namespace store {
struct ProgramRecords;
}

namespace app {

// Plugs the editors, the delete confirmations, printing, the readers of the
// older data, the preferences and the update check into the main window's
// services; before the main window is created.
void registerWindowServices();

// The program's name and version. No display name of its own: the window
// system plugins would add " — Teebrook" to every window title that does not
// end with it, which the small dialogs' title bars have no room for. Message
// boxes still read "Teebrook", the display name falling back to the name.
void setApplicationIdentity();

// Declares the file type, installs the menu bar and the application's
// handlers, opens the main window over `records` and runs the event loop; the end of the
// session and the signals that end a program save as the close does. A
// second copy on the same Preferences folder says so and ends at once,
// reading and writing no data file.
int runTeebrook(QApplication& application, store::ProgramRecords& records);

}  // namespace app
