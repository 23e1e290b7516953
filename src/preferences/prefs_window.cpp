/*
 * Builds and runs the one preferences window, whose three panes share a content area. The
 * constructor makes all controls and fills them from the stored settings; showPane then only moves
 * panes, so edits survive a change of pane. Nothing is written until "Okay", which reads the
 * controls through form(), stores them, tells the owner and closes. Closing by any route drops the
 * window from current(), and the next opening builds a fresh one.
 */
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

// The content is 57 pixels taller than a pane (376 - 319). That strip stays free for "Cancel" and
// "Okay", which start at 336.
constexpr QSize kContentSize(460, 376);
constexpr QSize kPaneSize(460, 319);

// A label that reports a press of the mouse on it.
class LinkLabel : public QLabel {
 public:
  using QLabel::QLabel;
  void setMouseDownHandler(std::function<void()> handler) { mouseDownHandler_ = std::move(handler); }

 protected:
  // Acts on the press, not the release, and for whichever mouse button was used.
  void mousePressEvent(QMouseEvent*) override {
    if (mouseDownHandler_) mouseDownHandler_();
  }

 private:
  std::function<void()> mouseDownHandler_;
};

// Adds the vertical centring itself, so callers pass only the horizontal alignment.
QLabel* makeLabel(QWidget* parent, const QString& text, QRect geometry, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

QCheckBox* makeCheckBox(QWidget* parent, const QString& caption, QRect geometry) {
  auto* box = new QCheckBox(caption, parent);
  box->setGeometry(geometry);
  return box;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(geometry);
  button->setAutoDefault(false);
  return button;
}

platform::FilledRect* makePane(QWidget* parent, QColor fill, QPoint at) {
  auto* pane = new platform::FilledRect(fill, 0, fill, parent);
  pane->setGeometry(QRect(at, kPaneSize));
  // Child widgets inherit this palette, so captions stay black on the white panes under a dark
  // desktop theme too. On the black about pane the labels need their own colour from
  // setTextColour.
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

// The QPointer turns null by itself when the window is destroyed without being closed, as happens
// when its parent goes.
QPointer<PreferencesWindow>& PreferencesWindow::current() {
  static QPointer<PreferencesWindow> window;
  return window;
}

// The links count only when a window is built. If one is open already, it keeps the links it was
// made with and the ones given here are ignored.
PreferencesWindow& PreferencesWindow::instance(const PrefsLinks& links) {
  QPointer<PreferencesWindow>& window = current();
  if (!window) window = new PreferencesWindow(links);
  return *window;
}

PreferencesWindow* PreferencesWindow::openWindow() { return current(); }

// A window that is already open keeps its unsaved edits; only the pane changes.
PreferencesWindow& PreferencesWindow::open(Pane pane, const PrefsLinks& links) {
  PreferencesWindow& window = instance(links);
  window.show();
  window.raise();
  window.activateWindow();
  window.showPane(pane);
  return window;
}

// The parent owns this window, but Qt::Window makes it a top-level window of its own. The
// customised hints ask for a title and a minimise button and leave out the close button.
PreferencesWindow::PreferencesWindow(PrefsLinks links)
    : QMainWindow(links.parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      links_(std::move(links)) {
  // close() is therefore the end of the object, and the handlers need not delete it.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Preferences"));
  auto* content = new QWidget(this);
  content->setFixedSize(kContentSize);
  setCentralWidget(content);

  // The controls must exist before the connections below and before windowOpened, which use them
  // without a null check. The order of creation also sets the tab order: the settings controls,
  // "Cancel", "Okay", then the defaults.
  createSettingsPane(content);
  createAboutPane(content);
  ui_.cancelButton = makeButton(content, QStringLiteral("Cancel"), QRect(154, 336, 70, 20));
  ui_.topToolBar = new TopToolBar(this);
  addToolBar(Qt::TopToolBarArea, ui_.topToolBar);
  ui_.okayButton = makeButton(content, QStringLiteral("Okay"), QRect(236, 336, 70, 20));
  ui_.okayButton->setDefault(true);
  createDefaultsPane(content);

  connect(ui_.cancelButton, &QPushButton::clicked, this, [this] { cancelClicked(); });
  connect(ui_.okayButton, &QPushButton::clicked, this, [this] { okayClicked(); });
  const std::pair<QAction*, Pane> items[] = {{ui_.topToolBar->aboutItem(), Pane::About},
                                             {ui_.topToolBar->settingsItem(), Pane::Settings},
                                             {ui_.topToolBar->defaultsItem(), Pane::Defaults}};
  // The pane is copied under its own name because C++17 lambdas cannot capture a structured
  // binding directly.
  for (const auto& [item, pane] : items)
    connect(item, &QAction::triggered, this, [this, pane = pane] { showPane(pane); });
  // A default button answers Return only inside a QDialog. This is a QMainWindow, so Return, the
  // keypad's Enter and Escape get shortcuts.
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { okayClicked(); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { cancelClicked(); });

  // The size is fixed only after the toolbar and the content have determined it; the other way
  // round would freeze an unfinished size.
  adjustSize();
  setFixedSize(size());
  windowOpened();
}

void PreferencesWindow::createSettingsPane(QWidget* content) {
  // Starts outside the 460 by 376 content, as the other two panes do, until showPane brings it in.
  ui_.settingsRectangle = makePane(content, Qt::white, QPoint(492, 615));
  QWidget* pane = ui_.settingsRectangle;
  ui_.countPartialsCheck = makeCheckBox(pane, QStringLiteral("Include part completed rounds in the course summary"),
                                        QRect(20, 104, 412, 20));
  ui_.clearConfirmsCheck = makeCheckBox(
      pane, QStringLiteral("Show confirm dialogs when deleting scorecards and courses"), QRect(20, 148, 412, 20));
  ui_.versionCheckCheck =
      makeCheckBox(pane, QStringLiteral("Check for updates to TeeBrook automatically"), QRect(20, 195, 310, 20));
  ui_.checkNowButton = makeButton(pane, QStringLiteral("Check Now"), QRect(335, 194, 97, 20));
  connect(ui_.checkNowButton, &QPushButton::clicked, this, [this] { checkNowClicked(); });
}

void PreferencesWindow::createAboutPane(QWidget* content) {
  ui_.aboutRectangle = makePane(content, Qt::black, QPoint(0, 430));
  QWidget* pane = ui_.aboutRectangle;
  const QColor grey(200, 200, 200);
  const QColor link(100, 200, 255);

  ui_.iconPicture = new QLabel(pane);
  ui_.iconPicture->setGeometry(49, 63, 128, 128);
  // Without a picture the label simply stays empty.
  if (const QPixmap* icon = app::roundBallIcon())
    ui_.iconPicture->setPixmap(icon->scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));

  ui_.versionLabel = makeLabel(pane, QString(), QRect(49, 201, 128, 20), Qt::AlignHCenter);
  ui_.versionLabel->setFont(platform::smallSystemFont());
  setTextColour(ui_.versionLabel, grey);
  ui_.versionLabel->setText(QStringLiteral("v") + QCoreApplication::applicationVersion());

  // A text view used as a plain label: no scroll bars, focus or selection. Its right edge is at
  // 411 (189 + 222), which the two links below share (283 + 128 and 296 + 115).
  ui_.creditsText = new QTextEdit(pane);
  ui_.creditsText->setGeometry(189, 63, 222, 184);
  ui_.creditsText->setReadOnly(true);
  ui_.creditsText->setFrameShape(QFrame::NoFrame);
  ui_.creditsText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui_.creditsText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ui_.creditsText->setFocusPolicy(Qt::NoFocus);
  ui_.creditsText->setTextInteractionFlags(Qt::NoTextInteraction);
  ui_.creditsText->setFont(platform::smallSystemFont());
  {
    QPalette palette = ui_.creditsText->palette();
    // All three groups are set, so the text stays grey on black when the window is inactive or
    // disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Base, Qt::black);
      palette.setColor(group, QPalette::Text, grey);
    }
    ui_.creditsText->setPalette(palette);
  }
  ui_.creditsText->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
  ui_.creditsText->document()->setDocumentMargin(0);
  ui_.creditsText->setPlainText(descriptionText());

  // The links lie over the lower part of the credits text, which reaches down to 247 (63 + 184)
  // while the first link starts at 214. They must be made after it to be on top and receive the
  // mouse.
  auto makeLink = [&](const QString& text, QRect geometry, std::function<void()> onMouseDown) {
    auto* label = new LinkLabel(text, pane);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextFormat(Qt::PlainText);
    QFont font = platform::smallSystemFont();
    font.setUnderline(true);
    label->setFont(font);
    setTextColour(label, link);
    label->setCursor(Qt::PointingHandCursor);
    label->setMouseDownHandler(std::move(onMouseDown));
    return label;
  };
  ui_.contactAddressLink = makeLink(QString::fromLatin1(platform::kMakerContactAddress), QRect(283, 214, 128, 18),
                                    [this] { contactAddressClicked(); });
  // Shows just the host part of the address, without scheme or path.
  ui_.webSiteLink = makeLink(QUrl(QString::fromLatin1(platform::kMakerWebSite)).host(), QRect(296, 233, 115, 18),
                             [this] { webSiteClicked(); });
}

void PreferencesWindow::createDefaultsPane(QWidget* content) {
  ui_.defaultsRectangle = makePane(content, Qt::white, QPoint(492, 284));
  QWidget* pane = ui_.defaultsRectangle;
  QLabel* heading =
      makeLabel(pane, QStringLiteral("Default Entries for New Scorecards"), QRect(96, 41, 268, 20), Qt::AlignHCenter);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  makeLabel(pane, QStringLiteral("Name:"), QRect(31, 88, 100, 22), Qt::AlignRight);
  ui_.playerNameField = new QLineEdit(pane);
  ui_.playerNameField->setGeometry(138, 88, 284, 22);
  {
    QPalette palette = ui_.playerNameField->palette();
    // Fixed colours for an enabled field; a disabled one keeps the theme's look.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Base, Qt::white);
      palette.setColor(group, QPalette::Text, Qt::black);
    }
    ui_.playerNameField->setPalette(palette);
  }
  // Lets eventFilter see the field lose the focus, which is when the name is cleaned.
  ui_.playerNameField->installEventFilter(this);

  makeLabel(pane, QStringLiteral("Date Format:"), QRect(31, 128, 100, 22), Qt::AlignRight);
  ui_.datePopup = new QComboBox(pane);
  ui_.datePopup->setGeometry(138, 129, 208, 20);
  {
    // A separator takes up an index in the combo box, so the abbreviated date stays at 2. This
    // matters because the current index is used as the form's date position without conversion.
    // The sample dates are those of the day the window was built.
    const QStringList rows = dateMenuRows(QDate::currentDate());
    for (int position = 0; position < rows.size(); ++position) {
      if (rows[position].isEmpty())
        ui_.datePopup->insertSeparator(position);
      else
        ui_.datePopup->addItem(rows[position]);
    }
  }

  makeLabel(pane, QStringLiteral("Tee Shot Entry:"), QRect(31, 168, 100, 22), Qt::AlignRight);
  ui_.teeShotDefaultButton = new platform::BevelButton(pane);
  ui_.teeShotDefaultButton->setGeometry(138, 168, 28, 22);
  ui_.teeShotDefaultButton->setFont(platform::smallSystemFont());
  ui_.teeShotDefaultButton->setToolTip(kTeeShotHelpTag);
  ui_.teeShotDefaultButton->setMenuRows(teeShotMenuRows());
  ui_.teeShotDefaultButton->setActionHandler([this] { teeShotDefaultButtonClicked(); });

  makeLabel(pane, QStringLiteral("GIR Entry:"), QRect(31, 208, 100, 22), Qt::AlignRight);
  ui_.girDefaultButton = new platform::BevelButton(pane);
  ui_.girDefaultButton->setGeometry(138, 208, 28, 22);
  ui_.girDefaultButton->setFont(platform::smallSystemFont());
  // A first tip only; girDefaultButtonClicked replaces it below.
  ui_.girDefaultButton->setToolTip(girLook(-1).helpTag);
  ui_.girDefaultButton->setMenuRows(girMenuRows());
  ui_.girDefaultButton->setActionHandler([this] { girDefaultButtonClicked(); });

  // The buttons show the stored defaults as soon as they exist.
  const preferences_file::PreferenceSet settings = storedSettings();
  // windowOpened does not touch the two buttons, so they get their stored values here. The
  // handlers are called directly to bring picture, caption and tip into line with those values.
  ui_.teeShotDefaultButton->setMenuValue(settings.teeShotDefault);
  teeShotDefaultButtonClicked();
  ui_.girDefaultButton->setMenuValue(settings.girDefault);
  girDefaultButtonClicked();
}

