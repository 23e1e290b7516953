#pragma once
// The preferences window: the about box and the settings in one document
// window, one pane at a time under its toolbar.
#include <QMainWindow>
#include <QPointer>
#include <functional>

#include "preferences/preferences_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace platform {
class BevelButton;
class FilledRect;
}  // namespace platform

namespace store {
struct ProgramRecords;
}

namespace preferences {

class TopToolBar;

enum class Pane { About, Settings, Defaults };

// What the window works on, given by the code that opens it. Without
// records it shows the default settings and stores nothing.
struct PrefsLinks {
  store::ProgramRecords* records = nullptr;
  QWidget* parent = nullptr;
  std::function<void()> settingsStored;   // after "OK" stored the settings
  std::function<void()> checkForUpdates;  // "Check Now"
};

class wPrefs : public QMainWindow {
  Q_OBJECT
 public:
  // The open window; when none is open a new one is built over `links` and
  // filled from their settings (not shown).
  static wPrefs& instance(const PrefsLinks& links);
  // The open window or nullptr.
  static wPrefs* openWindow();
  // Shows the window (brought to the front as it stands) on a pane.
  static wPrefs& open(Pane pane, const PrefsLinks& links);

  // Moves the pane under the toolbar and the other two out of view.
  void showPane(Pane pane);
  // The pane under the toolbar.
  Pane shownPane() const;

  // What the Settings and Defaults panes hold now.
  PreferencesForm form() const;

  static constexpr int kPaneHidden = 1000;  // a hidden pane's top

  TopToolBar* TopToolBar1 = nullptr;
  QPushButton* PushButton2 = nullptr;  // "Cancel"
  QPushButton* PushButton1 = nullptr;  // "Okay"

  platform::FilledRect* rAboutRectangle = nullptr;
  QLabel* Canvas1 = nullptr;
  QLabel* StaticText6 = nullptr;  // version
  QTextEdit* EditField1 = nullptr;
  QLabel* StaticText5 = nullptr;  // contact address
  QLabel* StaticText4 = nullptr;  // web site

  platform::FilledRect* rSettingsRectangle = nullptr;
  QCheckBox* cCountPartials = nullptr;
  QCheckBox* clearconfirms = nullptr;
  QCheckBox* versioncheckcheckbox = nullptr;
  QPushButton* PushButton3 = nullptr;  // "Check Now"

  platform::FilledRect* rDefaultsRectangle = nullptr;
  QLineEdit* playernametext = nullptr;
  QComboBox* pDatePopup = nullptr;
  platform::BevelButton* bTeeShotDefault = nullptr;
  platform::BevelButton* bGIRDefault = nullptr;

  // Handlers.
  void PushButton1_Action();
  void PushButton2_Action();
  void PushButton3_Action();
  void TopToolBar1_Action(const QString& itemName);
  void StaticText5_MouseDown();
  void StaticText4_MouseDown();
  void playernametext_LostFocus();
  void bTeeShotDefault_Action();
  void bGIRDefault_Action();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing from the window manager is "Cancel".
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit wPrefs(PrefsLinks links);
  prefsfile::PreferenceSet storedSettings() const;
  void createSettingsPane(QWidget* content);
  void createAboutPane(QWidget* content);
  void createDefaultsPane(QWidget* content);
  void Event_Open();
  static QPointer<wPrefs>& current();

  PrefsLinks links_;
};

}  // namespace preferences
