#pragma once
// The program's records for one run: every course and scorecard, the
// settings, the selection the windows share, and the data files the run has
// seen. Widget-free, so every
// window and every test can work on it.
#include "platform/cell_table.h"
#include "store/data_files.h"
#include "store/preferences_file.h"
#include "store/records.h"

namespace store {

struct ProgramRecords {
  platform::CellTable courses{1, records::kCourseCells};
  // Many rows of a few recurring texts: each text is held once.
  platform::CellTable scorecards{records::kScorecardCells, 0, platform::CellTable::Storage::SharedTexts};
  // The persisted settings.
  preferences_file::PreferenceSet prefs;
  // The selected row of the visible scorecard list and the chosen course
  // (-1 for none).
  int selectedRow = 0;
  int selectedCourse = -1;
  // The data files this run has read and written.
  data_files::FilesSeen filesSeen;
};

}  // namespace store
