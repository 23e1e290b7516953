// The editor's controls: names, containers, places, texts, help tags and
// colours, built once per window in the eighteen-hole arrangement.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "platform/bevel_button.h"
#include "platform/eliding_combo_box.h"
#include "platform/filled_rect.h"
#include "rules/hole_label.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/pictures.h"

namespace scorecard_editor {

namespace {

constexpr QPoint kWindowOrigin{0, 0};
constexpr QPoint kLeftCanvasOrigin{35, 102};
constexpr QPoint kRightCanvasOrigin{359, 102};

// Row rule of the grid: hole rows 21 pixels apart, the Out row between
// holes 9 and 10 taking 34 more.
int rowOffset(int h) { return 21 * (h - 1) + (h >= 10 ? 34 : 0); }
int fieldTop(int h) { return 137 + rowOffset(h); }
int buttonTop(int h) { return 136 + rowOffset(h); }
int labelTop(int h) {
  if (h == 3) return 183;
  if (h == 18) return 532;
  return 140 + rowOffset(h);
}

const char kStyle[] = R"(
QLineEdit { border: 1px solid #a0a0a0; padding: 0px 1px; }
QLineEdit[role="entry"] { color: #000000; background: #ffffff; }
QLineEdit[role="header"] { color: #00007f; background: #ffffff; }
QLineEdit[role="handicap"] { color: #00007f; background: #fffffc; }
QLineEdit[role="display"], QLineEdit[role="display"]:disabled { color: #333333; background: #f2fffc; }
QLineEdit[role="displayDark"], QLineEdit[role="displayDark"]:disabled { color: #000000; background: #f2fffc; }
QLineEdit[role="stableford"], QLineEdit[role="stableford"]:disabled { color: #333333; background: #ffffdc; }
QPlainTextEdit { color: #000000; background: #ffffff; border: 1px solid #808080; }
QLabel { color: #000000; background: transparent; }
QToolButton { border: 1px solid #9a9a9a; border-radius: 3px; background: #f4f4f4; padding: 0px; }
QToolButton:pressed { background: #d8d8d8; }
QToolButton::menu-indicator { image: none; width: 0px; }
)";

QRect localRect(QRect windowRect, QPoint origin) { return windowRect.translated(-origin); }

QLabel* makeLabel(QWidget* parent, QPoint origin, const char* name, const QString& text, QRect rect,
                  Qt::Alignment align = Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(localRect(rect, origin));
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

// A heading of the grid: 24 high, may wrap.
QLabel* makeHeading(QWidget* parent, QPoint origin, const char* name, const QString& text, int left, int top, int width,
                    Qt::Alignment align = Qt::AlignHCenter) {
  QLabel* label = makeLabel(parent, origin, name, text, QRect(left, top, width, 24), align);
  label->setAlignment(align | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

QLineEdit* makeField(QWidget* parent, QPoint origin, const QString& name, QRect rect, const char* role,
                     Qt::Alignment align = Qt::AlignHCenter, const QString& helpTag = QString()) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setProperty("role", QLatin1String(role));
  field->setGeometry(localRect(rect, origin));
  field->setAlignment(align | Qt::AlignVCenter);
  field->setToolTip(helpTag);
  field->setFrame(true);
  const bool entry = qstrcmp(role, "entry") == 0 || qstrcmp(role, "header") == 0 || qstrcmp(role, "handicap") == 0;
  if (!entry) {
    field->setReadOnly(true);
    field->setEnabled(false);
    field->setFocusPolicy(Qt::NoFocus);
  }
  return field;
}

void limitToTwoDigits(QLineEdit* field) {
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), field));
}

BevelButton* makeButton(QWidget* parent, QPoint origin, const QString& name, QRect rect, const QString& helpTag) {
  auto* button = new BevelButton(parent);
  button->setObjectName(name);
  button->setGeometry(localRect(rect, origin));
  button->setToolTip(helpTag);
  return button;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* name, const QString& caption, QRect rect) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QLatin1String(name));
  box->setGeometry(rect);
  return box;
}

QFrame* makeSeparator(QWidget* parent, const char* name, QRect rect) {
  auto* line = new QFrame(parent);
  line->setObjectName(QLatin1String(name));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(rect);
  return line;
}

QString indexed(const char* name, int h) {
  return QLatin1String(name) + QLatin1Char('(') + QString::number(h) + QLatin1Char(')');
}

}  // namespace

void ScorecardEditor::createControls() {
  setStyleSheet(QString::fromLatin1(kStyle));
  createRightCanvas();
  createLeftCanvas();
  createHeader();
  createWindowControls();
  setTabOrderOfControls();
}

void ScorecardEditor::createRightCanvas() {
  const QPoint o = kRightCanvasOrigin;
  rightCanvas_ = new QWidget(this);
  rightCanvas_->setObjectName(QStringLiteral("cRightCanvas"));
  rightCanvas_->setGeometry(o.x(), o.y(), 181, 536);

  const QStringList teeShotRows = teeShotMenuTexts();
  const QStringList girRows = girMenuTexts();
  for (int h = 1; h <= kHoles; ++h) {
    fairwayButton_[h] = makeButton(rightCanvas_, o, indexed("bFairway", h), QRect(366, buttonTop(h), 28, 22),
                                   QStringLiteral("Click to set where the tee shot landed."));
    fairwayButton_[h]->setMenuRows(teeShotRows);
    fairwayButton_[h]->onAction = [this, h] { fairwayButtonClicked(h); };

    girButtons_[h] =
        makeButton(rightCanvas_, o, indexed("GIR", h), QRect(400, buttonTop(h), 28, 22), girHelpTag(kGirNotKnown));
    girButtons_[h]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    girButtons_[h]->setMenuRows(girRows);
    girButtons_[h]->onAction = [this, h] { girButtonsClicked(h); };

    infoButtons_[h] = makeButton(rightCanvas_, o, indexed("infobut", h), QRect(434, buttonTop(h), 30, 23), QString());
    infoButtons_[h]->onAction = [this, h] { infoButtonsClicked(h); };
    infoButtons_[h]->onMouseEnter = [this, h] {
      setCommentHelpTag(infoButtons_[h], info[h], QStringLiteral("Click to enter hole comments."));
    };
  }
  infoButtonOut_ = makeButton(rightCanvas_, o, QStringLiteral("infobutout"), QRect(434, 324, 30, 23), QString());
  infoButtonOut_->onAction = [this] { infoButtonOutClicked(); };
  infoButtonOut_->onMouseEnter = [this] {
    setCommentHelpTag(infoButtonOut_, infoOut, QStringLiteral("Click to enter comments for the first nine."));
  };
  infoButtonIn_ = makeButton(rightCanvas_, o, QStringLiteral("infobutin"), QRect(434, 548, 30, 23), QString());
  infoButtonIn_->onAction = [this] { infoButtonInClicked(); };
  infoButtonIn_->onMouseEnter = [this] {
    setCommentHelpTag(infoButtonIn_, infoIn, QStringLiteral("Click to enter comments for the last nine."));
  };
  infoButtonTotal_ = makeButton(rightCanvas_, o, QStringLiteral("infobuttotal"), QRect(434, 582, 30, 23), QString());
  infoButtonTotal_->onAction = [this] { infoButtonTotalClicked(); };
  infoButtonTotal_->onMouseEnter = [this] {
    setCommentHelpTag(infoButtonTotal_, roundInfo, QStringLiteral("Click to enter comments for the round."));
  };
  for (int h = 1; h <= kHoles; ++h) infoButtons_[h]->setPicture(app::greyedMaximize());
  for (BevelButton* b : {infoButtonOut_, infoButtonIn_, infoButtonTotal_}) b->setPicture(app::greyedMaximize());

  teeShotHeading_ = makeHeading(rightCanvas_, o, "FairwayText1", QStringLiteral("Tee Shot"), 359, 108, 41);
  teeShotHeading_->setToolTip(QStringLiteral("Select if the tee shot hit the fairway"));
  girHeading_ = makeHeading(rightCanvas_, o, "GIRText1", QStringLiteral("GIR"), 394, 110, 40);
  girHeading_->setToolTip(QStringLiteral("Select if the green was reached within regulation"));
  commentsHeading_ =
      makeHeading(rightCanvas_, o, "CommentsText", QStringLiteral("Comments"), 432, 110, 85, Qt::AlignLeft);
}

void ScorecardEditor::createLeftCanvas() {
  const QPoint o = kLeftCanvasOrigin;
  leftCanvas_ = new QWidget(this);
  leftCanvas_->setObjectName(QStringLiteral("cLeftCanvas"));
  leftCanvas_->setGeometry(o.x(), o.y(), 325, 536);
  QWidget* c = leftCanvas_;

  const QString overUnderTag = QStringLiteral("Number of shots above or below par");
  for (int h = 1; h <= kHoles; ++h) {
    holeText_[h] = makeLabel(c, o, "holetext", rules::holeLabel(h), QRect(35, labelTop(h), 66, 16), Qt::AlignRight);
    holeText_[h]->setObjectName(indexed("holetext", h));
    par[h] = makeField(c, o, indexed("par", h), QRect(106, fieldTop(h), 30, 22), "display");
    yards[h] = makeField(c, o, indexed("yards", h), QRect(142, fieldTop(h), 46, 22), "display");
    strokeIndex_[h] = makeField(c, o, indexed("strokeindex", h), QRect(194, fieldTop(h), 38, 22), "display",
                                Qt::AlignHCenter, QStringLiteral("Stroke Index or Handicap for this hole."));
    putt[h] = makeField(c, o, indexed("putt", h), QRect(238, fieldTop(h), 38, 22), "entry");
    score[h] = makeField(c, o, indexed("score", h), QRect(282, fieldTop(h), 38, 22), "entry");
    overUnder_[h] = makeField(c, o, indexed("overunder", h), QRect(326, buttonTop(h), 34, 22), "display", Qt::AlignLeft,
                              overUnderTag);
    limitToTwoDigits(putt[h]);
    limitToTwoDigits(score[h]);
    connect(putt[h], &QLineEdit::textChanged, this, [this] {
      if (finishedLoading) recalculate();
    });
    connect(score[h], &QLineEdit::textChanged, this, [this] {
      if (finishedLoading) recalculate();
    });
  }

  parHeading_ = makeHeading(c, o, "t6111", QStringLiteral("Par"), 91, 111, 60);
  yardsHeading_ = makeHeading(c, o, "StaticText4", QStringLiteral("Yards"), 135, 111, 60);
  indexHeading_ = makeHeading(c, o, "StaticText2", QStringLiteral("Index"), 183, 111, 60);
  puttsHeading_ = makeHeading(c, o, "t611", QStringLiteral("Putts"), 238, 111, 38);
  strokesHeading_ = makeHeading(c, o, "tScoretext", QStringLiteral("Score"), 281, 111, 40);
  overUnderText_ = makeHeading(c, o, "overundertext", QStringLiteral("+/-"), 326, 110, 34);

  // One total row: label, then par, yards, putts, strokes and over/under.
  struct Row {
    QLabel*& label;
    QLineEdit*& parField;
    QLineEdit*& yardsField;
    QLineEdit*& puttsField;
    QLineEdit*& scoreField;
    QLineEdit*& overUnderField;
  };
  auto makeRow = [&](Row row, const char* labelName, const char* labelText, int labelTopAt, int fieldTopAt,
                     int overUnderTop, const char* names[5], bool dark) {
    row.label = makeLabel(c, o, labelName, QLatin1String(labelText), QRect(35, labelTopAt, 66, 16), Qt::AlignRight);
    row.parField = makeField(c, o, QLatin1String(names[0]), QRect(106, fieldTopAt, 30, 22), "display");
    row.yardsField = makeField(c, o, QLatin1String(names[1]), QRect(142, fieldTopAt, 46, 22), "display");
    row.puttsField =
        makeField(c, o, QLatin1String(names[2]), QRect(238, fieldTopAt, 38, 22), dark ? "displayDark" : "display");
    row.scoreField =
        makeField(c, o, QLatin1String(names[3]), QRect(282, fieldTopAt, 38, 22), dark ? "displayDark" : "display");
    row.overUnderField = makeField(c, o, QLatin1String(names[4]), QRect(326, overUnderTop, 34, 22), "display",
                                   Qt::AlignLeft, overUnderTag);
  };
  const char* outNames[5] = {"parout", "yardsout", "puttsout", "scoretotalout", "overundertotalout"};
  const char* inNames[5] = {"parin", "yardsin", "puttsin", "scoretotalin", "overundertotalin"};
  const char* totalNames[5] = {"partotal", "yardstotal", "puttstotal", "scoretotal", "overundertotal"};
  makeRow({outText_, parOut_, yardsOut_, puttsOut_, scoreTotalOut_, overUnderTotalOut_}, "outtext", "Out", 329, 326,
          325, outNames, true);
  makeRow({inText_, parIn_, yardsIn_, puttsIn_, scoreTotalIn_, overUnderTotalIn_}, "intext", "In", 552, 549, 548,
          inNames, false);
  makeRow({totalLabel_, parTotal_, yardsTotal_, puttsTotal_, scoreTotal_, overUnderTotal_}, "t3211", "Total", 586, 583,
          582, totalNames, false);
  netLabel_ = makeLabel(c, o, "t3411", QStringLiteral("Net"), QRect(35, 611, 66, 16), Qt::AlignRight);
  netScoreTotal_ = makeField(c, o, QStringLiteral("netscoretotal"), QRect(282, 605, 38, 22), "display");
  netOverUnder_ =
      makeField(c, o, QStringLiteral("netoverunder"), QRect(326, 604, 34, 22), "display", Qt::AlignLeft, overUnderTag);
}

void ScorecardEditor::createHeader() {
  const QPoint o = kWindowOrigin;
  roundInfoBackground_ = new platform::FilledRect(QColor(0xe1, 0xf5, 0xe1), 0, QColor(), this);
  roundInfoBackground_->setObjectName(QStringLiteral("Rectangle1"));
  roundInfoBackground_->setGeometry(0, 0, 600, 68);
  QWidget* r = roundInfoBackground_;

  courseLabel_ = makeLabel(r, o, "t311", QStringLiteral("Course:"), QRect(10, 14, 70, 16));
  courseMenu_ = new platform::ElidingComboBox(r);
  courseMenu_->setObjectName(QStringLiteral("coursemenu"));
  courseMenu_->setGeometry(59, 14, 130, 20);
  connect(courseMenu_, &QComboBox::currentIndexChanged, this, [this] { courseMenuChanged(); });

  nameLabel_ = makeLabel(r, o, "t111", QStringLiteral("Name:"), QRect(212, 14, 50, 16));
  nameText_ = makeField(r, o, QStringLiteral("nametext"), QRect(256, 12, 115, 20), "header", Qt::AlignLeft,
                        QStringLiteral("Enter Player Name"));
  handicapLabel_ = makeLabel(r, o, "t3311", QStringLiteral("Handicap:"), QRect(386, 14, 60, 16));
  handicapText_ = makeField(r, o, QStringLiteral("handicaptext"), QRect(460, 12, 130, 22), "handicap", Qt::AlignLeft,
                            QStringLiteral("Enter Handicap For This Course"));
  limitToTwoDigits(handicapText_);
  connect(handicapText_, &QLineEdit::textChanged, this, [this] {
    if (finishedLoading) recalculate();
  });

  partRoundLabel_ = makeLabel(r, o, "tPartRound", QStringLiteral("Part round:"), QRect(10, 42, 70, 16));
  partialRoundCheck_ = makeCheckBox(r, "cPartialRound", QString(), QRect(75, 40, 20, 20));
  stablefordLabel_ =
      makeLabel(r, o, "tStableford", QStringLiteral("Stableford:"), QRect(97, 42, 70, 16), Qt::AlignRight);
  stablefordCheck_ = makeCheckBox(r, "cStableford", QString(), QRect(169, 40, 20, 20));
  connect(stablefordCheck_, &QCheckBox::toggled, this, [this] { stablefordCheckClicked(); });

  dateLabel_ = makeLabel(r, o, "t211", QStringLiteral("Date:"), QRect(212, 42, 50, 16));
  dateText_ = makeField(r, o, QStringLiteral("datetext"), QRect(256, 40, 115, 20), "header", Qt::AlignLeft,
                        QStringLiteral("Enter Scorecard Date"));
  tournamentLabel_ = makeLabel(r, o, "t411", QStringLiteral("Tournament:"), QRect(386, 42, 70, 16));
  competitionField_ = makeField(r, o, QStringLiteral("comptext"), QRect(460, 40, 130, 20), "header", Qt::AlignLeft,
                                QStringLiteral("Enter Tournament Name"));
  for (QLineEdit* field : {nameText_, dateText_, competitionField_}) field->installEventFilter(this);
  infoSeparator_ = makeSeparator(r, "Separator2", QRect(0, 65, 600, 3));
}

void ScorecardEditor::createWindowControls() {
  const QPoint o = kWindowOrigin;
  // In cell order, each captioned with its weather's name.
  const struct {
    QCheckBox*& box;
    const char* name;
    int left;
  } weather[records::scorecard::WeatherCount] = {
      {cloudCheck_, "cCloud", 10}, {sunCheck_, "cSun", 83},    {rainCheck_, "cRain", 156}, {windCheck_, "cWind", 230},
      {hailCheck_, "cHail", 303},  {snowCheck_, "cSnow", 377}, {mistCheck_, "cMist", 450}, {fogCheck_, "cFog", 524}};
  for (int i = 0; i < records::scorecard::WeatherCount; ++i)
    weather[i].box =
        makeCheckBox(this, weather[i].name, records::scorecard::weatherName(i), QRect(weather[i].left, 74, 70, 20));
  bottomSeparator_ = makeSeparator(this, "Separator1", QRect(0, 97, 600, 4));

  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("bCancelButton"));
  cancelButton_->setGeometry(214, 642, 80, 20);
  cancelButton_->setAutoDefault(false);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelButtonClicked(); });
  okayButton_ = new QPushButton(QStringLiteral("Okay"), this);
  okayButton_->setObjectName(QStringLiteral("bOkay"));
  okayButton_->setGeometry(307, 642, 80, 20);
  okayButton_->setAutoDefault(false);
  okayButton_->setDefault(true);
  connect(okayButton_, &QPushButton::clicked, this, [this] { okayButtonClicked(); });
  // The push buttons use the system font, the rest the small one.
  okayButton_->setFont(QApplication::font());
  cancelButton_->setFont(QApplication::font());

  // Stableford columns, built beyond the right edge.
  stablefordHeader_ =
      makeLabel(this, o, "tStablefordHeader", QStringLiteral("Stableford"), QRect(662, 103, 82, 20), Qt::AlignHCenter);
  QFont italic = stablefordHeader_->font();
  italic.setItalic(true);
  stablefordHeader_->setFont(italic);
  const QString pointsTag = QStringLiteral("Shows the stableford points");
  adjustedParLabel_ =
      makeLabel(this, o, "tAdjustedPar", QStringLiteral("Par"), QRect(662, 121, 38, 12), Qt::AlignHCenter);
  adjustedParLabel_->setToolTip(pointsTag);
  stablefordText_ =
      makeLabel(this, o, "tStablefordText", QStringLiteral("Score"), QRect(737, 121, 38, 12), Qt::AlignHCenter);
  stablefordText_->setToolTip(pointsTag);
  for (int h = 1; h <= kHoles; ++h) {
    adjustedPar_[h] =
        makeField(this, o, indexed("adjustedpar", h), QRect(662, buttonTop(h), 38, 22), "stableford", Qt::AlignHCenter,
                  QStringLiteral("The adjusted par for this hole based on the stroke index and your handicap."));
    stableford[h] = makeField(this, o, indexed("stableford", h), QRect(737, buttonTop(h), 38, 22), "stableford",
                              Qt::AlignHCenter, QStringLiteral("Stableford score for this hole."));
  }
  auto sum = [&](const char* name, int left, int top, const char* tag) {
    return makeField(this, o, QLatin1String(name), QRect(left, top, 38, 22), "stableford", Qt::AlignHCenter,
                     QLatin1String(tag));
  };
  adjustedParOut_ = sum("adjustedparout", 662, 325, "The adjusted par for the first nine.");
  adjustedParIn_ = sum("adjustedparin", 662, 548, "The adjusted par for the second nine.");
  adjustedParTotal_ = sum("adjustedpartotal", 662, 582, "The adjusted par for the course.");
  stablefordOut_ = sum("stablefordout", 737, 325, "Stableford score for the first nine.");
  stablefordIn_ = sum("stablefordin", 737, 548, "Stableford score second nine.");
  stablefordTotal_ = sum("stablefordtotal", 737, 582, "Stableford score for the round.");

  commentsField_ = new QPlainTextEdit(this);
  commentsField_->setObjectName(QStringLiteral("CommentsEditfield"));
  commentsField_->setGeometry(878, -19, 112, 72);
  commentsField_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  commentsField_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Reached only by a comment button, never by Tab.
  commentsField_->setFocusPolicy(Qt::ClickFocus);
  commentsField_->installEventFilter(this);
  commentsField_->raise();

  for (QWidget* w : std::initializer_list<QWidget*>{totalLabel_, parTotal_, yardsTotal_, puttsTotal_, scoreTotal_,
                                                    overUnderTotal_, infoButtonTotal_, netLabel_, netScoreTotal_,
                                                    netOverUnder_, cancelButton_, okayButton_})
    bottomLocked_.emplace_back(w, w->y());
}

void ScorecardEditor::setTabOrderOfControls() {
  std::vector<QWidget*> order;
  for (int h = 1; h <= kHoles; ++h) {
    order.push_back(putt[h]);
    order.push_back(score[h]);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{courseMenu_, nameText_, handicapText_, partialRoundCheck_,
                                                    dateText_, competitionField_, stablefordCheck_, cancelButton_,
                                                    okayButton_, sunCheck_, rainCheck_, cloudCheck_, windCheck_,
                                                    hailCheck_, mistCheck_, fogCheck_, snowCheck_})
    order.push_back(w);
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace scorecard_editor
