#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <set>

#include "platform/resources_folder.h"
#include "shell/pictures.h"

using app::Picture;
using app::PictureCache;

namespace {

const QString kShipped = QStringLiteral(TEEBROOK_RESOURCES_DIR);

int alphaAt(const QPixmap* p, int x, int y) { return p->toImage().pixelColor(x, y).alpha(); }

QString fileOf(Picture p) { return QString::fromUtf8(app::pictureSpec(p).fileName); }

// A copy of the shipped pictures that a test may change.
class PictureFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    for (const QString& name : QDir(kShipped).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(kShipped + '/' + name, dir_.filePath(name))) << name.toStdString();
  }
  QString path(Picture p) const { return dir_.filePath(fileOf(p)); }
  void remove(Picture p) { ASSERT_TRUE(QFile::remove(path(p))); }
  void restore(Picture p) { ASSERT_TRUE(QFile::copy(kShipped + '/' + fileOf(p), path(p))); }
  PictureCache cache_{[this] { return dir_.path(); }};
  QTemporaryDir dir_;
};

}  // namespace

TEST(NamedPictures, EveryAccessorLoadsItsOwnPictureOnceAndKeepsIt) {
  platform::setResourcesFolder(kShipped);
  using Accessor = const QPixmap* (*)();
  const std::pair<Accessor, Picture> accessors[] = {
      {app::RoundBallIcon, Picture::RoundBallIcon},
      {app::RoundBallIconMask, Picture::RoundBallIconMask},
      {app::deleteicon, Picture::deleteicon},
      {app::printicon, Picture::printicon},
      {app::infoicon, Picture::infoicon},
      {app::prefsicon, Picture::prefsicon},
      {app::maximize, Picture::maximize},
      {app::arrowdown, Picture::arrowdown},
      {app::arrowup, Picture::arrowup},
      {app::newnote, Picture::newnote},
      {app::greyedmaximize, Picture::greyedmaximize},
      {app::statistics, Picture::statistics},
      {app::settingsicon, Picture::settingsicon},
      {app::settingsiconmask, Picture::settingsiconmask},
      {app::RoundBallIcon32, Picture::RoundBallIcon32},
      {app::RoundBallIconMask32, Picture::RoundBallIconMask32},
      {app::telephone, Picture::telephone},
      {app::numbers, Picture::numbers},
      {app::TeeShotFairway, Picture::TeeShotFairway},
      {app::TeeShotFringe, Picture::TeeShotFringe},
      {app::TeeShotGreen, Picture::TeeShotGreen},
      {app::TeeShotLeftRough, Picture::TeeShotLeftRough},
      {app::TeeShotRightRough, Picture::TeeShotRightRough},
      {app::TeeShotRoughOther, Picture::TeeShotRoughOther},
      {app::TeeShotBunker, Picture::TeeShotBunker},
      {app::TeeShotWater, Picture::TeeShotWater},
      {app::TeeShotPenalty, Picture::TeeShotPenalty},
      {app::TeeShotUnknown, Picture::TeeShotUnknown},
      {app::defaultsicon, Picture::defaultsicon},
      {app::defaultsiconmask, Picture::defaultsiconmask},
  };
  ASSERT_EQ(std::size(accessors), size_t(app::kPictureCount));
  std::set<const QPixmap*> seen;
  for (const auto& [accessor, picture] : accessors) {
    const QPixmap* first = accessor();
    ASSERT_NE(first, nullptr) << fileOf(picture).toStdString();
    EXPECT_FALSE(first->isNull());
    EXPECT_EQ(accessor(), first) << fileOf(picture).toStdString();
    EXPECT_EQ(app::namedPictures().get(picture), first);
    seen.insert(first);
  }
  EXPECT_EQ(seen.size(), size_t(app::kPictureCount));
  platform::setResourcesFolder(QString());
  EXPECT_EQ(app::arrowdown(), app::namedPictures().get(Picture::arrowdown)) << "a loaded picture needs no folder";
}

TEST(NamedPictures, FileNamesAndSizesFitTheirControls) {
  EXPECT_EQ(fileOf(Picture::RoundBallIcon), QStringLiteral("Round Ball Icon"));
  EXPECT_EQ(fileOf(Picture::RoundBallIconMask32), QStringLiteral("Round Ball Icon Mask 32.tif"));
  EXPECT_EQ(fileOf(Picture::printicon), QStringLiteral("print.gif"));
  PictureCache cache([] { return kShipped; });
  EXPECT_EQ(cache.get(Picture::RoundBallIcon)->size(), QSize(128, 128));
  EXPECT_EQ(cache.get(Picture::RoundBallIcon32)->size(), QSize(32, 32));
  EXPECT_EQ(cache.get(Picture::telephone)->size(), QSize(14, 14));
  for (Picture p : {Picture::newnote, Picture::deleteicon, Picture::printicon, Picture::arrowdown})
    EXPECT_EQ(cache.get(p)->size(), QSize(25, 25)) << fileOf(p).toStdString();
}

