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

inline constexpr int kHiddenPaneTop = 1000;  // a hidden pane's top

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

  // The controls, for tests.
  QWidget* paneRectangle(Pane pane) const;
  TopToolBar* topToolBar() const { return ui_.topToolBar; }
  QPushButton* cancelButton() const { return ui_.cancelButton; }
  QPushButton* okayButton() const { return ui_.okayButton; }
  QLabel* versionLabel() const { return ui_.versionLabel; }
  QTextEdit* creditsText() const { return ui_.creditsText; }
  QLabel* contactAddressLink() const { return ui_.contactAddressLink; }
  QLabel* webSiteLink() const { return ui_.webSiteLink; }
  QCheckBox* countPartialsCheck() const { return ui_.countPartialsCheck; }
  QCheckBox* clearConfirmsCheck() const { return ui_.clearConfirmsCheck; }
  QCheckBox* versionCheckCheck() const { return ui_.versionCheckCheck; }
  QPushButton* checkNowButton() const { return ui_.checkNowButton; }
  QLineEdit* playerNameField() const { return ui_.playerNameField; }
  QComboBox* datePopup() const { return ui_.datePopup; }
  platform::BevelButton* teeShotDefaultButton() const { return ui_.teeShotDefaultButton; }
  platform::BevelButton* girDefaultButton() const { return ui_.girDefaultButton; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Closing from the window manager is "Cancel".
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Controls {
    TopToolBar* topToolBar = nullptr;
    QPushButton* cancelButton = nullptr;  // "Cancel"
    QPushButton* okayButton = nullptr;    // "Okay"

    platform::FilledRect* aboutRectangle = nullptr;
    QLabel* iconPicture = nullptr;
    QLabel* versionLabel = nullptr;
    QTextEdit* creditsText = nullptr;
    QLabel* contactAddressLink = nullptr;
    QLabel* webSiteLink = nullptr;

    platform::FilledRect* settingsRectangle = nullptr;
    QCheckBox* countPartialsCheck = nullptr;
    QCheckBox* clearConfirmsCheck = nullptr;
    QCheckBox* versionCheckCheck = nullptr;
    QPushButton* checkNowButton = nullptr;  // "Check Now"

    platform::FilledRect* defaultsRectangle = nullptr;
    QLineEdit* playerNameField = nullptr;
    QComboBox* datePopup = nullptr;
    platform::BevelButton* teeShotDefaultButton = nullptr;
    platform::BevelButton* girDefaultButton = nullptr;
  };

  explicit PreferencesWindow(PrefsLinks links);
  preferences_file::PreferenceSet storedSettings() const;
  void createSettingsPane(QWidget* content);
  void createAboutPane(QWidget* content);
  void createDefaultsPane(QWidget* content);
  void windowOpened();
  static QPointer<PreferencesWindow>& current();

  // Handlers.
  void okayClicked();
  void cancelClicked();
  void checkNowClicked();
  void contactAddressClicked();
  void webSiteClicked();
  void playerNameFieldFocusOut();
  void teeShotDefaultButtonClicked();
  void girDefaultButtonClicked();

  Controls ui_;
  PrefsLinks links_;
};

}  // namespace preferences
