/*
 * Checks that the resources folder is found beside the executable's folder unless overridden, and
 * that a folder that does not exist gives an empty string.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/resources_folder.h"

using namespace platform;

TEST(ResourcesFolder, BesideTheExecutablesFolderUnlessOverridden) {
  setResourcesFolder(QString());
  const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
  EXPECT_EQ(resourcesFolder(), QDir(beside).exists() ? beside : QString());

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  setResourcesFolder(dir.path());
  EXPECT_EQ(resourcesFolder(), QDir::cleanPath(dir.path()));

  // A missing override does not fall back to the default folder.
  setResourcesFolder(dir.path() + QStringLiteral("/missing"));
  EXPECT_EQ(resourcesFolder(), QString());
  // Clears the process-wide override for later tests.
  setResourcesFolder(QString());
}