TEST(NamedPictures, TransparencyIsAppliedAtLoad) {
  PictureCache cache([] { return kShipped; });
  // White: the white surround is transparent, the drawing is not.
  const QPixmap* print = cache.get(Picture::printicon);
  EXPECT_EQ(alphaAt(print, 0, 0), 0);
  EXPECT_EQ(alphaAt(print, 12, 14), 255);
  const QPixmap* info = cache.get(Picture::infoicon);
  EXPECT_EQ(alphaAt(info, 12, 12), 255) << "the light letter stays visible";
  // Mask: the mask picture's white hides, its black keeps.
  const QPixmap* ball = cache.get(Picture::RoundBallIcon);
  EXPECT_EQ(alphaAt(ball, 2, 2), 0);
  EXPECT_EQ(alphaAt(ball, 64, 50), 255);
  const QPixmap* settings = cache.get(Picture::settingsicon);
  EXPECT_EQ(alphaAt(settings, 0, 0), 0);
  EXPECT_EQ(alphaAt(settings, 16, 16), 255);
  // None: used as drawn.
  const QPixmap* fairway = cache.get(Picture::TeeShotFairway);
  EXPECT_EQ(alphaAt(fairway, 0, 0), 255);
}

TEST(NamedPictures, NothingLoadsBeforeItIsAskedForAndAMaskPictureAloneIsPlain) {
  PictureCache cache([] { return kShipped; });
  const QPixmap* mask = cache.get(Picture::settingsiconmask);
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->hasAlphaChannel());
  EXPECT_FALSE(cache.isLoaded(Picture::settingsicon));

  cache.get(Picture::defaultsicon);
  int loaded = 0;
  for (int i = 0; i < app::kPictureCount; ++i) loaded += cache.isLoaded(Picture(i));
  EXPECT_EQ(loaded, 3);  // settingsiconmask, defaultsicon and its mask
  EXPECT_TRUE(cache.isLoaded(Picture::defaultsiconmask));
}

TEST_F(PictureFolder, MissingFileIsTriedAgainUntilItLoadsThenKept) {
  remove(Picture::telephone);
  EXPECT_EQ(cache_.get(Picture::telephone), nullptr);
  EXPECT_EQ(cache_.get(Picture::telephone), nullptr);
  restore(Picture::telephone);
  const QPixmap* loaded = cache_.get(Picture::telephone);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(alphaAt(loaded, 0, 0), 0) << "white applied on the late load";
  remove(Picture::telephone);
  EXPECT_EQ(cache_.get(Picture::telephone), loaded);
}

TEST_F(PictureFolder, UnreadableFileAndMissingFolderGiveNothing) {
  {
    QFile bad(path(Picture::printicon));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("GIF89a then nothing useful");
  }
  EXPECT_EQ(cache_.get(Picture::printicon), nullptr);
  remove(Picture::printicon);
  restore(Picture::printicon);
  EXPECT_NE(cache_.get(Picture::printicon), nullptr);

  QString folder;
  PictureCache late([&folder] { return folder; });
  EXPECT_EQ(late.get(Picture::arrowup), nullptr);
  folder = kShipped;
  EXPECT_NE(late.get(Picture::arrowup), nullptr);
}

TEST_F(PictureFolder, PictureWhoseMaskIsMissingLoadsUnmasked) {
  remove(Picture::settingsiconmask);
  const QPixmap* settings = cache_.get(Picture::settingsicon);
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(alphaAt(settings, 0, 0), 255);
  EXPECT_EQ(cache_.get(Picture::settingsiconmask), nullptr);
}

TEST(NamedPictures, TeeShotPictureByMenuPosition) {
  const std::pair<int, Picture> cases[] = {
      {0, Picture::TeeShotFairway},   {1, Picture::TeeShotFringe},     {2, Picture::TeeShotGreen},
      {4, Picture::TeeShotLeftRough}, {5, Picture::TeeShotRightRough}, {6, Picture::TeeShotRoughOther},
      {8, Picture::TeeShotBunker},    {9, Picture::TeeShotWater},      {11, Picture::TeeShotPenalty},
      {13, Picture::TeeShotUnknown},  {3, Picture::TeeShotUnknown},    {7, Picture::TeeShotUnknown},
      {10, Picture::TeeShotUnknown},  {12, Picture::TeeShotUnknown},   {-1, Picture::TeeShotUnknown},
      {14, Picture::TeeShotUnknown},
  };
  for (const auto& [position, picture] : cases) EXPECT_EQ(app::teeShotPictureOf(position), picture) << position;
  platform::setResourcesFolder(kShipped);
  EXPECT_EQ(app::mGetTeeShotPictureFromMenuValue(9), app::TeeShotWater());
  EXPECT_EQ(app::teeShotPicture(12), app::TeeShotUnknown());
  platform::setResourcesFolder(QString());
}
