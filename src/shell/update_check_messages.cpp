#include "shell/update_check_messages.h"

#include "platform/interaction.h"

namespace shell {

void versionsocket_Finished(int code, bool startupCheck, const QString& shortVersion) {
  if (startupCheck) return;
  switch (code) {
    case versioncheck::NoAddress:
      platform::beep();
      platform::showMessage(kUpdateCheckTurnedOff);
      break;
    case versioncheck::NetworkError:
    case versioncheck::NoDescription:
    case versioncheck::NoVersion:
      platform::beep();
      platform::showMessage(QStringLiteral("An error occurred, version checking was not possible."));
      break;
    case versioncheck::UpToDate:
      platform::showMessage(QStringLiteral("The current version of Teebrook is v") + shortVersion + QChar(13) +
                            QStringLiteral("No updates are available at present."));
      break;
    default: break;
  }
}

}  // namespace shell