// Fills the controls other than the two menu buttons. The date index is valid only because
// createDefaultsPane has already added the rows.
void PreferencesWindow::windowOpened() {
  const PreferencesForm form = formOfSettings(storedSettings());
  ui_.playerNameField->setText(form.playerName);
  ui_.clearConfirmsCheck->setChecked(form.showConfirms);
  ui_.datePopup->setCurrentIndex(form.datePosition);
  ui_.versionCheckCheck->setChecked(form.autoVersionCheck);
  ui_.countPartialsCheck->setChecked(form.countPartialRounds);
  ui_.playerNameField->deselect();
  ui_.playerNameField->setCursorPosition(int(ui_.playerNameField->text().size()));
}

// Returns a copy, so reading the settings can never change the records.
preferences_file::PreferenceSet PreferencesWindow::storedSettings() const {
  return links_.records ? links_.records->prefs : preferences_file::PreferenceSet{};
}

// Reads the controls of both panes, whichever is in view, so "Okay" on one pane also stores edits
// made on the other.
PreferencesForm PreferencesWindow::form() const {
  PreferencesForm form;
  form.playerName = ui_.playerNameField->text();
  form.countPartialRounds = ui_.countPartialsCheck->isChecked();
  form.showConfirms = ui_.clearConfirmsCheck->isChecked();
  form.autoVersionCheck = ui_.versionCheckCheck->isChecked();
  form.datePosition = ui_.datePopup->currentIndex();
  form.teeShot = ui_.teeShotDefaultButton->menuValue();
  form.gir = ui_.girDefaultButton->menuValue();
  return form;
}

