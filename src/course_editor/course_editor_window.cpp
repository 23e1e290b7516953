#include "course_editor/course_editor_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "course_editor/course_totals.h"
#include "platform/fonts.h"
#include "platform/interaction.h"
#include "rules/hole_label.h"
#include "shell/main_window.h"
#include "store/text_cleaner.h"

namespace course_editor {

namespace {

// Digit patterns of the fields: "##" and "###" hold up to two or three
// digits, "999.9" a number of up to three digits and one decimal.
QValidator* digitsValidator(int digits, QObject* parent) {
  return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), parent);
}
QValidator* ratingValidator(QObject* parent) {
  return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}(\\.\\d?)?")), parent);
}

void paintEditable(QLineEdit* field) {
  QPalette palette = field->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  field->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const char* objectName, const QString& text, QRect geometry,
                  Qt::Alignment alignment) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(objectName));
  label->setGeometry(geometry);
  label->setAlignment(alignment | Qt::AlignVCenter);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(palette);
  return label;
}

QLineEdit* makeField(QWidget* parent, const QString& objectName, QRect geometry, Qt::Alignment alignment) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(objectName);
  field->setGeometry(geometry);
  field->setAlignment(alignment);
  field->setAttribute(Qt::WA_MacShowFocusRect, false);
  paintEditable(field);
  return field;
}

QLineEdit* makeSumField(QWidget* parent, const char* objectName, QPoint at) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(QString::fromLatin1(objectName));
  field->setGeometry(QRect(at, QSize(40, 22)));
  field->setAlignment(Qt::AlignCenter);
  field->setReadOnly(true);
  field->setEnabled(false);
  field->setFocusPolicy(Qt::NoFocus);
  QPalette palette = field->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Base, QColor(242, 255, 252));
    palette.setColor(group, QPalette::Text, QColor(0, 0, 127));
  }
  field->setPalette(palette);
  return field;
}

void makeSeparator(QWidget* parent, const char* objectName, QRect geometry) {
  auto* line = new QFrame(parent);
  line->setObjectName(QString::fromLatin1(objectName));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(geometry);
}

const char* const kBackNineLabelNames[9] = {"StaticText4",  "StaticText5",  "StaticText6",
                                            "StaticText8",  "StaticText9",  "StaticText10",
                                            "StaticText11", "StaticText12", "StaticText13"};

}  // namespace

QPointer<CourseEditor>& CourseEditor::current() {
  static QPointer<CourseEditor> window;
  return window;
}

CourseEditor& CourseEditor::instance() { return *current(); }

CourseEditor& CourseEditor::open(store::ProgramRecords& records, QWidget* parent,
                                 std::function<void()> coursesChanged) {
  QPointer<CourseEditor>& window = current();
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
  setObjectName(QStringLiteral("wCourseEdit"));
  setWindowTitle(kNewTitle);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(620, 498);
  setFont(platform::smallSystemFont());
  createControls();
}

void CourseEditor::done(int result) {
  QDialog::done(result);
  // Closed for good: the next use builds a new window.
  if (current() == this) current() = nullptr;
  deleteLater();
  shell::MainWindow::takeBackKeyboard();
}

void CourseEditor::createControls() {
  createUpperBlock();
  createHoleGrid();
  createTotals();

  makeSeparator(this, "Separator1", QRect(0, 457, 620, 4));
  cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("PushButton2"));
  cancelButton_->setFont(QApplication::font());
  cancelButton_->setGeometry(232, 468, 69, 20);
  cancelButton_->setAutoDefault(false);
  connect(cancelButton_, &QPushButton::clicked, this, [this] { cancelClicked(); });
  okayButton_ = new QPushButton(QStringLiteral("Okay"), this);
  okayButton_->setObjectName(QStringLiteral("PushButton1"));
  okayButton_->setFont(QApplication::font());
  okayButton_->setGeometry(320, 468, 69, 20);
  okayButton_->setDefault(true);
  connect(okayButton_, &QPushButton::clicked, this, [this] { okayClicked(); });

  arrangeTabOrder();
  courseNameText_->setFocus(Qt::OtherFocusReason);
}

