#pragma once
// The end of the session (logout, shutdown) and the signals that end a
// program (SIGTERM, SIGHUP, SIGINT) save the work as the main window's close
// does, with no question on screen.
class QApplication;

namespace app {

// Watches for those signals and for the session manager's request to save.
// The signal handlers only write to a pipe; the event loop does the rest.
void installSessionEnd(QApplication& application);

// The end itself: the windows open over the main window are given up as
// their Cancel would, the files saved as the close saves them, without a
// question (a failed save leaves the files as they were), then the program
// quits. Once a run.
void endSession();

// The files saved as the close saves them, without a question; the program
// runs on (the session manager's request to save). False when any failed.
bool saveForSession();

}  // namespace app
