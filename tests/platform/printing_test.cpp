/*
 * Covers printing from the stored page setup to the finished page. A setup is kept as text, read
 * back field by field over given defaults and applied to a QPrinter; a picture is then scaled to
 * the printable area and printed on one page. The printing tests take their dialog answers from a
 * recording interaction and measure the resulting PDF, while the last fixture opens the desktop's
 * real dialogs and rejects them by timer.
 */
#include "platform/printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "support/recording_interaction.h"

namespace {

using platform::PageSetup;

// Paper is compared by its dimensions, not by its id or name, so a custom size can match too;
// tests that care about the id check it separately.
bool sameLayout(const QPageLayout& a, const QPageLayout& b) {
  return a.pageSize().isEquivalentTo(b.pageSize()) && a.orientation() == b.orientation() &&
         a.margins(QPageLayout::Point) == b.margins(QPageLayout::Point);
}

// The four margins all differ and the printer has a name, so a value that is lost or swapped shows
// up in the comparison.
PageSetup knownDefaults() {
  return {QStringLiteral("Office"),
          QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 20, 30, 40), QPageLayout::Point)};
}

TEST(PageSetupText, RoundTripsPrinterPaperOrientationAndMargins) {
  // The cases go after what the text could lose: a fractional margin, a custom paper without a
  // name, and a printer name holding the semicolon, equals sign and percent sign that the text
  // itself uses as syntax.
  const std::vector<PageSetup> setups = {
      {QStringLiteral("Laser"),
       QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18), QPageLayout::Point)},
      {QString(), QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0, 36.5, 72, 0),
                              QPageLayout::Point)},
      {QStringLiteral("Büro; 2nd=floor 100%"),
       QPageLayout(QPageSize(QSizeF(300, 200), QPageSize::Point, QString(), QPageSize::ExactMatch),
                   QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Point)},
  };
  for (const PageSetup& setup : setups) {
    const QString text = platform::pageSetupText(setup);
    SCOPED_TRACE(text.toStdString());
    const PageSetup back = platform::pageSetupFromText(text, knownDefaults());
    EXPECT_EQ(back.printerName, setup.printerName);
    EXPECT_TRUE(sameLayout(back.layout, setup.layout));
    // The exact point size is checked as well, so 300 x 200 must not be rounded to some standard
    // paper.
    EXPECT_EQ(back.layout.pageSize().size(QPageSize::Point), setup.layout.pageSize().size(QPageSize::Point));
  }
  EXPECT_TRUE(platform::pageSetupText(setups[0]).contains(QStringLiteral("page=A4;")));
}

TEST(PageSetupText, DamagedTextsFallBackToTheDefaults) {
  // Each text breaks fields in its own way: unknown words, two margins instead of four, a negative
  // margin, or numbers that are huge, zero, infinite or not numbers. A bad value must leave that
  // field at its default and never reach the layout.
  const QStringList damaged = {
      QString(),
      QStringLiteral("garbage"),
      QStringLiteral(";;;==;=x;%%%"),
      QStringLiteral("page=NoSuchPaper;orientation=sideways;margins=1,2"),
      QStringLiteral("page=Custom;width=1e300;height=5;margins=-5,0,0,0"),
      QStringLiteral("page=Custom;width=nan;height=inf;margins=nan,1,1,1"),
      QStringLiteral("page=Custom;width=0;height=0;margins=a,b,c,d"),
      QString::fromUtf8("\x01\x02\xff\xfe printer"),
  };
  const PageSetup defaults = knownDefaults();
  for (const QString& text : damaged) {
    SCOPED_TRACE(text.toStdString());
    const PageSetup read = platform::pageSetupFromText(text, defaults);
    EXPECT_EQ(read.printerName, defaults.printerName);
    EXPECT_TRUE(sameLayout(read.layout, defaults.layout));
  }
}

TEST(PageSetupText, KeepsWhatIsReadableAndDropsMarginsThatLeaveNoPage) {
  // Fields stand alone: the unknown paper leaves A4 in place while the orientation, read without
  // regard to case, still applies. The printer entry is readable but blank, so it replaces Office
  // instead of falling back to it.
  const PageSetup partly =
      platform::pageSetupFromText(QStringLiteral("page=bogus;orientation=LANDSCAPE;printer=;"), knownDefaults());
  EXPECT_EQ(partly.layout.orientation(), QPageLayout::Landscape);
  EXPECT_EQ(partly.layout.pageSize().id(), QPageSize::A4);
  EXPECT_EQ(partly.printerName, QString());

  // A5 is 420 x 595 points: 300 + 300 leaves nothing of its width.
  const PageSetup tooWide =
      platform::pageSetupFromText(QStringLiteral("page=A5;margins=300,0,300,0;"), knownDefaults());
  EXPECT_EQ(tooWide.layout.pageSize().id(), QPageSize::A5);
  // 300 + 300 is more than the 420 points of width, so all four margins go to zero; the default
  // margins do not come back either.
  EXPECT_EQ(tooWide.layout.margins(QPageLayout::Point), QMarginsF());
}

