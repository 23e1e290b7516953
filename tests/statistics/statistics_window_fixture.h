#pragma once
// A main window with a few courses and rounds of the test's own, and the
// statistics window opened over it the way the user opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "platform/bevel_button.h"
#include "platform/dates.h"
#include "platform/list_box.h"
#include "shell/main_window.h"
#include "statistics/statistics_window.h"
#include "statistics/statistics_window_services.h"
#include "statistics_tables.h"
#include "support/main_window_run.h"
#include "support/recording_interaction.h"
#include "support/temp_preferences.h"

namespace statistics_test {

using shell::MainWindow;
using statistics::StatisticsPicture;
using statistics::StatisticsWindow;

class StatisticsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    statistics::registerStatistics();
    MainWindow& w = testsupport::startMainWindow();
    w.records().courses.removeAllRows();
    w.records().scorecards.removeAllRows();
    addCourse(w.records().courses, {QStringLiteral("Brook Park"), QString(), {}, {}});
    addCourse(w.records().courses, {QStringLiteral("Short Nine"), QStringLiteral("9"), {}, {}});
    const QDate today = QDate::currentDate();
    auto daysAgo = [&](int days) { return platform::sqlDateText(today.addDays(-days)); };
    addRound(w.records().scorecards, {{sc::Handicap, "0"},
                                      {sc::Course, "Brook Park"},
                                      {sc::Date, daysAgo(1)},
                                      {sc::Player, "Ann"},
                                      {sc::Tournament, "Spring Medal"},
                                      {sc::score(1), "4"},
                                      {sc::weather(1), "Y"}});
    addRound(w.records().scorecards, {{sc::Handicap, "1"},
                                      {sc::Course, "brook park"},
                                      {sc::Date, daysAgo(3)},
                                      {sc::Player, "ann"},
                                      {sc::PartRound, "partround"}});
    addRound(w.records().scorecards, {{sc::Handicap, "2"},
                                      {sc::Course, "Short Nine"},
                                      {sc::Date, daysAgo(400)},
                                      {sc::Player, "Bob"},
                                      {sc::RoundType, "Stableford"}});
    addRound(w.records().scorecards, {{sc::Handicap, "3"},
                                      {sc::Course, "Brook Park"},
                                      {sc::Date, daysAgo(40)},
                                      {sc::Player, "Bob"},
                                      {sc::RoundType, "Stableford"},
                                      {sc::weather(1), "Y"},
                                      {sc::weather(3), "Y"}});
    addRound(w.records().scorecards, {{sc::Handicap, "4"}, {sc::Date, QStringLiteral("31.02.x")}});
    // Round 0 of Ann on Brook Park yesterday in sun, 1 a part round of ann
    // three days ago, 2 Bob's Stableford round on the nine-hole course 400
    // days ago, 3 Bob's Stableford round 40 days ago in sun and wind, 4 a
    // round without course or player and with an unreadable date.
    w.records().selectedCourse = -1;
    w.sortCourseListAlphabetically();
  }

  void TearDown() override {
    if (StatisticsWindow::exists()) StatisticsWindow::instance(main()).close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StatisticsWindow::printStatisticsHook() = nullptr;
    testsupport::endMainWindow();
  }

  static MainWindow& main() { return MainWindow::instance(); }

  // Opens the window with the main window's button and brings it to the
  // front, which the window system here does not do by itself.
  static StatisticsWindow& open() {
    main().viewStatisticsButton()->click();
    EXPECT_TRUE(StatisticsWindow::exists());
    StatisticsWindow& s = StatisticsWindow::instance(main());
    QApplication::setActiveWindow(&s);
    return s;
  }

  // Clicks a button, a check box or a radio button near its left end, where
  // a box has its indicator, as the user does.
  static void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

  // Chooses a menu row by its text, as the user does.
  static void choose(platform::BevelButton* menu, const QString& text) {
    for (int row = 0; row < menu->menuRowCount(); ++row) {
      if (menu->menuRowText(row) == text) {
        ASSERT_TRUE(menu->choose(row));
        return;
      }
    }
    ADD_FAILURE() << "no row " << text.toStdString();
  }

  // The rounds of the working list, by the number each holds as its handicap.
  static QStringList rounds(const StatisticsWindow& s) { return columnOf(s.workingList(), wl::Handicap); }
  static QStringList rowsOf(const platform::BevelButton* menu) {
    QStringList rows;
    for (int row = 0; row < menu->menuRowCount(); ++row) rows.append(menu->menuRowText(row));
    return rows;
  }

  testsupport::TempPreferences prefsFolder;
  testsupport::RecordingInteraction ui;
};

}  // namespace statistics_test
