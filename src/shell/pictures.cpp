#include "shell/pictures.h"

#include <QBitmap>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include "platform/resources_folder.h"

namespace app {
namespace {

using T = Transparency;

constexpr PictureSpec kSpecs[kPictureCount] = {
    {"Round Ball Icon", T::Mask, Picture::RoundBallIconMask},
    {"Round Ball Icon Mask.tif", T::None, Picture::RoundBallIconMask},
    {"deleteicon.gif", T::White, Picture::deleteicon},
    {"print.gif", T::White, Picture::printicon},
    {"infoicon.gif", T::White, Picture::infoicon},
    {"prefsicon.gif", T::White, Picture::prefsicon},
    {"maximize.gif", T::None, Picture::maximize},
    {"arrowdown.gif", T::White, Picture::arrowdown},
    {"arrowup.gif", T::White, Picture::arrowup},
    {"newnote.gif", T::White, Picture::newnote},
    {"greyedmaximize.gif", T::None, Picture::greyedmaximize},
    {"statistics.gif", T::White, Picture::statistics},
    {"settingsicon.jpg", T::Mask, Picture::settingsiconmask},
    {"settingsiconmask.jpg", T::None, Picture::settingsiconmask},
    {"Round Ball Icon 32.tif", T::Mask, Picture::RoundBallIconMask32},
    {"Round Ball Icon Mask 32.tif", T::None, Picture::RoundBallIconMask32},
    {"telephone.png", T::White, Picture::telephone},
    {"numbers.png", T::White, Picture::numbers},
    {"TeeShotFairway.gif", T::None, Picture::TeeShotFairway},
    {"TeeShotFringe.gif", T::None, Picture::TeeShotFringe},
    {"TeeShotGreen.gif", T::None, Picture::TeeShotGreen},
    {"TeeShotLeftRough.gif", T::None, Picture::TeeShotLeftRough},
    {"TeeShotRightRough.gif", T::None, Picture::TeeShotRightRough},
    {"TeeShotRoughOther.gif", T::None, Picture::TeeShotRoughOther},
    {"TeeShotBunker.gif", T::None, Picture::TeeShotBunker},
    {"TeeShotWater.gif", T::None, Picture::TeeShotWater},
    {"TeeShotPenalty.gif", T::None, Picture::TeeShotPenalty},
    {"TeeShotUnknown.gif", T::None, Picture::TeeShotUnknown},
    {"defaultsicon.jpg", T::Mask, Picture::defaultsiconmask},
    {"defaultsiconmask.jpg", T::None, Picture::defaultsiconmask},
};

int slotOf(Picture picture) { return static_cast<int>(picture); }

std::unique_ptr<QPixmap> loadPicture(const QString& path) {
  QImageReader reader(path);
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  if (image.isNull()) return nullptr;
  return std::make_unique<QPixmap>(QPixmap::fromImage(image));
}

// A 1-bit mask (black keeps, white hides) that starts from the picture's own
// transparency and takes the mask picture's shades over its area from (0, 0).
QBitmap maskFromPicture(const QPixmap& picture, const QPixmap& maskPicture) {
  QImage mask(picture.size(), QImage::Format_MonoLSB);
  mask.setColorCount(2);
  mask.setColor(0, qRgb(255, 255, 255));
  mask.setColor(1, qRgb(0, 0, 0));
  if (picture.hasAlphaChannel()) {
    const QImage own = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < own.height(); ++y)
      for (int x = 0; x < own.width(); ++x) mask.setPixel(x, y, qAlpha(own.pixel(x, y)) >= 128 ? 1 : 0);
  } else {
    mask.fill(1);
  }
  const QImage shades = maskPicture.toImage().convertToFormat(QImage::Format_Grayscale8);
  const int width = qMin(shades.width(), mask.width());
  const int height = qMin(shades.height(), mask.height());
  for (int y = 0; y < height; ++y) {
    const uchar* row = shades.constScanLine(y);
    for (int x = 0; x < width; ++x) mask.setPixel(x, y, row[x] < 128 ? 1 : 0);
  }
  return QBitmap::fromImage(mask);
}

}  // namespace

const PictureSpec& pictureSpec(Picture picture) { return kSpecs[slotOf(picture)]; }

PictureCache::PictureCache(FolderLookup folder)
    : folder_(folder ? std::move(folder) : FolderLookup(&platform::resourcesFolder)) {}

