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

QPointer<wPrefs>& wPrefs::current() {
  static QPointer<wPrefs> window;
  return window;
}

wPrefs& wPrefs::instance(const PrefsLinks& links) {
  QPointer<wPrefs>& window = current();
  if (!window) window = new wPrefs(links);
  return *window;
}

wPrefs* wPrefs::openWindow() { return current(); }

wPrefs& wPrefs::open(Pane pane, const PrefsLinks& links) {
  wPrefs& window = instance(links);
  window.show();
  window.raise();
  window.activateWindow();
  window.showPane(pane);
  return window;
}

wPrefs::wPrefs(PrefsLinks links)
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
  PushButton2 = makeButton(content, "PushButton2", QStringLiteral("Cancel"), QRect(154, 336, 70, 20));
  TopToolBar1 = new TopToolBar(this);
  addToolBar(Qt::TopToolBarArea, TopToolBar1);
  PushButton1 = makeButton(content, "PushButton1", QStringLiteral("Okay"), QRect(236, 336, 70, 20));
  PushButton1->setDefault(true);
  createDefaultsPane(content);

  connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
  connect(TopToolBar1, &QToolBar::actionTriggered, this,
          [this](QAction* item) { TopToolBar1_Action(item->objectName()); });
  for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
    connect(new QShortcut(key, this), &QShortcut::activated, this, [this] { PushButton1_Action(); });
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          [this] { PushButton2_Action(); });

  adjustSize();
  setFixedSize(size());
  Event_Open();
}

void wPrefs::createSettingsPane(QWidget* content) {
  rSettingsRectangle = makePane(content, "rSettingsRectangle", Qt::white, QPoint(492, 615));
  QWidget* pane = rSettingsRectangle;
  cCountPartials =
      makeCheckBox(pane, "cCountPartials", QStringLiteral("Include part completed rounds in the course summary"),
                   QRect(20, 104, 412, 20));
  clearconfirms =
      makeCheckBox(pane, "clearconfirms", QStringLiteral("Show confirm dialogs when deleting scorecards and courses"),
                   QRect(20, 148, 412, 20));
  versioncheckcheckbox =
      makeCheckBox(pane, "versioncheckcheckbox", QStringLiteral("Check for updates to TeeBrook automatically"),
                   QRect(20, 195, 310, 20));
  PushButton3 = makeButton(pane, "PushButton3", QStringLiteral("Check Now"), QRect(335, 194, 97, 20));
  connect(PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
}

void wPrefs::createAboutPane(QWidget* content) {
  rAboutRectangle = makePane(content, "rAboutRectangle", Qt::black, QPoint(0, 430));
  QWidget* pane = rAboutRectangle;
  const QColor grey(200, 200, 200);
  const QColor link(100, 200, 255);

  Canvas1 = new QLabel(pane);
  Canvas1->setObjectName(QStringLiteral("Canvas1"));
  Canvas1->setGeometry(49, 63, 128, 128);
  if (const QPixmap* icon = app::RoundBallIcon())
    Canvas1->setPixmap(icon->scaled(128, 128, Qt::KeepAspectRatio, Qt::SmoothTransformation));

  StaticText6 = makeLabel(pane, "StaticText6", QString(), QRect(49, 201, 128, 20), Qt::AlignHCenter);
  StaticText6->setFont(platform::smallSystemFont());
  setTextColour(StaticText6, grey);
  StaticText6->setText(QStringLiteral("v") + QCoreApplication::applicationVersion());

  EditField1 = new QTextEdit(pane);
  EditField1->setObjectName(QStringLiteral("EditField1"));
  EditField1->setGeometry(189, 63, 222, 184);
  EditField1->setReadOnly(true);
  EditField1->setFrameShape(QFrame::NoFrame);
  EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EditField1->setFocusPolicy(Qt::NoFocus);
  EditField1->setTextInteractionFlags(Qt::NoTextInteraction);
  EditField1->setFont(platform::smallSystemFont());
  {
    QPalette palette = EditField1->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, QPalette::Base, Qt::black);
      palette.setColor(group, QPalette::Text, grey);
    }
    EditField1->setPalette(palette);
  }
  EditField1->document()->setDefaultTextOption(QTextOption(Qt::AlignRight));
  EditField1->document()->setDocumentMargin(0);
  EditField1->setPlainText(descriptionText());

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
  StaticText5 = makeLink("StaticText5", QString::fromLatin1(platform::kMakerContactAddress), QRect(283, 214, 128, 18),
                         [this] { StaticText5_MouseDown(); });
  StaticText4 = makeLink("StaticText4", QUrl(QString::fromLatin1(platform::kMakerWebSite)).host(),
                         QRect(296, 233, 115, 18), [this] { StaticText4_MouseDown(); });
}

