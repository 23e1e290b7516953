// The editor's controls: containers, places, texts, help tags and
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
#include "platform/separator.h"
#include "rules/hole_label.h"
#include "scorecard_editor/scorecard_editor.h"
#include "shell/pictures.h"

namespace scorecard_editor {

namespace {

constexpr QPoint kWindowOrigin{0, 0};
// Window positions of the two canvases. The rectangles in this part are written in window
// coordinates, and localRect subtracts these origins. setStablefordArrangement repeats both left
// edges, 35 and 359, so a change here must be made there as well.
constexpr QPoint kLeftCanvasOrigin{35, 102};
constexpr QPoint kRightCanvasOrigin{359, 102};

// Row rule of the grid: hole rows 21 pixels apart, the Out row between
// holes 9 and 10 taking 34 more.
int rowOffset(int h) { return 21 * (h - 1) + (h >= 10 ? 34 : 0); }
// Hole 1 is at 137 and hole 9 at 137 + 168 = 305. The Out fields follow at 326, and hole 10 is at
// 137 + 189 + 34 = 360. Buttons stand one pixel higher than fields.
int fieldTop(int h) { return 137 + rowOffset(h); }
int buttonTop(int h) { return 136 + rowOffset(h); }
int labelTop(int h) {
  // One pixel below the row rule, which would give 140 + 42 = 182 here and 140 + 357 + 34 = 531
  // for hole 18.
  if (h == 3) return 183;
  if (h == 18) return 532;
  return 140 + rowOffset(h);
}

// Fields are coloured by their "role" property, which makeField sets. The display roles are named
// a second time with :disabled because those fields are disabled and should keep these colours
// instead of a greyed look. A role changed after the field has been styled does not show until the
// style is applied again.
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

// Turns a window rectangle into one for a child of a canvas. On the left canvas, at 35, 102, the
// par field of hole 1 goes from 106, 137 to 71, 35.
QRect localRect(QRect windowRect, QPoint origin) { return windowRect.translated(-origin); }

QLabel* makeLabel(QWidget* parent, QPoint origin, const QString& text, QRect rect,
                  Qt::Alignment align = Qt::AlignLeft) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(localRect(rect, origin));
  label->setAlignment(align | Qt::AlignVCenter);
  return label;
}

// A heading of the grid: 24 high, may wrap.
QLabel* makeHeading(QWidget* parent, QPoint origin, const QString& text, int left, int top, int width,
                    Qt::Alignment align = Qt::AlignHCenter) {
  QLabel* label = makeLabel(parent, origin, text, QRect(left, top, width, 24), align);
  label->setAlignment(align | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

// The role decides both the colours and the behaviour. "entry", "header" and "handicap" give a
// field the user can type in; any other role gives one that only the program fills.
QLineEdit* makeField(QWidget* parent, QPoint origin, QRect rect, const char* role,
                     Qt::Alignment align = Qt::AlignHCenter, const QString& helpTag = QString()) {
  auto* field = new QLineEdit(parent);
  field->setProperty("role", QLatin1String(role));
  field->setGeometry(localRect(rect, origin));
  field->setAlignment(align | Qt::AlignVCenter);
  field->setToolTip(helpTag);
  field->setFrame(true);
  const bool entry = qstrcmp(role, "entry") == 0 || qstrcmp(role, "header") == 0 || qstrcmp(role, "handicap") == 0;
  if (!entry) {
    // Shut off in three ways, so a result can neither be typed over nor take the focus. setText
    // still works, and that is how the totals and course details get in.
    field->setReadOnly(true);
    field->setEnabled(false);
    field->setFocusPolicy(Qt::NoFocus);
  }
  return field;
}

void limitToTwoDigits(QLineEdit* field) {
  // Zero digits are allowed so that a field can be emptied; the largest entry is 99. The validator
  // limits typing only, not texts set by code. It is a child of the field and is deleted with it.
  field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), field));
}

BevelButton* makeButton(QWidget* parent, QPoint origin, QRect rect, const QString& helpTag) {
  auto* button = new BevelButton(parent);
  button->setGeometry(localRect(rect, origin));
  button->setToolTip(helpTag);
  return button;
}

