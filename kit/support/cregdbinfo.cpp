#include "kit/support/cregdbinfo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStackedLayout>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "base/regini.h"
#include "base/sysregi.h"
#include "base/tpstring.h"
#include "kit/windows/ctqbtn.h"

namespace {

const std::string cMakerKey = "Software\\Zazereru Dudidazedu";

bool HiveOf(uint32_t root, TRegHive& hive) {
  if (root == cHKEY_CURRENT_USER) hive = TRegHive::CurrentUser;
  else if (root == cHKEY_LOCAL_MACHINE) hive = TRegHive::LocalMachine;
  else return false;
  return true;
}

bool KeyExists(uint32_t root, const std::string& key) {
  TRegHive hive;
  return HiveOf(root, hive) && RegStoreKeyExists(hive, key);
}

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

std::string SplitterKey() { return BuildRegKey(ApplicationTitle(), "RegDBInfo"); }

}  // namespace

std::string RegDBRootToString(uint32_t root) {
  static const char* const names[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE",
                                      "HKEY_USERS", "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG",
                                      "HKEY_DYN_DATA"};
  if (root < cHKEY_CLASSES_ROOT || root > cHKEY_DYN_DATA)
    throw ERegDBException("RegDBRootToString: Root invalid (" + std::to_string(static_cast<int32_t>(root)) + ")");
  return names[root - cHKEY_CLASSES_ROOT];
}

const TRegDBValueObj& TRegDBObj::GetValueObj(int index) const {
  if (index < 0 || index >= ValueCount())
    throw ERegDBException("TRegDBObj.GetValueObj: Index out of bounds (" + std::to_string(index) + ")");
  return FValues[static_cast<std::size_t>(index)];
}

std::string RegDBValueAsText(const TRegValue& value) {
  switch (value.Type) {
    case TRegType::String:
    case TRegType::ExpandString: return value.Data;
    case TRegType::Integer: return std::to_string(value.Int);
    case TRegType::Binary: {
      std::string text;
      for (char c : value.Data)
        if (c != '\0') text += c;
      return text;
    }
  }
  return {};
}

TRegDBInfo::TRegDBInfo(QObject* owner) : TOIBaseComponent(owner) {
  Date = "2005";
  Version = "1.10";
  Description = {"Dialog som viser informationer fra Windows registreringsdatabase.",
                 "På designtime kan man indtaste en applikations titel, eller vælge fra Windows registreringsdatabase.",
                 "Hvis man vælger \"blank\" under indtastning, tilføjes hele <rodnøgle>\\Software\\Zazereru Dudidazedu.",
                 "Indtastning kan foretages med \"wildcards\", som det kendes fra eksempelvis Windows "
                 "filsystem/søgning (\"*\" og \"?\")."};
}

namespace {
void InsertSorted(std::vector<std::pair<std::string, std::unique_ptr<TRegDBObj>>>& list, std::string display,
                  std::unique_ptr<TRegDBObj> obj) {
  const std::string key = Lower(display);
  auto at = std::upper_bound(list.begin(), list.end(), key,
                             [](const std::string& k, const auto& e) { return k < Lower(e.first); });
  list.insert(at, {std::move(display), std::move(obj)});
}
}  // namespace

void TRegDBInfo::ReadRegDBKeys(const std::vector<TRegDBKeyEntry>& entries) {
  RegDBKeys.clear();
  for (const TRegDBKeyEntry& e : entries) {
    const uint32_t root = cHKEY_CLASSES_ROOT + static_cast<uint32_t>(e.Root);
    InsertSorted(RegDBKeys, RegDBRootToString(root) + "\\" + e.Key, std::make_unique<TRegDBObj>(root, e.Flag, e.Key));
  }
}

std::vector<TRegDBKeyEntry> TRegDBInfo::WriteRegDBKeys() const {
  std::vector<TRegDBKeyEntry> out;
  for (const auto& [display, obj] : RegDBKeys)
    out.push_back({static_cast<int>(obj->Root - cHKEY_CLASSES_ROOT), obj->KeyPath, obj->KeyFlag});
  return out;
}

