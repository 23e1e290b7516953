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
class MainWindow;
}

namespace scorecard_editor {

using platform::BevelButton;

// Per-hole controls, indexed by hole number 1-18 (element 0 unused).
template <typename T>
using HoleControls = std::array<T*, kHoles + 1>;

class ScorecardEditor : public QDialog {
  Q_OBJECT
 public:
  // The open editor; when none is open a new one is built and shown.
  static ScorecardEditor& instance(shell::MainWindow& main);
  static bool exists();
  // The open editor or nullptr.
  static ScorecardEditor* openEditor();
  ~ScorecardEditor() override;

  // Fills the editor from store row `storeRow` of the main window's
  // scorecards; "Okay" writes back to that same row.
  void load(int storeRow);
  int storeRow() const { return storeRow_; }

  // Properties.
  std::array<QString, kHoles + 1> info;  // hole comments; 0 unused
  QString infoIn;
  QString infoOut;
  QString roundInfo;
  QString courseNameText_;
  bool finishedLoading = false;
  QString currentEditInfo;  // "1".."18", "infoout", "infoin", "roundinfo"; empty when closed
  int numberOfHoles = kHoles;
  bool validStrokeIndexes = false;
  bool finishedLoadingRound = false;

  // Header band.
  platform::FilledRect* roundInfoBackground_ = nullptr;
  QLabel* courseLabel_ = nullptr;
  QComboBox* courseMenu_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLineEdit* nameText_ = nullptr;
  QLabel* handicapLabel_ = nullptr;
  QLineEdit* handicapText_ = nullptr;
  QLabel* partRoundLabel_ = nullptr;
  QCheckBox* partialRoundCheck_ = nullptr;
  QLabel* stablefordLabel_ = nullptr;
  QCheckBox* stablefordCheck_ = nullptr;
  QLabel* dateLabel_ = nullptr;
  QLineEdit* dateText_ = nullptr;
  QLabel* tournamentLabel_ = nullptr;
  QLineEdit* competitionField_ = nullptr;
  QFrame* infoSeparator_ = nullptr;

  // Weather, in stored order: Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog.
  QCheckBox* cloudCheck_ = nullptr;
  QCheckBox* sunCheck_ = nullptr;
  QCheckBox* rainCheck_ = nullptr;
  QCheckBox* windCheck_ = nullptr;
  QCheckBox* hailCheck_ = nullptr;
  QCheckBox* snowCheck_ = nullptr;
  QCheckBox* mistCheck_ = nullptr;
  QCheckBox* fogCheck_ = nullptr;
  std::array<QCheckBox*, kWeatherFlags> weatherBoxes() const;
  QFrame* bottomSeparator_ = nullptr;

  // Left canvas: the hole grid and its totals.
  QWidget* leftCanvas_ = nullptr;
  HoleControls<QLabel> holeText_{};
  HoleControls<QLineEdit> par{};
  HoleControls<QLineEdit> yards{};
  HoleControls<QLineEdit> strokeIndex_{};
  HoleControls<QLineEdit> putt{};
  HoleControls<QLineEdit> score{};
  HoleControls<QLineEdit> overUnder_{};
  QLabel* parHeading_ = nullptr;
  QLabel* yardsHeading_ = nullptr;
  QLabel* indexHeading_ = nullptr;
  QLabel* puttsHeading_ = nullptr;
  QLabel* strokesHeading_ = nullptr;
  QLabel* overUnderText_ = nullptr;
  QLabel* outText_ = nullptr;
  QLineEdit* parOut_ = nullptr;
  QLineEdit* yardsOut_ = nullptr;
  QLineEdit* puttsOut_ = nullptr;
  QLineEdit* scoreTotalOut_ = nullptr;
  QLineEdit* overUnderTotalOut_ = nullptr;
  QLabel* inText_ = nullptr;
  QLineEdit* parIn_ = nullptr;
  QLineEdit* yardsIn_ = nullptr;
  QLineEdit* puttsIn_ = nullptr;
  QLineEdit* scoreTotalIn_ = nullptr;
  QLineEdit* overUnderTotalIn_ = nullptr;
  QLabel* totalLabel_ = nullptr;
  QLineEdit* parTotal_ = nullptr;
  QLineEdit* yardsTotal_ = nullptr;
  QLineEdit* puttsTotal_ = nullptr;
  QLineEdit* scoreTotal_ = nullptr;
  QLineEdit* overUnderTotal_ = nullptr;
  QLabel* netLabel_ = nullptr;
  QLineEdit* netScoreTotal_ = nullptr;
  QLineEdit* netOverUnder_ = nullptr;

  // Right canvas: tee shot, green in regulation, comments.
  QWidget* rightCanvas_ = nullptr;
  HoleControls<BevelButton> fairwayButton_{};
  HoleControls<BevelButton> girButtons_{};
  HoleControls<BevelButton> infoButtons_{};
  BevelButton* infoButtonOut_ = nullptr;
  BevelButton* infoButtonIn_ = nullptr;
  BevelButton* infoButtonTotal_ = nullptr;
  QLabel* teeShotHeading_ = nullptr;
  QLabel* girHeading_ = nullptr;
  QLabel* commentsHeading_ = nullptr;

  // Stableford columns (out of sight in stroke play).
  QLabel* stablefordHeader_ = nullptr;
  QLabel* adjustedParLabel_ = nullptr;
  HoleControls<QLineEdit> adjustedPar_{};
  QLineEdit* adjustedParOut_ = nullptr;
  QLineEdit* adjustedParIn_ = nullptr;
  QLineEdit* adjustedParTotal_ = nullptr;
  QLabel* stablefordText_ = nullptr;
  HoleControls<QLineEdit> stableford{};
  QLineEdit* stablefordOut_ = nullptr;
  QLineEdit* stablefordIn_ = nullptr;
  QLineEdit* stablefordTotal_ = nullptr;

  QPlainTextEdit* commentsField_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QPushButton* okayButton_ = nullptr;

  // Course choice.
  void updateCourseMenu();
  void courseMenuChanged();
  void loadCourseDetails();

  // Every derived display from the fields: over/under, the strokes and putts
  // totals, the net score and, in Stableford mode, adjusted pars and points.
  void recalculate();
  bool checkForValidStrokeIndex() const;

  // Handlers.
  void stablefordCheckClicked();
  void okayButtonClicked();
  void cancelButtonClicked();
  void infoButtonsClicked(int hole);
  void infoButtonOutClicked();
  void infoButtonInClicked();
  void infoButtonTotalClicked();
  void fairwayButtonClicked(int hole);
  void girButtonsClicked(int hole);

  // Stores the comment open in the floating field, moves the field out of
  // sight and gives every comment button its picture.
  void closeCommentsWindow();
  // Return, Enter and Escape store an open comment; true when the key was used.
  bool keyPressed(const QString& key);
  void mousePressed();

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
  explicit ScorecardEditor(shell::MainWindow& main);
  void createControls();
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

  shell::MainWindow* main_;
  int storeRow_ = -1;
  bool closed_ = false;
  // Controls that keep their distance to the bottom edge, with their tops as built.
  std::vector<std::pair<QWidget*, int>> bottomLocked_;
  QPointer<QWidget> focusBeforeComment_;
};

// Fills the editor from the selected row of the main window's visible list;
// a row that names no scorecard opens nothing.
void loadSelectedRound(shell::MainWindow& main);

// Installs the editor as the main window's scorecard-editor service.
void registerScorecardEditor();

}  // namespace scorecard_editor
