#pragma once
// "View Options": which optional columns the visible scorecard list shows.
#include <QDialog>
#include <QPointer>
#include <array>

#include "preferences/list_columns.h"

class QCheckBox;
class QPushButton;

namespace shell {
class mainwin;
}

namespace preferences {

class wListViewOptions : public QDialog {
  Q_OBJECT
 public:
  // The open window; when none is open a new one is built from the main
  // window's settings and shown.
  static wListViewOptions& instance(shell::mainwin& main);
  // The open window or nullptr.
  static wListViewOptions* openWindow();

  QCheckBox* cNetScore = nullptr;
  QCheckBox* cHandicap = nullptr;
  QCheckBox* cOut = nullptr;
  QCheckBox* cIn = nullptr;
  QCheckBox* cPartRound = nullptr;
  QCheckBox* cStableford = nullptr;
  QCheckBox* cTournament = nullptr;
  QPushButton* PushButton1 = nullptr;  // "Okay"
  QPushButton* PushButton2 = nullptr;  // "Cancel"

  // The optional boxes in numbering order.
  std::array<QCheckBox*, kOptionalColumns> optionalBoxes() const;

  void PushButton1_Action();
  void PushButton2_Action();

 protected:
  void done(int result) override;

 private:
  explicit wListViewOptions(shell::mainwin& main);
  void Event_Open();
  static QPointer<wListViewOptions>& current();

  shell::mainwin* main_;
};

}  // namespace preferences
