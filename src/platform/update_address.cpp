#include "platform/update_address.h"

#include <QtGlobal>

// The build's setting (CMake cache entry TEEBROOK_UPDATE_URL).
#ifndef TEEBROOK_UPDATE_URL
#error "TEEBROOK_UPDATE_URL is set by the build"
#endif

namespace platform {

QString updateAddress() {
  if (qEnvironmentVariableIsSet(kUpdateAddressVariable)) return qEnvironmentVariable(kUpdateAddressVariable);
  return QStringLiteral(TEEBROOK_UPDATE_URL);
}

}  // namespace platform