// Takes no origin, so the rectangle is relative to the parent. Its callers pass the window or the
// header background, which both begin at 0, 0, and there the two systems agree.
QCheckBox* makeCheckBox(QWidget* parent, const QString& caption, QRect rect) {
  auto* box = new QCheckBox(caption, parent);
  box->setGeometry(rect);
  return box;
}

}  // namespace

// The order also sets the stacking, as later siblings lie on top. The left canvas covers the
// one-pixel overlap with the right canvas at 359, and the Stableford columns, created after both,
// stay visible above them. The tab order comes last because it needs the finished controls.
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
  // The buttons are children of this canvas, so a move of the canvas for Stableford mode takes the
  // whole block along and their own places stay unchanged.
  ui_.rightCanvas = new QWidget(this);
  ui_.rightCanvas->setGeometry(o.x(), o.y(), 181, 536);

  const QStringList teeShotRows = teeShotMenuTexts();
  const QStringList girRows = girMenuTexts();
  // Each handler captures the hole number by value, so every button passes on its own hole after
  // the loop has ended. The arrays are used from 1 to 18.
  for (int h = 1; h <= kHoles; ++h) {
    ui_.fairwayButton[h] = makeButton(ui_.rightCanvas, o, QRect(366, buttonTop(h), 28, 22),
                                      QStringLiteral("Click to set where the tee shot landed."));
    ui_.fairwayButton[h]->setMenuRows(teeShotRows);
    ui_.fairwayButton[h]->setActionHandler([this, h] { fairwayButtonClicked(h); });

    // Starts with the help tag for "not known"; girButtonsClicked replaces both caption and tag
    // once a row is chosen.
    ui_.girButtons[h] = makeButton(ui_.rightCanvas, o, QRect(400, buttonTop(h), 28, 22), girHelpTag(kGirNotKnown));
    // This button shows its state as a caption, while the tee-shot button beside it shows a
    // picture.
    ui_.girButtons[h]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ui_.girButtons[h]->setMenuRows(girRows);
    ui_.girButtons[h]->setActionHandler([this, h] { girButtonsClicked(h); });

    // No help tag is given here because commentButtonEntered writes it from the current comment
    // whenever the mouse arrives.
    ui_.infoButtons[h] = makeButton(ui_.rightCanvas, o, QRect(434, buttonTop(h), 30, 23), QString());
    ui_.infoButtons[h]->setActionHandler([this, h] { commentButtonClicked(CommentKey::hole(h)); });
    ui_.infoButtons[h]->setMouseEnterHandler([this, h] { commentButtonEntered(CommentKey::hole(h)); });
  }
  ui_.infoButtonOut = makeButton(ui_.rightCanvas, o, QRect(434, 324, 30, 23), QString());
  ui_.infoButtonOut->setActionHandler([this] { commentButtonClicked(CommentKey::firstNine()); });
  ui_.infoButtonOut->setMouseEnterHandler([this] { commentButtonEntered(CommentKey::firstNine()); });
  ui_.infoButtonIn = makeButton(ui_.rightCanvas, o, QRect(434, 548, 30, 23), QString());
  ui_.infoButtonIn->setActionHandler([this] { commentButtonClicked(CommentKey::lastNine()); });
  ui_.infoButtonIn->setMouseEnterHandler([this] { commentButtonEntered(CommentKey::lastNine()); });
  ui_.infoButtonTotal = makeButton(ui_.rightCanvas, o, QRect(434, 582, 30, 23), QString());
  ui_.infoButtonTotal->setActionHandler([this] { commentButtonClicked(CommentKey::round()); });
  ui_.infoButtonTotal->setMouseEnterHandler([this] { commentButtonEntered(CommentKey::round()); });
  // Grey stands for an empty comment. closeCommentsWindow changes the picture once there is text.
  for (int h = 1; h <= kHoles; ++h) ui_.infoButtons[h]->setPicture(app::greyedMaximize());
  for (BevelButton* b : {ui_.infoButtonOut, ui_.infoButtonIn, ui_.infoButtonTotal})
    b->setPicture(app::greyedMaximize());

  ui_.teeShotHeading = makeHeading(ui_.rightCanvas, o, QStringLiteral("Tee Shot"), 359, 108, 41);
  ui_.teeShotHeading->setToolTip(QStringLiteral("Select if the tee shot hit the fairway"));
  ui_.girHeading = makeHeading(ui_.rightCanvas, o, QStringLiteral("GIR"), 394, 110, 40);
  ui_.girHeading->setToolTip(QStringLiteral("Select if the green was reached within regulation"));
  ui_.commentsHeading = makeHeading(ui_.rightCanvas, o, QStringLiteral("Comments"), 432, 110, 85, Qt::AlignLeft);
}

