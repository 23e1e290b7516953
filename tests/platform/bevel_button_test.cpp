// The bevel button's caption fitting and its keys.
#include "platform/bevel_button.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

TEST(BevelButton, ALongCaptionIsDrawnSmallerThenCutAtItsEnd) {
  QFont font;
  font.setPointSizeF(12);
  const QString caption = QStringLiteral("A very long player name that will not fit");
  const platform::FittedCaption fitted = platform::fittedCaption(caption, font, 130);
  EXPECT_TRUE(fitted.text.startsWith(QStringLiteral("A very long")));
  EXPECT_TRUE(fitted.text.endsWith(QChar(0x2026)));
  EXPECT_GE(fitted.font.pointSizeF(), 12 * 0.8);
  EXPECT_LE(QFontMetrics(fitted.font).horizontalAdvance(fitted.text), 130);

  const platform::FittedCaption shorter = platform::fittedCaption(QStringLiteral("All Players"), font, 130);
  EXPECT_EQ(shorter.text, QStringLiteral("All Players"));
  EXPECT_EQ(shorter.font.pointSizeF(), 12);
}

TEST(BevelButton, SpaceOrDownOpensTheMenuAndReturnOrSpacePressesAButtonWithout) {
  QWidget window;
  platform::BevelButton menuButton(&window);
  menuButton.setMenuRows({QStringLiteral("One"), QStringLiteral("Two")});
  platform::BevelButton plain(&window);
  int presses = 0;
  plain.onAction = [&presses] { ++presses; };
  EXPECT_TRUE(menuButton.focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(plain.focusPolicy() & Qt::TabFocus);

  int shown = 0;
  QObject::connect(menuButton.menu(), &QMenu::aboutToShow, [&] {
    ++shown;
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

}  // namespace
