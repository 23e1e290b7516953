/*
 * Turns the result code of a finished update check into at most one message box, with a beep first
 * for the codes that mean the check could not be made.
 */
#include "shell/update_check_messages.h"

#include "platform/interaction.h"

namespace shell {

void versionSocketFinished(int code, bool startupCheck, const QString& shortVersion) {
  if (startupCheck) return;
  switch (code) {
    case version_check::NoAddress:
      platform::beep();
      platform::showMessage(kUpdateCheckTurnedOff);
      break;
    case version_check::NetworkError:
    case version_check::NoDescription:
    case version_check::NoVersion:
      platform::beep();
      platform::showMessage(QStringLiteral("An error occurred, version checking was not possible."));
      break;
    case version_check::UpToDate:
      // QChar(13), a carriage return, separates the two sentences.
      platform::showMessage(QStringLiteral("The current version of Teebrook is v") + shortVersion + QChar(13) +
                            QStringLiteral("No updates are available at present."));
      break;
    // NewerVersion ends here along with unknown codes.
    default: break;
  }
}

}  // namespace shell
