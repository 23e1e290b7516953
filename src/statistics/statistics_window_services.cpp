#include "statistics/statistics_window_services.h"

#include "shell/main_window.h"
#include "statistics/statistics_window.h"

namespace statistics {

void registerStatistics() {
  shell::mainwin::services().showStatistics = [](shell::mainwin& main) { wStatistics::instance(main).show(); };
}

}  // namespace statistics
