#pragma once
// The scorecard editor: one scorecard viewed and edited hole by hole, with
// its course, derived totals, Stableford columns and comments. The scoring
// itself is in scoring_rules.h and scorecard_totals.h; the record cells in
// scorecard_form.h.
#include <QDialog>
#include <QPointer>
#include <array>
#include <utility>
#include <vector>

#include "scorecard_editor/scorecard_form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class BevelButton;
class FilledRect;
}  // namespace platform
namespace shell {
class mainwin;
}

namespace scorecardeditor {

using platform::BevelButton;

// Per-hole controls, indexed by hole number 1-18 (element 0 unused).
template <typename T>
using HoleControls = std::array<T*, kHoles + 1>;

class wScorecardEdit : public QDialog {
  Q_OBJECT
 public:
  // The open editor; when none is open a new one is built and shown.
  static wScorecardEdit& instance(shell::mainwin& main);
  static bool exists();
  // The open editor or nullptr.
  static wScorecardEdit* openEditor();
  ~wScorecardEdit() override;

  // Fills the editor from store row `storeRow` of the main window's
  // scorecards; "Okay" writes back to that same row.
  void load(int storeRow);
  int storeRow() const { return storeRow_; }

  // Properties.
  std::array<QString, kHoles + 1> info;  // hole comments; 0 unused
  QString infoin;
  QString infoout;
  QString roundinfo;
  QString coursenametext;
  bool finishedloading = false;
  QString pCurrentEditInfo;  // "1".."18", "infoout", "infoin", "roundinfo"; empty when closed
  int pNumberofHoles = kHoles;
  bool pValidStrokeIndexes = false;
  bool finishedloading2 = false;

  // Header band.
  platform::FilledRect* Rectangle1 = nullptr;
  QLabel* t311 = nullptr;
  QComboBox* coursemenu = nullptr;
  QLabel* t111 = nullptr;
  QLineEdit* nametext = nullptr;
  QLabel* t3311 = nullptr;
  QLineEdit* handicaptext = nullptr;
  QLabel* tPartRound = nullptr;
  QCheckBox* cPartialRound = nullptr;
  QLabel* tStableford = nullptr;
  QCheckBox* cStableford = nullptr;
  QLabel* t211 = nullptr;
  QLineEdit* datetext = nullptr;
  QLabel* t411 = nullptr;
  QLineEdit* comptext = nullptr;
  QFrame* Separator2 = nullptr;

  // Weather, in stored order: Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog.
  QCheckBox* cCloud = nullptr;
  QCheckBox* cSun = nullptr;
  QCheckBox* cRain = nullptr;
  QCheckBox* cWind = nullptr;
  QCheckBox* cHail = nullptr;
  QCheckBox* cSnow = nullptr;
  QCheckBox* cMist = nullptr;
  QCheckBox* cFog = nullptr;
  std::array<QCheckBox*, kWeatherFlags> weatherBoxes() const;
  QFrame* Separator1 = nullptr;

  // Left canvas: the hole grid and its totals.
  QWidget* cLeftCanvas = nullptr;
  HoleControls<QLabel> holetext{};
  HoleControls<QLineEdit> par{};
  HoleControls<QLineEdit> yards{};
  HoleControls<QLineEdit> strokeindex{};
  HoleControls<QLineEdit> putt{};
  HoleControls<QLineEdit> score{};
  HoleControls<QLineEdit> overunder{};
  QLabel* t6111 = nullptr;
  QLabel* StaticText4 = nullptr;
  QLabel* StaticText2 = nullptr;
  QLabel* t611 = nullptr;
  QLabel* tScoretext = nullptr;
  QLabel* overundertext = nullptr;
  QLabel* outtext = nullptr;
  QLineEdit* parout = nullptr;
  QLineEdit* yardsout = nullptr;
  QLineEdit* puttsout = nullptr;
  QLineEdit* scoretotalout = nullptr;
  QLineEdit* overundertotalout = nullptr;
  QLabel* intext = nullptr;
  QLineEdit* parin = nullptr;
  QLineEdit* yardsin = nullptr;
  QLineEdit* puttsin = nullptr;
  QLineEdit* scoretotalin = nullptr;
  QLineEdit* overundertotalin = nullptr;
  QLabel* t3211 = nullptr;
  QLineEdit* partotal = nullptr;
  QLineEdit* yardstotal = nullptr;
  QLineEdit* puttstotal = nullptr;
  QLineEdit* scoretotal = nullptr;
  QLineEdit* overundertotal = nullptr;
  QLabel* t3411 = nullptr;
  QLineEdit* netscoretotal = nullptr;
  QLineEdit* netoverunder = nullptr;

