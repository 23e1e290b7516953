/*
 * Loads the program's pictures from image files on demand, makes them transparent as a constant
 * table prescribes, and keeps them in a cache. An accessor such as printIcon() goes through
 * namedPictures() to PictureCache::get(), which returns a filled slot at once or else looks up the
 * folder, reads the file and applies the mask. A picture masked by another fetches that one
 * through the same cache. Failed loads leave the slot empty, so the next request starts over.
 */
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

// Rows are found by enumerator value, so they must stand in the order of the Picture enum. The
// mask column is read only for T::Mask; the other rows just fill it with themselves. Each mask
// picture is itself T::None, which ends the nested get() call after one level.
constexpr PictureSpec kSpecs[kPictureCount] = {
    {"Round Ball Icon", T::Mask, Picture::roundBallIconMask},
    {"Round Ball Icon Mask.tif", T::None, Picture::roundBallIconMask},
    {"deleteicon.gif", T::White, Picture::deleteIcon},
    {"print.gif", T::White, Picture::printIcon},
    {"infoicon.gif", T::White, Picture::infoIcon},
    {"prefsicon.gif", T::White, Picture::prefsIcon},
    {"maximize.gif", T::None, Picture::maximize},
    {"arrowdown.gif", T::White, Picture::arrowDown},
    {"arrowup.gif", T::White, Picture::arrowUp},
    {"newnote.gif", T::White, Picture::newNote},
    {"greyedmaximize.gif", T::None, Picture::greyedMaximize},
    {"statistics.gif", T::White, Picture::statistics},
    {"settingsicon.jpg", T::Mask, Picture::settingsIconMask},
    {"settingsiconmask.jpg", T::None, Picture::settingsIconMask},
    {"Round Ball Icon 32.tif", T::Mask, Picture::roundBallIconMask32},
    {"Round Ball Icon Mask 32.tif", T::None, Picture::roundBallIconMask32},
    {"telephone.png", T::White, Picture::telephone},
    {"numbers.png", T::White, Picture::numbers},
    {"TeeShotFairway.gif", T::None, Picture::teeShotFairway},
    {"TeeShotFringe.gif", T::None, Picture::teeShotFringe},
    {"TeeShotGreen.gif", T::None, Picture::teeShotGreen},
    {"TeeShotLeftRough.gif", T::None, Picture::teeShotLeftRough},
    {"TeeShotRightRough.gif", T::None, Picture::teeShotRightRough},
    {"TeeShotRoughOther.gif", T::None, Picture::teeShotRoughOther},
    {"TeeShotBunker.gif", T::None, Picture::teeShotBunker},
    {"TeeShotWater.gif", T::None, Picture::teeShotWater},
    {"TeeShotPenalty.gif", T::None, Picture::teeShotPenalty},
    {"TeeShotUnknown.gif", T::None, Picture::teeShotUnknown},
    {"defaultsicon.jpg", T::Mask, Picture::defaultsIconMask},
    {"defaultsiconmask.jpg", T::None, Picture::defaultsIconMask},
};

int slotOf(Picture picture) { return static_cast<int>(picture); }

std::unique_ptr<QPixmap> loadPicture(const QString& path) {
  QImageReader reader(path);
  // The format comes from the file's contents, not its extension; "Round Ball Icon" has none.
  reader.setDecideFormatFromContent(true);
  const QImage image = reader.read();
  if (image.isNull()) return nullptr;
  return std::make_unique<QPixmap>(QPixmap::fromImage(image));
}

// A 1-bit mask (black keeps, white hides) that starts from the picture's own
// transparency and takes the mask picture's shades over its area from (0, 0).
QBitmap maskFromPicture(const QPixmap& picture, const QPixmap& maskPicture) {
  // The new image's pixels are uninitialized, so both branches below set every one before the mask
  // picture is applied.
  QImage mask(picture.size(), QImage::Format_MonoLSB);
  mask.setColorCount(2);
  // The color table gives the bits their meaning: 1 is black and keeps a pixel, 0 is white and
  // hides it.
  mask.setColor(0, qRgb(255, 255, 255));
  mask.setColor(1, qRgb(0, 0, 0));
  if (picture.hasAlphaChannel()) {
    const QImage own = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    // Alpha is cut at the middle because a mask bit has no partial state: 128 keeps the pixel, 127
    // hides it.
    for (int y = 0; y < own.height(); ++y)
      for (int x = 0; x < own.width(); ++x) mask.setPixel(x, y, qAlpha(own.pixel(x, y)) >= 128 ? 1 : 0);
  } else {
    mask.fill(1);
  }
  const QImage shades = maskPicture.toImage().convertToFormat(QImage::Format_Grayscale8);
  // Only the area both pictures share is replaced. A 16x16 mask on a 32x32 picture decides the top
  // left quarter, and the rest keeps the bits set above.
  const int width = qMin(shades.width(), mask.width());
  const int height = qMin(shades.height(), mask.height());
  for (int y = 0; y < height; ++y) {
    const uchar* row = shades.constScanLine(y);
    // Grayscale8 has one byte per pixel, so row[x] is the shade itself: 127 gives 1 and 128 gives
    // 0. This replaces the bit taken from the picture's own alpha.
    for (int x = 0; x < width; ++x) mask.setPixel(x, y, row[x] < 128 ? 1 : 0);
  }
  return QBitmap::fromImage(mask);
}

}  // namespace

