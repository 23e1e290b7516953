#pragma once
// Writes the property-list document of a dictionary straight into text.
#include <string>

#include "store/plist_value.h"

namespace plist {

std::string writePlistText(const Dictionary& dictionary);

}  // namespace plist
