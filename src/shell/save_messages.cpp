#include "shell/save_messages.h"

#include "platform/interaction.h"
#include "store/xml_preferences.h"

namespace shell {

void tellSaveOutcome(const store::SaveOutcome& outcome) {
  for (const QString& message : outcome.messages) platform::showMessage(message);
  for (const store::SaveOutcome::Failure& failure : outcome.failures) platform::showMessage(failure.message);
}

void tellSavesOutcome(const store::SaveOutcome& outcome) {
  for (const QString& message : outcome.messages) platform::showMessage(message);
  if (!outcome.saved()) platform::showMessage(xml_preferences::saveFailuresText(outcome.failedFiles()));
}

}  // namespace shell
