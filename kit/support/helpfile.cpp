#include "kit/support/helpfile.h"

#include <QDesktopServices>
#include <QUrl>

#include "base/tpstring.h"
#include "base/prompt.h"
#include "platform/findfile.h"
#include "platform/folders.h"

void OpenHelpFile(const std::string& helpFile, const std::string& helpFolder) {
  const std::string file = FindFileNoCase(helpFile);
  if (!PlatformFileExists(file) || file.rfind(helpFolder, 0) != 0)
    ShowError("Hjælpefilen " + JustFilename(helpFile) + " findes ikke.");
  else
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)));
}
