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

QPointer<wCourseEdit>& wCourseEdit::current() {
  static QPointer<wCourseEdit> window;
  return window;
}

wCourseEdit& wCourseEdit::instance() { return *current(); }

wCourseEdit& wCourseEdit::open(store::ProgramRecords& records, QWidget* parent, std::function<void()> coursesChanged) {
  QPointer<wCourseEdit>& window = current();
  if (!window) {
    window = new wCourseEdit(records, parent, std::move(coursesChanged));
    window->show();
    window->activateWindow();
  }
  return *window;
}

bool wCourseEdit::exists() { return !current().isNull(); }

wCourseEdit::wCourseEdit(store::ProgramRecords& records, QWidget* parent, std::function<void()> coursesChanged)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      records_(records),
      coursesChanged_(std::move(coursesChanged)) {
  setObjectName(QStringLiteral("wCourseEdit"));
  setWindowTitle(kNewTitle);
  setWindowModality(Qt::ApplicationModal);
  setFixedSize(620, 498);
  setFont(platform::smallSystemFont());
  CreateControls();
}

void wCourseEdit::done(int result) {
  QDialog::done(result);
  // Closed for good: the next use builds a new window.
  if (current() == this) current() = nullptr;
  deleteLater();
  shell::mainwin::takeBackKeyboard();
}

void wCourseEdit::CreateControls() {
  createUpperBlock();
  createHoleGrid();
  createTotals();

  makeSeparator(this, "Separator1", QRect(0, 457, 620, 4));
  PushButton2 = new QPushButton(QStringLiteral("Cancel"), this);
  PushButton2->setObjectName(QStringLiteral("PushButton2"));
  PushButton2->setFont(QApplication::font());
  PushButton2->setGeometry(232, 468, 69, 20);
  PushButton2->setAutoDefault(false);
  connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
  PushButton1 = new QPushButton(QStringLiteral("Okay"), this);
  PushButton1->setObjectName(QStringLiteral("PushButton1"));
  PushButton1->setFont(QApplication::font());
  PushButton1->setGeometry(320, 468, 69, 20);
  PushButton1->setDefault(true);
  connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });

  arrangeTabOrder();
  coursenametext->setFocus(Qt::OtherFocusReason);
}

void wCourseEdit::createUpperBlock() {
  const Qt::Alignment right = Qt::AlignRight;
  makeLabel(this, "t3", QStringLiteral("Course Name:"), QRect(115, 13, 90, 22), right);
  coursenametext = makeField(this, QStringLiteral("coursenametext"), QRect(211, 14, 281, 22), Qt::AlignLeft);
  makeLabel(this, "t31", QStringLiteral("Address:"), QRect(115, 41, 90, 22), right);
  eCourseAddress = makeField(this, QStringLiteral("eCourseAddress"), QRect(211, 42, 281, 22), Qt::AlignLeft);
  makeLabel(this, "t311", QStringLiteral("Phone Number:"), QRect(115, 69, 90, 22), right);
  eCoursePhoneNumber = makeField(this, QStringLiteral("eCoursePhoneNumber"), QRect(211, 70, 281, 22), Qt::AlignLeft);
  makeLabel(this, "t3111", QStringLiteral("Web Address:"), QRect(115, 97, 90, 22), right);
  eCourseWebAddress = makeField(this, QStringLiteral("eCourseWebAddress"), QRect(211, 98, 281, 22), Qt::AlignLeft);
  makeLabel(this, "t31111", QStringLiteral("Email Address:"), QRect(115, 126, 90, 22), right);
  eCourseEmailAddress = makeField(this, QStringLiteral("eCourseEmailAddress"), QRect(211, 126, 281, 22), Qt::AlignLeft);
  makeLabel(this, "StaticText17", QStringLiteral("Rating:"), QRect(155, 154, 50, 20), right);
  eCourseRating = makeField(this, QStringLiteral("eCourseRating"), QRect(211, 154, 60, 22), Qt::AlignLeft);
  eCourseRating->setValidator(ratingValidator(eCourseRating));
  eCourseRating->setAttribute(Qt::WA_MacShowFocusRect, true);
  makeLabel(this, "StaticText16", QStringLiteral("Slope:"), QRect(275, 154, 40, 20), right);
  eCourseSlope = makeField(this, QStringLiteral("eCourseSlope"), QRect(316, 154, 60, 22), Qt::AlignLeft);
  eCourseSlope->setValidator(ratingValidator(eCourseSlope));
  eCourseSlope->setAttribute(Qt::WA_MacShowFocusRect, true);
  cNineHoleCourse = new QCheckBox(QStringLiteral("9 Hole Course"), this);
  cNineHoleCourse->setObjectName(QStringLiteral("cNineHoleCourse"));
  cNineHoleCourse->setGeometry(390, 155, 102, 20);
  connect(cNineHoleCourse, &QCheckBox::toggled, this, [this] { cNineHoleCourse_Action(); });
  makeSeparator(this, "Separator3", QRect(0, 182, 620, 4));

  for (QLineEdit* field : {coursenametext, eCourseAddress, eCoursePhoneNumber, eCourseWebAddress, eCourseEmailAddress})
    field->installEventFilter(this);
}

