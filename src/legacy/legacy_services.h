#pragma once
namespace legacy {
// Plugs the older-generation readers, the recovery of older files and the
// Kivra import into the main window's services.
void registerLegacyServices();
}  // namespace legacy
