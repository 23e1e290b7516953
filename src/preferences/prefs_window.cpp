#include "preferences/prefs_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QUrl>
#include <functional>

#include "platform/bevel_button.h"
#include "platform/build_config.h"
#include "platform/filled_rect.h"
#include "platform/fonts.h"
#include "platform/interaction.h"
#include "preferences/preferences_services.h"
#include "preferences/top_tool_bar.h"
#include "shell/application.h"
#include "shell/pictures.h"
#include "store/program_records.h"
#include "store/text_cleaner.h"

namespace preferences {
namespace {

constexpr QSize kContentSize(460, 376);
constexpr QSize kPaneSize(460, 319);

// A label that reports a press of the mouse on it.
class LinkLabel : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> onMouseDown;

 protected:
  void mousePressEvent(QMouseEvent*) override {
    if (onMouseDown) onMouseDown();
  }
};

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  return button;
}

platform::FilledRect* makePane(QWidget* parent, const char* name, QColor fill, QPoint at) {
  auto* pane = new platform::FilledRect(fill, 0, fill, parent);
  pane->setObjectName(QString::fromLatin1(name));
  pane->setGeometry(QRect(at, kPaneSize));
  QPalette palette = pane->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Window, fill);
  pane->setPalette(palette);
  return pane;
}

void setTextColour(QWidget* widget, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  widget->setPalette(palette);
}

QString descriptionText() {
  return QStringLiteral(
      "Teebrook keeps a record of the golf courses you play and of the scorecards of your rounds, with "
      "summaries, statistics and graphs. It is made by Veldstone: more about Teebrook and Veldstone's other "
      "programs is found at the web site below.\n\n"
      "Please send your comments and questions to Veldstone at the address below.");
}

}  // namespace

QPointer<PreferencesWindow>& PreferencesWindow::current() {
  static QPointer<PreferencesWindow> window;
  return window;
}

PreferencesWindow& PreferencesWindow::instance(const PrefsLinks& links) {
  QPointer<PreferencesWindow>& window = current();
  if (!window) window = new PreferencesWindow(links);
  return *window;
}

PreferencesWindow* PreferencesWindow::openWindow() { return current(); }

PreferencesWindow& PreferencesWindow::open(Pane pane, const PrefsLinks& links) {
  PreferencesWindow& window = instance(links);
  window.show();
  window.raise();
  window.activateWindow();
  window.showPane(pane);
  return window;
}

