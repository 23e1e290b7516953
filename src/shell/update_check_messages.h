#pragma once
// What the user is told of an update check's result.
#include <QString>

namespace shell {

// Result codes of an update check.
namespace version_check {
inline constexpr int UpToDate = 0;
inline constexpr int NoAddress = 1;
inline constexpr int NetworkError = 2;
inline constexpr int NoDescription = 3;
inline constexpr int NoVersion = 4;
inline constexpr int NewerVersion = 5;
}  // namespace version_check

// What a check asked for says when the build has no update address.
inline const QString kUpdateCheckTurnedOff = QStringLiteral("The update check is turned off in this build.");

// The main window's handler of a finished check: silent for the check made
// at start-up; otherwise a beep and, for code 1, that the check is turned
// off, for codes 2 to 4 the error message; the
// up-to-date message for 0, nothing more for 5 (the check shows its notice)
// or any other code.
void versionSocketFinished(int code, bool startupCheck, const QString& shortVersion);

}  // namespace shell
