#pragma once
// The end of the session (logout, shutdown) and the signals that end a
// program (SIGTERM, SIGHUP, SIGINT) save the work as the main window's close
// does, with no question on screen.
class QApplication;

namespace app {

// Watches for those signals and for the session manager's request to save,
// from before the first file is read; the request is watched for even when
// the signals cannot be. The signal handlers only write to a pipe; the event
// loop does the rest. Until startFinished(), the start is under way.
void installSessionEnd(QApplication& application);

// The start is over: an end of the session or a request to save that came
// during it is acted on now.
void startFinished();

// The end itself: the windows open over the main window are given up as
// their Cancel would, the files saved as the close saves them, without a
// question (a failed save leaves the files as they were), then the program
// quits. Once a run. During the start it waits for the start to end; during
// the close it waits for the close's save, and the program quits without
// saving again.
void endSession();

// The files saved as the close saves them, without a question; the program
// runs on (the session manager's request to save). False when any failed,
// and when nothing was saved: during the start the save waits for its end,
// and during the close the close's save stands for it.
bool saveForSession();

}  // namespace app
