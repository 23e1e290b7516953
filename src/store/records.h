#pragma once
// Cell layout of course and scorecard records, and their keys in the data files.
#include <QString>
#include <array>
#include <vector>

namespace records {

inline constexpr int kCourseCells = 80;
inline constexpr int kScorecardCells = 108;
inline constexpr int kHoles = 18;

namespace course {
inline constexpr int Name = 0;
inline constexpr int Address = 55;
inline constexpr int Phone = 56;
inline constexpr int WebAddress = 57;
inline constexpr int Rating = 58;
inline constexpr int Slope = 59;
inline constexpr int NineHole = 60;
inline constexpr int Email = 61;
constexpr int par(int hole) { return hole; }
constexpr int length(int hole) { return 18 + hole; }
constexpr int strokeIndex(int hole) { return 36 + hole; }
constexpr int holeName(int hole) { return 61 + hole; }
}  // namespace course

namespace scorecard {
inline constexpr int Course = 0;
inline constexpr int Date = 1;
inline constexpr int Player = 2;
inline constexpr int Tournament = 3;
inline constexpr int Handicap = 4;
inline constexpr int CommentsOut = 41;
inline constexpr int CommentsIn = 42;
inline constexpr int CommentsTotal = 43;
inline constexpr int PartRound = 98;
inline constexpr int RoundType = 99;
inline constexpr int FirstWeather = 100;
inline constexpr int WeatherCount = 8;
constexpr int score(int hole) { return 4 + hole; }
constexpr int comment(int hole) { return 22 + hole; }
constexpr int putts(int hole) { return 43 + hole; }
constexpr int gir(int hole) { return 61 + hole; }
constexpr int fairway(int hole) { return 79 + hole; }
constexpr int weather(int index) { return FirstWeather + index; }
// The weather flags in cell order: each name is the flag's key in the data
// files and its caption in the windows and printouts.
inline constexpr std::array<const char*, WeatherCount> kWeatherNames = {"Cloud", "Sun",  "Rain", "Wind",
                                                                        "Hail",  "Snow", "Mist", "Fog"};
inline QString weatherName(int index) { return QString::fromLatin1(kWeatherNames[size_t(index)]); }
}  // namespace scorecard

// One stored cell of a record: its field name, hole (0 for whole-record
// fields), cell and whether the writer cleans its text.
struct KeyedCell {
  const char* field;
  int hole;
  int cell;
  bool cleaned;
  // Field name the reader looks the cell up under, where it differs.
  const char* readField = nullptr;
};

// Every cell of a record, in the order of writing and reading.
const std::vector<KeyedCell>& courseKeys();
const std::vector<KeyedCell>& scorecardKeys();

// Field name, then the hole number for per-hole fields, "-" and the record
// number counted from 1: HolePar7-3.
QString recordKey(const char* field, int hole, int recordNumber);
// The same as UTF-8 bytes, without building a QString.
std::string recordKeyUtf8(const char* field, int hole, int recordNumber);

inline constexpr char kNumberOfCourses[] = "NumberOfCourses";
inline constexpr char kNumberOfScorecards[] = "NumberOfScorecards";

}  // namespace records