TEST(PageSetupText, AppliesToAPrinterAndReadsBack) {
  QPrinter printer(QPrinter::HighResolution);
  // PDF output keeps the test from needing an installed printer. It is set before the layout is
  // noted, so the comparison below sees only what applyPageSetup does.
  printer.setOutputFormat(QPrinter::PdfFormat);
  const QPageLayout before = printer.pageLayout();
  platform::applyPageSetup(printer, QString());
  EXPECT_TRUE(sameLayout(printer.pageLayout(), before));

  platform::applyPageSetup(printer, QStringLiteral("page=A5;orientation=landscape;margins=20,30,40,50;"));
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), QMarginsF(20, 30, 40, 50));
  const PageSetup read = platform::pageSetupFromText(platform::pageSetupTextOf(printer), knownDefaults());
  EXPECT_TRUE(sameLayout(read.layout, printer.pageLayout()));

  // An unknown printer is not chosen; the paper still applies.
  platform::applyPageSetup(printer, QStringLiteral("printer=No%20Such%20Printer;page=A4;"));
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
  EXPECT_NE(printer.printerName(), QStringLiteral("No Such Printer"));
}

TEST(FittedPictureSize, ScalesDownInProportionNeverUp) {
  struct Case {
    QSize printable;
    QSize expected;
  };
  // The tighter side sets the scale. For 500 x 300 the width decides: 500 * 470 / 1000 = 235. For
  // 500 x 188 that height would not fit, so the height decides: 188 * 1000 / 470 = 400. In 1200 x
  // 400 the width comes to 851.06, cut to 851.
  const QSize picture(1000, 470);
  const std::vector<Case> cases = {
      {{1000, 470}, {1000, 470}}, {{2000, 3000}, {1000, 470}}, {{500, 300}, {500, 235}},
      {{500, 188}, {400, 188}},   {{1200, 400}, {851, 400}},   {{0, 0}, {0, 0}},
      {{-5, 100}, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.printable.width() << "x" << c.printable.height());
    EXPECT_EQ(platform::fittedPictureSize(picture, c.printable), c.expected);
  }
  // A picture without width has no proportion to keep, so the answer is an empty size.
  EXPECT_EQ(platform::fittedPictureSize(QSize(0, 470), QSize(100, 100)), QSize(0, 0));
}

TEST(PrintoutPicture, IsWhiteAtItsLogicalSize) {
  const QImage picture = platform::printoutPicture(QSize(100, 40), 3);
  EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(100, 40));
  // The logical size times the ratio: 100 * 3 by 40 * 3. The last pixel is therefore 299, 119, and
  // checking both corners shows the fill covers the whole image.
  EXPECT_EQ(picture.size(), QSize(300, 120));
  EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(299, 119), qRgb(255, 255, 255));
  EXPECT_TRUE(platform::printoutPicture(QSize(0, 10)).isNull());
}

// The black area of page 1 of a PDF rendered at 72 dpi: one pixel per point.
QRect blackAreaOfPdf(const QString& pdf, const QString& folder) {
  const QString prefix = folder + QStringLiteral("/page");
  // execute waits for the tool to end, so the image can be loaded right after. With -singlefile
  // the output is named page.png, without a page number. If no image was written, the loops below
  // find no pixels and the area stays empty.
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                                 QStringLiteral("-singlefile"), pdf, prefix});
  const QImage page(prefix + QStringLiteral(".png"));
  QRect area;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 64) area |= QRect(x, y, 1, 1);
  return area;
}

QPicture blackPicture(QSize size) {
  QPicture picture;
  QPainter painter(&picture);
  painter.fillRect(QRect(QPoint(0, 0), size), Qt::black);
  // The recording has to be finished before the bounding box is set on the picture.
  painter.end();
  picture.setBoundingRect(QRect(QPoint(0, 0), size));
  return picture;
}

class OnePagePrint : public ::testing::Test {
 protected:
  QString pdf() const { return dir.filePath(QStringLiteral("out.pdf")); }
  QTemporaryDir dir;
  // Answers are queued here before printing: nullopt cancels the dialog, a path accepts it and
  // sends the output to that PDF.
  testsupport::RecordingInteraction ui{/*strict=*/true};
};

TEST_F(OnePagePrint, CancelledDialogDrawsNothing) {
  ui.printAnswers.push_back(std::nullopt);
  bool drawn = false;
  // The picture is made by a callback, so a cancelled dialog must cost no drawing; the flag shows
  // whether it was called.
  EXPECT_FALSE(platform::printPictureOnOnePage(QString(), nullptr, [&] {
    drawn = true;
    return blackPicture(QSize(10, 10));
  }));
  EXPECT_FALSE(drawn);
  EXPECT_EQ(ui.printRequests.size(), 1u);
  EXPECT_FALSE(QFile::exists(pdf()));
  EXPECT_TRUE(ui.messages.isEmpty());
  EXPECT_EQ(ui.beeps, 0);
}

