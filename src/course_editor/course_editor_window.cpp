/*
 * Shows a fixed-size dialog for a course's details and its eighteen holes, blank or filled from a
 * table row. Typing drives the sums in two stages: a par or length change rewrites the Out and In
 * fields, and a change in those rewrites the Total. Stroke indexes are checked whenever they
 * change, and again when the nine-hole box is ticked. Okay gathers the fields into one form and
 * hands it to storeCourse(), which decides whether the dialog may close. A single window exists at
 * a time, tracked by a static pointer that done() clears.
 */
#include "course_editor/course_editor_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "course_editor/course_totals.h"
#include "platform/fonts.h"
#include "platform/interaction.h"
#include "platform/separator.h"
#include "rules/hole_label.h"
#include "shell/main_window.h"
#include "store/text_cleaner.h"

namespace course_editor {

namespace {

// Digit patterns of the fields: "##" and "###" hold up to two or three
// digits, "999.9" a number of up to three digits and one decimal.
QValidator* digitsValidator(int digits, QObject* parent) {
  // For two digits the pattern becomes \d{0,2}: "4" and "18" fit, "118" does not. Zero digits are
  // allowed so that a field can be emptied.
  return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), parent);
}
QValidator* ratingValidator(QObject* parent) {
  // "72", "72." and "113.5" fit, "72.45" does not. The digits before the point may be missing too,
  // so ".5" passes.
  return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}(\\.\\d?)?")), parent);
}

void paintEditable(QLineEdit* field) {
  QPalette palette = field->palette();
  // The Disabled group is left alone, so the back nine's fields still look switched off when the
  // nine-hole box disables them.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  field->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const QString& text, QRect geometry, Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(geometry);
  label->setAlignment(alignment | Qt::AlignVCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

QLineEdit* makeField(QWidget* parent, QRect geometry, Qt::Alignment alignment) {
  auto* field = new QLineEdit(parent);
  field->setGeometry(geometry);
  field->setAlignment(alignment);
  field->setAttribute(Qt::WA_MacShowFocusRect, false);
  paintEditable(field);
  return field;
}

// A field the user can neither edit nor reach. Its text is set by code only, and that still emits
// textChanged, which the totals rely on.
QLineEdit* makeSumField(QWidget* parent, QPoint at) {
  auto* field = new QLineEdit(parent);
  field->setGeometry(QRect(at, QSize(40, 22)));
  field->setAlignment(Qt::AlignCenter);
  field->setReadOnly(true);
  field->setEnabled(false);
  field->setFocusPolicy(Qt::NoFocus);
  QPalette palette = field->palette();
  // Disabled is included here because these fields are always disabled; without it the colours
  // would not show.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, QColor(242, 255, 252));
    palette.setColor(group, QPalette::Text, QColor(0, 0, 127));
  }
  field->setPalette(palette);
  return field;
}

const QString kNewCourseTitle = QStringLiteral("Create New Course");
const QString kEditCourseTitle = QStringLiteral("Edit Course");

}  // namespace

// A QPointer turns null by itself when the window is destroyed, for instance along with its
// parent, so it never dangles.
QPointer<CourseEditor>& CourseEditor::current() {
  static QPointer<CourseEditor> window;
  return window;
}

// Needs an open window: with none this dereferences null, so ask exists() first.
CourseEditor& CourseEditor::instance() { return *current(); }

CourseEditor& CourseEditor::open(store::ProgramRecords& records, QWidget* parent,
                                 std::function<void()> coursesChanged) {
  QPointer<CourseEditor>& window = current();
  // While a window is open it is returned as it stands, and the arguments of this call are
  // ignored.
  if (!window) {
    window = new CourseEditor(records, parent, std::move(coursesChanged));
    window->show();
    window->activateWindow();
  }
  return *window;
}

bool CourseEditor::exists() { return !current().isNull(); }

CourseEditor::CourseEditor(store::ProgramRecords& records, QWidget* parent, std::function<void()> coursesChanged)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      records_(records),
      coursesChanged_(std::move(coursesChanged)) {
  // The title of a new course; loadCourse() replaces it.
  setWindowTitle(kNewCourseTitle);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(620, 498);
  setFont(platform::smallSystemFont());
  createControls();
}

