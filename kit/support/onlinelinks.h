// The links of the maker's web menu from the links file "onlinelinks.xml" in the per-user
// folder: brought up to the shipped copy at start, refreshed once per start from the maker's
// server over HTTPS in the background, the menu rebuilt when the refresh ends.
#pragma once

#include <QPointer>
#include <functional>
#include <string>

#include "base/exception.h"
#include "kit/widgets/httpget.h"
#include "kit/windows/basecomp.h"

class QAction;
class QMenu;

class EOnlineLinks : public Exception {
public:
  using Exception::Exception;
};

inline constexpr const char* cLinksFileName = "onlinelinks.xml";
// The links file's address on the host Vaert.
std::string LinksFileUrl(const std::string& vaert);

class TOnlineLinks : public TOIBaseComponent {
  Q_OBJECT
public:
  // The owner must be a form.
  explicit TOnlineLinks(QObject* owner);
  ~TOnlineLinks() override;

  bool AllowUpdate = false;
  std::string AppTitle;  // the program's "navn" in the file
  std::string FileName;
  QPointer<QAction> InsertAfter;
  int LinkImage = -1;
  std::string Url;  // the file on the maker's server; empty: no refresh
  std::function<void()> OnUpdate;
  // The background download; PlatformHttpGetAsync by default.
  THttpFetchAsync Hent;

  // The owner has loaded: the shipped copy, the menu, the refresh.
  void Loaded();
  std::string LocalFile() const;    // the per-user folder's "links/" + FileName
  std::string ShippedFile() const;  // the program folder's "Indstillinger/" + FileName

  void UpdateFromShippedCopy();
  void BuildLinkMenu();
  void RemoveLinkItems();
  void RebuildLinkMenu();
  // Starts the refresh; its completion runs in the event loop and is dropped once this
  // component is gone.
  void StartRefresh();
  // The downloaded text replaces the local copy when there is none or it parses with a newer
  // version; true when written.
  bool TakeDownload(bool answered, const THttpGetResult& result);

  static constexpr const char* cUrlProperty = "LinkUrl";

private:
  QMenu* Menu() const;
};