// Hidden panes keep their left edge and drop to 1000, well below the content's 376, where they are
// clipped. The first showPane(Pane::Settings) moves settings from (492, 615) to (0, 0), about from
// (0, 430) to (0, 1000) and defaults from (492, 284) to (492, 1000).
void PreferencesWindow::showPane(Pane pane) {
  const std::pair<Pane, QWidget*> panes[] = {{Pane::About, ui_.aboutRectangle},
                                             {Pane::Settings, ui_.settingsRectangle},
                                             {Pane::Defaults, ui_.defaultsRectangle}};
  for (const auto& [which, rectangle] : panes) {
    if (which == pane)
      rectangle->move(0, 0);
    else
      rectangle->move(rectangle->x(), kHiddenPaneTop);
  }
}

// Relies on showPane placing the shown pane at exactly (0, 0). Settings is the answer when neither
// other pane is there, so also before the first showPane.
Pane PreferencesWindow::shownPane() const {
  if (ui_.aboutRectangle->pos() == QPoint(0, 0)) return Pane::About;
  if (ui_.defaultsRectangle->pos() == QPoint(0, 0)) return Pane::Defaults;
  return Pane::Settings;
}

QWidget* PreferencesWindow::paneRectangle(Pane pane) const {
  switch (pane) {
    case Pane::About: return ui_.aboutRectangle;
    case Pane::Settings: return ui_.settingsRectangle;
    case Pane::Defaults: return ui_.defaultsRectangle;
  }
  // Reached only by a value outside the enumeration.
  return nullptr;
}