PreferencesWindow::PreferencesWindow(PrefsLinks links)
    : QMainWindow(links.parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      links_(std::move(links)) {
  setObjectName(QStringLiteral("wPrefs"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Preferences"));
  auto* content = new QWidget(this);
  content->setFixedSize(kContentSize);
  setCentralWidget(content);

  createSettingsPane(content);
  createAboutPane(content);
  cancelButton_ = makeButton(content, "PushButton2", QStringLiteral("Cancel"), QRect(154, 336, 70, 20));
  topToolBar_ = new TopToolBar(this);
  addToolBar(Qt::TopToolBarArea, topToolBar_);
  okayButton_ = makeButton(content, "PushButton1", QStringLiteral("Okay"), QRect(236, 336, 70, 20));
  okayButton_->setDefault(true);
  createDefaultsPane(content);

  connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelClicked(); });
  connect(okayButton_, &QPushButton::clicked, this, [this] { okayClicked(); });
  connect(topToolBar_, &QToolBar::actionTriggered, this,
          [this](QAction* item) { topToolBarClicked(item->objectName()); });
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { okayClicked(); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { cancelClicked(); });

  adjustSize();
  setFixedSize(size());
  windowOpened();
}

void PreferencesWindow::createSettingsPane(QWidget* content) {
  settingsRectangle_ = makePane(content, "rSettingsRectangle", Qt::white, QPoint(492, 615));
  QWidget* pane = settingsRectangle_;
  countPartialsCheck_ =
      makeCheckBox(pane, "cCountPartials", QStringLiteral("Include part completed rounds in the course summary"),
                   QRect(20, 104, 412, 20));
  clearConfirmsCheck_ =
      makeCheckBox(pane, "clearconfirms", QStringLiteral("Show confirm dialogs when deleting scorecards and courses"),
                   QRect(20, 148, 412, 20));
  versionCheckCheck_ =
      makeCheckBox(pane, "versioncheckcheckbox", QStringLiteral("Check for updates to TeeBrook automatically"),
                   QRect(20, 195, 310, 20));
  checkNowButton_ = makeButton(pane, "PushButton3", QStringLiteral("Check Now"), QRect(335, 194, 97, 20));
  connect(checkNowButton_, &QPushButton::clicked, this, [this] { checkNowClicked(); });
}

void PreferencesWindow::createAboutPane(QWidget* content) {
  aboutRectangle_ = makePane(content, "rAboutRectangle", Qt::black, QPoint(0, 430));
  QWidget* pane = aboutRectangle_;
  const QColor grey(200, 200, 200);
  const QColor link(100, 200, 255);

  iconPicture_ = new QLabel(pane);
  iconPicture_->setObjectName(QStringLiteral("Canvas1"));
  iconPicture_->setGeometry(49, 63, 128, 128);
  if (const QPixmap* icon = app::roundBallIcon())
    iconPicture_->setPixmap(icon->scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));

  versionLabel_ = makeLabel(pane, "StaticText6", QString(), QRect(49, 201, 128, 20), Qt::AlignHCenter);
  versionLabel_->setFont(platform::smallSystemFont());
  setTextColour(versionLabel_, grey);
  versionLabel_->setText(QStringLiteral("v") + QCoreApplication::applicationVersion());

  creditsText_ = new QTextEdit(pane);
  creditsText_->setObjectName(QStringLiteral("EditField1"));
  creditsText_->setGeometry(189, 63, 222, 184);
  creditsText_->setReadOnly(true);
  creditsText_->setFrameShape(QFrame::NoFrame);
  creditsText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  creditsText_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  creditsText_->setFocusPolicy(Qt::NoFocus);
  creditsText_->setTextInteractionFlags(Qt::NoTextInteraction);
  creditsText_->setFont(platform::smallSystemFont());
  {
    QPalette palette = creditsText_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Base, Qt::black);
      palette.setColor(group, QPalette::Text, grey);
    }
    creditsText_->setPalette(palette);
  }
  creditsText_->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
  creditsText_->document()->setDocumentMargin(0);
  creditsText_->setPlainText(descriptionText());

  auto makeLink = [&](const char* name, const QString& text, QRect geometry, std::function<void()> onMouseDown) {
    auto* label = new LinkLabel(text, pane);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    QFont font = platform::smallSystemFont();
    font.setUnderline(true);
    label->setFont(font);
    setTextColour(label, link);
    label->setCursor(Qt::PointingHandCursor);
    label->onMouseDown = std::move(onMouseDown);
    return label;
  };
  contactAddressLink_ = makeLink("StaticText5", QString::fromLatin1(platform::kMakerContactAddress),
                                 QRect(283, 214, 128, 18), [this] { contactAddressClicked(); });
  webSiteLink_ = makeLink("StaticText4", QUrl(QString::fromLatin1(platform::kMakerWebSite)).host(),
                          QRect(296, 233, 115, 18), [this] { webSiteClicked(); });
}

void PreferencesWindow::createDefaultsPane(QWidget* content) {
  defaultsRectangle_ = makePane(content, "rDefaultsRectangle", Qt::white, QPoint(492, 284));
  QWidget* pane = defaultsRectangle_;
  QLabel* heading = makeLabel(pane, "StaticText1", QStringLiteral("Default Entries for New Scorecards"),
                              QRect(96, 41, 268, 20), Qt::AlignHCenter);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  makeLabel(pane, "StaticText3", QStringLiteral("Name:"), QRect(31, 88, 100, 22), Qt::AlignRight);
  playerNameField_ = new QLineEdit(pane);
  playerNameField_->setObjectName(QStringLiteral("playernametext"));
  playerNameField_->setGeometry(138, 88, 284, 22);
  {
    QPalette palette = playerNameField_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Base, Qt::white);
      palette.setColor(group, QPalette::Text, Qt::black);
    }
    playerNameField_->setPalette(palette);
  }
  playerNameField_->installEventFilter(this);

  makeLabel(pane, "StaticText7", QStringLiteral("Date Format:"), QRect(31, 128, 100, 22), Qt::AlignRight);
  datePopup_ = new QComboBox(pane);
  datePopup_->setObjectName(QStringLiteral("pDatePopup"));
  datePopup_->setGeometry(138, 129, 208, 20);
  {
    const QStringList rows = dateMenuRows(QDate::currentDate());
    for (int position = 0; position < rows.size(); ++position) {
      if (rows[position].isEmpty())
        datePopup_->insertSeparator(position);
      else
        datePopup_->addItem(rows[position]);
    }
  }

  makeLabel(pane, "StaticText8", QStringLiteral("Tee Shot Entry:"), QRect(31, 168, 100, 22), Qt::AlignRight);
  teeShotDefaultButton_ = new platform::BevelButton(pane);
  teeShotDefaultButton_->setObjectName(QStringLiteral("bTeeShotDefault"));
  teeShotDefaultButton_->setGeometry(138, 168, 28, 22);
  teeShotDefaultButton_->setFont(platform::smallSystemFont());
  teeShotDefaultButton_->setToolTip(kTeeShotHelpTag);
  teeShotDefaultButton_->setMenuRows(teeShotMenuRows());
  teeShotDefaultButton_->onAction = [this] { teeShotDefaultButtonClicked(); };

  makeLabel(pane, "StaticText9", QStringLiteral("GIR Entry:"), QRect(31, 208, 100, 22), Qt::AlignRight);
  girDefaultButton_ = new platform::BevelButton(pane);
  girDefaultButton_->setObjectName(QStringLiteral("bGIRDefault"));
  girDefaultButton_->setGeometry(138, 208, 28, 22);
  girDefaultButton_->setFont(platform::smallSystemFont());
  girDefaultButton_->setToolTip(girLook(-1).helpTag);
  girDefaultButton_->setMenuRows(girMenuRows());
  girDefaultButton_->onAction = [this] { girDefaultButtonClicked(); };

  // The buttons show the stored defaults as soon as they exist.
  const preferences_file::PreferenceSet settings = storedSettings();
  teeShotDefaultButton_->setMenuValue(settings.teeShotDefault);
  teeShotDefaultButtonClicked();
  girDefaultButton_->setMenuValue(settings.girDefault);
  girDefaultButtonClicked();
}