void CourseEditor::createUpperBlock() {
  const Qt::Alignment right = Qt::AlignRight;
  makeLabel(this, "t3", QStringLiteral("Course Name:"), QRect(115, 13, 90, 22), right);
  courseNameText_ = makeField(this, QStringLiteral("coursenametext"), QRect(211, 14, 281, 22), Qt::AlignLeft);
  makeLabel(this, "t31", QStringLiteral("Address:"), QRect(115, 41, 90, 22), right);
  courseAddressField_ = makeField(this, QStringLiteral("eCourseAddress"), QRect(211, 42, 281, 22), Qt::AlignLeft);
  makeLabel(this, "t311", QStringLiteral("Phone Number:"), QRect(115, 69, 90, 22), right);
  coursePhoneNumberField_ =
      makeField(this, QStringLiteral("eCoursePhoneNumber"), QRect(211, 70, 281, 22), Qt::AlignLeft);
  makeLabel(this, "t3111", QStringLiteral("Web Address:"), QRect(115, 97, 90, 22), right);
  courseWebAddressField_ = makeField(this, QStringLiteral("eCourseWebAddress"), QRect(211, 98, 281, 22), Qt::AlignLeft);
  makeLabel(this, "t31111", QStringLiteral("Email Address:"), QRect(115, 126, 90, 22), right);
  courseEmailAddressField_ =
      makeField(this, QStringLiteral("eCourseEmailAddress"), QRect(211, 126, 281, 22), Qt::AlignLeft);
  makeLabel(this, "StaticText17", QStringLiteral("Rating:"), QRect(155, 154, 50, 20), right);
  courseRatingField_ = makeField(this, QStringLiteral("eCourseRating"), QRect(211, 154, 60, 22), Qt::AlignLeft);
  courseRatingField_->setValidator(ratingValidator(courseRatingField_));
  courseRatingField_->setAttribute(Qt::WA_MacShowFocusRect, true);
  makeLabel(this, "StaticText16", QStringLiteral("Slope:"), QRect(275, 154, 40, 20), right);
  courseSlopeField_ = makeField(this, QStringLiteral("eCourseSlope"), QRect(316, 154, 60, 22), Qt::AlignLeft);
  courseSlopeField_->setValidator(ratingValidator(courseSlopeField_));
  courseSlopeField_->setAttribute(Qt::WA_MacShowFocusRect, true);
  nineHoleCourseCheck_ = new QCheckBox(QStringLiteral("9 Hole Course"), this);
  nineHoleCourseCheck_->setObjectName(QStringLiteral("cNineHoleCourse"));
  nineHoleCourseCheck_->setGeometry(390, 155, 102, 20);
  connect(nineHoleCourseCheck_, &QCheckBox::toggled, this, [this] { nineHoleCourseCheckClicked(); });
  makeSeparator(this, "Separator3", QRect(0, 182, 620, 4));

  for (QLineEdit* field : {courseNameText_, courseAddressField_, coursePhoneNumberField_, courseWebAddressField_,
                           courseEmailAddressField_})
    field->installEventFilter(this);
}

void CourseEditor::createHoleGrid() {
  const Qt::Alignment centre = Qt::AlignHCenter;
  makeLabel(this, "StaticText19", QStringLiteral("Name"), QRect(54, 188, 96, 16), centre);
  makeLabel(this, "t6", QStringLiteral("Par"), QRect(150, 188, 53, 16), centre);
  makeLabel(this, "StaticText7", QStringLiteral("Length"), QRect(200, 188, 44, 16), centre);
  makeLabel(this, "StaticText2", QStringLiteral("Index"), QRect(240, 188, 62, 16), centre);
  makeLabel(this, "StaticText18", QStringLiteral("Name"), QRect(359, 188, 96, 16), centre);
  makeLabel(this, "StaticText1", QStringLiteral("Par"), QRect(460, 188, 43, 16), centre);
  makeLabel(this, "StaticText3", QStringLiteral("Length"), QRect(502, 188, 50, 16), centre);
  makeLabel(this, "StaticText15", QStringLiteral("Index"), QRect(538, 188, 71, 16), centre);

  for (int h = 1; h <= 18; ++h) {
    const bool front = h <= 9;
    const int k = front ? h - 1 : h - 10;
    const int labelLeft = front ? 24 : 322;
    const int nameLeft = front ? 54 : 359;
    const int nameTop = (front ? 206 : 207) + 22 * k;
    const int parLeft = front ? 156 : 461;
    const int lengthLeft = front ? 202 : 507;
    const int ratingLeft = front ? 248 : 553;
    const int top = 206 + 22 * k;
    const QByteArray labelName =
        front ? QByteArray("t") + QByteArray::number(11 + h) : QByteArray(kBackNineLabelNames[k]);
    makeLabel(this, labelName.constData(), rules::holeLabel(h), QRect(labelLeft, 209 + 22 * k, 40, 16), Qt::AlignLeft);
    const QString n = QString::number(h);
    name[h] = makeField(this, QStringLiteral("name") + n, QRect(nameLeft, nameTop, 96, 22), Qt::AlignHCenter);
    par[h] = makeField(this, QStringLiteral("par") + n, QRect(parLeft, top, 40, 22), Qt::AlignHCenter);
    par[h]->setValidator(digitsValidator(2, par[h]));
    length[h] = makeField(this, QStringLiteral("length") + n, QRect(lengthLeft, top, 40, 22), Qt::AlignHCenter);
    length[h]->setValidator(digitsValidator(3, length[h]));
    rating[h] = makeField(this, QStringLiteral("rating") + n, QRect(ratingLeft, top, 40, 22), Qt::AlignHCenter);
    rating[h]->setValidator(digitsValidator(2, rating[h]));
    connect(par[h], &QLineEdit::textChanged, this, [this] { parTextChanged(); });
    connect(length[h], &QLineEdit::textChanged, this, [this] { lengthTextChanged(); });
    connect(rating[h], &QLineEdit::textChanged, this, [this, h] { ratingTextChanged(h); });
  }
}