TEST_F(OnePagePrint, ThePageSetupReachesTheDialog) {
  // Cancelling is enough here, as the request is recorded with its layout before the answer
  // matters.
  ui.printAnswers.push_back(std::nullopt);
  platform::printPictureOnOnePage(QStringLiteral("page=A5;orientation=landscape;margins=10,10,10,10;"), nullptr,
                                  [] { return QPicture(); });
  ASSERT_EQ(ui.printRequests.size(), 1u);
  EXPECT_EQ(ui.printRequests[0].layout.pageSize().id(), QPageSize::A5);
  EXPECT_EQ(ui.printRequests[0].layout.orientation(), QPageLayout::Landscape);
}

TEST_F(OnePagePrint, APictureThatFitsKeepsItsSizeInPointsAtTheTopLeft) {
  ui.printAnswers.push_back(pdf());
  // Margins are given as left, top, right, bottom. The top differs from the left so that swapping
  // them would show: the black area must begin at 36, 54.
  ASSERT_TRUE(platform::printPictureOnOnePage(QStringLiteral("page=A4;orientation=portrait;margins=36,54,36,36;"),
                                              nullptr, [] { return blackPicture(QSize(200, 100)); }));
  ASSERT_TRUE(QFile::exists(pdf()));
  const QRect area = blackAreaOfPdf(pdf(), dir.path());
  EXPECT_NEAR(area.left(), 36, 1);
  EXPECT_NEAR(area.top(), 54, 1);
  EXPECT_NEAR(area.width(), 200, 2);
  EXPECT_NEAR(area.height(), 100, 2);
}

TEST_F(OnePagePrint, ALargerPictureIsScaledToThePrintableArea) {
  // Printable 300 x 200 points: a 1000 x 470 picture becomes 300 x 141; on
  // a printable 500 x 188 it becomes 400 x 188.
  struct Case {
    QString pageSetup;
    QSize expected;
  };
  // The margins come off both sides: 520 - 20 by 208 - 20 leaves 500 x 188, where the height sets
  // the scale.
  const std::vector<Case> cases = {
      {QStringLiteral("page=Custom;width=300;height=200;margins=0,0,0,0;"), {300, 141}},
      {QStringLiteral("page=Custom;width=520;height=208;margins=10,10,10,10;"), {400, 188}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pageSetup.toStdString());
    // Both cases write the same file, so the earlier output is removed lest it be measured again.
    QFile::remove(pdf());
    ui.printAnswers.push_back(pdf());
    ASSERT_TRUE(platform::printPictureOnOnePage(c.pageSetup, nullptr, [] { return blackPicture(QSize(1000, 470)); }));
    const QRect area = blackAreaOfPdf(pdf(), dir.path());
    EXPECT_NEAR(area.width(), c.expected.width(), 2);
    EXPECT_NEAR(area.height(), c.expected.height(), 2);
  }
}

TEST_F(OnePagePrint, AnUnwritableOutputIsNoSuccess) {
  // The folders in this path do not exist, so the dialog is accepted but the file cannot be
  // created, and the result must say so.
  ui.printAnswers.push_back(dir.filePath(QStringLiteral("missing/folder/out.pdf")));
  EXPECT_FALSE(platform::printPictureOnOnePage(QString(), nullptr, [] { return blackPicture(QSize(10, 10)); }));
}

// The desktop's own dialogs, answered by a timer once they are up.
class DesktopPrintDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setInteraction(nullptr);
    owner.setWindowTitle(QStringLiteral("Owner"));
    owner.resize(400, 300);
    owner.show();
  }
  // Rejects the next modal dialog and notes the window it belongs to.
  void rejectTheDialogWhenUp() {
    // Set up before the blocking call; the timer fires once the dialog's event loop is running.
    QTimer::singleShot(0, [this] { attempt(200); });
  }
  // Looks again every 5 milliseconds, up to 200 more times, as the dialog may not be up at the
  // first try. The parent is noted before rejecting, while the dialog surely exists.
  void attempt(int triesLeft) {
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      dialogParent = dialog->parentWidget();
      dialog->reject();
    } else if (triesLeft > 0) {
      QTimer::singleShot(5, [this, triesLeft] { attempt(triesLeft - 1); });
    }
  }
  QWidget owner;
  QWidget* dialogParent = nullptr;
};

TEST_F(DesktopPrintDialogs, PrintAndPageSetupOpenOverTheirWindow) {
  QPrinter printer;
  rejectTheDialogWhenUp();
  EXPECT_FALSE(platform::interaction().print(printer, &owner));
  EXPECT_EQ(dialogParent, &owner);

  // Cleared so that the first dialog's parent cannot satisfy the second check.
  dialogParent = nullptr;
  rejectTheDialogWhenUp();
  // A rejected dialog gives nullopt, not a setup text, so a caller can tell cancelling from a
  // choice.
  EXPECT_EQ(platform::interaction().pageSetup(QString(), &owner), std::nullopt);
  EXPECT_EQ(dialogParent, &owner);
}

}  // namespace
