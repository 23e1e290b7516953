#pragma once
#include <QString>

namespace platform {

// The variable that, when set (also to the empty text), replaces the build's
// update address for the run.
inline constexpr char kUpdateAddressVariable[] = "TEEBROOK_UPDATE_URL";

// The address of the version description on the maker's update server.
QString updateAddress();

}  // namespace platform