void CourseEditor::createTotals() {
  makeLabel(this, "t35", rules::kOutLabel, QRect(24, 407, 40, 16), Qt::AlignLeft);
  parOut_ = makeSumField(this, "parout", QPoint(156, 404));
  lengthOut_ = makeSumField(this, "lengthout", QPoint(202, 404));
  makeLabel(this, "StaticText14", rules::kInLabel, QRect(322, 407, 40, 16), Qt::AlignLeft);
  parIn_ = makeSumField(this, "parin", QPoint(461, 404));
  lengthIn_ = makeSumField(this, "lengthin", QPoint(507, 404));
  makeLabel(this, "t32", rules::kTotalLabel, QRect(322, 429, 40, 16), Qt::AlignLeft);
  parTotal_ = makeSumField(this, "partotal", QPoint(461, 426));
  lengthTotal_ = makeSumField(this, "lengthtotal", QPoint(507, 426));
  connect(parOut_, &QLineEdit::textChanged, this, [this] { parOutTextChanged(); });
  connect(parIn_, &QLineEdit::textChanged, this, [this] { parInTextChanged(); });
  connect(lengthOut_, &QLineEdit::textChanged, this, [this] { lengthOutTextChanged(); });
  connect(lengthIn_, &QLineEdit::textChanged, this, [this] { lengthInTextChanged(); });
}