  // Right canvas: tee shot, green in regulation, comments.
  QWidget* cRightCanvas = nullptr;
  HoleControls<BevelButton> bFairway{};
  HoleControls<BevelButton> GIR{};
  HoleControls<BevelButton> infobut{};
  BevelButton* infobutout = nullptr;
  BevelButton* infobutin = nullptr;
  BevelButton* infobuttotal = nullptr;
  QLabel* FairwayText1 = nullptr;
  QLabel* GIRText1 = nullptr;
  QLabel* CommentsText = nullptr;

  // Stableford columns (out of sight in stroke play).
  QLabel* tStablefordHeader = nullptr;
  QLabel* tAdjustedPar = nullptr;
  HoleControls<QLineEdit> adjustedpar{};
  QLineEdit* adjustedparout = nullptr;
  QLineEdit* adjustedparin = nullptr;
  QLineEdit* adjustedpartotal = nullptr;
  QLabel* tStablefordText = nullptr;
  HoleControls<QLineEdit> stableford{};
  QLineEdit* stablefordout = nullptr;
  QLineEdit* stablefordin = nullptr;
  QLineEdit* stablefordtotal = nullptr;

  QPlainTextEdit* CommentsEditfield = nullptr;
  QPushButton* bCancelButton = nullptr;
  QPushButton* bOkay = nullptr;

  // Course choice.
  void updatepopup();
  void coursemenu_Change();
  void loadthecoursedetails();

  // Every derived display from the fields: over/under, the strokes and putts
  // totals, the net score and, in Stableford mode, adjusted pars and points.
  void recalculate();
  bool mCheckForValidStrokeIndex() const;

  // Handlers.
  void cStableford_Action();
  void bOkay_Action();
  void bCancelButton_Action();
  void infobut_Action(int hole);
  void infobutout_Action();
  void infobutin_Action();
  void infobuttotal_Action();
  void bFairway_Action(int hole);
  void GIR_Action(int hole);

  // Stores the comment open in the floating field, moves the field out of
  // sight and gives every comment button its picture.
  void mCloseCommentsWindow();
  // Return, Enter and Escape store an open comment; true when the key was used.
  bool Event_KeyDown(const QString& key);
  void Event_MouseDown();

  // The editor's values as "Okay" would store them.
  ScorecardForm form() const;

  // A control's position in the window's content area.
  QPoint positionInWindow(const QWidget* control) const;

  static constexpr int kHeight18 = 670;
  static constexpr int kHeight9 = 412;
  static constexpr int kWidth = 600;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  explicit wScorecardEdit(shell::mainwin& main);
  void CreateControls();
  void createRightCanvas();
  void createLeftCanvas();
  void createHeader();
  void createWindowControls();
  void setTabOrderOfControls();

  void setArrangement(int holes);
  void setWindowHeight(int height);
  void setStablefordArrangement(bool on);
  void openComment(const QString& key, BevelButton* button);
  QString* commentOfKey(const QString& key);
  void setCommentHelpTag(BevelButton* button, const QString& comment, const QString& emptyText);
  void restFocusAfterComment();
  void fillFrom(const ScorecardForm& form);
  void closeEditor();
  void endInstance();

  shell::mainwin* main_;
  int storeRow_ = -1;
  bool closed_ = false;
  // Controls that keep their distance to the bottom edge, with their tops as built.
  std::vector<std::pair<QWidget*, int>> bottomLocked_;
  QPointer<QWidget> focusBeforeComment_;
};

// Fills the editor from the selected row of the main window's visible list;
// a row that names no scorecard opens nothing.
void LoadCurrentlySelectedRound(shell::mainwin& main);

// Installs the editor as the main window's scorecard-editor service.
void registerScorecardEditor();

}  // namespace scorecardeditor