// Cancel, Okay, Escape and the title bar's close button all end here, since closing a visible
// QDialog rejects it and reject() calls done().
void CourseEditor::done(int result) {
  QDialog::done(result);
  // Closed for good: the next use builds a new window.
  if (current() == this) current() = nullptr;
  // Not a plain delete: done() runs inside the window's own handlers, and okayClicked() still
  // reads coursesChanged_ after close() returns.
  deleteLater();
}

// The hole fields' handlers write to the sum fields, so no hole text may be set before
// createTotals() has run. arrangeTabOrder() needs every control to exist.
void CourseEditor::createControls() {
  createUpperBlock();
  createHoleGrid();
  createTotals();

  new platform::Separator(QRect(0, 457, 620, 4), this);
  ui_.cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  ui_.cancelButton->setFont(QApplication::font());
  ui_.cancelButton->setGeometry(232, 468, 69, 20);
  // Push buttons in a dialog are auto-default and would take over Return while focused. With that
  // off, Return presses Okay even when the focus is on Cancel.
  ui_.cancelButton->setAutoDefault(false);
  connect(ui_.cancelButton, &QPushButton::clicked, this, [this] { cancelClicked(); });
  ui_.okayButton = new QPushButton(QStringLiteral("Okay"), this);
  ui_.okayButton->setFont(QApplication::font());
  ui_.okayButton->setGeometry(320, 468, 69, 20);
  ui_.okayButton->setDefault(true);
  connect(ui_.okayButton, &QPushButton::clicked, this, [this] { okayClicked(); });

  arrangeTabOrder();
  ui_.courseNameField->setFocus(Qt::OtherFocusReason);
}

void CourseEditor::createUpperBlock() {
  const Qt::Alignment right = Qt::AlignRight;
  makeLabel(this, QStringLiteral("Course Name:"), QRect(115, 13, 90, 22), right);
  ui_.courseNameField = makeField(this, QRect(211, 14, 281, 22), Qt::AlignLeft);
  makeLabel(this, QStringLiteral("Address:"), QRect(115, 41, 90, 22), right);
  ui_.courseAddressField = makeField(this, QRect(211, 42, 281, 22), Qt::AlignLeft);
  makeLabel(this, QStringLiteral("Phone Number:"), QRect(115, 69, 90, 22), right);
  ui_.coursePhoneNumberField = makeField(this, QRect(211, 70, 281, 22), Qt::AlignLeft);
  makeLabel(this, QStringLiteral("Web Address:"), QRect(115, 97, 90, 22), right);
  ui_.courseWebAddressField = makeField(this, QRect(211, 98, 281, 22), Qt::AlignLeft);
  makeLabel(this, QStringLiteral("Email Address:"), QRect(115, 126, 90, 22), right);
  ui_.courseEmailAddressField = makeField(this, QRect(211, 126, 281, 22), Qt::AlignLeft);
  makeLabel(this, QStringLiteral("Rating:"), QRect(155, 154, 50, 20), right);
  ui_.courseRatingField = makeField(this, QRect(211, 154, 60, 22), Qt::AlignLeft);
  ui_.courseRatingField->setValidator(ratingValidator(ui_.courseRatingField));
  ui_.courseRatingField->setAttribute(Qt::WA_MacShowFocusRect, true);
  makeLabel(this, QStringLiteral("Slope:"), QRect(275, 154, 40, 20), right);
  ui_.courseSlopeField = makeField(this, QRect(316, 154, 60, 22), Qt::AlignLeft);
  ui_.courseSlopeField->setValidator(ratingValidator(ui_.courseSlopeField));
  ui_.courseSlopeField->setAttribute(Qt::WA_MacShowFocusRect, true);
  ui_.nineHoleCourseCheck = new QCheckBox(QStringLiteral("9 Hole Course"), this);
  ui_.nineHoleCourseCheck->setGeometry(390, 155, 102, 20);
  // Connected to toggled, not clicked, so that setChecked() in loadCourse() runs the handler as
  // well.
  connect(ui_.nineHoleCourseCheck, &QCheckBox::toggled, this, [this] { nineHoleCourseCheckClicked(); });
  new platform::Separator(QRect(0, 182, 620, 4), this);

  for (QLineEdit* field : {ui_.courseNameField, ui_.courseAddressField, ui_.coursePhoneNumberField,
                           ui_.courseWebAddressField, ui_.courseEmailAddressField})
    field->installEventFilter(this);
}

