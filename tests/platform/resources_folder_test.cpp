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
  EXPECT_EQ(resourcePath(QStringLiteral("Round Ball Icon")), QDir::cleanPath(dir.path()) + "/Round Ball Icon");

  setResourcesFolder(dir.path() + QStringLiteral("/missing"));
  EXPECT_EQ(resourcesFolder(), QString());
  EXPECT_EQ(resourcePath(QStringLiteral("print.gif")), QString());
  setResourcesFolder(QString());
}
