/*
 * Checks that the environment variable, when set, replaces the address from the build, even with
 * an empty value. The variable belongs to the whole process, so the test saves and restores it.
 */
#include <gtest/gtest.h>

#include "platform/build_config.h"
#include "platform/update_address.h"

namespace {

TEST(UpdateAddress, TheEnvironmentReplacesTheBuildSettingWhenSet) {
  const QByteArray previous = qgetenv(platform::kUpdateAddressVariable);
  // Kept apart from the value because qgetenv gives empty bytes both for an unset variable and for
  // an empty one.
  const bool wasSet = qEnvironmentVariableIsSet(platform::kUpdateAddressVariable);

  qunsetenv(platform::kUpdateAddressVariable);
  const QString built = platform::updateAddress();
  EXPECT_TRUE(built.isEmpty() ||
              (built.startsWith(QLatin1String("http")) && built.endsWith(QLatin1String(platform::kUpdatePath))))
      << built.toStdString();

  qputenv(platform::kUpdateAddressVariable, "http://127.0.0.1:8080/updates/teebrook.xml");
  EXPECT_EQ(platform::updateAddress(), QStringLiteral("http://127.0.0.1:8080/updates/teebrook.xml"));
  // Set but empty: no address, so no check is made.
  qputenv(platform::kUpdateAddressVariable, QByteArray());
  EXPECT_EQ(platform::updateAddress(), QString());

  if (wasSet)
    qputenv(platform::kUpdateAddressVariable, previous);
  else
    qunsetenv(platform::kUpdateAddressVariable);
}

}  // namespace
