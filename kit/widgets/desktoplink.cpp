// Links through the desktop.
#include "kit/widgets/desktoplink.h"

#include <QDesktopServices>
#include <QUrl>

#include "base/prompt.h"

namespace {
TLinkOpener& Opener() {
  static TLinkOpener opener;
  return opener;
}
}  // namespace

bool IsOpenableLink(const std::string& url) {
  const QUrl u(QString::fromStdString(url), QUrl::StrictMode);
  if (!u.isValid()) return false;
  const QString scheme = u.scheme().toLower();
  if (scheme == "https") return !u.host().isEmpty();
  return scheme == "mailto" && !u.path().isEmpty();
}

bool PlatformOpenLink(const std::string& url) {
  if (!IsOpenableLink(url)) return false;
  if (Opener()) return Opener()(url);
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

TLinkOpener SetLinkOpener(TLinkOpener opener) {
  TLinkOpener old = std::move(Opener());
  Opener() = std::move(opener);
  return old;
}

void OpenMenuLink(const std::string& url) {
  if (url.empty()) return;
  if (!IsOpenableLink(url)) {
    ShowError("Adressen kan ikke åbnes: " + url);
    return;
  }
  PlatformOpenLink(url);
}