void ScorecardEditor::createLeftCanvas() {
  const QPoint o = kLeftCanvasOrigin;
  // Holds the labels, course details, entries and totals of the grid. As with the right canvas,
  // Stableford mode moves it as one block.
  ui_.leftCanvas = new QWidget(this);
  ui_.leftCanvas->setGeometry(o.x(), o.y(), 325, 536);
  QWidget* c = ui_.leftCanvas;

  const QString overUnderTag = QStringLiteral("Number of shots above or below par");
  for (int h = 1; h <= kHoles; ++h) {
    ui_.holeText[h] = makeLabel(c, o, rules::holeLabel(h), QRect(35, labelTop(h), 66, 16), Qt::AlignRight);
    ui_.par[h] = makeField(c, o, QRect(106, fieldTop(h), 30, 22), "display");
    ui_.yards[h] = makeField(c, o, QRect(142, fieldTop(h), 46, 22), "display");
    ui_.strokeIndex[h] = makeField(c, o, QRect(194, fieldTop(h), 38, 22), "display", Qt::AlignHCenter,
                                   QStringLiteral("Stroke Index or Handicap for this hole."));
    // Putts and score are the two columns of the grid that can be typed in; the others are filled
    // from the course or by recalculate.
    ui_.putt[h] = makeField(c, o, QRect(238, fieldTop(h), 38, 22), "entry");
    ui_.score[h] = makeField(c, o, QRect(282, fieldTop(h), 38, 22), "entry");
    ui_.overUnder[h] = makeField(c, o, QRect(326, buttonTop(h), 34, 22), "display", Qt::AlignLeft, overUnderTag);
    limitToTwoDigits(ui_.putt[h]);
    limitToTwoDigits(ui_.score[h]);
    // textChanged is also emitted when code fills the field. Until finishedLoading_ is set,
    // filling eighteen rows therefore does not recalculate after each one. recalculate writes only
    // display fields, so it cannot set off these handlers again.
    connect(ui_.putt[h], &QLineEdit::textChanged, this, [this] {
      if (finishedLoading_) recalculate();
    });
    connect(ui_.score[h], &QLineEdit::textChanged, this, [this] {
      if (finishedLoading_) recalculate();
    });
  }

  ui_.parHeading = makeHeading(c, o, QStringLiteral("Par"), 91, 111, 60);
  ui_.yardsHeading = makeHeading(c, o, QStringLiteral("Yards"), 135, 111, 60);
  ui_.indexHeading = makeHeading(c, o, QStringLiteral("Index"), 183, 111, 60);
  ui_.puttsHeading = makeHeading(c, o, QStringLiteral("Putts"), 238, 111, 38);
  ui_.strokesHeading = makeHeading(c, o, QStringLiteral("Score"), 281, 111, 40);
  ui_.overUnderText = makeHeading(c, o, QStringLiteral("+/-"), 326, 110, 34);

  // One total row: label, then par, yards, putts, strokes and over/under.
  struct Row {
    // References to the pointers themselves, not copies, so that makeRow can create the fields and
    // store them directly in ui_. A plain pointer here would leave the members unset.
    QLabel*& label;
    QLineEdit*& parField;
    QLineEdit*& yardsField;
    QLineEdit*& puttsField;
    QLineEdit*& scoreField;
    QLineEdit*& overUnderField;
  };
  // The over/under field has its own top because it lines up with the buttons, one pixel above the
  // other fields: 325 against 326 in the Out row. The dark flag affects only putts and score.
  auto makeRow = [&](Row row, const char* labelText, int labelTopAt, int fieldTopAt, int overUnderTop, bool dark) {
    row.label = makeLabel(c, o, QLatin1String(labelText), QRect(35, labelTopAt, 66, 16), Qt::AlignRight);
    row.parField = makeField(c, o, QRect(106, fieldTopAt, 30, 22), "display");
    row.yardsField = makeField(c, o, QRect(142, fieldTopAt, 46, 22), "display");
    row.puttsField = makeField(c, o, QRect(238, fieldTopAt, 38, 22), dark ? "displayDark" : "display");
    row.scoreField = makeField(c, o, QRect(282, fieldTopAt, 38, 22), dark ? "displayDark" : "display");
    row.overUnderField = makeField(c, o, QRect(326, overUnderTop, 34, 22), "display", Qt::AlignLeft, overUnderTag);
  };
  // Follows hole 9, whose fields are at 305, by the usual 21 pixels. This row sits in the gap that
  // rowOffset leaves before hole 10.
  makeRow({ui_.outText, ui_.parOut, ui_.yardsOut, ui_.puttsOut, ui_.scoreTotalOut, ui_.overUnderTotalOut}, "Out", 329,
          326, 325, true);
  makeRow({ui_.inText, ui_.parIn, ui_.yardsIn, ui_.puttsIn, ui_.scoreTotalIn, ui_.overUnderTotalIn}, "In", 552, 549,
          548, false);
  makeRow({ui_.totalLabel, ui_.parTotal, ui_.yardsTotal, ui_.puttsTotal, ui_.scoreTotal, ui_.overUnderTotal}, "Total",
          586, 583, 582, false);
  // Built singly since the Net row has no par, yards or putts.
  ui_.netLabel = makeLabel(c, o, QStringLiteral("Net"), QRect(35, 611, 66, 16), Qt::AlignRight);
  ui_.netScoreTotal = makeField(c, o, QRect(282, 605, 38, 22), "display");
  ui_.netOverUnder = makeField(c, o, QRect(326, 604, 34, 22), "display", Qt::AlignLeft, overUnderTag);
}

