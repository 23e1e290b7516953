// Copies kept beside a file: as the backup, and under names of their own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "not_a_file.h"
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

// Writes `bytes` in place of the file at `path` through a replacement; the
// name a non-file there was kept under goes to `keptAside`.
bool replace(const QString& path, const QByteArray& bytes, QString* keptAside = nullptr) {
  files::Replacement file(path);
  if (!file.begin()) return false;
  file.buffer() = bytes.toStdString();
  const bool replaced = file.finishWriting() && file.commit();
  if (keptAside) *keptAside = file.keptAsideAs();
  return replaced;
}

// Both ways a file is put in place of another.
enum class Way { Replacement, KeptAs };

// A relative link leads from where its folder really is: in a folder reached
// through a link, ".." goes up from the folder the link is in, as the system
// reads it, and the file found so is replaced; the link stays.
TEST_F(KeptFiles, ARelativeLinkLeadsFromTheRealFolderOfTheLink) {
  ASSERT_TRUE(QDir().mkpath(path("real/cfg")));
  ASSERT_TRUE(QDir().mkpath(path("real/shared")));
  ASSERT_TRUE(QDir().mkpath(path("home")));
  ASSERT_EQ(::symlink("../real/cfg", QFile::encodeName(path("home/cfg")).constData()), 0);
  ASSERT_EQ(::symlink("../shared/data", QFile::encodeName(path("real/cfg/data")).constData()), 0);
  // A link to that link, in the linked folder too.
  ASSERT_EQ(::symlink("./../cfg/data", QFile::encodeName(path("real/cfg/again")).constData()), 0);
  for (const Way way : {Way::Replacement, Way::KeptAs}) {
    for (const char* name : {"home/cfg/data", "home/cfg/again"}) {
      // Each a file of its own (a kept file is a hard link to its source).
      for (const char* file : {"source", "real/shared/data"}) QFile::remove(path(file));
      write("source", "kept");
      write("real/shared/data", "old");
      const QString link = path(name);
      ASSERT_TRUE(way == Way::Replacement ? replace(link, "new") : files::keepAs(path("source"), link)) << name;
      EXPECT_EQ(read("real/shared/data"), way == Way::Replacement ? "new" : "kept") << name;
      EXPECT_FALSE(QFileInfo::exists(path("home/shared"))) << name;
      EXPECT_EQ(store_test::linkText(path("real/cfg/data")), "../shared/data");
      EXPECT_EQ(QDir(path("real/shared")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                QStringList{QStringLiteral("data")});
      EXPECT_EQ(files::identityOf(link), files::identityOf(path("real/shared/data")));
    }
  }
}

// The replacement keeps the mode, owner and group of the file it replaces
// (where the system lets this process give them).
TEST_F(KeptFiles, TheReplacementKeepsModeOwnerAndGroup) {
  write("data", "old");
  const QByteArray name = QFile::encodeName(path("data"));
  ASSERT_EQ(::chmod(name.constData(), 0640), 0);
  const auto statOf = [&] {
    struct stat st {};
    EXPECT_EQ(::stat(name.constData(), &st), 0);
    return st;
  };
  ASSERT_TRUE(replace(path("data"), "new"));
  EXPECT_EQ(statOf().st_mode & 07777, 0640u);
  EXPECT_EQ(statOf().st_uid, ::geteuid());

  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another owner";
  ASSERT_EQ(::chown(name.constData(), 12345, 23456), 0);
  ASSERT_EQ(::chmod(name.constData(), 02640), 0);
  ASSERT_TRUE(replace(path("data"), "newer"));
  EXPECT_EQ(read("data"), "newer");
  EXPECT_EQ(statOf().st_uid, 12345u);
  EXPECT_EQ(statOf().st_gid, 23456u);
  EXPECT_EQ(statOf().st_mode & 07777, 02640u) << "the set-group-ID bit too";
}

// Something other than a file under the name, or at the end of its links,
// is never written through, copied or linked: the name itself is kept aside
// under the unreadable mark (a link as a link) and a file put in its place.
class NotAFileAtTheName : public KeptFiles,
                          public ::testing::WithParamInterface<std::tuple<store_test::NotAFileCase, int>> {};

TEST_P(NotAFileAtTheName, IsKeptAsideAndAFilePutInItsPlace) {
  const store_test::NotAFile kind = std::get<0>(GetParam()).kind;
  const int way = std::get<1>(GetParam());
  const QString data = path("data");
  const QString target = path("elsewhere/thing");
  store_test::makeNotAFile(kind, data, target);
  ASSERT_TRUE(files::holdsOtherThanAFile(data));
  write("source", "kept");

  QString kept;
  if (way == 0) {
    ASSERT_TRUE(replace(data, "new", &kept));
  } else if (way == 1) {
    ASSERT_TRUE(files::keepAs(path("source"), data, &kept));
  } else {
    kept = files::keepAside(data);
  }
  ASSERT_FALSE(kept.isEmpty());
  EXPECT_TRUE(QFileInfo(kept).fileName().startsWith(QStringLiteral("data.unreadable-"))) << kept.toStdString();
  EXPECT_EQ(files::keptAside(data), QStringList{kept});
  store_test::expectUntouched(kind, kept, target);
  if (way == 2) {
    EXPECT_EQ(store_test::typeAt(data), 0u);
  } else {
    EXPECT_EQ(store_test::typeAt(data), mode_t(S_IFREG));
    EXPECT_EQ(read("data"), way == 0 ? "new" : "kept");
    EXPECT_FALSE(files::holdsOtherThanAFile(data));
  }
}

std::string caseName(const ::testing::TestParamInfo<NotAFileAtTheName::ParamType>& info) {
  static const char* const ways[] = {"replaced", "kept_as", "kept_aside"};
  return std::string(std::get<0>(info.param).what) + "_" + ways[std::get<1>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Cases, NotAFileAtTheName,
                         ::testing::Combine(::testing::ValuesIn(store_test::kNotAFileCases),
                                            ::testing::Values(0, 1, 2)),
                         caseName);

// A regular file, nothing, or a link to either holds a file or can be given one.
TEST_F(KeptFiles, AFileOrALinkToOneHoldsAFile) {
  write("data", "x");
  ASSERT_EQ(::symlink("data", QFile::encodeName(path("link")).constData()), 0);
  ASSERT_EQ(::symlink("missing", QFile::encodeName(path("dangling")).constData()), 0);
  for (const char* name : {"data", "link", "dangling", "nothing"})
    EXPECT_FALSE(files::holdsOtherThanAFile(path(name))) << name;
}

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
