#pragma once
// File > "Import Kivra XML File...": one round of a Kivra XML round file
// added as a new scorecard.
#include <QString>

#include "legacy/kivra_round.h"

namespace shell {
class MainWindow;
}

namespace legacy {

inline const QString kInvalidKivraFile =
    QStringLiteral("An invalid file was selected. No XML round information could be found.");

// File > "Import Kivra XML File...": asks for a file and adds its round as a
// new scorecard, shown selected under "All Rounds".
void importKivraFile(shell::MainWindow& window);

}  // namespace legacy
