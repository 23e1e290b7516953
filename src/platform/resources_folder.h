#pragma once
#include <QString>

namespace platform {

// The application's "Resources" folder: the folder named "Resources" inside
// the folder that holds the executable's folder. Empty when it cannot be
// located (no application object yet, or no such folder).
QString resourcesFolder();

// Points resourcesFolder() at another folder (tests); an empty text brings
// back the one beside the executable.
void setResourcesFolder(const QString& folder);

}  // namespace platform
