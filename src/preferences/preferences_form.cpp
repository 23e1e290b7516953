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
  if (style.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) return dateposition::None;
  if (style.compare(QLatin1String("abbdate"), Qt::CaseInsensitive) == 0) return dateposition::Abbreviated;
  if (style.compare(QLatin1String("shortdate"), Qt::CaseInsensitive) == 0) return dateposition::Short;
  return dateposition::Sql;
}

QString dateStyleOfPosition(int position) {
  switch (position) {
    case dateposition::None: return QStringLiteral("none");
    case dateposition::Abbreviated: return QStringLiteral("abbdate");
    case dateposition::Short: return QStringLiteral("shortdate");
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

PreferencesForm formOfSettings(const prefsfile::PreferenceSet& s) {
  PreferencesForm form;
  form.playerName = s.pDefaultPlayerName;
  form.countPartialRounds = s.pCountPartialRounds;
  form.showConfirms = s.pShowConfirms;
  form.autoVersionCheck = s.pAutoVersionCheck;
  form.datePosition = datePositionOfStyle(s.pDefaultDateStyle);
  form.teeShot = s.pTeeShotDefault;
  form.gir = s.pGIRDefault;
  return form;
}

void storeForm(const PreferencesForm& form, prefsfile::PreferenceSet& s) {
  s.pDefaultPlayerName = store::mConvertToXMLValid(form.playerName);
  s.pShowConfirms = form.showConfirms;
  s.pDefaultDateStyle = dateStyleOfPosition(form.datePosition);
  s.pAutoVersionCheck = form.autoVersionCheck;
  s.pCountPartialRounds = form.countPartialRounds;
  s.pTeeShotDefault = form.teeShot;
  s.pGIRDefault = form.gir;
}

}  // namespace preferences
