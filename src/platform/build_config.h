#pragma once
// Configuration values of the build (not user settings).
#ifndef TEEBROOK_WEB_SITE
#define TEEBROOK_WEB_SITE "https://www.veldstone.com/teebrook/"
#endif
#ifndef TEEBROOK_CONTACT_ADDRESS
#define TEEBROOK_CONTACT_ADDRESS "teebrook@veldstone.com"
#endif
#ifndef TEEBROOK_SHORT_VERSION
#define TEEBROOK_SHORT_VERSION "6.0"
#endif

namespace platform {
inline constexpr char kMakerWebSite[] = TEEBROOK_WEB_SITE;
inline constexpr char kMakerContactAddress[] = TEEBROOK_CONTACT_ADDRESS;
// The path of the version description on the update server (the address
// itself is a build setting, platform/update_address.h).
inline constexpr char kUpdatePath[] = "/updates/teebrook.xml";
inline constexpr char kAppShortVersion[] = TEEBROOK_SHORT_VERSION;
}  // namespace platform