PictureCache::~PictureCache() = default;

bool PictureCache::isLoaded(Picture picture) const { return slots_[slotOf(picture)] != nullptr; }

const QPixmap* PictureCache::get(Picture picture) {
  auto& slot = slots_[slotOf(picture)];
  if (slot) return slot.get();
  const QString folder = folder_();
  if (folder.isEmpty()) return nullptr;
  const PictureSpec& spec = pictureSpec(picture);
  slot = loadPicture(QDir(folder).filePath(QString::fromUtf8(spec.fileName)));
  if (!slot) return nullptr;
  switch (spec.transparency) {
    case Transparency::None: break;
    case Transparency::White: slot->setMask(slot->createMaskFromColor(Qt::white, Qt::MaskInColor)); break;
    case Transparency::Mask:
      // Without its mask picture the picture stays as loaded.
      if (const QPixmap* maskPicture = get(spec.mask)) slot->setMask(maskFromPicture(*slot, *maskPicture));
      break;
  }
  return slot.get();
}

PictureCache& namedPictures() {
  // Left alive past the application object: pixmaps must not outlive it.
  static PictureCache* cache = new PictureCache();
  return *cache;
}

#define TEEBROOK_NAMED_PICTURE(name) \
  const QPixmap* name() { return namedPictures().get(Picture::name); }
TEEBROOK_NAMED_PICTURE(RoundBallIcon)
TEEBROOK_NAMED_PICTURE(RoundBallIconMask)
TEEBROOK_NAMED_PICTURE(deleteicon)
TEEBROOK_NAMED_PICTURE(printicon)
TEEBROOK_NAMED_PICTURE(infoicon)
TEEBROOK_NAMED_PICTURE(prefsicon)
TEEBROOK_NAMED_PICTURE(maximize)
TEEBROOK_NAMED_PICTURE(arrowdown)
TEEBROOK_NAMED_PICTURE(arrowup)
TEEBROOK_NAMED_PICTURE(newnote)
TEEBROOK_NAMED_PICTURE(greyedmaximize)
TEEBROOK_NAMED_PICTURE(statistics)
TEEBROOK_NAMED_PICTURE(settingsicon)
TEEBROOK_NAMED_PICTURE(settingsiconmask)
TEEBROOK_NAMED_PICTURE(RoundBallIcon32)
TEEBROOK_NAMED_PICTURE(RoundBallIconMask32)
TEEBROOK_NAMED_PICTURE(telephone)
TEEBROOK_NAMED_PICTURE(numbers)
TEEBROOK_NAMED_PICTURE(TeeShotFairway)
TEEBROOK_NAMED_PICTURE(TeeShotFringe)
TEEBROOK_NAMED_PICTURE(TeeShotGreen)
TEEBROOK_NAMED_PICTURE(TeeShotLeftRough)
TEEBROOK_NAMED_PICTURE(TeeShotRightRough)
TEEBROOK_NAMED_PICTURE(TeeShotRoughOther)
TEEBROOK_NAMED_PICTURE(TeeShotBunker)
TEEBROOK_NAMED_PICTURE(TeeShotWater)
TEEBROOK_NAMED_PICTURE(TeeShotPenalty)
TEEBROOK_NAMED_PICTURE(TeeShotUnknown)
TEEBROOK_NAMED_PICTURE(defaultsicon)
TEEBROOK_NAMED_PICTURE(defaultsiconmask)
#undef TEEBROOK_NAMED_PICTURE

Picture teeShotPictureOf(int menuPosition) {
  switch (menuPosition) {
    case 0: return Picture::TeeShotFairway;
    case 1: return Picture::TeeShotFringe;
    case 2: return Picture::TeeShotGreen;
    case 4: return Picture::TeeShotLeftRough;
    case 5: return Picture::TeeShotRightRough;
    case 6: return Picture::TeeShotRoughOther;
    case 8: return Picture::TeeShotBunker;
    case 9: return Picture::TeeShotWater;
    case 11: return Picture::TeeShotPenalty;
    default: return Picture::TeeShotUnknown;
  }
}

const QPixmap* mGetTeeShotPictureFromMenuValue(int menuPosition) {
  return namedPictures().get(teeShotPictureOf(menuPosition));
}

}  // namespace app
