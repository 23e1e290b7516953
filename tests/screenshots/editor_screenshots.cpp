// Pictures of the scorecard editor for looking at its layout, written into
// the folder TEEBROOK_SCREENSHOT_DIR names (tools/screenshots.sh sets it).
#include <QDir>
#include <QPixmap>

#include "scorecard_editor/editor_fixture.h"

namespace editor_test {
namespace {

using EditorScreenshots = EditorTest;

TEST_F(EditorScreenshots, EighteenHolesNineHolesAndStableford) {
  const QString folder = qEnvironmentVariable("TEEBROOK_SCREENSHOT_DIR");
  // An unset variable reads as an empty string too. Going on with one would make QDir build paths
  // relative to the working directory.
  ASSERT_FALSE(folder.isEmpty()) << "TEEBROOK_SCREENSHOT_DIR names no folder";
  MainWindow& w = start();
  TestCourse brook = eighteenHoles(QStringLiteral("Brook Park"));
  for (int h = 1; h <= 18; ++h) {
    // Pars cycle 4, 5, 3 from hole 1 and lengths stay within 150 to 549. As 7 and 18 share no
    // factor, the indexes use 1 to 18 once each: hole 1 gets 8, hole 18 gets 1.
    brook.pars[h - 1] = QString::number(3 + (h * 7) % 3);
    brook.lengths[h - 1] = QString::number(150 + (h * 37) % 400);
    brook.indexes[h - 1] = QString::number((h * 7) % 18 + 1);
  }
  addCourse(w, brook);
  addCourse(w, nineHoles(QStringLiteral("Short Nine")));

  // Builds a filled-in round on the named course and returns what addRound gives, which open()
  // takes below. All 18 holes get cells, on the nine-hole course as well.
  auto round = [&](const QString& course, bool stableford) {
    QStringList cells = roundOn(course);
    cells[sc::Handicap] = QStringLiteral("14");
    cells[sc::Tournament] = QStringLiteral("Spring Medal");
    const char* teeShots[] = {"F", "RL", "RR", "B", "Gr", "W", "P", "", "Fr"};
    for (int h = 1; h <= 18; ++h) {
      cells[sc::score(h)] = QString::number(3 + h % 4);
      cells[sc::putts(h)] = QString::number(1 + h % 2);
      cells[sc::gir(h)] = h % 3 ? QStringLiteral("Y") : QStringLiteral("N");
      // Hole 1 takes the second entry, RL; hole 7 gets the blank one and hole 9 wraps round to F.
      cells[sc::fairway(h)] = QLatin1String(teeShots[h % 9]);
    }
    cells[sc::comment(4)] = QStringLiteral("Long putt");
    cells[sc::CommentsTotal] = QStringLiteral("Windy");
    cells[sc::weather(3)] = QStringLiteral("Y");
    if (stableford) cells[sc::RoundType] = QStringLiteral("Stableford");
    return addRound(w, cells);
  };

  QDir().mkpath(folder);
  const struct {
    QString course;
    bool stableford;
    const char* file;
  } shots[] = {{QStringLiteral("Brook Park"), false, "editor-18-holes.png"},
               {QStringLiteral("Short Nine"), false, "editor-9-holes.png"},
               {QStringLiteral("Brook Park"), true, "editor-stableford.png"}};
  for (const auto& shot : shots) {
    ScorecardEditor* e = open(w, round(shot.course, shot.stableford));
    ASSERT_TRUE(e);
    // Hole 4 is the one given a comment in round(), and its button has to be clicked before the
    // grab to affect the picture.
    if (shot.stableford) e->commentButton(CommentKey::hole(4))->click();
    EXPECT_TRUE(e->grab().save(QDir(folder).filePath(QLatin1String(shot.file))));
    e->cancelButton()->click();
  }
}

}  // namespace
}  // namespace editor_test
