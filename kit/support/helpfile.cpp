#include "kit/support/helpfile.h"

#include <QDesktopServices>
#include <QUrl>

#include "base/prompt.h"
#include "platform/findfile.h"
#include "platform/folders.h"

std::string HelpNotInstalledText(long context) {
  std::string text = "Programmets hjælp er ikke installeret, så der kan ikke vises hjælp";
  if (context > 0) text += " til emne " + std::to_string(context);
  return text + ".";
}

void OpenHelpFile(const std::string& helpFile, const std::string& helpFolder, long context) {
  const std::string file = FindFileNoCase(helpFile);
  if (!PlatformFileExists(file) || file.rfind(helpFolder, 0) != 0)
    Prompt().Message(HelpNotInstalledText(context), TMsgKind::Information);
  else
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}
