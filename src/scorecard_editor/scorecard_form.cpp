/*
 * Translates a record's flat list of text cells into the editor's form and back, and supplies the
 * texts of the editor's menus and help tags. Both directions address the cells through the same
 * index names, so a cell added to one needs its counterpart in the other. Stored words such as
 * "partround" or "Y" become booleans in the form, and tee-shot letters become a menu position. The
 * menu rows, codes and positions come from rules/.
 */
#include "scorecard_editor/scorecard_form.h"

#include "platform/line_end.h"
#include "rules/tee_shot_codes.h"
#include "store/records.h"
#include "store/text_cleaner.h"

namespace scorecard_editor {

namespace sc = records::scorecard;

namespace {

bool sameWord(const QString& text, const char* word) {
  return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

QString flag(bool on, const char* word) { return on ? QString::fromLatin1(word) : QString(); }

}  // namespace

ScorecardForm formOfRecord(const QStringList& cells) {
  // A record with fewer cells than the layout gives empty text past its end, so a short record
  // still loads.
  auto cell = [&](int c) { return c < cells.size() ? cells[c] : QString(); };
  ScorecardForm f;
  f.course = cell(sc::Course);
  f.date = cell(sc::Date);
  f.player = cell(sc::Player);
  f.tournament = cell(sc::Tournament);
  f.handicap = cell(sc::Handicap);
  f.commentsOut = cell(sc::CommentsOut);
  f.commentsIn = cell(sc::CommentsIn);
  f.commentsTotal = cell(sc::CommentsTotal);
  for (int h = 1; h <= kHoles; ++h) {
    HoleForm& hole = f.holes[h];
    hole.strokes = cell(sc::score(h));
    hole.comment = cell(sc::comment(h));
    hole.putts = cell(sc::putts(h));
    hole.gir = cell(sc::gir(h));
    hole.teeShotPosition = rules::getTeeShotMenuValue(cell(sc::fairway(h)));
  }
  f.partRound = sameWord(cell(sc::PartRound), "partround");
  f.stableford = sameWord(cell(sc::RoundType), "Stableford");
  for (int i = 0; i < kWeatherFlags; ++i) f.weather[i] = sameWord(cell(sc::weather(i)), "Y");
  return f;
}

QStringList recordOfForm(const ScorecardForm& f, int holes) {
  using store::toValidXml;
  // Starts as kScorecardCells empty strings, so a cell not assigned below is stored empty.
  QStringList cells(records::kScorecardCells);
  cells[sc::Course] = toValidXml(f.course);
  cells[sc::Date] = toValidXml(f.date);
  cells[sc::Player] = toValidXml(f.player);
  cells[sc::Tournament] = toValidXml(f.tournament);
  // Handicap, strokes, putts and gir are copied unchanged; the typed free text goes through
  // toValidXml.
  cells[sc::Handicap] = f.handicap;
  cells[sc::CommentsOut] = toValidXml(f.commentsOut);
  cells[sc::CommentsIn] = toValidXml(f.commentsIn);
  cells[sc::CommentsTotal] = toValidXml(f.commentsTotal);
  // Just the value 9 shortens the card; 0 or 12 would store all 18 holes. With 9 the form may
  // still hold holes 10 to 18, but their cells stay empty.
  const int stored = holes == 9 ? 9 : kHoles;
  for (int h = 1; h <= stored; ++h) {
    const HoleForm& hole = f.holes[h];
    cells[sc::score(h)] = hole.strokes;
    cells[sc::comment(h)] = toValidXml(hole.comment);
    cells[sc::putts(h)] = hole.putts;
    cells[sc::gir(h)] = hole.gir;
    cells[sc::fairway(h)] = rules::getTeeShotLettersFromMenuValue(hole.teeShotPosition);
  }
  // A flag that is off must give an empty cell, because the scorecard list marks a round when this
  // cell or the next holds any text.
  cells[sc::PartRound] = flag(f.partRound, "partround");
  cells[sc::RoundType] = flag(f.stableford, "Stableford");
  for (int i = 0; i < kWeatherFlags; ++i) cells[sc::weather(i)] = flag(f.weather[i], "Y");
  return cells;
}

QStringList girMenuTexts() { return rules::girMenuRows(); }

QStringList teeShotMenuTexts() {
  QStringList texts;
  // The index in the list has to equal the menu position, so no position is skipped.
  for (int p = 0; p < rules::kTeeShotMenuSize; ++p)
    texts.append(rules::teeShotMenuText(p, rules::TeeShotMenu::ScorecardEditor));
  return texts;
}

int girMenuPosition(const QString& caption) { return rules::girMenuPosition(caption); }

QString girCaption(int position) { return rules::girCode(position); }

QString girHelpTag(int position) { return rules::girDescription(position) + QStringLiteral(" Click to change."); }

QString commentHelpTag(const QString& comment, const QString& emptyText) {
  if (comment.isEmpty()) return emptyText;
  return comment + platform::lineEnd() + QStringLiteral("Click to edit.");
}

}  // namespace scorecard_editor
