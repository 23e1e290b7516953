#pragma once
#include <QString>
#include <array>
#include <functional>
#include <memory>

class QPixmap;

namespace app {

// The program's named pictures. Each is loaded from its image file in the
// Resources folder the first time it is asked for and then kept: a loaded
// picture is the same object for the rest of the run, so callers may compare
// a control's picture with an accessor's result by address. A picture whose
// file is missing or unreadable gives nullptr and is tried again next time.
// All pictures need a QGuiApplication and are used on the GUI thread only.

enum class Picture {
  roundBallIcon,
  roundBallIconMask,
  deleteIcon,
  printIcon,
  infoIcon,
  prefsIcon,
  maximize,
  arrowDown,
  arrowUp,
  newNote,
  greyedMaximize,
  statistics,
  settingsIcon,
  settingsIconMask,
  roundBallIcon32,
  roundBallIconMask32,
  telephone,
  numbers,
  teeShotFairway,
  teeShotFringe,
  teeShotGreen,
  teeShotLeftRough,
  teeShotRightRough,
  teeShotRoughOther,
  teeShotBunker,
  teeShotWater,
  teeShotPenalty,
  teeShotUnknown,
  defaultsIcon,
  defaultsIconMask,
};
inline constexpr int kPictureCount = 30;

// How a picture is made transparent once, when it loads.
enum class Transparency {
  None,   // used as the file gives it
  White,  // pure white pixels become transparent
  Mask,   // the mask picture's dark pixels keep the picture, light ones hide it
};

struct PictureSpec {
  const char* fileName;
  Transparency transparency;
  Picture mask;  // the mask picture when transparency is Mask
};
const PictureSpec& pictureSpec(Picture picture);

// One cache slot per picture over a Resources folder, asked for at every
// load attempt (so a folder that appears later is found).
class PictureCache {
 public:
  using FolderLookup = std::function<QString()>;
  // The default looks up platform::resourcesFolder().
  explicit PictureCache(FolderLookup folder = {});
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  const QPixmap* get(Picture picture);
  bool isLoaded(Picture picture) const;

 private:
  FolderLookup folder_;
  std::array<std::unique_ptr<QPixmap>, kPictureCount> slots_;
};

// The run's pictures; its pictures are never freed.
PictureCache& namedPictures();

const QPixmap* roundBallIcon();
const QPixmap* roundBallIconMask();
const QPixmap* deleteIcon();
const QPixmap* printIcon();
const QPixmap* infoIcon();
const QPixmap* prefsIcon();
const QPixmap* maximize();
const QPixmap* arrowDown();
const QPixmap* arrowUp();
const QPixmap* newNote();
const QPixmap* greyedMaximize();
const QPixmap* statistics();
const QPixmap* settingsIcon();
const QPixmap* settingsIconMask();
const QPixmap* roundBallIcon32();
const QPixmap* roundBallIconMask32();
const QPixmap* telephone();
const QPixmap* numbers();
const QPixmap* teeShotFairway();
const QPixmap* teeShotFringe();
const QPixmap* teeShotGreen();
const QPixmap* teeShotLeftRough();
const QPixmap* teeShotRightRough();
const QPixmap* teeShotRoughOther();
const QPixmap* teeShotBunker();
const QPixmap* teeShotWater();
const QPixmap* teeShotPenalty();
const QPixmap* teeShotUnknown();
const QPixmap* defaultsIcon();
const QPixmap* defaultsIconMask();

// The tee-shot picture of a tee-shot menu position; separators, 13 and any
// other number give teeShotUnknown.
Picture teeShotPictureOf(int menuPosition);
const QPixmap* getTeeShotPictureFromMenuValue(int menuPosition);
inline const QPixmap* teeShotPicture(int menuPosition) { return getTeeShotPictureFromMenuValue(menuPosition); }

}  // namespace app