void PreferencesWindow::windowOpened() {
  const PreferencesForm form = formOfSettings(storedSettings());
  playerNameField_->setText(form.playerName);
  clearConfirmsCheck_->setChecked(form.showConfirms);
  datePopup_->setCurrentIndex(form.datePosition);
  versionCheckCheck_->setChecked(form.autoVersionCheck);
  countPartialsCheck_->setChecked(form.countPartialRounds);
  playerNameField_->deselect();
  playerNameField_->setCursorPosition(int(playerNameField_->text().size()));
}

preferences_file::PreferenceSet PreferencesWindow::storedSettings() const {
  return links_.records ? links_.records->prefs : preferences_file::PreferenceSet{};
}

PreferencesForm PreferencesWindow::form() const {
  PreferencesForm form;
  form.playerName = playerNameField_->text();
  form.countPartialRounds = countPartialsCheck_->isChecked();
  form.showConfirms = clearConfirmsCheck_->isChecked();
  form.autoVersionCheck = versionCheckCheck_->isChecked();
  form.datePosition = datePopup_->currentIndex();
  form.teeShot = teeShotDefaultButton_->menuValue();
  form.gir = girDefaultButton_->menuValue();
  return form;
}

void PreferencesWindow::showPane(Pane pane) {
  const std::pair<Pane, QWidget*> panes[] = {
      {Pane::About, aboutRectangle_}, {Pane::Settings, settingsRectangle_}, {Pane::Defaults, defaultsRectangle_}};
  for (const auto& [which, rectangle] : panes) {
    if (which == pane)
      rectangle->move(0, 0);
    else
      rectangle->move(rectangle->x(), kPaneHidden);
  }
}

Pane PreferencesWindow::shownPane() const {
  if (aboutRectangle_->pos() == QPoint(0, 0)) return Pane::About;
  if (defaultsRectangle_->pos() == QPoint(0, 0)) return Pane::Defaults;
  return Pane::Settings;
}

void PreferencesWindow::topToolBarClicked(const QString& itemName) {
  const std::pair<const char*, Pane> items[] = {
      {"About", Pane::About}, {"Settings", Pane::Settings}, {"Defaults", Pane::Defaults}};
  for (const auto& [name, pane] : items) {
    if (itemName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
      showPane(pane);
      return;
    }
  }
}

void PreferencesWindow::okayClicked() {
  if (links_.records) {
    storeForm(form(), links_.records->prefs);
    if (links_.settingsStored) links_.settingsStored();
  }
  close();
}

void PreferencesWindow::cancelClicked() { close(); }

void PreferencesWindow::checkNowClicked() {
  if (links_.checkForUpdates) links_.checkForUpdates();
}

void PreferencesWindow::contactAddressClicked() {
  shell::mailMaker();
  close();
}

void PreferencesWindow::webSiteClicked() {
  close();
  shell::openMakerWebSite();
}

void PreferencesWindow::playerNameFieldFocusOut() {
  playerNameField_->setText(store::toValidXml(playerNameField_->text()));
}

void PreferencesWindow::teeShotDefaultButtonClicked() {
  teeShotDefaultButton_->setPicture(app::teeShotPicture(teeShotDefaultButton_->menuValue()));
}

void PreferencesWindow::girDefaultButtonClicked() {
  const GirLook look = girLook(girDefaultButton_->menuValue());
  girDefaultButton_->setCaption(look.caption);
  girDefaultButton_->setToolTip(look.helpTag);
}

void PreferencesWindow::closeEvent(QCloseEvent* event) {
  // Closed for good: the next opening builds a new window from the settings.
  if (current() == this) current() = nullptr;
  QMainWindow::closeEvent(event);
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == playerNameField_ && event->type() == QEvent::FocusOut) playerNameFieldFocusOut();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace preferences