void wCourseEdit::createHoleGrid() {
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
    connect(par[h], &QLineEdit::textChanged, this, [this] { par_TextChange(); });
    connect(length[h], &QLineEdit::textChanged, this, [this] { length_TextChange(); });
    connect(rating[h], &QLineEdit::textChanged, this, [this, h] { rating_TextChange(h); });
  }
}

void wCourseEdit::createTotals() {
  makeLabel(this, "t35", rules::kOutLabel, QRect(24, 407, 40, 16), Qt::AlignLeft);
  parout = makeSumField(this, "parout", QPoint(156, 404));
  lengthout = makeSumField(this, "lengthout", QPoint(202, 404));
  makeLabel(this, "StaticText14", rules::kInLabel, QRect(322, 407, 40, 16), Qt::AlignLeft);
  parin = makeSumField(this, "parin", QPoint(461, 404));
  lengthin = makeSumField(this, "lengthin", QPoint(507, 404));
  makeLabel(this, "t32", rules::kTotalLabel, QRect(322, 429, 40, 16), Qt::AlignLeft);
  partotal = makeSumField(this, "partotal", QPoint(461, 426));
  lengthtotal = makeSumField(this, "lengthtotal", QPoint(507, 426));
  connect(parout, &QLineEdit::textChanged, this, [this] { parout_TextChange(); });
  connect(parin, &QLineEdit::textChanged, this, [this] { parin_TextChange(); });
  connect(lengthout, &QLineEdit::textChanged, this, [this] { lengthout_TextChange(); });
  connect(lengthin, &QLineEdit::textChanged, this, [this] { lengthin_TextChange(); });
}

