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
  RoundBallIcon,
  RoundBallIconMask,
  deleteicon,
  printicon,
  infoicon,
  prefsicon,
  maximize,
  arrowdown,
  arrowup,
  newnote,
  greyedmaximize,
  statistics,
  settingsicon,
  settingsiconmask,
  RoundBallIcon32,
  RoundBallIconMask32,
  telephone,
  numbers,
  TeeShotFairway,
  TeeShotFringe,
  TeeShotGreen,
  TeeShotLeftRough,
  TeeShotRightRough,
  TeeShotRoughOther,
  TeeShotBunker,
  TeeShotWater,
  TeeShotPenalty,
  TeeShotUnknown,
  defaultsicon,
  defaultsiconmask,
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

const QPixmap* RoundBallIcon();
const QPixmap* RoundBallIconMask();
const QPixmap* deleteicon();
const QPixmap* printicon();
const QPixmap* infoicon();
const QPixmap* prefsicon();
const QPixmap* maximize();
const QPixmap* arrowdown();
const QPixmap* arrowup();
const QPixmap* newnote();
const QPixmap* greyedmaximize();
const QPixmap* statistics();
const QPixmap* settingsicon();
const QPixmap* settingsiconmask();
const QPixmap* RoundBallIcon32();
const QPixmap* RoundBallIconMask32();
const QPixmap* telephone();
const QPixmap* numbers();
const QPixmap* TeeShotFairway();
const QPixmap* TeeShotFringe();
const QPixmap* TeeShotGreen();
const QPixmap* TeeShotLeftRough();
const QPixmap* TeeShotRightRough();
const QPixmap* TeeShotRoughOther();
const QPixmap* TeeShotBunker();
const QPixmap* TeeShotWater();
const QPixmap* TeeShotPenalty();
const QPixmap* TeeShotUnknown();
const QPixmap* defaultsicon();
const QPixmap* defaultsiconmask();

// The tee-shot picture of a tee-shot menu position; separators, 13 and any
// other number give TeeShotUnknown.
Picture teeShotPictureOf(int menuPosition);
const QPixmap* mGetTeeShotPictureFromMenuValue(int menuPosition);
inline const QPixmap* teeShotPicture(int menuPosition) { return mGetTeeShotPictureFromMenuValue(menuPosition); }

}  // namespace app