void CourseEditor::createHoleGrid() {
  const Qt::Alignment centre = Qt::AlignHCenter;
  makeLabel(this, QStringLiteral("Name"), QRect(54, 188, 96, 16), centre);
  makeLabel(this, QStringLiteral("Par"), QRect(150, 188, 53, 16), centre);
  makeLabel(this, QStringLiteral("Length"), QRect(200, 188, 44, 16), centre);
  makeLabel(this, QStringLiteral("Index"), QRect(240, 188, 62, 16), centre);
  makeLabel(this, QStringLiteral("Name"), QRect(359, 188, 96, 16), centre);
  makeLabel(this, QStringLiteral("Par"), QRect(460, 188, 43, 16), centre);
  makeLabel(this, QStringLiteral("Length"), QRect(502, 188, 50, 16), centre);
  makeLabel(this, QStringLiteral("Index"), QRect(538, 188, 71, 16), centre);

  // The field arrays are indexed by hole number, from 1 to 18.
  for (int h = 1; h <= 18; ++h) {
    const bool front = h <= 9;
    // The row within its half. Hole 12 gives k = 2 in the right-hand block: its par field stands
    // at y = 206 + 44 = 250, its name field one pixel lower at 251.
    const int k = front ? h - 1 : h - 10;
    const int labelLeft = front ? 24 : 322;
    const int nameLeft = front ? 54 : 359;
    const int nameTop = (front ? 206 : 207) + 22 * k;
    const int parLeft = front ? 156 : 461;
    const int lengthLeft = front ? 202 : 507;
    const int strokeIndexLeft = front ? 248 : 553;
    const int top = 206 + 22 * k;
    makeLabel(this, rules::holeLabel(h), QRect(labelLeft, 209 + 22 * k, 40, 16), Qt::AlignLeft);
    ui_.holeNameFields[h] = makeField(this, QRect(nameLeft, nameTop, 96, 22), Qt::AlignHCenter);
    ui_.parFields[h] = makeField(this, QRect(parLeft, top, 40, 22), Qt::AlignHCenter);
    ui_.parFields[h]->setValidator(digitsValidator(2, ui_.parFields[h]));
    ui_.lengthFields[h] = makeField(this, QRect(lengthLeft, top, 40, 22), Qt::AlignHCenter);
    ui_.lengthFields[h]->setValidator(digitsValidator(3, ui_.lengthFields[h]));
    ui_.strokeIndexFields[h] = makeField(this, QRect(strokeIndexLeft, top, 40, 22), Qt::AlignHCenter);
    ui_.strokeIndexFields[h]->setValidator(digitsValidator(2, ui_.strokeIndexFields[h]));
    connect(ui_.parFields[h], &QLineEdit::textChanged, this, [this] { parTextChanged(); });
    connect(ui_.lengthFields[h], &QLineEdit::textChanged, this, [this] { lengthTextChanged(); });
    // The hole is captured by value, as the loop variable is gone when the signal comes. Par and
    // length need no hole, since their handlers add up all fields anew.
    connect(ui_.strokeIndexFields[h], &QLineEdit::textChanged, this, [this, h] { strokeIndexTextChanged(h); });
  }
}

void CourseEditor::createTotals() {
  makeLabel(this, rules::kOutLabel, QRect(24, 407, 40, 16), Qt::AlignLeft);
  ui_.parOutField = makeSumField(this, QPoint(156, 404));
  ui_.lengthOutField = makeSumField(this, QPoint(202, 404));
  makeLabel(this, rules::kInLabel, QRect(322, 407, 40, 16), Qt::AlignLeft);
  ui_.parInField = makeSumField(this, QPoint(461, 404));
  ui_.lengthInField = makeSumField(this, QPoint(507, 404));
  makeLabel(this, rules::kTotalLabel, QRect(322, 429, 40, 16), Qt::AlignLeft);
  ui_.parTotalField = makeSumField(this, QPoint(461, 426));
  ui_.lengthTotalField = makeSumField(this, QPoint(507, 426));
  // The totals hang on the sum fields, not on the holes. setText() emits textChanged only when the
  // text differs, so an unchanged half causes no further work.
  connect(ui_.parOutField, &QLineEdit::textChanged, this, [this] { calculateParTotal(); });
  connect(ui_.parInField, &QLineEdit::textChanged, this, [this] { calculateParTotal(); });
  connect(ui_.lengthOutField, &QLineEdit::textChanged, this, [this] { calculateLengthTotal(); });
  connect(ui_.lengthInField, &QLineEdit::textChanged, this, [this] { calculateLengthTotal(); });
}

