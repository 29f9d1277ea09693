// Links through the desktop.
#include "platform/ui/desktoplink.h"

#include <QDesktopServices>
#include <QUrl>

bool IsOpenableLink(const std::string& url) {
  const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  if (!u.isValid()) return false;
  const QString scheme = u.scheme().toLower();
  if (scheme == "https") return !u.host().isEmpty();
  return scheme == "mailto" && !u.path().isEmpty();
}

bool PlatformOpenLink(const std::string& url) {
  return IsOpenableLink(url) && QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
