#include "kit/support/onlinelinks.h"

#include <QAction>
#include <QMenu>
#include <filesystem>

#include "base/progpaths.h"
#include "data/onlinefiler.h"
#include "kit/widgets/desktoplink.h"
#include "kit/widgets/forms.h"
#include "platform/atomicfile.h"
#include "platform/filetext.h"
#include "platform/folders.h"

namespace {

constexpr int cTimeoutMs = 30000;

void AddLinkChildren(QMenu* menu, const std::vector<TOnlineLink>& links, qsizetype& position, int image,
                     QObject* owner) {
  for (const TOnlineLink& l : links) {
    const QList<QAction*> actions = menu->actions();
    QAction* before = actions.value(position, nullptr);
    if (l.Gruppe) {
      auto* sub = new QMenu(QString::fromStdString(l.Tekst), menu);
      qsizetype inner = 0;
      AddLinkChildren(sub, l.Children, inner, image, owner);
      menu->insertMenu(before, sub);
    } else {
      auto* item = new QAction(QString::fromStdString(l.Tekst), menu);
      item->setProperty(TOnlineLinks::cUrlProperty, QString::fromStdString(l.Url));
      item->setProperty("ImageIndex", image);
      const std::string url = l.Url;
      QObject::connect(item, &QAction::triggered, owner, [url] { OpenMenuLink(url); });
      menu->insertAction(before, item);
    }
    ++position;
  }
}

}  // namespace

std::string LinksFileUrl(const std::string& vaert) {
  return vaert.empty() ? std::string() : "https://" + vaert + "/zedi/onlinelinks.xml";
}

TOnlineLinks::TOnlineLinks(QObject* owner) : TOIBaseComponent(owner) {
  if (!owner) throw EOnlineLinks("TOnlineLinks.Create: \"Owner\" must be assigned.");
  if (!qobject_cast<TForm*>(owner))
    throw EOnlineLinks("TOnlineLinks.Create: \"Owner\" must be of type TCustomForm or one of its descendants.");
  Version = "1.00";
  Date = "2009";
  Hent = [](const std::string& url, std::function<void(bool, const THttpGetResult&)> done) {
    PlatformHttpGetAsync(url, "skattemodul", cTimeoutMs, std::move(done), 1024 * 1024);
  };
}

TOnlineLinks::~TOnlineLinks() = default;

QMenu* TOnlineLinks::Menu() const {
  if (!InsertAfter) return nullptr;
  for (QObject* o : InsertAfter->associatedObjects())
    if (auto* m = qobject_cast<QMenu*>(o)) return m;
  return nullptr;
}

std::string TOnlineLinks::LocalFile() const {
  std::string folder = RunValues().HelpBaseFolder;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + "links/" + FileName;
}

std::string TOnlineLinks::ShippedFile() const {
  return FindFileNoCase(ProgramFolder() + "/Indstillinger/" + FileName);
}

void TOnlineLinks::Loaded() {
  if (AllowUpdate && !FileName.empty()) UpdateFromShippedCopy();
  if (InsertAfter) BuildLinkMenu();
  if (AllowUpdate) StartRefresh();
}

void TOnlineLinks::UpdateFromShippedCopy() {
  PlatformForceFolders(std::filesystem::path(LocalFile()).parent_path().string());
  const std::string shipped = ShippedFile();
  if (PlatformFileExists(shipped)) {
    const std::string text = PlatformReadFile(shipped);
    const bool missing = !PlatformFileExists(LocalFile());
    if (missing || IsNewerLinksFile(ParseOnlineLinks(PlatformReadFile(LocalFile())), ParseOnlineLinks(text)))
      AtomicWriteFile(LocalFile(), text);
  }
  if (OnUpdate) OnUpdate();
}

void TOnlineLinks::BuildLinkMenu() {
  QMenu* menu = Menu();
  if (!menu || !PlatformFileExists(LocalFile())) return;
  menu->setEnabled(false);
  const TOnlineLinksFile file = ParseOnlineLinks(PlatformReadFile(LocalFile()));
  for (const TOnlineLinksProgram& p : file.Programs) {
    if (p.Navn != AppTitle) continue;
    // Each program's links go directly after the separator, so the later ones come first.
    qsizetype position = menu->actions().indexOf(InsertAfter) + 1;
    AddLinkChildren(menu, p.Links, position, LinkImage, this);
  }
  menu->setEnabled(true);
}

void TOnlineLinks::RemoveLinkItems() {
  QMenu* menu = Menu();
  if (!menu) return;
  const QList<QAction*> actions = menu->actions();
  for (qsizetype i = actions.indexOf(InsertAfter) + 1; i < actions.size(); ++i) {
    QAction* a = actions[i];
    menu->removeAction(a);
    if (QMenu* sub = a->menu()) delete sub;
    else delete a;
  }
}

void TOnlineLinks::RebuildLinkMenu() {
  RemoveLinkItems();
  BuildLinkMenu();
}

void TOnlineLinks::StartRefresh() {
  // Over a secure connection only: the file's links reach the desktop.
  if (Url.rfind("https://", 0) != 0 || !Hent) return;
  QPointer<TOnlineLinks> self(this);
  HttpGetFollowingHttpsAsync(Hent, Url, [self](bool answered, const THttpGetResult& result) {
    // The program may have closed meanwhile.
    if (!self) return;
    self->TakeDownload(answered, result);
    self->RebuildLinkMenu();
  });
}

bool TOnlineLinks::TakeDownload(bool answered, const THttpGetResult& result) {
  if (!answered || result.Status != "200" || !result.Complete || result.Body.empty()) return false;
  const std::string local = LocalFile();
  const bool missing = !PlatformFileExists(local);
  if (!missing && !IsNewerLinksFile(ParseOnlineLinks(PlatformReadFile(local)), ParseOnlineLinks(result.Body))) return false;
  PlatformForceFolders(std::filesystem::path(local).parent_path().string());
  return AtomicWriteFile(local, result.Body);
}