void wCourseEdit::arrangeTabOrder() {
  std::vector<QWidget*> order = {coursenametext,      eCourseAddress, eCoursePhoneNumber, eCourseWebAddress,
                                 eCourseEmailAddress, eCourseRating,  eCourseSlope,       cNineHoleCourse};
  for (int h = 1; h <= 18; ++h) {
    order.push_back(name[h]);
    order.push_back(par[h]);
    order.push_back(length[h]);
    order.push_back(rating[h]);
  }
  order.push_back(PushButton2);
  order.push_back(PushButton1);
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

bool wCourseEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (auto* field = qobject_cast<QLineEdit*>(watched)) {
      const QString clean = store::mConvertToXMLValid(field->text());
      if (clean != field->text()) field->setText(clean);
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---- filling and reading ------------------------------------------------------------

void wCourseEdit::loadCourse(const platform::CellTable& courses, int row) {
  const CourseForm stored = courseFormOfRow(courses, row);
  loading_ = true;
  setWindowTitle(kEditTitle);
  pEditedRow = row;
  courseediting = stored.name;
  coursenametext->setText(stored.name);
  for (int h = 1; h <= 18; ++h) {
    par[h]->setText(stored.par[h - 1]);
    length[h]->setText(stored.length[h - 1]);
    rating[h]->setText(stored.strokeIndex[h - 1]);
    name[h]->setText(stored.holeName[h - 1]);
  }
  eCourseAddress->setText(stored.address);
  eCoursePhoneNumber->setText(stored.phone);
  eCourseWebAddress->setText(stored.webAddress);
  eCourseRating->setText(stored.rating);
  eCourseSlope->setText(stored.slope);
  if (stored.nineHole) cNineHoleCourse->setChecked(true);
  eCourseEmailAddress->setText(stored.emailAddress);
  coursenametext->setFocus(Qt::OtherFocusReason);
  coursenametext->setCursorPosition(int(coursenametext->text().size()));
  loading_ = false;
}

scoring::HoleTexts wCourseEdit::texts(const std::array<QLineEdit*, 19>& fields) const {
  scoring::HoleTexts values;
  for (int h = 1; h <= 18; ++h) values[h - 1] = fields[h]->text();
  return values;
}

CourseForm wCourseEdit::form() const {
  CourseForm f;
  f.name = coursenametext->text();
  f.address = eCourseAddress->text();
  f.phone = eCoursePhoneNumber->text();
  f.webAddress = eCourseWebAddress->text();
  f.emailAddress = eCourseEmailAddress->text();
  f.rating = eCourseRating->text();
  f.slope = eCourseSlope->text();
  f.nineHole = cNineHoleCourse->isChecked();
  f.par = texts(par);
  f.length = texts(length);
  f.strokeIndex = texts(rating);
  f.holeName = texts(name);
  return f;
}

bool wCourseEdit::isEditMode() const { return windowTitle().compare(kEditTitle, Qt::CaseInsensitive) == 0; }

CourseTarget wCourseEdit::target() const { return CourseTarget{isEditMode(), pEditedRow, courseediting}; }

// ---- handlers -------------------------------------------------------------------------

void wCourseEdit::cNineHoleCourse_Action() {
  const bool backNine = !cNineHoleCourse->isChecked();
  for (int h = 10; h <= 18; ++h) {
    par[h]->setEnabled(backNine);
    length[h]->setEnabled(backNine);
    rating[h]->setEnabled(backNine);
    name[h]->setEnabled(backNine);
  }
  calculatelengthin();
  calculateparin();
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

void wCourseEdit::par_TextChange() {
  calculateparout();
  calculateparin();
}

void wCourseEdit::length_TextChange() {
  calculatelengthout();
  calculatelengthin();
}

void wCourseEdit::rating_TextChange(int hole) {
  if (loading_) return;
  QLineEdit* field = rating[hole];
  const int holes = cNineHoleCourse->isChecked() ? 9 : 18;
  if (strokeIndexAccepted(field->text(), holes)) return;
  platform::beep();
  platform::showMessage(strokeIndexRangeMessage(holes));
  field->setText(QString());
}

void wCourseEdit::calculateparout() { parout->setText(outSumText(texts(par))); }
void wCourseEdit::calculateparin() { parin->setText(inSumText(texts(par), cNineHoleCourse->isChecked())); }
void wCourseEdit::calculatepartotal() { partotal->setText(totalSumText(parout->text(), parin->text())); }
void wCourseEdit::calculatelengthout() { lengthout->setText(outSumText(texts(length))); }
void wCourseEdit::calculatelengthin() { lengthin->setText(inSumText(texts(length), cNineHoleCourse->isChecked())); }
void wCourseEdit::calculatelengthtotal() { lengthtotal->setText(totalSumText(lengthout->text(), lengthin->text())); }

void wCourseEdit::PushButton2_Action() { close(); }

void wCourseEdit::PushButton1_Action() {
  const OkayResult result = storeCourse(records_.courses, records_.scorecards, target(), form());
  if (result.outcome == OkayResult::Refused) {
    if (result.nameTaken) {
      coursenametext->setFocus(Qt::OtherFocusReason);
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