void CourseEditor::arrangeTabOrder() {
  std::vector<QWidget*> order = {ui_.courseNameField,       ui_.courseAddressField,      ui_.coursePhoneNumberField,
                                 ui_.courseWebAddressField, ui_.courseEmailAddressField, ui_.courseRatingField,
                                 ui_.courseSlopeField,      ui_.nineHoleCourseCheck};
  // Tab goes across one hole, name, par, length, index, before it moves down to the next.
  for (int h = 1; h <= 18; ++h) {
    order.push_back(ui_.holeNameFields[h]);
    order.push_back(ui_.parFields[h]);
    order.push_back(ui_.lengthFields[h]);
    order.push_back(ui_.strokeIndexFields[h]);
  }
  order.push_back(ui_.cancelButton);
  order.push_back(ui_.okayButton);
  // setTabOrder() links one pair at a time, so the pairs are set from first to last: 8 + 18 * 4 +
  // 2 = 82 controls make 81 links.
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Cleans the text of the five course detail fields when they lose the focus. The event is passed
// on afterwards, so the field still handles its own loss of focus.
bool CourseEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
      const QString clean = store::toValidXml(field->text());
      // Set only when cleaning changed something, since setText() also moves the cursor and drops
      // the undo history.
      if (clean != field->text()) field->setText(clean);
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- filling and reading ------------------------------------------------------------

void CourseEditor::loadCourse(const platform::CellTable& courses, int row) {
  const CourseForm stored = courseFormOfRow(courses, row);
  // While this is set the stroke index checks are skipped, so stored values appear as they are
  // instead of raising messages and being cleared. The sums are still worked out as the fields
  // fill.
  loading_ = true;
  setWindowTitle(kEditCourseTitle);
  // Okay passes this on to storeCourse(): the row, and the name as it was stored before any
  // typing.
  target_ = CourseTarget{true, row, stored.name};
  ui_.courseNameField->setText(stored.name);
  for (int h = 1; h <= 18; ++h) {
    ui_.parFields[h]->setText(stored.par[h - 1]);
    ui_.lengthFields[h]->setText(stored.length[h - 1]);
    ui_.strokeIndexFields[h]->setText(stored.strokeIndex[h - 1]);
    ui_.holeNameFields[h]->setText(stored.holeName[h - 1]);
  }
  ui_.courseAddressField->setText(stored.address);
  ui_.coursePhoneNumberField->setText(stored.phone);
  ui_.courseWebAddressField->setText(stored.webAddress);
  ui_.courseRatingField->setText(stored.rating);
  ui_.courseSlopeField->setText(stored.slope);
  // The box starts unticked in a new window, so only a nine-hole course touches it. Its handler
  // then disables holes 10 to 18 and works out the In sums again.
  if (stored.nineHole) ui_.nineHoleCourseCheck->setChecked(true);
  ui_.courseEmailAddressField->setText(stored.emailAddress);
  ui_.courseNameField->setFocus(Qt::OtherFocusReason);
  ui_.courseNameField->setCursorPosition(int(ui_.courseNameField->text().size()));
  loading_ = false;
}

scoring::HoleTexts CourseEditor::texts(const HoleFields& fields) const {
  scoring::HoleTexts values;
  // The fields count from 1 and the values from 0: hole 18 goes from fields[18] to values[17].
  for (int h = 1; h <= 18; ++h) values[h - 1] = fields[h]->text();
  return values;
}

CourseForm CourseEditor::form() const {
  CourseForm f;
  f.name = ui_.courseNameField->text();
  f.address = ui_.courseAddressField->text();
  f.phone = ui_.coursePhoneNumberField->text();
  f.webAddress = ui_.courseWebAddressField->text();
  f.emailAddress = ui_.courseEmailAddressField->text();
  f.rating = ui_.courseRatingField->text();
  f.slope = ui_.courseSlopeField->text();
  // The back nine's texts are read below even when their fields are disabled; this flag tells
  // whether they count.
  f.nineHole = ui_.nineHoleCourseCheck->isChecked();
  f.par = texts(ui_.parFields);
  f.length = texts(ui_.lengthFields);
  f.strokeIndex = texts(ui_.strokeIndexFields);
  f.holeName = texts(ui_.holeNameFields);
  return f;
}

// ---- handlers -------------------------------------------------------------------------

void CourseEditor::nineHoleCourseCheckClicked() {
  const bool backNine = !ui_.nineHoleCourseCheck->isChecked();
  // Disabling keeps the texts, so unticking the box brings the back nine back as typed.
  for (int h = 10; h <= 18; ++h) {
    ui_.parFields[h]->setEnabled(backNine);
    ui_.lengthFields[h]->setEnabled(backNine);
    ui_.strokeIndexFields[h]->setEnabled(backNine);
    ui_.holeNameFields[h]->setEnabled(backNine);
  }
  // No hole text changed, so textChanged does not fire; the In sums depend on the box and must be
  // redone here.
  calculateLengthIn();
  calculateParIn();
  // Indexes typed for eighteen holes that a nine-hole course cannot have.
  if (backNine || loading_) return;
  // Gathered first, so that several refused indexes give one beep and one message before all of
  // them are cleared.
  std::vector<QLineEdit*> refused;
  for (int h = 1; h <= 9; ++h)
    if (!strokeIndexAccepted(ui_.strokeIndexFields[h]->text(), 9)) refused.push_back(ui_.strokeIndexFields[h]);
  if (refused.empty()) return;
  platform::beep();
  platform::showMessage(strokeIndexRangeMessage(9));
  for (QLineEdit* field : refused) field->setText(QString());
}

void CourseEditor::parTextChanged() {
  // Both halves are redone whichever hole changed.
  calculateParOut();
  calculateParIn();
}

void CourseEditor::lengthTextChanged() {
  calculateLengthOut();
  calculateLengthIn();
}

// Runs on each change of the text, so typing 12 is checked first as "1" and then as "12".
void CourseEditor::strokeIndexTextChanged(int hole) {
  if (loading_) return;
  QLineEdit* field = ui_.strokeIndexFields[hole];
  const int holes = ui_.nineHoleCourseCheck->isChecked() ? 9 : 18;
  if (strokeIndexAccepted(field->text(), holes)) return;
  platform::beep();
  platform::showMessage(strokeIndexRangeMessage(holes));
  // This emits textChanged and enters the handler again with an empty text, so
  // strokeIndexAccepted() has to accept an empty one or the message would show twice.
  field->setText(QString());
}

void CourseEditor::calculateParOut() { ui_.parOutField->setText(outSumText(texts(ui_.parFields))); }
void CourseEditor::calculateParIn() {
  // The In sum takes the state of the box; the Out sum needs none, as holes 1 to 9 count either
  // way.
  ui_.parInField->setText(inSumText(texts(ui_.parFields), ui_.nineHoleCourseCheck->isChecked()));
}
void CourseEditor::calculateParTotal() {
  // Built from the texts of the Out and In fields, so those must be up to date first.
  ui_.parTotalField->setText(totalSumText(ui_.parOutField->text(), ui_.parInField->text()));
}
void CourseEditor::calculateLengthOut() { ui_.lengthOutField->setText(outSumText(texts(ui_.lengthFields))); }
void CourseEditor::calculateLengthIn() {
  ui_.lengthInField->setText(inSumText(texts(ui_.lengthFields), ui_.nineHoleCourseCheck->isChecked()));
}
void CourseEditor::calculateLengthTotal() {
  ui_.lengthTotalField->setText(totalSumText(ui_.lengthOutField->text(), ui_.lengthInField->text()));
}

// Stores nothing; the typed texts go with the window.
void CourseEditor::cancelClicked() { close(); }

void CourseEditor::okayClicked() {
  const OkayResult result = storeCourse(records_.courses, records_.scorecards, target_, form());
  // A refusal leaves the dialog open with everything typed, and moves the focus to the field at
  // fault where the result names one.
  if (result.outcome == OkayResult::Refused) {
    if (result.nameTaken) {
      ui_.courseNameField->setFocus(Qt::OtherFocusReason);
    } else if (result.strokeIndexHole > 0) {
      // The hole counts from 1, like the fields; 0 means no stroke index was to blame.
      ui_.strokeIndexFields[result.strokeIndexHole]->setFocus(Qt::OtherFocusReason);
      ui_.strokeIndexFields[result.strokeIndexHole]->selectAll();
    }
    return;
  }
  close();
  // Called after close(), and only when a course was stored. The test for an empty function
  // matters, since calling one throws.
  if (result.outcome == OkayResult::Stored && coursesChanged_) coursesChanged_();
}

}  // namespace course_editor