void ScorecardEditor::createHeader() {
  const QPoint o = kWindowOrigin;
  // Parent of the header controls. It lies at 0, 0, so their window rectangles need no shift.
  ui_.roundInfoBackground = new platform::FilledRect(QColor(0xe1, 0xf5, 0xe1), 0, QColor(), this);
  ui_.roundInfoBackground->setGeometry(0, 0, 600, 68);
  QWidget* r = ui_.roundInfoBackground;

  ui_.courseLabel = makeLabel(r, o, QStringLiteral("Course:"), QRect(10, 14, 70, 16));
  // Left empty here; updateCourseMenu puts in the entries.
  ui_.courseMenu = new platform::ElidingComboBox(r);
  ui_.courseMenu->setGeometry(59, 14, 130, 20);
  // Emitted for changes by code as well as by the user. Code that must not reload the course has
  // to block the menu's signals first.
  connect(ui_.courseMenu, &QComboBox::currentIndexChanged, this, [this] { courseMenuChanged(); });

  ui_.nameLabel = makeLabel(r, o, QStringLiteral("Name:"), QRect(212, 14, 50, 16));
  ui_.nameText = makeField(r, o, QRect(256, 12, 115, 20), "header", Qt::AlignLeft, QStringLiteral("Enter Player Name"));
  ui_.handicapLabel = makeLabel(r, o, QStringLiteral("Handicap:"), QRect(386, 14, 60, 16));
  ui_.handicapText = makeField(r, o, QRect(460, 12, 130, 22), "handicap", Qt::AlignLeft,
                               QStringLiteral("Enter Handicap For This Course"));
  // An empty handicap is accepted, and so is 0 to 99. recalculate reads the text itself, so a
  // change shows at once in the net score and the Stableford points.
  limitToTwoDigits(ui_.handicapText);
  connect(ui_.handicapText, &QLineEdit::textChanged, this, [this] {
    if (finishedLoading_) recalculate();
  });

  ui_.partRoundLabel = makeLabel(r, o, QStringLiteral("Part round:"), QRect(10, 42, 70, 16));
  // The caption is empty because the separate label to the left carries the text.
  ui_.partialRoundCheck = makeCheckBox(r, QString(), QRect(75, 40, 20, 20));
  ui_.stablefordLabel = makeLabel(r, o, QStringLiteral("Stableford:"), QRect(97, 42, 70, 16), Qt::AlignRight);
  ui_.stablefordCheck = makeCheckBox(r, QString(), QRect(169, 40, 20, 20));
  // toggled, unlike clicked, is also emitted when code changes the box. The places that uncheck it
  // rely on this to have the normal arrangement restored.
  connect(ui_.stablefordCheck, &QCheckBox::toggled, this, [this] { stablefordCheckClicked(); });

  ui_.dateLabel = makeLabel(r, o, QStringLiteral("Date:"), QRect(212, 42, 50, 16));
  ui_.dateText =
      makeField(r, o, QRect(256, 40, 115, 20), "header", Qt::AlignLeft, QStringLiteral("Enter Scorecard Date"));
  ui_.tournamentLabel = makeLabel(r, o, QStringLiteral("Tournament:"), QRect(386, 42, 70, 16));
  ui_.competitionField =
      makeField(r, o, QRect(460, 40, 130, 20), "header", Qt::AlignLeft, QStringLiteral("Enter Tournament Name"));
  // Events for these fields pass through the editor's event filter before the fields see them.
  for (QLineEdit* field : {ui_.nameText, ui_.dateText, ui_.competitionField}) field->installEventFilter(this);
  ui_.infoSeparator = new platform::Separator(QRect(0, 65, 600, 3), r);
}

