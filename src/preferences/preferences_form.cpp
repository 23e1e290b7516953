/*
 * Turns the stored preference set into plain values for the panes and back again. formOfSettings
 * fills a PreferencesForm, storeForm writes one into the set, and the date style passes through
 * datePositionOfStyle one way and dateStyleOfPosition the other. The menu rows come from here too,
 * and the row order of dateMenuRows must stay in step with the date positions.
 */
#include "preferences/preferences_form.h"

#include "platform/dates.h"
#include "rules/green_in_regulation.h"
#include "rules/tee_shot_codes.h"
#include "store/text_cleaner.h"

namespace preferences {

QStringList dateMenuRows(const QDate& today) {
  return {QStringLiteral("Do Not Insert Date"), QString(), platform::abbreviatedDateText(today),
          platform::shortDateText(today), platform::sqlDateText(today)};
}

int datePositionOfStyle(const QString& style) {
  if (style.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) return date_position::None;
  if (style.compare(QLatin1String("abbdate"), Qt::CaseInsensitive) == 0) return date_position::Abbreviated;
  if (style.compare(QLatin1String("shortdate"), Qt::CaseInsensitive) == 0) return date_position::Short;
  // A style not known above is not kept: it shows as 4 and is stored as "sqldate" when the form is
  // saved.
  return date_position::Sql;
}

QString dateStyleOfPosition(int position) {
  switch (position) {
    case date_position::None: return QStringLiteral("none");
    case date_position::Abbreviated: return QStringLiteral("abbdate");
    case date_position::Short: return QStringLiteral("shortdate");
    // Position 1, the separator, and -1, a combo box without a choice, end here too.
    default: return QStringLiteral("sqldate");
  }
}

QStringList teeShotMenuRows() {
  QStringList rows;
  for (int position = 0; position < rules::kTeeShotMenuSize; ++position)
    rows.append(rules::teeShotMenuText(position, rules::TeeShotMenu::Preferences));
  return rows;
}

QStringList girMenuRows() { return rules::girMenuRows(); }

GirLook girLook(int value) { return {rules::girCode(value), rules::girDescription(value)}; }

PreferencesForm formOfSettings(const preferences_file::PreferenceSet& s) {
  PreferencesForm form;
  form.playerName = s.defaultPlayerName;
  form.countPartialRounds = s.countPartialRounds;
  form.showConfirms = s.showConfirms;
  form.autoVersionCheck = s.autoVersionCheck;
  form.datePosition = datePositionOfStyle(s.defaultDateStyle);
  form.teeShot = s.teeShotDefault;
  form.gir = s.girDefault;
  return form;
}

void storeForm(const PreferencesForm& form, preferences_file::PreferenceSet& s) {
  // Return can store the form while the name field still has the focus, before its text was
  // cleaned, so it is cleaned here as well.
  s.defaultPlayerName = store::toValidXml(form.playerName);
  s.showConfirms = form.showConfirms;
  s.defaultDateStyle = dateStyleOfPosition(form.datePosition);
  s.autoVersionCheck = form.autoVersionCheck;
  s.countPartialRounds = form.countPartialRounds;
  s.teeShotDefault = form.teeShot;
  s.girDefault = form.gir;
}

}  // namespace preferences
