/*
 * Checks how the named pictures are found, made transparent and kept. A cache asks its folder
 * function for the place of a file, keeps a picture once it has loaded and tries a failed one
 * again on the next request. Some tests go through the accessors, which share one cache and the
 * global resources folder, so they set that folder first and clear it at the end. Others build a
 * cache of their own, and the fixture works on a temporary copy whose files may be removed or
 * damaged.
 */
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

// QStringLiteral accepts only a string literal, so the build must define the macro as a quoted
// path.
const QString kShipped = QStringLiteral(TEEBROOK_RESOURCES_DIR);

// Gives 0 for fully transparent up to 255 for opaque. The pointer must not be null and the point
// must lie inside the picture. The whole pixmap is converted for one pixel, which is fine for a
// test.
int alphaAt(const QPixmap* p, int x, int y) { return p->toImage().pixelColor(x, y).alpha(); }

QString fileOf(Picture p) { return QString::fromUtf8(app::pictureSpec(p).fileName); }

// A copy of the shipped pictures that a test may change.
class PictureFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // QDir::Files leaves out subfolders, so only the files directly in the shipped folder are
    // copied. The first failed copy ends the setup.
    for (const QString& name : QDir(kShipped).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(kShipped + '/' + name, dir_.filePath(name))) << name.toStdString();
  }
  QString path(Picture p) const { return dir_.filePath(fileOf(p)); }
  void remove(Picture p) { ASSERT_TRUE(QFile::remove(path(p))); }
  // QFile::copy does not overwrite, so this works only after the file has been removed, even when
  // the file there is a damaged one.
  void restore(Picture p) { ASSERT_TRUE(QFile::copy(kShipped + '/' + fileOf(p), path(p))); }
  // The function reads dir_ when it is called, not when it is made, so the cache may be declared
  // ahead of the folder as long as its constructor does not call the function.
  PictureCache cache_{[this] { return dir_.path(); }};
  QTemporaryDir dir_;
};

}  // namespace

TEST(NamedPictures, EveryAccessorLoadsItsOwnPictureOnceAndKeepsIt) {
  platform::setResourcesFolder(kShipped);
  using Accessor = const QPixmap* (*)();
  const std::pair<Accessor, Picture> accessors[] = {
      {app::roundBallIcon, Picture::roundBallIcon},
      {app::roundBallIconMask, Picture::roundBallIconMask},
      {app::deleteIcon, Picture::deleteIcon},
      {app::printIcon, Picture::printIcon},
      {app::infoIcon, Picture::infoIcon},
      {app::prefsIcon, Picture::prefsIcon},
      {app::maximize, Picture::maximize},
      {app::arrowDown, Picture::arrowDown},
      {app::arrowUp, Picture::arrowUp},
      {app::newNote, Picture::newNote},
      {app::greyedMaximize, Picture::greyedMaximize},
      {app::statistics, Picture::statistics},
      {app::settingsIcon, Picture::settingsIcon},
      {app::settingsIconMask, Picture::settingsIconMask},
      {app::roundBallIcon32, Picture::roundBallIcon32},
      {app::roundBallIconMask32, Picture::roundBallIconMask32},
      {app::telephone, Picture::telephone},
      {app::numbers, Picture::numbers},
      {app::teeShotFairway, Picture::teeShotFairway},
      {app::teeShotFringe, Picture::teeShotFringe},
      {app::teeShotGreen, Picture::teeShotGreen},
      {app::teeShotLeftRough, Picture::teeShotLeftRough},
      {app::teeShotRightRough, Picture::teeShotRightRough},
      {app::teeShotRoughOther, Picture::teeShotRoughOther},
      {app::teeShotBunker, Picture::teeShotBunker},
      {app::teeShotWater, Picture::teeShotWater},
      {app::teeShotPenalty, Picture::teeShotPenalty},
      {app::teeShotUnknown, Picture::teeShotUnknown},
      {app::defaultsIcon, Picture::defaultsIcon},
      {app::defaultsIconMask, Picture::defaultsIconMask},
  };
  // A picture added to the enumeration without a row above fails here.
  ASSERT_EQ(std::size(accessors), size_t(app::kPictureCount));
  // Collects the distinct pointers. Two accessors that returned the same picture would each look
  // stable, but would leave the set smaller than the number of pictures.
  std::set<const QPixmap*> seen;
  for (const auto& [accessor, picture] : accessors) {
    const QPixmap* first = accessor();
    ASSERT_NE(first, nullptr) << fileOf(picture).toStdString();
    EXPECT_FALSE(first->isNull());
    // The same address on the second call shows that the picture was kept and not loaded anew.
    EXPECT_EQ(accessor(), first) << fileOf(picture).toStdString();
    EXPECT_EQ(app::namedPictures().get(picture), first);
    seen.insert(first);
  }
  EXPECT_EQ(seen.size(), size_t(app::kPictureCount));
  platform::setResourcesFolder(QString());
  EXPECT_EQ(app::arrowDown(), app::namedPictures().get(Picture::arrowDown)) << "a loaded picture needs no folder";
}

