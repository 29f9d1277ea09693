#include "kit/support/onlinehelpmenuitems.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "base/regini.h"
#include "base/sysregi.h"
#include "kit/widgets/desktoplink.h"
#include "kit/widgets/forms.h"

TOnlineHelpMenuItems::TOnlineHelpMenuItems(QObject* owner) : TOIBaseComponent(owner) {
  if (!owner) throw EOnlineHelpMenuItems("TOnlineHelpMenuItems.Create: \"Owner\" must be assigned.");
  if (!qobject_cast<TForm*>(owner))
    throw EOnlineHelpMenuItems(
        "TOnlineHelpMenuItems.Create: \"Owner\" must be of type TCustomForm or one of its descendants.");
  Version = "1.00";
  Date = "2006";
}

TOnlineHelpMenuItems::~TOnlineHelpMenuItems() { RemoveHelpItems(); }

QMenu* TOnlineHelpMenuItems::Menu() const {
  if (!FInsertAfter) return nullptr;
  for (QObject* o : FInsertAfter->associatedObjects())
    if (auto* m = qobject_cast<QMenu*>(o)) return m;
  return nullptr;
}

void TOnlineHelpMenuItems::SetAppTitle(const std::string& title) {
  if (title == FAppTitle) return;
  FAppTitle = title;
  if (FAppTitle.empty()) RemoveHelpItems();
  else if (FInsertAfter) BuildHelpItems();
}

void TOnlineHelpMenuItems::SetInsertAfter(QAction* separator) {
  if (separator == FInsertAfter || !separator || !separator->isSeparator()) return;
  FInsertAfter = separator;
  TakeDefaultItems();
  if (!FAppTitle.empty()) BuildHelpItems();
}

void TOnlineHelpMenuItems::SetMailImage(int image) {
  if (image == FMailImage) return;
  FMailImage = image;
  if (FInsertAfter) BuildHelpItems();
}

void TOnlineHelpMenuItems::SetWebImage(int image) {
  if (image == FWebImage) return;
  FWebImage = image;
  if (FInsertAfter) BuildHelpItems();
}

void TOnlineHelpMenuItems::TakeDefaultItems() {
  QMenu* menu = Menu();
  if (!menu || !FDefaults.empty()) return;
  const QList<QAction*> actions = menu->actions();
  for (qsizetype i = actions.indexOf(FInsertAfter) + 1; i < actions.size(); ++i) {
    QAction* a = actions[i];
    if (a->isSeparator()) break;
    const bool mail = a->property(cImageProperty).toInt() == FMailImage && FMailImage >= 0;
    FDefaults.push_back({a->toolTip().toStdString(), a->text().toStdString(), mail ? "Mail" : "Web"});
    menu->removeAction(a);
  }
}

void TOnlineHelpMenuItems::RemoveHelpItems() {
  for (QPointer<QAction>& a : FItems) delete a.data();
  FItems.clear();
  FUrls.clear();
}

void TOnlineHelpMenuItems::BuildHelpItems() {
  RemoveHelpItems();
  QMenu* menu = Menu();
  if (!menu || FAppTitle.empty()) return;
  const std::string programKey = BuildRegKey(FAppTitle, "Online");
  std::vector<std::string> names = GetRegDBValueNames(0, programKey);
  std::sort(names.begin(), names.end());
  const std::size_t r = names.size(), d = FDefaults.size();
  int skipped = 0;
  for (std::size_t i = 0; i < std::max(r, d); ++i) {
    THelpItem item = i < d ? FDefaults[i] : THelpItem{};
    std::string data;
    // Indexes past the last registry value have no registry data.
    if (i < r) {
      data = ReadStrFromRegDB(0, programKey, names[i], "");
      const std::string definition = BuildCommonRegKey("Online\\" + data);
      if (!data.empty() && data != "-" && RegDBValueExists(0, definition, "Text")) {
        item.Text = ReadStrFromRegDB(0, definition, "Text", "");
        item.URL = ReadStrFromRegDB(0, definition, "URL", "");
        item.Kind = ReadStrFromRegDB(0, definition, "Kind", "Web");
      }
    }
    FUrls.push_back(item.URL);
    if (data == "-" || (data.empty() && i >= d)) {
      ++skipped;
      continue;
    }
    auto* action = new QAction(QString::fromStdString(item.Text), menu);
    const int tag = static_cast<int>(i);
    action->setProperty(cImageProperty, item.Kind == "Mail" ? FMailImage : FWebImage);
    connect(action, &QAction::triggered, this, [this, tag] { Click(tag); });
    const QList<QAction*> actions = menu->actions();
    const qsizetype at = actions.indexOf(FInsertAfter) + 1 + tag - skipped;
    menu->insertAction(actions.value(at, nullptr), action);
    FItems.emplace_back(action);
  }
}

void TOnlineHelpMenuItems::Click(int tag) {
  if (tag < 0 || tag >= static_cast<int>(FUrls.size())) return;
  OpenMenuLink(FUrls[static_cast<std::size_t>(tag)]);
}