void ScorecardEditor::createWindowControls() {
  const QPoint o = kWindowOrigin;
  // In cell order, each captioned with its weather's name.
  const struct {
    // A reference to the member, so the loop below can store the new box in ui_. The position in
    // the array matters as much as the name, since it also picks the caption.
    QCheckBox*& box;
    int left;
  } weather[records::scorecard::WeatherCount] = {{ui_.cloudCheck, 10}, {ui_.sunCheck, 83},   {ui_.rainCheck, 156},
                                                 {ui_.windCheck, 230}, {ui_.hailCheck, 303}, {ui_.snowCheck, 377},
                                                 {ui_.mistCheck, 450}, {ui_.fogCheck, 524}};
  // One index serves both the box and weatherName. Swapping two entries of the array without the
  // matching change in the records would put the wrong caption on a box.
  for (int i = 0; i < records::scorecard::WeatherCount; ++i)
    weather[i].box = makeCheckBox(this, records::scorecard::weatherName(i), QRect(weather[i].left, 74, 70, 20));
  ui_.bottomSeparator = new platform::Separator(QRect(0, 97, 600, 4), this);

  ui_.cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  ui_.cancelButton->setGeometry(214, 642, 80, 20);
  // Keeps the button from becoming the default when it gets the focus. With this off on both
  // buttons, Okay remains the one that Enter triggers.
  ui_.cancelButton->setAutoDefault(false);
  connect(ui_.cancelButton, &QPushButton::clicked, this, [this] { cancelButtonClicked(); });
  ui_.okayButton = new QPushButton(QStringLiteral("Okay"), this);
  ui_.okayButton->setGeometry(307, 642, 80, 20);
  ui_.okayButton->setAutoDefault(false);
  ui_.okayButton->setDefault(true);
  connect(ui_.okayButton, &QPushButton::clicked, this, [this] { okayButtonClicked(); });
  // The push buttons use the system font, the rest the small one.
  ui_.okayButton->setFont(QApplication::font());
  ui_.cancelButton->setFont(QApplication::font());

  // Stableford columns, built beyond the right edge.
  ui_.stablefordHeader = makeLabel(this, o, QStringLiteral("Stableford"), QRect(662, 103, 82, 20), Qt::AlignHCenter);
  // The font is copied, changed and set again because a widget's own font cannot be altered in
  // place.
  QFont italic = ui_.stablefordHeader->font();
  italic.setItalic(true);
  ui_.stablefordHeader->setFont(italic);
  const QString pointsTag = QStringLiteral("Shows the stableford points");
  ui_.adjustedParLabel = makeLabel(this, o, QStringLiteral("Par"), QRect(662, 121, 38, 12), Qt::AlignHCenter);
  ui_.adjustedParLabel->setToolTip(pointsTag);
  ui_.stablefordText = makeLabel(this, o, QStringLiteral("Score"), QRect(737, 121, 38, 12), Qt::AlignHCenter);
  ui_.stablefordText->setToolTip(pointsTag);
  // These fields are children of the window, not of a canvas, so they stay put while the canvases
  // move apart to make room. The left edges are only starting places; setStablefordArrangement
  // moves both columns, while the tops given here remain for the hole rows.
  for (int h = 1; h <= kHoles; ++h) {
    ui_.adjustedPar[h] =
        makeField(this, o, QRect(662, buttonTop(h), 38, 22), "stableford", Qt::AlignHCenter,
                  QStringLiteral("The adjusted par for this hole based on the stroke index and your handicap."));
    ui_.stableford[h] = makeField(this, o, QRect(737, buttonTop(h), 38, 22), "stableford", Qt::AlignHCenter,
                                  QStringLiteral("Stableford score for this hole."));
  }
  // The six sums differ only in place and help tag. The tops 325, 548 and 582 match the over/under
  // fields of the Out, In and Total rows.
  auto sum = [&](int left, int top, const char* tag) {
    return makeField(this, o, QRect(left, top, 38, 22), "stableford", Qt::AlignHCenter, QLatin1String(tag));
  };
  ui_.adjustedParOut = sum(662, 325, "The adjusted par for the first nine.");
  ui_.adjustedParIn = sum(662, 548, "The adjusted par for the second nine.");
  ui_.adjustedParTotal = sum(662, 582, "The adjusted par for the course.");
  ui_.stablefordOut = sum(737, 325, "Stableford score for the first nine.");
  ui_.stablefordIn = sum(737, 548, "Stableford score second nine.");
  ui_.stablefordTotal = sum(737, 582, "Stableford score for the round.");

  ui_.commentsField = new QPlainTextEdit(this);
  // Starts out of view, above and to the right. Opening a comment changes only the position, so
  // 112 by 72 is the size the user sees.
  ui_.commentsField->setGeometry(878, -19, 112, 72);
  ui_.commentsField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ui_.commentsField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Reached only by a comment button, never by Tab.
  ui_.commentsField->setFocusPolicy(Qt::ClickFocus);
  // Lets the editor see the events of the comment field before the field handles them.
  ui_.commentsField->installEventFilter(this);
  // The open field lies over the grid next to its button, so it must be stacked above the
  // canvases.
  ui_.commentsField->raise();

  // Records the tops that setWindowHeight measures from. This has to happen while the controls
  // still stand in the eighteen-hole arrangement; after a shrink the recorded values would be too
  // small and every later move would be off. The Stableford totals are not listed because
  // setStablefordArrangement lines them up with the score total.
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui_.totalLabel, ui_.parTotal, ui_.yardsTotal, ui_.puttsTotal, ui_.scoreTotal, ui_.overUnderTotal,
           ui_.infoButtonTotal, ui_.netLabel, ui_.netScoreTotal, ui_.netOverUnder, ui_.cancelButton, ui_.okayButton})
    bottomLocked_.emplace_back(w, w->y());
}

void ScorecardEditor::setTabOrderOfControls() {
  std::vector<QWidget*> order;
  // The card is filled in hole by hole, so Tab goes from putts to score and then to the next hole:
  // putt 1, score 1, putt 2 and so on to score 18, before it reaches the header.
  for (int h = 1; h <= kHoles; ++h) {
    order.push_back(ui_.putt[h]);
    order.push_back(ui_.score[h]);
  }
  // The weather boxes follow an order of their own here, not the one in which they stand on the
  // window.
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui_.courseMenu, ui_.nameText, ui_.handicapText, ui_.partialRoundCheck, ui_.dateText, ui_.competitionField,
           ui_.stablefordCheck, ui_.cancelButton, ui_.okayButton, ui_.sunCheck, ui_.rainCheck, ui_.cloudCheck,
           ui_.windCheck, ui_.hailCheck, ui_.mistCheck, ui_.fogCheck, ui_.snowCheck})
    order.push_back(w);
  // Each call places one widget directly after another, so the pairs must be linked from front to
  // back. Starting at 1 gives every widget but the first a predecessor. Fields that are hidden or
  // disabled are passed over when the user presses Tab.
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

}  // namespace scorecard_editor
