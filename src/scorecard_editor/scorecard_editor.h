#pragma once
// The scorecard editor: one scorecard viewed and edited hole by hole, with
// its course, derived totals, Stableford columns and comments. The scoring
// itself is in scoring_rules.h and scorecard_totals.h; the record cells in
// scorecard_form.h.
#include <QDialog>
#include <QPointer>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "scorecard_editor/comment_key.h"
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

  // The editor's values as "Okay" would store them.
  ScorecardForm form() const;
  // The comment open in the floating field; none while it is closed.
  std::optional<CommentKey> editedComment() const { return editedComment_; }
  // 9 or 18, after the round's course.
  int numberOfHoles() const { return numberOfHoles_; }
  // The loading has chosen the course and applied the round type.
  bool finishedLoading() const { return finishedLoading_ && finishedLoadingRound_; }

  static constexpr int kHeight18 = 670;
  static constexpr int kHeight9 = 412;
  static constexpr int kWidth = 600;

  // Controls, for tests to drive and read; per-hole ones by hole number 1-18.
  QComboBox* courseMenu() const { return ui_.courseMenu; }
  QLineEdit* nameText() const { return ui_.nameText; }
  QLineEdit* handicapText() const { return ui_.handicapText; }
  QCheckBox* partialRoundCheck() const { return ui_.partialRoundCheck; }
  QCheckBox* stablefordCheck() const { return ui_.stablefordCheck; }
  QLineEdit* dateText() const { return ui_.dateText; }
  QLineEdit* competitionField() const { return ui_.competitionField; }
  // In stored order: Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog.
  std::array<QCheckBox*, kWeatherFlags> weatherBoxes() const;
  QWidget* leftCanvas() const { return ui_.leftCanvas; }
  QWidget* rightCanvas() const { return ui_.rightCanvas; }
  QLabel* holeText(int h) const { return ui_.holeText[h]; }
  QLineEdit* par(int h) const { return ui_.par[h]; }
  QLineEdit* yards(int h) const { return ui_.yards[h]; }
  QLineEdit* putt(int h) const { return ui_.putt[h]; }
  QLineEdit* score(int h) const { return ui_.score[h]; }
  QLineEdit* overUnder(int h) const { return ui_.overUnder[h]; }
  QLabel* outText() const { return ui_.outText; }
  QLineEdit* parOut() const { return ui_.parOut; }
  QLineEdit* yardsOut() const { return ui_.yardsOut; }
  QLineEdit* puttsOut() const { return ui_.puttsOut; }
  QLineEdit* scoreTotalOut() const { return ui_.scoreTotalOut; }
  QLineEdit* overUnderTotalOut() const { return ui_.overUnderTotalOut; }
  QLabel* inText() const { return ui_.inText; }
  QLineEdit* parIn() const { return ui_.parIn; }
  QLineEdit* yardsIn() const { return ui_.yardsIn; }
  QLineEdit* puttsIn() const { return ui_.puttsIn; }
  QLineEdit* scoreTotalIn() const { return ui_.scoreTotalIn; }
  QLineEdit* overUnderTotalIn() const { return ui_.overUnderTotalIn; }
  QLabel* totalLabel() const { return ui_.totalLabel; }
  QLineEdit* parTotal() const { return ui_.parTotal; }
  QLineEdit* yardsTotal() const { return ui_.yardsTotal; }
  QLineEdit* puttsTotal() const { return ui_.puttsTotal; }
  QLineEdit* scoreTotal() const { return ui_.scoreTotal; }
  QLineEdit* overUnderTotal() const { return ui_.overUnderTotal; }
  QLineEdit* netScoreTotal() const { return ui_.netScoreTotal; }
  QLineEdit* netOverUnder() const { return ui_.netOverUnder; }
  BevelButton* fairwayButton(int h) const { return ui_.fairwayButton[h]; }
  BevelButton* girButton(int h) const { return ui_.girButtons[h]; }
  BevelButton* commentButton(CommentKey key) const;
  QLabel* stablefordHeader() const { return ui_.stablefordHeader; }
  QLineEdit* adjustedPar(int h) const { return ui_.adjustedPar[h]; }
  QLineEdit* adjustedParOut() const { return ui_.adjustedParOut; }
  QLineEdit* adjustedParIn() const { return ui_.adjustedParIn; }
  QLineEdit* adjustedParTotal() const { return ui_.adjustedParTotal; }
  QLineEdit* stableford(int h) const { return ui_.stableford[h]; }
  QLineEdit* stablefordOut() const { return ui_.stablefordOut; }
  QLineEdit* stablefordIn() const { return ui_.stablefordIn; }
  QLineEdit* stablefordTotal() const { return ui_.stablefordTotal; }
  QPlainTextEdit* commentsField() const { return ui_.commentsField; }
  QPushButton* cancelButton() const { return ui_.cancelButton; }
  QPushButton* okayButton() const { return ui_.okayButton; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  // The controls, container by container as they are built.
  struct Controls {
    // Right canvas: tee shot, green in regulation, comments.
    QWidget* rightCanvas = nullptr;
    HoleControls<BevelButton> fairwayButton{};
    HoleControls<BevelButton> girButtons{};
    HoleControls<BevelButton> infoButtons{};
    BevelButton* infoButtonOut = nullptr;
    BevelButton* infoButtonIn = nullptr;
    BevelButton* infoButtonTotal = nullptr;
    QLabel* teeShotHeading = nullptr;
    QLabel* girHeading = nullptr;
    QLabel* commentsHeading = nullptr;

    // Left canvas: the hole grid and its totals.
    QWidget* leftCanvas = nullptr;
    HoleControls<QLabel> holeText{};
    HoleControls<QLineEdit> par{};
    HoleControls<QLineEdit> yards{};
    HoleControls<QLineEdit> strokeIndex{};
    HoleControls<QLineEdit> putt{};
    HoleControls<QLineEdit> score{};
    HoleControls<QLineEdit> overUnder{};
    QLabel* parHeading = nullptr;
    QLabel* yardsHeading = nullptr;
    QLabel* indexHeading = nullptr;
    QLabel* puttsHeading = nullptr;
    QLabel* strokesHeading = nullptr;
    QLabel* overUnderText = nullptr;
    QLabel* outText = nullptr;
    QLineEdit* parOut = nullptr;
    QLineEdit* yardsOut = nullptr;
    QLineEdit* puttsOut = nullptr;
    QLineEdit* scoreTotalOut = nullptr;
    QLineEdit* overUnderTotalOut = nullptr;
    QLabel* inText = nullptr;
    QLineEdit* parIn = nullptr;
    QLineEdit* yardsIn = nullptr;
    QLineEdit* puttsIn = nullptr;
    QLineEdit* scoreTotalIn = nullptr;
    QLineEdit* overUnderTotalIn = nullptr;
    QLabel* totalLabel = nullptr;
    QLineEdit* parTotal = nullptr;
    QLineEdit* yardsTotal = nullptr;
    QLineEdit* puttsTotal = nullptr;
    QLineEdit* scoreTotal = nullptr;
    QLineEdit* overUnderTotal = nullptr;
    QLabel* netLabel = nullptr;
    QLineEdit* netScoreTotal = nullptr;
    QLineEdit* netOverUnder = nullptr;

    // Header band.
    platform::FilledRect* roundInfoBackground = nullptr;
    QLabel* courseLabel = nullptr;
    QComboBox* courseMenu = nullptr;
    QLabel* nameLabel = nullptr;
    QLineEdit* nameText = nullptr;
    QLabel* handicapLabel = nullptr;
    QLineEdit* handicapText = nullptr;
    QLabel* partRoundLabel = nullptr;
    QCheckBox* partialRoundCheck = nullptr;
    QLabel* stablefordLabel = nullptr;
    QCheckBox* stablefordCheck = nullptr;
    QLabel* dateLabel = nullptr;
    QLineEdit* dateText = nullptr;
    QLabel* tournamentLabel = nullptr;
    QLineEdit* competitionField = nullptr;
    QFrame* infoSeparator = nullptr;

    // Weather, in stored order: Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog.
    QCheckBox* cloudCheck = nullptr;
    QCheckBox* sunCheck = nullptr;
    QCheckBox* rainCheck = nullptr;
    QCheckBox* windCheck = nullptr;
    QCheckBox* hailCheck = nullptr;
    QCheckBox* snowCheck = nullptr;
    QCheckBox* mistCheck = nullptr;
    QCheckBox* fogCheck = nullptr;
    QFrame* bottomSeparator = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* okayButton = nullptr;

    // Stableford columns (out of sight in stroke play).
    QLabel* stablefordHeader = nullptr;
    QLabel* adjustedParLabel = nullptr;
    QLabel* stablefordText = nullptr;
    HoleControls<QLineEdit> adjustedPar{};
    HoleControls<QLineEdit> stableford{};
    QLineEdit* adjustedParOut = nullptr;
    QLineEdit* adjustedParIn = nullptr;
    QLineEdit* adjustedParTotal = nullptr;
    QLineEdit* stablefordOut = nullptr;
    QLineEdit* stablefordIn = nullptr;
    QLineEdit* stablefordTotal = nullptr;

    QPlainTextEdit* commentsField = nullptr;
  };

  explicit ScorecardEditor(shell::MainWindow& main);
  void createControls();
  void createRightCanvas();
  void createLeftCanvas();
  void createHeader();
  void createWindowControls();
  void setTabOrderOfControls();

  // Course choice.
  void updateCourseMenu();
  void courseMenuChanged();
  void loadCourseDetails();
  void setArrangement(int holes);
  void setWindowHeight(int height);

  // Every derived display from the fields: over/under, the strokes and putts
  // totals, the net score and, in Stableford mode, adjusted pars and points.
  void recalculate();
  bool checkForValidStrokeIndex() const;
  void setStablefordArrangement(bool on);

  // Handlers.
  void stablefordCheckClicked();
  void okayButtonClicked();
  void cancelButtonClicked();
  void fairwayButtonClicked(int hole);
  void girButtonsClicked(int hole);
  void commentButtonClicked(CommentKey key);
  void commentButtonEntered(CommentKey key);

  // Stores the comment open in the floating field, moves the field out of
  // sight and gives every comment button its picture.
  void closeCommentsWindow();
  QString& comment(CommentKey key);
  void restFocusAfterComment();
  // Return, Enter and Escape store an open comment; true when the key was used.
  bool keyPressed(const QString& key);
  void mousePressed();

  // A control's position in the window's content area.
  QPoint positionInWindow(const QWidget* control) const;

  void fillFrom(const ScorecardForm& form);
  void closeEditor();
  void endInstance();

  Controls ui_;
  shell::MainWindow* main_;
  int storeRow_ = -1;
  bool closed_ = false;

  // Comments: of the holes by number (0 unused), of the nines and the round.
  std::array<QString, kHoles + 1> holeComments_;
  QString firstNineComment_;
  QString lastNineComment_;
  QString roundComment_;
  std::optional<CommentKey> editedComment_;

  // The round's course by name; empty for none.
  QString courseName_;
  int numberOfHoles_ = kHoles;
  // The loading has passed the course choice, and then the round type.
  bool finishedLoading_ = false;
  bool finishedLoadingRound_ = false;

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
