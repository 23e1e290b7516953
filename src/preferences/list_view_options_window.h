#pragma once
// "View Options": which optional columns the visible scorecard list shows.
#include <QDialog>
#include <QPointer>
#include <array>

#include "preferences/list_columns.h"

class QCheckBox;
class QPushButton;

namespace shell {
class MainWindow;
}

namespace preferences {

class ListViewOptionsWindow : public QDialog {
  Q_OBJECT
 public:
  // The open window; when none is open a new one is built from the main
  // window's settings and shown.
  static ListViewOptionsWindow& instance(shell::MainWindow& main);
  // The open window or nullptr.
  static ListViewOptionsWindow* openWindow();

  // The controls, for tests: the optional boxes in numbering order, and the
  // ticked and disabled boxes of the columns always shown.
  std::array<QCheckBox*, kOptionalColumns> optionalBoxes() const;
  std::array<QCheckBox*, kFixedColumns> fixedBoxes() const;
  QPushButton* okayButton() const { return ui_.okayButton; }
  QPushButton* cancelButton() const { return ui_.cancelButton; }

 protected:
  void done(int result) override;

 private:
  struct Controls {
    std::array<QCheckBox*, kFixedColumns> fixedBoxes{};  // Player, Date, Course, Score
    QCheckBox* netScoreCheck = nullptr;
    QCheckBox* handicapCheck = nullptr;
    QCheckBox* outCheck = nullptr;
    QCheckBox* inCheck = nullptr;
    QCheckBox* partRoundCheck = nullptr;
    QCheckBox* stablefordCheck = nullptr;
    QCheckBox* tournamentCheck = nullptr;
    QPushButton* okayButton = nullptr;    // "Okay"
    QPushButton* cancelButton = nullptr;  // "Cancel"
  };

  explicit ListViewOptionsWindow(shell::MainWindow& main);
  void windowOpened();
  void okayClicked();
  void cancelClicked();
  static QPointer<ListViewOptionsWindow>& current();

  Controls ui_;
  shell::MainWindow* main_;
};

}  // namespace preferences