void TRegDBInfo::ExpandKeyList() {
  std::vector<std::pair<std::string, std::unique_ptr<TRegDBObj>>> expanded;
  auto listed = [&expanded](const std::string& path) {
    return std::any_of(expanded.begin(), expanded.end(), [&](const auto& e) { return e.second->KeyPath == path; });
  };
  for (const auto& [display, obj] : RegDBKeys) {
    if (KeyExists(obj->Root, obj->KeyPath)) {
      if (!listed(obj->KeyPath))
        InsertSorted(expanded, obj->KeyPath, std::make_unique<TRegDBObj>(obj->Root, obj->KeyFlag, obj->KeyPath));
      continue;
    }
    TRegHive hive;
    if (!HasWildcards(obj->KeyPath) || !HiveOf(obj->Root, hive) || !RegStoreKeyExists(hive, cMakerKey)) continue;
    const std::string prefix = cMakerKey + "\\";
    if (obj->KeyPath.size() < prefix.size() || Lower(obj->KeyPath.substr(0, prefix.size())) != Lower(prefix)) continue;
    const std::string pattern = obj->KeyPath.substr(prefix.size());
    std::vector<std::string> names;
    if (!RegStoreKeyNames(hive, cMakerKey, names)) continue;
    for (const std::string& name : names) {
      if (name.size() > 255 || !WildMatch(name, pattern)) continue;
      const std::string path = prefix + name;
      if (!listed(path)) InsertSorted(expanded, path, std::make_unique<TRegDBObj>(obj->Root, obj->KeyFlag, path));
    }
  }
  RegDBKeys = std::move(expanded);
}

bool TRegDBInfo::Execute() {
  TfRegDBInfo* form = CreateForm<TfRegDBInfo>(*this, nullptr);
  std::unique_ptr<TfRegDBInfo> owned(form);
  const int position = ReadIntFromRegDB(0, SplitterKey(), "SplitterPosition", form->Width() / 2);
  form->BuildTreeView();
  form->HelpContext = HelpContext;
  form->Splitter->setSizes({position, std::max(1, form->Width() - position)});
  if (OnShowForm) QTimer::singleShot(0, form, [this, form] { OnShowForm(*form); });
  const TModalResult result = form->ShowModal();
  WriteIntToRegDB(0, SplitterKey(), "SplitterPosition", form->Splitter->sizes().value(0));
  return result == TModalResult::mrOk;
}

TfRegDBInfo::TfRegDBInfo(TRegDBInfo& component, QWidget* owner) : TfOIBaseDialog(owner), FComponent(component) {
  SetName("fRegDBInfo");
  SetCaption("Informationer fra registreringsdatabase");
  SetBounds(0, 0, 560, 360);
  // Screen-centred each time: the view writes nothing but its splitter position.
  DialogPos->Detach();
  auto* layout = new QVBoxLayout(this);
  Splitter = new QSplitter(Qt::Horizontal, this);
  Splitter->setHandleWidth(1);
  TreePanel = new QWidget(Splitter);
  auto* stack = new QStackedLayout(TreePanel);
  stack->setStackingMode(QStackedLayout::StackAll);
  tvRegDBKeys = new QTreeWidget(TreePanel);
  tvRegDBKeys->setObjectName("tvRegDBKeys");
  tvRegDBKeys->setHeaderHidden(true);
  tvRegDBKeys->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lblIngen = new QLabel(QString::fromUtf8("Ingen tilgængelige informationer"), TreePanel);
  lblIngen->setAlignment(Qt::AlignCenter);
  stack->addWidget(tvRegDBKeys);
  stack->addWidget(lblIngen);
  lvRegDBValues = new QTreeWidget(Splitter);
  lvRegDBValues->setObjectName("lvRegDBValues");
  lvRegDBValues->setColumnCount(2);
  lvRegDBValues->setHeaderLabels({QString::fromUtf8("Navn"), QString::fromUtf8("Værdi")});
  lvRegDBValues->setRootIsDecorated(false);
  lvRegDBValues->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvRegDBValues->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvRegDBValues->setColumnWidth(0, 100);
  lvRegDBValues->header()->setStretchLastSection(true);
  layout->addWidget(Splitter, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  btnLuk = new TTQBtn(QString::fromUtf8("&Luk"), this);
  buttons->addWidget(btnLuk);
  layout->addLayout(buttons);
  connect(btnLuk, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrOk); });
  connect(tvRegDBKeys, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* node) { ShowValues(KeyOf(node)); });
  resize(560, 360);
}

const TRegDBObj* TfRegDBInfo::KeyOf(QTreeWidgetItem* node) const {
  if (!node) return nullptr;
  return static_cast<const TRegDBObj*>(node->data(0, Qt::UserRole).value<void*>());
}