void CourseEditor::arrangeTabOrder() {
  std::vector<QWidget*> order = {courseNameText_,        courseAddressField_,      coursePhoneNumberField_,
                                 courseWebAddressField_, courseEmailAddressField_, courseRatingField_,
                                 courseSlopeField_,      nineHoleCourseCheck_};
  for (int h = 1; h <= 18; ++h) {
    order.push_back(name[h]);
    order.push_back(par[h]);
    order.push_back(length[h]);
    order.push_back(rating[h]);
  }
  order.push_back(cancelButton_);
  order.push_back(okayButton_);
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

bool CourseEditor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
      const QString clean = store::toValidXml(field->text());
      if (clean != field->text()) field->setText(clean);
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- filling and reading ------------------------------------------------------------

void CourseEditor::loadCourse(const platform::CellTable& courses, int row) {
  const CourseForm stored = courseFormOfRow(courses, row);
  loading_ = true;
  setWindowTitle(kEditTitle);
  editedRow = row;
  courseEditing = stored.name;
  courseNameText_->setText(stored.name);
  for (int h = 1; h <= 18; ++h) {
    par[h]->setText(stored.par[h - 1]);
    length[h]->setText(stored.length[h - 1]);
    rating[h]->setText(stored.strokeIndex[h - 1]);
    name[h]->setText(stored.holeName[h - 1]);
  }
  courseAddressField_->setText(stored.address);
  coursePhoneNumberField_->setText(stored.phone);
  courseWebAddressField_->setText(stored.webAddress);
  courseRatingField_->setText(stored.rating);
  courseSlopeField_->setText(stored.slope);
  if (stored.nineHole) nineHoleCourseCheck_->setChecked(true);
  courseEmailAddressField_->setText(stored.emailAddress);
  courseNameText_->setFocus(Qt::OtherFocusReason);
  courseNameText_->setCursorPosition(int(courseNameText_->text().size()));
  loading_ = false;
}

scoring::HoleTexts CourseEditor::texts(const std::array<QLineEdit*, 19>& fields) const {
  scoring::HoleTexts values;
  for (int h = 1; h <= 18; ++h) values[h - 1] = fields[h]->text();
  return values;
}

CourseForm CourseEditor::form() const {
  CourseForm f;
  f.name = courseNameText_->text();
  f.address = courseAddressField_->text();
  f.phone = coursePhoneNumberField_->text();
  f.webAddress = courseWebAddressField_->text();
  f.emailAddress = courseEmailAddressField_->text();
  f.rating = courseRatingField_->text();
  f.slope = courseSlopeField_->text();
  f.nineHole = nineHoleCourseCheck_->isChecked();
  f.par = texts(par);
  f.length = texts(length);
  f.strokeIndex = texts(rating);
  f.holeName = texts(name);
  return f;
}

bool CourseEditor::isEditMode() const { return windowTitle().compare(kEditTitle, Qt::CaseInsensitive) == 0; }

CourseTarget CourseEditor::target() const { return CourseTarget{isEditMode(), editedRow, courseEditing}; }

// ---- handlers -------------------------------------------------------------------------

void CourseEditor::nineHoleCourseCheckClicked() {
  const bool backNine = !nineHoleCourseCheck_->isChecked();
  for (int h = 10; h <= 18; ++h) {
    par[h]->setEnabled(backNine);
    length[h]->setEnabled(backNine);
    rating[h]->setEnabled(backNine);
    name[h]->setEnabled(backNine);
  }
  calculateLengthIn();
  calculateParIn();
  // Indexes typed for eighteen holes that a nine-hole course cannot have.
  if (backNine || loading_) return;
  std::vector<QLineEdit*> refused;
  for (int h = 1; h <= 9; ++h)
    if (!strokeIndexAccepted(rating[h]->text(), 9)) refused.push_back(rating[h]);
  if (refused.empty()) return;
  platform::beep();
  platform::showMessage(strokeIndexRangeMessage(9));
  for (QLineEdit* field : refused) field->setText(QString());
}

void CourseEditor::parTextChanged() {
  calculateParOut();
  calculateParIn();
}

void CourseEditor::lengthTextChanged() {
  calculateLengthOut();
  calculateLengthIn();
}

void CourseEditor::ratingTextChanged(int hole) {
  if (loading_) return;
  QLineEdit* field = rating[hole];
  const int holes = nineHoleCourseCheck_->isChecked() ? 9 : 18;
  if (strokeIndexAccepted(field->text(), holes)) return;
  platform::beep();
  platform::showMessage(strokeIndexRangeMessage(holes));
  field->setText(QString());
}

void CourseEditor::calculateParOut() { parOut_->setText(outSumText(texts(par))); }
void CourseEditor::calculateParIn() { parIn_->setText(inSumText(texts(par), nineHoleCourseCheck_->isChecked())); }
void CourseEditor::calculateParTotal() { parTotal_->setText(totalSumText(parOut_->text(), parIn_->text())); }
void CourseEditor::calculateLengthOut() { lengthOut_->setText(outSumText(texts(length))); }
void CourseEditor::calculateLengthIn() {
  lengthIn_->setText(inSumText(texts(length), nineHoleCourseCheck_->isChecked()));
}
void CourseEditor::calculateLengthTotal() {
  lengthTotal_->setText(totalSumText(lengthOut_->text(), lengthIn_->text()));
}

void CourseEditor::cancelClicked() { close(); }

void CourseEditor::okayClicked() {
  const OkayResult result = storeCourse(records_.courses, records_.scorecards, target(), form());
  if (result.outcome == OkayResult::Refused) {
    if (result.nameTaken) {
      courseNameText_->setFocus(Qt::OtherFocusReason);
    } else if (result.strokeIndexHole > 0) {
      rating[result.strokeIndexHole]->setFocus(Qt::OtherFocusReason);
      rating[result.strokeIndexHole]->selectAll();
    }
    return;
  }
  close();
  if (result.outcome == OkayResult::Stored && coursesChanged_) coursesChanged_();
}

}  // namespace course_editor
