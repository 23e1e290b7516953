/*
 * Gives a test its own Preferences folder by pointing XDG_CONFIG_HOME at a temporary directory,
 * and puts the earlier value back at the end. Create it before the code under test looks up the
 * folder.
 */
#pragma once
#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "platform/preferences_folder.h"

namespace testsupport {

// Points the Preferences folder at a fresh temporary folder for one test.
class TempPreferences {
 public:
  TempPreferences() : previous_(qgetenv("XDG_CONFIG_HOME")) {
    EXPECT_TRUE(dir_.isValid());
    qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
  }
  // Runs before the members are destroyed, so the variable stops naming the folder before that is
  // removed.
  ~TempPreferences() { qputenv("XDG_CONFIG_HOME", previous_); }

  QString folder() const { return dir_.path(); }
  QString path(const QString& name) const { return dir_.filePath(name); }

  void write(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray read(const QString& name) const {
    QFile f(path(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
  }
  bool exists(const QString& name) const { return QFile::exists(path(name)); }

 private:
  QByteArray previous_;
  QTemporaryDir dir_;
};

}  // namespace testsupport
