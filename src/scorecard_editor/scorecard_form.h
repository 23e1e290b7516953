#pragma once
// A scorecard as the editor holds it, and its translation from and to the
// 108 cells of its record. Free of widgets.
#include <QString>
#include <QStringList>
#include <array>

#include "rules/green_in_regulation.h"
#include "store/records.h"

namespace scorecard_editor {

using records::kHoles;
inline constexpr int kWeatherFlags = records::scorecard::WeatherCount;  // Cloud, Sun, Rain, Wind, Hail, Snow, Mist, Fog

struct HoleForm {
  QString strokes;
  QString putts;
  QString gir;               // the green-in-regulation caption, as stored
  int teeShotPosition = 13;  // tee-shot menu position
  QString comment;
};

struct ScorecardForm {
  QString course;
  QString date;
  QString player;
  QString tournament;
  QString handicap;
  QString commentsOut;
  QString commentsIn;
  QString commentsTotal;
  std::array<HoleForm, kHoles + 1> holes{};  // indexed by hole 1-18; 0 unused
  bool partRound = false;
  bool stableford = false;
  std::array<bool, kWeatherFlags> weather{};
};

// The editor's values for a record; stored words are compared ignoring case
// and missing cells read empty.
ScorecardForm formOfRecord(const QStringList& cells);

// The 108 cells of the record "Okay" writes. Free text comes back as clean
// text; the holes after `holes` (9 for a nine-hole round) are emptied.
QStringList recordOfForm(const ScorecardForm& form, int holes);

// Green-in-regulation menu: the rows, codes and positions of rules/.
using rules::kGirNo;
using rules::kGirNotKnown;
using rules::kGirYes;
// Menu texts by position; an empty text stands for a separator.
QStringList girMenuTexts();
QStringList teeShotMenuTexts();
// The menu position a caption shows: "Y" 0, "N" 1 (ignoring case), else 3.
int girMenuPosition(const QString& caption);
// The caption a chosen position gives: 0 "Y", 1 "N", any other the empty text.
QString girCaption(int position);
QString girHelpTag(int position);

// Help tag of a comment button: the comment and "Click to edit.", or the
// button's own text while the comment is empty.
QString commentHelpTag(const QString& comment, const QString& emptyText);

}  // namespace scorecard_editor
