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

class PreferencesWindow : public QMainWindow {
  Q_OBJECT
 public:
  // The open window; when none is open a new one is built over `links` and
  // filled from their settings (not shown).
  static PreferencesWindow& instance(const PrefsLinks& links);
  // The open window or nullptr.
  static PreferencesWindow* openWindow();
  // Shows the window (brought to the front as it stands) on a pane.
  static PreferencesWindow& open(Pane pane, const PrefsLinks& links);

  // Moves the pane under the toolbar and the other two out of view.
  void showPane(Pane pane);
  // The pane under the toolbar.
  Pane shownPane() const;

  // What the Settings and Defaults panes hold now.
  PreferencesForm form() const;

  static constexpr int kPaneHidden = 1000;  // a hidden pane's top

  TopToolBar* topToolBar_ = nullptr;
  QPushButton* cancelButton_ = nullptr;  // "Cancel"
  QPushButton* okayButton_ = nullptr;    // "Okay"

  platform::FilledRect* aboutRectangle_ = nullptr;
  QLabel* iconPicture_ = nullptr;
  QLabel* versionLabel_ = nullptr;  // version
  QTextEdit* creditsText_ = nullptr;
  QLabel* contactAddressLink_ = nullptr;  // contact address
  QLabel* webSiteLink_ = nullptr;         // web site

  platform::FilledRect* settingsRectangle_ = nullptr;
  QCheckBox* countPartialsCheck_ = nullptr;
  QCheckBox* clearConfirmsCheck_ = nullptr;
  QCheckBox* versionCheckCheck_ = nullptr;
  QPushButton* checkNowButton_ = nullptr;  // "Check Now"

  platform::FilledRect* defaultsRectangle_ = nullptr;
  QLineEdit* playerNameField_ = nullptr;
  QComboBox* datePopup_ = nullptr;
  platform::BevelButton* teeShotDefaultButton_ = nullptr;
  platform::BevelButton* girDefaultButton_ = nullptr;

  // Handlers.
  void okayClicked();
  void cancelClicked();
  void checkNowClicked();
  void topToolBarClicked(const QString& itemName);
  void contactAddressClicked();
  void webSiteClicked();
  void playerNameFieldFocusOut();
  void teeShotDefaultButtonClicked();
  void girDefaultButtonClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing from the window manager is "Cancel".
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit PreferencesWindow(PrefsLinks links);
  preferences_file::PreferenceSet storedSettings() const;
  void createSettingsPane(QWidget* content);
  void createAboutPane(QWidget* content);
  void createDefaultsPane(QWidget* content);
  void windowOpened();
  static QPointer<PreferencesWindow>& current();

  PrefsLinks links_;
};

}  // namespace preferences