void wPrefs::createDefaultsPane(QWidget* content) {
  rDefaultsRectangle = makePane(content, "rDefaultsRectangle", Qt::white, QPoint(492, 284));
  QWidget* pane = rDefaultsRectangle;
  QLabel* heading = makeLabel(pane, "StaticText1", QStringLiteral("Default Entries for New Scorecards"),
                              QRect(96, 41, 268, 20), Qt::AlignHCenter);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  makeLabel(pane, "StaticText3", QStringLiteral("Name:"), QRect(31, 88, 100, 22), Qt::AlignRight);
  playernametext = new QLineEdit(pane);
  playernametext->setObjectName(QStringLiteral("playernametext"));
  playernametext->setGeometry(138, 88, 284, 22);
  {
    QPalette palette = playernametext->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Base, Qt::white);
      palette.setColor(group, QPalette::Text, Qt::black);
    }
    playernametext->setPalette(palette);
  }
  playernametext->installEventFilter(this);

  makeLabel(pane, "StaticText7", QStringLiteral("Date Format:"), QRect(31, 128, 100, 22), Qt::AlignRight);
  pDatePopup = new QComboBox(pane);
  pDatePopup->setObjectName(QStringLiteral("pDatePopup"));
  pDatePopup->setGeometry(138, 129, 208, 20);
  {
    const QStringList rows = dateMenuRows(QDate::currentDate());
    for (int position = 0; position < rows.size(); ++position) {
      if (rows[position].isEmpty())
        pDatePopup->insertSeparator(position);
      else
        pDatePopup->addItem(rows[position]);
    }
  }

  makeLabel(pane, "StaticText8", QStringLiteral("Tee Shot Entry:"), QRect(31, 168, 100, 22), Qt::AlignRight);
  bTeeShotDefault = new platform::BevelButton(pane);
  bTeeShotDefault->setObjectName(QStringLiteral("bTeeShotDefault"));
  bTeeShotDefault->setGeometry(138, 168, 28, 22);
  bTeeShotDefault->setFont(platform::smallSystemFont());
  bTeeShotDefault->setToolTip(kTeeShotHelpTag);
  bTeeShotDefault->setMenuRows(teeShotMenuRows());
  bTeeShotDefault->onAction = [this] { bTeeShotDefault_Action(); };

  makeLabel(pane, "StaticText9", QStringLiteral("GIR Entry:"), QRect(31, 208, 100, 22), Qt::AlignRight);
  bGIRDefault = new platform::BevelButton(pane);
  bGIRDefault->setObjectName(QStringLiteral("bGIRDefault"));
  bGIRDefault->setGeometry(138, 208, 28, 22);
  bGIRDefault->setFont(platform::smallSystemFont());
  bGIRDefault->setToolTip(girLook(-1).helpTag);
  bGIRDefault->setMenuRows(girMenuRows());
  bGIRDefault->onAction = [this] { bGIRDefault_Action(); };

  // The buttons show the stored defaults as soon as they exist.
  const prefsfile::PreferenceSet settings = storedSettings();
  bTeeShotDefault->setMenuValue(settings.pTeeShotDefault);
  bTeeShotDefault_Action();
  bGIRDefault->setMenuValue(settings.pGIRDefault);
  bGIRDefault_Action();
}

