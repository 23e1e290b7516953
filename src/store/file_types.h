#pragma once
// The one declared file type of the data files.
#include "platform/file_codes.h"

namespace file_types {

inline const QString kTypeCode = QStringLiteral("TbRd");
inline const QString kCreatorCode = QStringLiteral("TbBk");

void init();
const platform::FileType& teeBrookData();

}  // namespace file_types
