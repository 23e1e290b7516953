// The bevel button's caption fitting, its keys and its focus frame.
#include "platform/bevel_button.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTest>
#include <QTimer>

namespace {

// The fitted text and font belong together: the caption is first given a smaller font and loses
// its end only if that is not enough.
TEST(BevelButton, ALongCaptionIsDrawnSmallerThenCutAtItsEnd) {
  QFont font;
  font.setPointSizeF(12);
  const QString caption = QStringLiteral("A very long player name that will not fit");
  const platform::FittedCaption fitted = platform::fittedCaption(caption, font, 130);
  EXPECT_TRUE(fitted.text.startsWith(QStringLiteral("A very long")));
  EXPECT_TRUE(fitted.text.endsWith(QChar(0x2026)));
  // Shrinking stops at four fifths of the size asked for, here 9.6 points from 12.
  EXPECT_GE(fitted.font.pointSizeF(), 12 * 0.8);
  // Measured in the returned font, since the same text in the 12 point font would be wider.
  EXPECT_LE(QFontMetrics(fitted.font).horizontalAdvance(fitted.text), 130);

  const platform::FittedCaption shorter = platform::fittedCaption(QStringLiteral("All Players"), font, 130);
  EXPECT_EQ(shorter.text, QStringLiteral("All Players"));
  EXPECT_EQ(shorter.font.pointSizeF(), 12);
}

// Keys are sent straight to each button. Of three keys the menu button opens on two, Return being
// ignored; of four keys the plain one is pressed by three, Down being ignored.
TEST(BevelButton, SpaceOrDownOpensTheMenuAndReturnOrSpacePressesAButtonWithout) {
  QWidget window;
  platform::BevelButton menuButton(&window);
  menuButton.setMenuRows({QStringLiteral("One"), QStringLiteral("Two")});
  platform::BevelButton plain(&window);
  int presses = 0;
  plain.setActionHandler([&presses] { ++presses; });
  for (platform::BevelButton* button : {&menuButton, &plain}) {
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);  // unless its window says otherwise
    button->setFocusPolicy(Qt::StrongFocus);
  }

  int shown = 0;
  QObject::connect(menuButton.menu(), &QMenu::aboutToShow, [&] {
    ++shown;
    // aboutToShow comes before the menu is on screen, so the close is queued to run once it is up.
    // A menu left open would get in the way of the next key.
    QTimer::singleShot(0, menuButton.menu(), &QMenu::close);
  });
  window.show();
  QTest::keyClick(&menuButton, Qt::Key_Space);
  QTest::keyClick(&menuButton, Qt::Key_Down);
  QTest::keyClick(&menuButton, Qt::Key_Return);
  EXPECT_EQ(shown, 2);

  QTest::keyClick(&plain, Qt::Key_Return);
  QTest::keyClick(&plain, Qt::Key_Space);
  QTest::keyClick(&plain, Qt::Key_Enter);
  QTest::keyClick(&plain, Qt::Key_Down);
  EXPECT_EQ(presses, 3);
}

// Every pixel of the button's outer ring in the highlight colour.
bool drawsFocusFrame(platform::BevelButton& button) {
  const QImage image = button.grab().toImage();
  const QRgb highlight = button.palette().color(QPalette::Highlight).rgb();
  const int w = image.width(), h = image.height();
  // Goes inwards ring by ring and samples six points on each: the middle of the four sides and two
  // near corners. For a 150 by 22 image the first ring gives (75,0), (75,21), (0,11), (149,11),
  // (3,0) and (149,18).
  for (int d = 0; d < platform::BevelButton::kFocusFrameWidth; ++d)
    for (const QPoint p : {QPoint(w / 2, d), QPoint(w / 2, h - 1 - d), QPoint(d, h / 2), QPoint(w - 1 - d, h / 2),
                           QPoint(d + 3, d), QPoint(w - 1 - d, h - 4 - d)})
      if (image.pixel(p) != highlight) return false;
  return true;
}

TEST(BevelButton, DrawsAFocusFrameOnlyWhileItHasTheFocus) {
  QWidget window;
  platform::BevelButton menuButton(&window);
  menuButton.setGeometry(0, 0, 150, 22);
  menuButton.setCaption(QStringLiteral("All Players"));
  menuButton.setMenuRows({QStringLiteral("All Players")});
  platform::BevelButton plain(&window);
  plain.setGeometry(0, 30, 25, 25);
  for (platform::BevelButton* button : {&menuButton, &plain}) button->setFocusPolicy(Qt::StrongFocus);
  window.show();
  window.activateWindow();
  // A widget has the keyboard focus only in an active window, so the checks below would mean
  // nothing before this.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  menuButton.setFocus(Qt::OtherFocusReason);
  EXPECT_TRUE(drawsFocusFrame(menuButton));
  EXPECT_FALSE(drawsFocusFrame(plain));
  // Tab goes on in the order the buttons were created, from menuButton to plain.
  QTest::keyClick(&menuButton, Qt::Key_Tab);
  ASSERT_TRUE(plain.hasFocus());
  EXPECT_TRUE(drawsFocusFrame(plain));
  EXPECT_FALSE(drawsFocusFrame(menuButton));
}

}  // namespace