void TfRegDBInfo::AddKeyNode(uint32_t root, const std::string& keyPath, bool flag, QTreeWidgetItem* parent) {
  TRegHive hive;
  if (!HiveOf(root, hive) || !RegStoreKeyExists(hive, keyPath)) return;
  auto obj = std::make_unique<TRegDBObj>(root, flag, keyPath);
  std::vector<std::string> values;
  RegStoreValueNames(hive, keyPath, values);
  for (const std::string& v : values) {
    TRegValue value;
    if (RegStoreReadValue(hive, keyPath, v, value)) obj->AddValue(v, RegDBValueAsText(value));
  }
  const std::size_t slash = keyPath.rfind('\\');
  const std::string name = Trimmed(slash == std::string::npos ? keyPath : keyPath.substr(slash + 1));
  // A key whose name a first-level node already bears is shown there, not again.
  for (int r = 0; r < tvRegDBKeys->topLevelItemCount(); ++r) {
    QTreeWidgetItem* top = tvRegDBKeys->topLevelItem(r);
    for (int c = 0; c < top->childCount(); ++c)
      if (Trimmed(top->child(c)->text(0).toStdString()) == name) return;
  }
  QTreeWidgetItem* node = parent;
  if (!name.empty()) {
    node = new QTreeWidgetItem(parent, {QString::fromStdString(name)});
    node->setData(0, Qt::UserRole, QVariant::fromValue<void*>(obj.get()));
    if (name == FComponent.SelectedNode) FSelected = node;
  }
  FNodeKeys.push_back(std::move(obj));
  std::vector<std::string> subKeys;
  if (RegStoreKeyNames(hive, keyPath, subKeys) && !subKeys.empty())
    for (const std::string& sub : subKeys) AddKeyNode(root, keyPath + "\\" + sub, flag, node);
}

void TfRegDBInfo::BuildTreeView() {
  if (FComponent.RegDBKeys.empty()) {
    tvRegDBKeys->setVisible(false);
    lblIngen->setVisible(true);
    return;
  }
  tvRegDBKeys->setUpdatesEnabled(false);
  tvRegDBKeys->clear();
  FNodeKeys.clear();
  FSelected = nullptr;
  auto* user = new QTreeWidgetItem(tvRegDBKeys, {QString::fromUtf8("Zazereru Dudidazedu (HKEY_CURRENT_USER)")});
  auto* machine = new QTreeWidgetItem(tvRegDBKeys, {QString::fromUtf8("Zazereru Dudidazedu (HKEY_LOCAL_MACHINE)")});
  FComponent.ExpandKeyList();
  for (const auto& [display, obj] : FComponent.RegDBKeys) {
    QTreeWidgetItem* parent = obj->Root == cHKEY_CURRENT_USER    ? user
                              : obj->Root == cHKEY_LOCAL_MACHINE ? machine
                                                                 : nullptr;
    if (!parent) {
      tvRegDBKeys->setUpdatesEnabled(true);
      throw ERegDBException("TfRegDBInfo.BuildTreeView: Root invalid (" +
                            std::to_string(static_cast<int32_t>(obj->Root)) + ")");
    }
    AddKeyNode(obj->Root, obj->KeyPath, obj->KeyFlag, parent);
  }
  tvRegDBKeys->setUpdatesEnabled(true);
  for (QTreeWidgetItem* root : {user, machine})
    if (root->childCount() == 0) delete root;
  QTreeWidgetItem* select = FSelected ? FSelected : tvRegDBKeys->topLevelItem(0);
  if (select) tvRegDBKeys->setCurrentItem(select);
  ShowValues(KeyOf(select));
  for (int r = 0; r < tvRegDBKeys->topLevelItemCount(); ++r) tvRegDBKeys->topLevelItem(r)->setExpanded(true);
  const bool any = tvRegDBKeys->topLevelItemCount() > 0;
  tvRegDBKeys->setVisible(any);
  lblIngen->setVisible(!any);
}

void TfRegDBInfo::ShowValues(const TRegDBObj* key) {
  lvRegDBValues->clear();
  const TSortType sort = FComponent.SortType;
  lvRegDBValues->setSortingEnabled(sort == TSortType::stText || sort == TSortType::stBoth);
  if (!key) return;
  for (int i = 0; i < key->ValueCount(); ++i) {
    const TRegDBValueObj& v = key->GetValueObj(i);
    auto* row = new QTreeWidgetItem(lvRegDBValues, {QString::fromStdString(v.ValueName), QString::fromStdString(v.ValueText)});
    const QString tip = QString::fromStdString("Navn: " + v.ValueName + "\r\nVærdi: " + v.ValueText);
    row->setToolTip(0, tip);
    row->setToolTip(1, tip);
  }
}

void TfRegDBInfo::FormActivate() {
  TfOIBaseDialog::FormActivate();
  if (tvRegDBKeys->isVisible()) tvRegDBKeys->setFocus();
}