TEST(NamedPictures, FileNamesAndSizesFitTheirControls) {
  // The names are used as they stand, with spaces and with or without an extension.
  EXPECT_EQ(fileOf(Picture::roundBallIcon), QStringLiteral("Round Ball Icon"));
  EXPECT_EQ(fileOf(Picture::roundBallIconMask32), QStringLiteral("Round Ball Icon Mask 32.tif"));
  EXPECT_EQ(fileOf(Picture::printIcon), QStringLiteral("print.gif"));
  PictureCache cache([] { return kShipped; });
  EXPECT_EQ(cache.get(Picture::roundBallIcon)->size(), QSize(128, 128));
  EXPECT_EQ(cache.get(Picture::roundBallIcon32)->size(), QSize(32, 32));
  EXPECT_EQ(cache.get(Picture::telephone)->size(), QSize(14, 14));
  for (Picture p : {Picture::newNote, Picture::deleteIcon, Picture::printIcon, Picture::arrowDown})
    EXPECT_EQ(cache.get(p)->size(), QSize(25, 25)) << fileOf(p).toStdString();
}

TEST(NamedPictures, TransparencyIsAppliedAtLoad) {
  PictureCache cache([] { return kShipped; });
  // White: the white surround is transparent, the drawing is not.
  const QPixmap* print = cache.get(Picture::printIcon);
  // The corner lies in the white surround and (12, 14) in the drawing of this 25 by 25 picture, so
  // one pixel tests each side of the rule.
  EXPECT_EQ(alphaAt(print, 0, 0), 0);
  EXPECT_EQ(alphaAt(print, 12, 14), 255);
  const QPixmap* info = cache.get(Picture::infoIcon);
  EXPECT_EQ(alphaAt(info, 12, 12), 255) << "the light letter stays visible";
  // Mask: the mask picture's white hides, its black keeps.
  const QPixmap* ball = cache.get(Picture::roundBallIcon);
  EXPECT_EQ(alphaAt(ball, 2, 2), 0);
  EXPECT_EQ(alphaAt(ball, 64, 50), 255);
  const QPixmap* settings = cache.get(Picture::settingsIcon);
  EXPECT_EQ(alphaAt(settings, 0, 0), 0);
  EXPECT_EQ(alphaAt(settings, 16, 16), 255);
  // None: used as drawn.
  const QPixmap* fairway = cache.get(Picture::teeShotFairway);
  // The corner that reads 0 in the treated pictures stays opaque here.
  EXPECT_EQ(alphaAt(fairway, 0, 0), 255);
}

TEST(NamedPictures, NothingLoadsBeforeItIsAskedForAndAMaskPictureAloneIsPlain) {
  PictureCache cache([] { return kShipped; });
  const QPixmap* mask = cache.get(Picture::settingsIconMask);
  ASSERT_NE(mask, nullptr);
  EXPECT_FALSE(mask->hasAlphaChannel());
  // The link runs one way: asking for a mask does not load the picture that uses it.
  EXPECT_FALSE(cache.isLoaded(Picture::settingsIcon));

  cache.get(Picture::defaultsIcon);
  int loaded = 0;
  // Each isLoaded() adds 0 or 1, and the loop covers every enumerator from 0. One mask asked for
  // by itself plus a picture with its mask gives 1 + 2 = 3; anything loaded besides would raise
  // the sum.
  for (int i = 0; i < app::kPictureCount; ++i) loaded += cache.isLoaded(Picture(i));
  EXPECT_EQ(loaded, 3);  // settingsIconMask, defaultsIcon and its mask
  EXPECT_TRUE(cache.isLoaded(Picture::defaultsIconMask));
}

