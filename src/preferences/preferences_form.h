#pragma once
// What the Settings and Defaults panes show and store, without widgets.
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "store/preferences_file.h"

namespace preferences {

// Positions of the date pop-up, the separator at 1 counted.
namespace date_position {
inline constexpr int None = 0;
inline constexpr int Abbreviated = 2;
inline constexpr int Short = 3;
inline constexpr int Sql = 4;
}  // namespace date_position

// The pop-up's rows, each date row in its form on `today`; the empty text is
// the separator.
QStringList dateMenuRows(const QDate& today);
// "none" 0, "abbdate" 2, "shortdate" 3 (ignoring case); any other style 4.
int datePositionOfStyle(const QString& style);
// 0 "none", 2 "abbdate", 3 "shortdate"; any other position "sqldate".
QString dateStyleOfPosition(int position);

// The rows of the tee-shot and green-in-regulation menus, separators empty.
QStringList teeShotMenuRows();
QStringList girMenuRows();

inline const QString kTeeShotHelpTag = QStringLiteral("Click to set where the tee shot landed.");

// What the green-in-regulation button shows for a menu value.
struct GirLook {
  QString caption;
  QString helpTag;
};
GirLook girLook(int value);

// The panes' controls as values.
struct PreferencesForm {
  QString playerName;
  bool countPartialRounds = false;
  bool showConfirms = false;
  bool autoVersionCheck = false;
  int datePosition = date_position::Sql;
  std::int32_t teeShot = 0;
  std::int32_t gir = 0;
};

PreferencesForm formOfSettings(const preferences_file::PreferenceSet& settings);
// Stores every field, the player name as clean text.
void storeForm(const PreferencesForm& form, preferences_file::PreferenceSet& settings);

}  // namespace preferences
