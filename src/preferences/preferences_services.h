#pragma once
// Plugs the preferences window, the list view options and the update check
// into the main window.
namespace shell {
class MainWindow;
}

namespace preferences {

class MacPADVersionCheckSocket;
struct PrefsLinks;

// The main window's update-check socket, made on first use and kept with
// the window; its results are reported by the main window's handler.
MacPADVersionCheckSocket& versionSocket(shell::MainWindow& w);
// Starts a check of the update address on the main window's socket.
void checkForUpdates(shell::MainWindow& w, bool startup);

// The preferences window's links to the main window: its records, placement,
// the course summary redone after "OK", and "Check Now".
PrefsLinks prefsLinks(shell::MainWindow& w);

// Sets the main window's preferences, about box, list view options and
// update-check services; call before the main window is created.
void registerPreferences();

}  // namespace preferences