TEST_F(PictureFolder, MissingFileIsTriedAgainUntilItLoadsThenKept) {
  remove(Picture::telephone);
  EXPECT_EQ(cache_.get(Picture::telephone), nullptr);
  // A failure must not be stored as the answer, or the restored file below would never be picked
  // up.
  EXPECT_EQ(cache_.get(Picture::telephone), nullptr);
  restore(Picture::telephone);
  const QPixmap* loaded = cache_.get(Picture::telephone);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(alphaAt(loaded, 0, 0), 0) << "white applied on the late load";
  remove(Picture::telephone);
  // The file is gone again, so the same pointer can come only from the cache.
  EXPECT_EQ(cache_.get(Picture::telephone), loaded);
}

TEST_F(PictureFolder, UnreadableFileAndMissingFolderGiveNothing) {
  {
    // The inner scope closes the file and so writes out its content before the cache reads it. The
    // text starts with a GIF signature, but no picture follows it.
    QFile bad(path(Picture::printIcon));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write("GIF89a then nothing useful");
  }
  EXPECT_EQ(cache_.get(Picture::printIcon), nullptr);
  remove(Picture::printIcon);
  restore(Picture::printIcon);
  EXPECT_NE(cache_.get(Picture::printIcon), nullptr);

  QString folder;
  // Captures the folder by reference, so the assignment below reaches this same cache. It passes
  // only if the folder is asked for again at the next attempt and not remembered from the first.
  PictureCache late([&folder] { return folder; });
  EXPECT_EQ(late.get(Picture::arrowUp), nullptr);
  folder = kShipped;
  EXPECT_NE(late.get(Picture::arrowUp), nullptr);
}

TEST_F(PictureFolder, PictureWhoseMaskIsMissingLoadsUnmasked) {
  remove(Picture::settingsIconMask);
  const QPixmap* settings = cache_.get(Picture::settingsIcon);
  ASSERT_NE(settings, nullptr);
  // With its mask this corner has alpha 0. Reading 255 shows that a missing mask costs only the
  // transparency, not the picture.
  EXPECT_EQ(alphaAt(settings, 0, 0), 255);
  EXPECT_EQ(cache_.get(Picture::settingsIconMask), nullptr);
}

TEST(NamedPictures, TeeShotPictureByMenuPosition) {
  // Positions 0 to 2, 4 to 6, 8, 9 and 11 have pictures of their own. The gaps 3, 7, 10 and 12 and
  // the values -1 and 14 outside the range fall back to teeShotUnknown, the same answer as 13.
  const std::pair<int, Picture> cases[] = {
      {0, Picture::teeShotFairway},   {1, Picture::teeShotFringe},     {2, Picture::teeShotGreen},
      {4, Picture::teeShotLeftRough}, {5, Picture::teeShotRightRough}, {6, Picture::teeShotRoughOther},
      {8, Picture::teeShotBunker},    {9, Picture::teeShotWater},      {11, Picture::teeShotPenalty},
      {13, Picture::teeShotUnknown},  {3, Picture::teeShotUnknown},    {7, Picture::teeShotUnknown},
      {10, Picture::teeShotUnknown},  {12, Picture::teeShotUnknown},   {-1, Picture::teeShotUnknown},
      {14, Picture::teeShotUnknown},
  };
  for (const auto& [position, picture] : cases) EXPECT_EQ(app::teeShotPictureOf(position), picture) << position;
  platform::setResourcesFolder(kShipped);
  // Pointers can be compared because both calls return the one kept picture; 9 is the water
  // position, and 12 below is a gap.
  EXPECT_EQ(app::getTeeShotPictureFromMenuValue(9), app::teeShotWater());
  EXPECT_EQ(app::teeShotPicture(12), app::teeShotUnknown());
  platform::setResourcesFolder(QString());
}
