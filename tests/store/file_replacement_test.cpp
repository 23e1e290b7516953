// Copies kept beside a file: as the backup, and under names of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/file_codes.h"
#include "store/file_replacement.h"
#include "store_fixture.h"

namespace {

class KeptFiles : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return dir.filePath(name); }
  void write(const QString& name, const QByteArray& bytes) const {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray read(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList listing() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
  QTemporaryDir dir;
};

// Where hard links fail, the backup is a copy: content, permissions and
// codes, put in place in one step; a copy that fails leaves it as it was.
TEST_F(KeptFiles, ACopyKeepsEverythingOrNothing) {
  const QByteArray content(200000, 'x');
  write("data", content);
  ASSERT_TRUE(QFile::setPermissions(path("data"), QFile::ReadOwner | QFile::WriteOwner));
  platform::setFileCodes(path("data"), "TbRd", "TbBk");
  write("backup", "old backup");

  ASSERT_TRUE(files::keepCopyAs(path("data"), path("backup")));
  EXPECT_EQ(read("backup"), content);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path("backup")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(platform::fileTypeCode(path("backup")), QStringLiteral("TbRd"));
  EXPECT_EQ(listing(), (QStringList{"backup", "data"}));

  write("backup", "old backup");
  const int code =
      store_test::runWithFileSizeLimit(4096, [&] { return files::keepCopyAs(path("data"), path("backup")); });
  EXPECT_EQ(code, 0) << "the failed copy is reported";
  EXPECT_EQ(read("backup"), "old backup");
  EXPECT_EQ(listing(), (QStringList{"backup", "data"}));
}

TEST_F(KeptFiles, AKeptAsideFileIsNeverReplaced) {
  QStringList kept;
  for (const char* content : {"first", "second", "third"}) {
    // Each a new file under the name, as a save leaves it.
    QFile::remove(path("data"));
    write("data", content);
    const QString name = files::keepAside(path("data"));
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith(QStringLiteral("data.unreadable-"))) << name.toStdString();
    kept.append(name);
  }
  EXPECT_EQ(files::keptAside(path("data")), kept);
  QStringList contents;
  for (const QString& name : kept) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    contents.append(QString::fromLatin1(f.readAll()));
  }
  EXPECT_EQ(contents, (QStringList{"first", "second", "third"}));
}

}  // namespace