void wPrefs::Event_Open() {
  const PreferencesForm form = formOfSettings(storedSettings());
  playernametext->setText(form.playerName);
  clearconfirms->setChecked(form.showConfirms);
  pDatePopup->setCurrentIndex(form.datePosition);
  versioncheckcheckbox->setChecked(form.autoVersionCheck);
  cCountPartials->setChecked(form.countPartialRounds);
  playernametext->deselect();
  playernametext->setCursorPosition(int(playernametext->text().size()));
}

prefsfile::PreferenceSet wPrefs::storedSettings() const {
  return links_.records ? links_.records->prefs : prefsfile::PreferenceSet{};
}

PreferencesForm wPrefs::form() const {
  PreferencesForm form;
  form.playerName = playernametext->text();
  form.countPartialRounds = cCountPartials->isChecked();
  form.showConfirms = clearconfirms->isChecked();
  form.autoVersionCheck = versioncheckcheckbox->isChecked();
  form.datePosition = pDatePopup->currentIndex();
  form.teeShot = bTeeShotDefault->menuValue();
  form.gir = bGIRDefault->menuValue();
  return form;
}

void wPrefs::showPane(Pane pane) {
  const std::pair<Pane, QWidget*> panes[] = {
      {Pane::About, rAboutRectangle}, {Pane::Settings, rSettingsRectangle}, {Pane::Defaults, rDefaultsRectangle}};
  for (const auto& [which, rectangle] : panes) {
    if (which == pane)
      rectangle->move(0, 0);
    else
      rectangle->move(rectangle->x(), kPaneHidden);
  }
}

Pane wPrefs::shownPane() const {
  if (rAboutRectangle->pos() == QPoint(0, 0)) return Pane::About;
  if (rDefaultsRectangle->pos() == QPoint(0, 0)) return Pane::Defaults;
  return Pane::Settings;
}

void wPrefs::TopToolBar1_Action(const QString& itemName) {
  const std::pair<const char*, Pane> items[] = {
      {"About", Pane::About}, {"Settings", Pane::Settings}, {"Defaults", Pane::Defaults}};
  for (const auto& [name, pane] : items) {
    if (itemName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
      showPane(pane);
      return;
    }
  }
}

void wPrefs::PushButton1_Action() {
  if (links_.records) {
    storeForm(form(), links_.records->prefs);
    if (links_.settingsStored) links_.settingsStored();
  }
  close();
}

void wPrefs::PushButton2_Action() { close(); }

void wPrefs::PushButton3_Action() {
  if (links_.checkForUpdates) links_.checkForUpdates();
}

void wPrefs::StaticText5_MouseDown() {
  shell::mailMaker();
  close();
}

void wPrefs::StaticText4_MouseDown() {
  close();
  shell::openMakerWebSite();
}

void wPrefs::playernametext_LostFocus() { playernametext->setText(store::mConvertToXMLValid(playernametext->text())); }

void wPrefs::bTeeShotDefault_Action() {
  bTeeShotDefault->setPicture(app::teeShotPicture(bTeeShotDefault->menuValue()));
}

void wPrefs::bGIRDefault_Action() {
  const GirLook look = girLook(bGIRDefault->menuValue());
  bGIRDefault->setCaption(look.caption);
  bGIRDefault->setToolTip(look.helpTag);
}

void wPrefs::closeEvent(QCloseEvent* event) {
  // Closed for good: the next opening builds a new window from the settings.
  if (current() == this) current() = nullptr;
  QMainWindow::closeEvent(event);
}

bool wPrefs::eventFilter(QObject* watched, QEvent* event) {
  if (watched == playernametext && event->type() == QEvent::FocusOut) playernametext_LostFocus();
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace preferences
