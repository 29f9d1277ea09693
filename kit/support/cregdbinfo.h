// The registry view: the keys and values the maker's programs keep under
// "Software\Zazereru Dudidazedu", as a tree of keys with the selected key's values beside it.
// Nothing shown is ever written; only the dialog's splitter position is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "kit/windows/basecomp.h"
#include "kit/windows/ufbasedlg.h"
#include "platform/regstore.h"

class QLabel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;
class TTQBtn;

class ERegDBException : public Exception {
public:
  using Exception::Exception;
};

// The predefined roots in their order, each handle one higher than the one before.
inline constexpr uint32_t cHKEY_CLASSES_ROOT = 0x80000000u;
inline constexpr uint32_t cHKEY_CURRENT_USER = cHKEY_CLASSES_ROOT + 1;
inline constexpr uint32_t cHKEY_LOCAL_MACHINE = cHKEY_CLASSES_ROOT + 2;
inline constexpr uint32_t cHKEY_DYN_DATA = cHKEY_CLASSES_ROOT + 6;
// "HKEY_CURRENT_USER" and the others; raises ERegDBException for any other value.
std::string RegDBRootToString(uint32_t root);

struct TRegDBValueObj {
  TRegDBValueObj(std::string name, std::string text) : ValueName(std::move(name)), ValueText(std::move(text)) {}
  std::string ValueName, ValueText;
};

class TRegDBObj {
public:
  TRegDBObj(uint32_t root, bool flag, std::string keyPath) : Root(root), KeyPath(std::move(keyPath)), KeyFlag(flag) {}
  uint32_t Root;
  std::string KeyPath;
  bool KeyFlag;
  void AddValue(const std::string& name, const std::string& text) { FValues.emplace_back(name, text); }
  int ValueCount() const { return static_cast<int>(FValues.size()); }
  // Raises ERegDBException outside 0..count-1.
  const TRegDBValueObj& GetValueObj(int index) const;

private:
  std::vector<TRegDBValueObj> FValues;
};

// A stored entry: the root's index (0 HKEY_CLASSES_ROOT … 6 HKEY_DYN_DATA), the key or a pattern
// with "*" and "?" in its last part, and the flag carried with it.
struct TRegDBKeyEntry {
  int Root = 1;
  std::string Key;
  bool Flag = false;
};

enum class TSortType { stNone, stData, stText, stBoth };

class TRegDBInfo;

class TfRegDBInfo : public TfOIBaseDialog {
  Q_OBJECT
public:
  explicit TfRegDBInfo(TRegDBInfo& component, QWidget* owner = nullptr);
  void BuildTreeView();
  void ShowValues(const TRegDBObj* key);
  // The key object of a tree node; none for the root nodes.
  const TRegDBObj* KeyOf(QTreeWidgetItem* node) const;

  QSplitter* Splitter;
  QWidget* TreePanel;
  QLabel* lblIngen;
  QTreeWidget *tvRegDBKeys, *lvRegDBValues;
  TTQBtn* btnLuk;

protected:
  void FormActivate() override;

private:
  void AddKeyNode(uint32_t root, const std::string& keyPath, bool flag, QTreeWidgetItem* parent);
  TRegDBInfo& FComponent;
  std::vector<std::unique_ptr<TRegDBObj>> FNodeKeys;
  QTreeWidgetItem* FSelected = nullptr;
};

class TRegDBInfo : public TOIBaseComponent {
  Q_OBJECT
public:
  explicit TRegDBInfo(QObject* owner = nullptr);

  // The keys by display path, in case-insensitive order.
  std::vector<std::pair<std::string, std::unique_ptr<TRegDBObj>>> RegDBKeys;
  long HelpContext = 0;
  TSortType SortType = TSortType::stNone;
  std::string SelectedNode;

  // The stored form of the list.
  void ReadRegDBKeys(const std::vector<TRegDBKeyEntry>& entries);
  std::vector<TRegDBKeyEntry> WriteRegDBKeys() const;
  // Replaces the patterns by the keys they match; keys that do not exist are dropped.
  void ExpandKeyList();

  bool Execute();
  std::function<void(TfRegDBInfo&)> OnShowForm;
};

// The text of a value: strings as they are, integers in decimal digits, binary data as its bytes
// without the zero bytes.
std::string RegDBValueAsText(const TRegValue& value);