// The settings are stored before settingsStored runs, because the work it starts, such as redoing
// the course summary, is meant to use the new values. Without records neither step happens and the
// window just closes.
void PreferencesWindow::okayClicked() {
  if (links_.records) {
    storeForm(form(), links_.records->prefs);
    if (links_.settingsStored) links_.settingsStored();
  }
  close();
}

// The controls were never written to the records, so closing is enough to discard the edits.
void PreferencesWindow::cancelClicked() { close(); }

// The window stays open and its edits stay unsaved while the check runs.
void PreferencesWindow::checkNowClicked() {
  if (links_.checkForUpdates) links_.checkForUpdates();
}

// Following a link closes the window as "Cancel" does, so unsaved edits are dropped.
void PreferencesWindow::contactAddressClicked() {
  shell::mailMaker();
  close();
}

void PreferencesWindow::webSiteClicked() {
  // Deletion on close waits for the event loop, so this object and the label whose mouse press led
  // here are still valid after the call.
  close();
  shell::openMakerWebSite();
}

// Shows the user the text in the form in which it will be stored.
void PreferencesWindow::playerNameFieldFocusOut() {
  ui_.playerNameField->setText(store::toValidXml(ui_.playerNameField->text()));
}

// Takes the picture from the button's present value, so it serves both a choice from the menu and
// the first display.
void PreferencesWindow::teeShotDefaultButtonClicked() {
  ui_.teeShotDefaultButton->setPicture(app::teeShotPicture(ui_.teeShotDefaultButton->menuValue()));
}

void PreferencesWindow::girDefaultButtonClicked() {
  const GirLook look = girLook(ui_.girDefaultButton->menuValue());
  ui_.girDefaultButton->setCaption(look.caption);
  ui_.girDefaultButton->setToolTip(look.helpTag);
}

// The deferred deletion leaves the QPointer set for a while after closing. Clearing it at once
// keeps an opening in that time from getting the dying window. The comparison protects a newer
// window that may already have taken its place.
void PreferencesWindow::closeEvent(QCloseEvent* event) {
  // Closed for good: the next opening builds a new window from the settings.
  if (current() == this) current() = nullptr;
  QMainWindow::closeEvent(event);
}

// The event is passed on after the cleaning, so the field still handles its own loss of focus.
// Switching to another program counts as a loss of focus too.
bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_.playerNameField && event->type() == QEvent::FocusOut) playerNameFieldFocusOut();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace preferences
