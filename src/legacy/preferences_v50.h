#pragma once
#include "store/preferences_file.h"

namespace legacy {
// The settings and view state that "TeeBrook Preferences" keeps, each by the
// older column of the settings table; nothing changes when the folder, the
// file or its fork is missing.
void openPreferencesV50(preferences_file::PreferenceSet& settings, preferences_file::ViewState& view);
}  // namespace legacy
