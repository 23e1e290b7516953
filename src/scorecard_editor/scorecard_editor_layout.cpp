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
#include "platform/filled_rect.h"
#include "rules/hole_label.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/pictures.h"

namespace scorecardeditor {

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

void wScorecardEdit::CreateControls() {
  setStyleSheet(QString::fromLatin1(kStyle));
  createRightCanvas();
  createLeftCanvas();
  createHeader();
  createWindowControls();
  setTabOrderOfControls();
}

void wScorecardEdit::createRightCanvas() {
  const QPoint o = kRightCanvasOrigin;
  cRightCanvas = new QWidget(this);
  cRightCanvas->setObjectName(QStringLiteral("cRightCanvas"));
  cRightCanvas->setGeometry(o.x(), o.y(), 181, 536);

  const QStringList teeShotRows = teeShotMenuTexts();
  const QStringList girRows = girMenuTexts();
  for (int h = 1; h <= kHoles; ++h) {
    bFairway[h] = makeButton(cRightCanvas, o, indexed("bFairway", h), QRect(366, buttonTop(h), 28, 22),
                             QStringLiteral("Click to set where the tee shot landed."));
    bFairway[h]->setMenuRows(teeShotRows);
    bFairway[h]->onAction = [this, h] { bFairway_Action(h); };

    GIR[h] = makeButton(cRightCanvas, o, indexed("GIR", h), QRect(400, buttonTop(h), 28, 22), girHelpTag(kGirNotKnown));
    GIR[h]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    GIR[h]->setMenuRows(girRows);
    GIR[h]->onAction = [this, h] { GIR_Action(h); };

    infobut[h] = makeButton(cRightCanvas, o, indexed("infobut", h), QRect(434, buttonTop(h), 30, 23), QString());
    infobut[h]->onAction = [this, h] { infobut_Action(h); };
    infobut[h]->onMouseEnter = [this, h] {
      setCommentHelpTag(infobut[h], info[h], QStringLiteral("Click to enter hole comments."));
    };
  }
  infobutout = makeButton(cRightCanvas, o, QStringLiteral("infobutout"), QRect(434, 324, 30, 23), QString());
  infobutout->onAction = [this] { infobutout_Action(); };
  infobutout->onMouseEnter = [this] {
    setCommentHelpTag(infobutout, infoout, QStringLiteral("Click to enter comments for the first nine."));
  };
  infobutin = makeButton(cRightCanvas, o, QStringLiteral("infobutin"), QRect(434, 548, 30, 23), QString());
  infobutin->onAction = [this] { infobutin_Action(); };
  infobutin->onMouseEnter = [this] {
    setCommentHelpTag(infobutin, infoin, QStringLiteral("Click to enter comments for the last nine."));
  };
  infobuttotal = makeButton(cRightCanvas, o, QStringLiteral("infobuttotal"), QRect(434, 582, 30, 23), QString());
  infobuttotal->onAction = [this] { infobuttotal_Action(); };
  infobuttotal->onMouseEnter = [this] {
    setCommentHelpTag(infobuttotal, roundinfo, QStringLiteral("Click to enter comments for the round."));
  };
  for (int h = 1; h <= kHoles; ++h) infobut[h]->setPicture(app::greyedmaximize());
  for (BevelButton* b : {infobutout, infobutin, infobuttotal}) b->setPicture(app::greyedmaximize());

  FairwayText1 = makeHeading(cRightCanvas, o, "FairwayText1", QStringLiteral("Tee Shot"), 359, 108, 41);
  FairwayText1->setToolTip(QStringLiteral("Select if the tee shot hit the fairway"));
  GIRText1 = makeHeading(cRightCanvas, o, "GIRText1", QStringLiteral("GIR"), 394, 110, 40);
  GIRText1->setToolTip(QStringLiteral("Select if the green was reached within regulation"));
  CommentsText = makeHeading(cRightCanvas, o, "CommentsText", QStringLiteral("Comments"), 432, 110, 85, Qt::AlignLeft);
}

void wScorecardEdit::createLeftCanvas() {
  const QPoint o = kLeftCanvasOrigin;
  cLeftCanvas = new QWidget(this);
  cLeftCanvas->setObjectName(QStringLiteral("cLeftCanvas"));
  cLeftCanvas->setGeometry(o.x(), o.y(), 325, 536);
  QWidget* c = cLeftCanvas;

  const QString overUnderTag = QStringLiteral("Number of shots above or below par");
  for (int h = 1; h <= kHoles; ++h) {
    holetext[h] = makeLabel(c, o, "holetext", rules::holeLabel(h), QRect(35, labelTop(h), 66, 16), Qt::AlignRight);
    holetext[h]->setObjectName(indexed("holetext", h));
    par[h] = makeField(c, o, indexed("par", h), QRect(106, fieldTop(h), 30, 22), "display");
    yards[h] = makeField(c, o, indexed("yards", h), QRect(142, fieldTop(h), 46, 22), "display");
    strokeindex[h] = makeField(c, o, indexed("strokeindex", h), QRect(194, fieldTop(h), 38, 22), "display",
                               Qt::AlignHCenter, QStringLiteral("Stroke Index or Handicap for this hole."));
    putt[h] = makeField(c, o, indexed("putt", h), QRect(238, fieldTop(h), 38, 22), "entry");
    score[h] = makeField(c, o, indexed("score", h), QRect(282, fieldTop(h), 38, 22), "entry");
    overunder[h] = makeField(c, o, indexed("overunder", h), QRect(326, buttonTop(h), 34, 22), "display", Qt::AlignLeft,
                             overUnderTag);
    limitToTwoDigits(putt[h]);
    limitToTwoDigits(score[h]);
    connect(putt[h], &QLineEdit::textChanged, this, [this] {
      if (finishedloading) recalculate();
    });
    connect(score[h], &QLineEdit::textChanged, this, [this] {
      if (finishedloading) recalculate();
    });
  }

  t6111 = makeHeading(c, o, "t6111", QStringLiteral("Par"), 91, 111, 60);
  StaticText4 = makeHeading(c, o, "StaticText4", QStringLiteral("Yards"), 135, 111, 60);
  StaticText2 = makeHeading(c, o, "StaticText2", QStringLiteral("Index"), 183, 111, 60);
  t611 = makeHeading(c, o, "t611", QStringLiteral("Putts"), 238, 111, 38);
  tScoretext = makeHeading(c, o, "tScoretext", QStringLiteral("Score"), 281, 111, 40);
  overundertext = makeHeading(c, o, "overundertext", QStringLiteral("+/-"), 326, 110, 34);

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
  makeRow({outtext, parout, yardsout, puttsout, scoretotalout, overundertotalout}, "outtext", "Out", 329, 326, 325,
          outNames, true);
  makeRow({intext, parin, yardsin, puttsin, scoretotalin, overundertotalin}, "intext", "In", 552, 549, 548, inNames,
          false);
  makeRow({t3211, partotal, yardstotal, puttstotal, scoretotal, overundertotal}, "t3211", "Total", 586, 583, 582,
          totalNames, false);
  t3411 = makeLabel(c, o, "t3411", QStringLiteral("Net"), QRect(35, 611, 66, 16), Qt::AlignRight);
  netscoretotal = makeField(c, o, QStringLiteral("netscoretotal"), QRect(282, 605, 38, 22), "display");
  netoverunder =
      makeField(c, o, QStringLiteral("netoverunder"), QRect(326, 604, 34, 22), "display", Qt::AlignLeft, overUnderTag);
}

void wScorecardEdit::createHeader() {
  const QPoint o = kWindowOrigin;
  Rectangle1 = new platform::FilledRect(QColor(0xe1, 0xf5, 0xe1), 0, QColor(), this);
  Rectangle1->setObjectName(QStringLiteral("Rectangle1"));
  Rectangle1->setGeometry(0, 0, 600, 68);
  QWidget* r = Rectangle1;

  t311 = makeLabel(r, o, "t311", QStringLiteral("Course:"), QRect(10, 14, 70, 16));
  coursemenu = new QComboBox(r);
  coursemenu->setObjectName(QStringLiteral("coursemenu"));
  coursemenu->setGeometry(59, 14, 130, 20);
  connect(coursemenu, &QComboBox::currentIndexChanged, this, [this] { coursemenu_Change(); });

  t111 = makeLabel(r, o, "t111", QStringLiteral("Name:"), QRect(212, 14, 50, 16));
  nametext = makeField(r, o, QStringLiteral("nametext"), QRect(256, 12, 115, 20), "header", Qt::AlignLeft,
                       QStringLiteral("Enter Player Name"));
  t3311 = makeLabel(r, o, "t3311", QStringLiteral("Handicap:"), QRect(386, 14, 60, 16));
  handicaptext = makeField(r, o, QStringLiteral("handicaptext"), QRect(460, 12, 130, 22), "handicap", Qt::AlignLeft,
                           QStringLiteral("Enter Handicap For This Course"));
  limitToTwoDigits(handicaptext);
  connect(handicaptext, &QLineEdit::textChanged, this, [this] {
    if (finishedloading) recalculate();
  });

  tPartRound = makeLabel(r, o, "tPartRound", QStringLiteral("Part round:"), QRect(10, 42, 70, 16));
  cPartialRound = makeCheckBox(r, "cPartialRound", QString(), QRect(75, 40, 20, 20));
  tStableford = makeLabel(r, o, "tStableford", QStringLiteral("Stableford:"), QRect(97, 42, 70, 16), Qt::AlignRight);
  cStableford = makeCheckBox(r, "cStableford", QString(), QRect(169, 40, 20, 20));
  connect(cStableford, &QCheckBox::toggled, this, [this] { cStableford_Action(); });

  t211 = makeLabel(r, o, "t211", QStringLiteral("Date:"), QRect(212, 42, 50, 16));
  datetext = makeField(r, o, QStringLiteral("datetext"), QRect(256, 40, 115, 20), "header", Qt::AlignLeft,
                       QStringLiteral("Enter Scorecard Date"));
  t411 = makeLabel(r, o, "t411", QStringLiteral("Tournament:"), QRect(386, 42, 70, 16));
  comptext = makeField(r, o, QStringLiteral("comptext"), QRect(460, 40, 130, 20), "header", Qt::AlignLeft,
                       QStringLiteral("Enter Tournament Name"));
  for (QLineEdit* field : {nametext, datetext, comptext}) field->installEventFilter(this);
  Separator2 = makeSeparator(r, "Separator2", QRect(0, 65, 600, 3));
}

void wScorecardEdit::createWindowControls() {
  const QPoint o = kWindowOrigin;
  const struct {
    QCheckBox*& box;
    const char* name;
    const char* caption;
    int left;
  } weather[] = {{cCloud, "cCloud", "Cloud", 10}, {cSun, "cSun", "Sun", 83},     {cRain, "cRain", "Rain", 156},
                 {cWind, "cWind", "Wind", 230},   {cHail, "cHail", "Hail", 303}, {cSnow, "cSnow", "Snow", 377},
                 {cMist, "cMist", "Mist", 450},   {cFog, "cFog", "Fog", 524}};
  for (const auto& w : weather) w.box = makeCheckBox(this, w.name, QLatin1String(w.caption), QRect(w.left, 74, 70, 20));
  Separator1 = makeSeparator(this, "Separator1", QRect(0, 97, 600, 4));

  bCancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  bCancelButton->setObjectName(QStringLiteral("bCancelButton"));
  bCancelButton->setGeometry(214, 642, 80, 20);
  bCancelButton->setAutoDefault(false);
  connect(bCancelButton, &QPushButton::clicked, this, [this] { bCancelButton_Action(); });
  bOkay = new QPushButton(QStringLiteral("Okay"), this);
  bOkay->setObjectName(QStringLiteral("bOkay"));
  bOkay->setGeometry(307, 642, 80, 20);
  bOkay->setAutoDefault(false);
  bOkay->setDefault(true);
  connect(bOkay, &QPushButton::clicked, this, [this] { bOkay_Action(); });
  // The push buttons use the system font, the rest the small one.
  bOkay->setFont(QApplication::font());
  bCancelButton->setFont(QApplication::font());

  // Stableford columns, built beyond the right edge.
  tStablefordHeader =
      makeLabel(this, o, "tStablefordHeader", QStringLiteral("Stableford"), QRect(662, 103, 82, 20), Qt::AlignHCenter);
  QFont italic = tStablefordHeader->font();
  italic.setItalic(true);
  tStablefordHeader->setFont(italic);
  const QString pointsTag = QStringLiteral("Shows the stableford points");
  tAdjustedPar = makeLabel(this, o, "tAdjustedPar", QStringLiteral("Par"), QRect(662, 121, 38, 12), Qt::AlignHCenter);
  tAdjustedPar->setToolTip(pointsTag);
  tStablefordText =
      makeLabel(this, o, "tStablefordText", QStringLiteral("Score"), QRect(737, 121, 38, 12), Qt::AlignHCenter);
  tStablefordText->setToolTip(pointsTag);
  for (int h = 1; h <= kHoles; ++h) {
    adjustedpar[h] =
        makeField(this, o, indexed("adjustedpar", h), QRect(662, buttonTop(h), 38, 22), "stableford", Qt::AlignHCenter,
                  QStringLiteral("The adjusted par for this hole based on the stroke index and your handicap."));
    stableford[h] = makeField(this, o, indexed("stableford", h), QRect(737, buttonTop(h), 38, 22), "stableford",
                              Qt::AlignHCenter, QStringLiteral("Stableford score for this hole."));
  }
  auto sum = [&](const char* name, int left, int top, const char* tag) {
    return makeField(this, o, QLatin1String(name), QRect(left, top, 38, 22), "stableford", Qt::AlignHCenter,
                     QLatin1String(tag));
  };
  adjustedparout = sum("adjustedparout", 662, 325, "The adjusted par for the first nine.");
  adjustedparin = sum("adjustedparin", 662, 548, "The adjusted par for the second nine.");
  adjustedpartotal = sum("adjustedpartotal", 662, 582, "The adjusted par for the course.");
  stablefordout = sum("stablefordout", 737, 325, "Stableford score for the first nine.");
  stablefordin = sum("stablefordin", 737, 548, "Stableford score second nine.");
  stablefordtotal = sum("stablefordtotal", 737, 582, "Stableford score for the round.");

  CommentsEditfield = new QPlainTextEdit(this);
  CommentsEditfield->setObjectName(QStringLiteral("CommentsEditfield"));
  CommentsEditfield->setGeometry(878, -19, 112, 72);
  CommentsEditfield->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  CommentsEditfield->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Reached only by a comment button, never by Tab.
  CommentsEditfield->setFocusPolicy(Qt::ClickFocus);
  CommentsEditfield->installEventFilter(this);
  CommentsEditfield->raise();

  for (QWidget* w :
       std::initializer_list<QWidget*>{t3211, partotal, yardstotal, puttstotal, scoretotal, overundertotal,
                                       infobuttotal, t3411, netscoretotal, netoverunder, bCancelButton, bOkay})
    bottomLocked_.emplace_back(w, w->y());
}

void wScorecardEdit::setTabOrderOfControls() {
  std::vector<QWidget*> order;
  for (int h = 1; h <= kHoles; ++h) {
    order.push_back(putt[h]);
    order.push_back(score[h]);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{coursemenu, nametext, handicaptext, cPartialRound, datetext,
                                                    comptext, cStableford, bCancelButton, bOkay, cSun, cRain, cCloud,
                                                    cWind, cHail, cMist, cFog, cSnow})
    order.push_back(w);
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace scorecardeditor
