/*
 * Runs the reader of an older preferences file, first by itself and then through a whole window.
 * The direct tests build a fork of numbered texts, place it in a fresh Preferences folder, hand
 * openPreferencesV50 a PreferenceSet and a ViewState and check what both hold afterwards. Their
 * starting values are fixed before the read, so that a value taken from the file can be told from
 * one left alone. The window test needs its file in place before the window starts, and then looks
 * at the geometry, splitter and sort column that come of it.
 */
#include <QGuiApplication>
#include <QScreen>
#include <functional>

#include "legacy/preferences_v50.h"
#include "older_files_fixture.h"
#include "shell/main_window.h"
#include "shell/main_window_controls.h"
#include "window_fixture.h"

namespace {

using legacy_test::ForkBuilder;
using preferences_file::PreferenceSet;
using preferences_file::ViewState;

struct Read {
  PreferenceSet settings;
  ViewState view;
};

// The settings as the open handler leaves them, then the older file read.
Read readWith(legacy_test::OlderFilesTest& t, const ForkBuilder& fork) {
  t.place(legacy::kOlderPreferences, fork);
  Read r;
  // The start values come before the read, because the file replaces only part of them; set
  // afterwards they would wipe out what was read.
  r.settings.setOpenHandlerStartValues();
  // A known direction lets the cases for text 7013 be told apart: "-1" must replace the 1, an
  // empty text must leave 1 behind.
  r.view.sortDirection = 1;
  legacy::openPreferencesV50(r.settings, r.view);
  return r;
}

using OlderPreferences = legacy_test::OlderFilesTest;

TEST_F(OlderPreferences, EachTextIsTakenAsItsSettingSays) {
  // The settings and view fields differ in type, so each case carries a test over the whole result
  // instead of an expected value. The fork of a case holds its one text only, which means that
  // everything else is read as missing.
  const struct Case {
    int number;
    QByteArray text;
    std::function<bool(const Read&)> holds;
    const char* what;
  } cases[] = {
      {709, "true", [](const Read& r) { return r.settings.autoVersionCheck; }, "True turns the check on"},
      {709, "False", [](const Read& r) { return r.settings.autoVersionCheck; }, "the older file never turns it off"},
      {7004, "false", [](const Read& r) { return !r.settings.showConfirms; }, "false turns confirmations off"},
      {7004, "No", [](const Read& r) { return r.settings.showConfirms; }, "No leaves them on"},
      {7008, "True", [](const Read& r) { return r.settings.countPartialRounds; }, "True counts part rounds"},
      {7008, "Yes", [](const Read& r) { return !r.settings.countPartialRounds; }, "Yes leaves it off"},
      {7009, "FALSE", [](const Read& r) { return !r.settings.analysisIgnorePartRounds; }, "ignore part rounds off"},
      {7010, "False", [](const Read& r) { return !r.settings.analysisInclude0Putts; }, "0 putts off"},
      {7005, "abbdate", [](const Read& r) { return r.settings.defaultDateStyle == "abbdate"; }, "date style"},
      {7005, "", [](const Read& r) { return r.settings.defaultDateStyle == "sqldate"; }, "empty date style"},
      {7005, "weekly", [](const Read& r) { return r.settings.defaultDateStyle == "weekly"; }, "unknown style kept"},
      {7006, "Jos\xC3\xA9", [](const Read& r) { return r.settings.defaultPlayerName == u"José"; }, "UTF-8 player"},
      {7007, "\x8Esetup", [](const Read& r) { return r.settings.pageSetup == u"ésetup"; }, "page setup as it is"},
      {7000, "55", [](const Read& r) { return r.view.top == 55; }, "top"},
      {7001, "-30", [](const Read& r) { return r.view.left == -30; }, "left"},
      {7002, "0", [](const Read& r) { return r.view.height == ViewState().height; }, "height 0 leaves it"},
      {7002, "-4", [](const Read& r) { return r.view.height == ViewState().height; }, "negative height leaves it"},
      {7003, "800", [](const Read& r) { return r.view.width == 800; }, "width"},
      {7011, "-7", [](const Read& r) { return r.view.sliderLeft == -7; }, "a negative splitter is taken"},
      {7011, "", [](const Read& r) { return r.view.sliderLeft == ViewState().sliderLeft; }, "empty splitter"},
      {7012, "3", [](const Read& r) { return r.view.sortedColumn == 3; }, "sort column"},
      {7013, "-1", [](const Read& r) { return r.view.sortDirection == -1 && r.view.sortedColumn == 0; }, "direction"},
      {7013, "", [](const Read& r) { return r.view.sortDirection == 1; }, "empty direction"},
  };
  for (const Case& c : cases) {
    // Each case gets its own folder, made before readWith places the file, so that no text of the
    // case before can be found.
    testsupport::TempPreferences fresh;
    EXPECT_TRUE(c.holds(readWith(*this, ForkBuilder().text(c.number, c.text)))) << c.what;
  }
}

// Here the fork exists but has none of the texts asked for, which is not the same as having no
// file: top and left are set to 0, while the width keeps the default of ViewState.
TEST_F(OlderPreferences, MissingTextsGiveTheStartValuesAndTopAndLeftZero) {
  Read r = readWith(*this, ForkBuilder().text(1, "unrelated"));
  PreferenceSet start;
  start.setOpenHandlerStartValues();
  EXPECT_EQ(r.settings.showConfirms, start.showConfirms);
  EXPECT_EQ(r.settings.defaultDateStyle, QStringLiteral("sqldate"));
  EXPECT_EQ(r.settings.defaultPlayerName, QString());
  EXPECT_EQ(r.settings.columnNetScore, start.columnNetScore);
  EXPECT_EQ(r.view.top, 0);
  EXPECT_EQ(r.view.left, 0);
  EXPECT_EQ(r.view.width, ViewState().width);
}

TEST_F(OlderPreferences, NothingChangesWithoutTheFileOrItsFork) {
  // Round 0 places nothing, round 1 makes only the folder, and round 2 places the file without a
  // fork.
  for (const int setUp : {0, 1, 2}) {
    testsupport::TempPreferences fresh;
    if (setUp == 1) makeFolder();
    if (setUp == 2) placeBare(legacy::kOlderPreferences);
    Read r;
    // Neither mark could come from a read: a fork without the texts gives top 0 and date style
    // "sqldate". If 99 and "none" are still there, nothing was assigned at all.
    r.view.top = 99;
    r.settings.defaultDateStyle = QStringLiteral("none");
    legacy::openPreferencesV50(r.settings, r.view);
    EXPECT_EQ(r.view.top, 99) << setUp;
    EXPECT_EQ(r.settings.defaultDateStyle, QStringLiteral("none")) << setUp;
  }
}

// The window takes the older view state within the screen.
class OlderPreferencesInTheWindow : public legacy_test::WindowTest {
 protected:
  void SetUp() override {
    // The base SetUp starts the window, so the file has to be placed before it is called. The
    // values are out of range on purpose: far to the left, far too large, a negative splitter and
    // a column 9.
    testsupport::placeMacFile(platform::preferencesPath(legacy::kOlderFolder), legacy::kOlderPreferences,
                              ForkBuilder()
                                  .text(7000, "")
                                  .text(7001, "-500")
                                  .text(7002, "99999")
                                  .text(7003, "99999")
                                  .text(7011, "-40")
                                  .text(7012, "9")
                                  .text(7013, "-1")
                                  .text(7004, "False")
                                  .build());
    legacy_test::WindowTest::SetUp();
  }
};

TEST_F(OlderPreferencesInTheWindow, BoundsAndSplitterAreHeldToTheScreen) {
  shell::MainWindow& w = window();
  // Text 7004 turns this off, which proves that the file was read; the bounds below could hold for
  // a window that never saw it.
  EXPECT_FALSE(w.records().prefs.showConfirms);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = w.frameGeometry();
  EXPECT_GE(w.geometry().top(), 42);
  EXPECT_GE(frame.left(), available.left());
  // On a screen lower than 300 the content may still be 300 high, hence the larger of the two. The
  // 99999 of the file would break either limit.
  EXPECT_LE(w.centralWidget()->height(), std::max(300, available.height()));
  EXPECT_LE(w.centralWidget()->width(), std::max(616, available.width()));
  // The reader takes a negative splitter as it stands, as the case with -7 shows, so it is on the
  // window's side that -40 becomes 120.
  EXPECT_EQ(w.splitterGrip()->x(), 120);
  // Column 9 names no column: column 0 takes the direction and the press.
  EXPECT_EQ(w.visibleRounds().sortedColumn(), 0);
  // The -1 of text 7013 arrives as Descending, though the column it was stored with was not taken.
  EXPECT_EQ(w.visibleRounds().columnSortDirection(0), platform::CellTable::Descending);
}

}  // namespace
