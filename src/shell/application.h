#pragma once
// The application object's application-wide commands.

namespace shell {

// Binds the application's menu handlers by item name.
void installApplicationHandlers();

}  // namespace shell