const PictureSpec& pictureSpec(Picture picture) { return kSpecs[slotOf(picture)]; }

// An empty lookup is replaced here because get() calls folder_ without testing it, and calling an
// empty std::function throws.
PictureCache::PictureCache(FolderLookup folder)
    : folder_(folder ? std::move(folder) : FolderLookup(&platform::resourcesFolder)) {}

// Defined here, where QPixmap is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete.
PictureCache::~PictureCache() = default;

// Only looks at the slot and never starts a load.
bool PictureCache::isLoaded(Picture picture) const { return slots_[slotOf(picture)] != nullptr; }

const QPixmap* PictureCache::get(Picture picture) {
  // The reference stays valid through the nested get() for a mask picture, since slots_ is a fixed
  // array and that call fills a different slot.
  auto& slot = slots_[slotOf(picture)];
  if (slot) return slot.get();
  const QString folder = folder_();
  if (folder.isEmpty()) return nullptr;
  const PictureSpec& spec = pictureSpec(picture);
  slot = loadPicture(QDir(folder).filePath(QString::fromUtf8(spec.fileName)));
  if (!slot) return nullptr;
  // Reached only on the call that loaded the picture, so the mask is applied once, before any
  // caller sees the pointer.
  switch (spec.transparency) {
    case Transparency::None: break;
    // Only exact white is hidden; a pixel of (254, 254, 254) stays visible.
    case Transparency::White: slot->setMask(slot->createMaskFromColor(Qt::white, Qt::MaskInColor)); break;
    // Fetching the mask also fills its own slot, so isLoaded() turns true for it as well.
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

// The name serves as both function and enumerator, so each use needs a Picture value of the same
// spelling.
#define TEEBROOK_NAMED_PICTURE(name) \
  const QPixmap* name() { return namedPictures().get(Picture::name); }
TEEBROOK_NAMED_PICTURE(roundBallIcon)
TEEBROOK_NAMED_PICTURE(roundBallIconMask)
TEEBROOK_NAMED_PICTURE(deleteIcon)
TEEBROOK_NAMED_PICTURE(printIcon)
TEEBROOK_NAMED_PICTURE(infoIcon)
TEEBROOK_NAMED_PICTURE(prefsIcon)
TEEBROOK_NAMED_PICTURE(maximize)
TEEBROOK_NAMED_PICTURE(arrowDown)
TEEBROOK_NAMED_PICTURE(arrowUp)
TEEBROOK_NAMED_PICTURE(newNote)
TEEBROOK_NAMED_PICTURE(greyedMaximize)
TEEBROOK_NAMED_PICTURE(statistics)
TEEBROOK_NAMED_PICTURE(settingsIcon)
TEEBROOK_NAMED_PICTURE(settingsIconMask)
TEEBROOK_NAMED_PICTURE(roundBallIcon32)
TEEBROOK_NAMED_PICTURE(roundBallIconMask32)
TEEBROOK_NAMED_PICTURE(telephone)
TEEBROOK_NAMED_PICTURE(numbers)
TEEBROOK_NAMED_PICTURE(teeShotFairway)
TEEBROOK_NAMED_PICTURE(teeShotFringe)
TEEBROOK_NAMED_PICTURE(teeShotGreen)
TEEBROOK_NAMED_PICTURE(teeShotLeftRough)
TEEBROOK_NAMED_PICTURE(teeShotRightRough)
TEEBROOK_NAMED_PICTURE(teeShotRoughOther)
TEEBROOK_NAMED_PICTURE(teeShotBunker)
TEEBROOK_NAMED_PICTURE(teeShotWater)
TEEBROOK_NAMED_PICTURE(teeShotPenalty)
TEEBROOK_NAMED_PICTURE(teeShotUnknown)
TEEBROOK_NAMED_PICTURE(defaultsIcon)
TEEBROOK_NAMED_PICTURE(defaultsIconMask)
#undef TEEBROOK_NAMED_PICTURE

Picture teeShotPictureOf(int menuPosition) {
  // Positions left out, such as 3, 7 and 10, fall to the default, as do negative numbers: 4 gives
  // teeShotLeftRough, 3 gives teeShotUnknown.
  switch (menuPosition) {
    case 0: return Picture::teeShotFairway;
    case 1: return Picture::teeShotFringe;
    case 2: return Picture::teeShotGreen;
    case 4: return Picture::teeShotLeftRough;
    case 5: return Picture::teeShotRightRough;
    case 6: return Picture::teeShotRoughOther;
    case 8: return Picture::teeShotBunker;
    case 9: return Picture::teeShotWater;
    case 11: return Picture::teeShotPenalty;
    default: return Picture::teeShotUnknown;
  }
}

// Gives the same pointer as the named accessor, so position 0 compares equal to teeShotFairway();
// it is null if the file cannot be loaded.
const QPixmap* getTeeShotPictureFromMenuValue(int menuPosition) {
  return namedPictures().get(teeShotPictureOf(menuPosition));
}

}  // namespace app
