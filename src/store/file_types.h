#pragma once
// The one declared file type of the data files.
#include "platform/file_codes.h"

namespace FileTypes {

inline const QString kTypeCode = QStringLiteral("TbRd");
inline const QString kCreatorCode = QStringLiteral("TbBk");

void Init();
const platform::FileType& pTeeBrookData();

}  // namespace FileTypes
