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

  QCheckBox* netScoreCheck_ = nullptr;
  QCheckBox* handicapCheck_ = nullptr;
  QCheckBox* outCheck_ = nullptr;
  QCheckBox* inCheck_ = nullptr;
  QCheckBox* partRoundCheck_ = nullptr;
  QCheckBox* stablefordCheck_ = nullptr;
  QCheckBox* tournamentCheck_ = nullptr;
  QPushButton* okayButton_ = nullptr;    // "Okay"
  QPushButton* cancelButton_ = nullptr;  // "Cancel"

  // The optional boxes in numbering order.
  std::array<QCheckBox*, kOptionalColumns> optionalBoxes() const;

  void okayClicked();
  void cancelClicked();

 protected:
  void done(int result) override;

 private:
  explicit ListViewOptionsWindow(shell::MainWindow& main);
  void windowOpened();
  static QPointer<ListViewOptionsWindow>& current();

  shell::MainWindow* main_;
};

}  // namespace preferences
