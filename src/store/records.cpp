/*
 * Ties each cell of a course or scorecard record to its field name in the data files, and builds
 * the full key from field, hole and record number. The two lists are built on first use and then
 * shared by reference, and their order is the order in which records are written and read.
 */
#include "store/records.h"

#include <string>

namespace records {

// The entries cover cells 0 to 79 once each, which matches kCourseCells; a new cell needs an entry
// here and a larger count.
const std::vector<KeyedCell>& courseKeys() {
  static const std::vector<KeyedCell> keys = [] {
    std::vector<KeyedCell> k;
    k.push_back({"CourseName", 0, course::Name, true});
    // Keys run hole by hole, while the cells are grouped by kind: hole 3 uses cells 3, 21, 39 and
    // 64.
    for (int h = 1; h <= kHoles; ++h) {
      k.push_back({"HolePar", h, course::par(h), false});
      k.push_back({"HoleLength", h, course::length(h), false});
      k.push_back({"StrokeIndex", h, course::strokeIndex(h), false});
      k.push_back({"HoleName", h, course::holeName(h), false});
    }
    k.push_back({"CourseAddress", 0, course::Address, true});
    k.push_back({"CoursePhoneNumber", 0, course::Phone, true});
    k.push_back({"CourseWebAddress", 0, course::WebAddress, true});
    k.push_back({"CourseRating", 0, course::Rating, true});
    k.push_back({"CourseSlope", 0, course::Slope, true});
    k.push_back({"CourseNineHole", 0, course::NineHole, false});
    k.push_back({"CourseEmailAddress", 0, course::Email, false});
    return k;
  }();
  return keys;
}

// Covers cells 0 to 107 once each, matching kScorecardCells.
const std::vector<KeyedCell>& scorecardKeys() {
  static const std::vector<KeyedCell> keys = [] {
    std::vector<KeyedCell> k;
    k.push_back({"CourseText", 0, scorecard::Course, true});
    k.push_back({"DateText", 0, scorecard::Date, true});
    k.push_back({"NameText", 0, scorecard::Player, true});
    k.push_back({"CompText", 0, scorecard::Tournament, true});
    k.push_back({"HandicapText", 0, scorecard::Handicap, true});
    for (int h = 1; h <= kHoles; ++h) {
      k.push_back({"Scores", h, scorecard::score(h), false});
      k.push_back({"Comment", h, scorecard::comment(h), true});
      k.push_back({"Putts", h, scorecard::putts(h), false});
      k.push_back({"GIR", h, scorecard::gir(h), true});
      k.push_back({"Fairway", h, scorecard::fairway(h), true});
    }
    k.push_back({"CommentsOut", 0, scorecard::CommentsOut, true});
    k.push_back({"CommentsIn", 0, scorecard::CommentsIn, true});
    k.push_back({"CommentsTotal", 0, scorecard::CommentsTotal, true});
    // The only entry with a separate reader name; the two differ just in the case of one letter.
    k.push_back({"Partround", 0, scorecard::PartRound, false, "PartRound"});
    k.push_back({"Stableford", 0, scorecard::RoundType, false});
    // The captions serve as keys, so renaming one would lose that flag in existing files.
    for (int i = 0; i < scorecard::WeatherCount; ++i)
      k.push_back({scorecard::kWeatherNames[size_t(i)], 0, scorecard::weather(i), false});
    return k;
  }();
  return keys;
}

// Hole 0 adds no number, giving CourseRating-2. The dash keeps hole and record apart: Scores1-12
// is hole 1 of record 12, Scores11-2 is hole 11 of record 2.
std::string recordKeyUtf8(const char* field, int hole, int recordNumber) {
  std::string key(field);
  if (hole > 0) key += std::to_string(hole);
  key += '-';
  key += std::to_string(recordNumber);
  return key;
}

QString recordKey(const char* field, int hole, int recordNumber) {
  return QString::fromStdString(recordKeyUtf8(field, hole, recordNumber));
}

}  // namespace records
