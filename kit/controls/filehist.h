// The most recently used files as numbered items of a menu. The list is kept here (registry or
// INI file) or, with SavePath, kept in the registry by another part of the program and only
// shown here.
#pragma once

#include <QMenu>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMenu;

enum class TCharCase { ccLowerCase, ccUppercase, ccAsIs };

class TFileHistory : public QObject {
  Q_OBJECT
public:
  enum TPersistensType { ptRegistry = 0, ptIniFile = 1 };

  explicit TFileHistory(QObject* owner = nullptr);
  ~TFileHistory() override;

  uint8_t HistoryCount = 4;  // takes effect at the next LoadFileHistory
  TPersistensType Persistens = ptRegistry;
  bool SavePath = false;

  const std::string& IniFileName() const { return FIniFileName; }
  const std::string& IniSectionName() const { return FIniSectionName; }
  // Each loads the list when it changes and the other one is set.
  void SetIniFileName(const std::string& name);
  void SetIniSectionName(const std::string& name);

  QMenu* Menu() const { return FMenu; }
  void SetMenu(QMenu* menu);
  const std::string& BeforeMenu() const { return FBeforeMenu; }
  // A caption the menu does not hold is refused.
  void SetBeforeMenu(const std::string& caption);
  TCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TCharCase value);

  // The position (1 for the first entry) of the entry clicked.
  std::function<void(uint8_t menuIndex)> OnMenuClick;
  // The text shown for a stored entry; without it, the file name without folder.
  std::function<void(const std::string& iniFileText, std::string& menuText)> OnGetMenuText;

  void LoadFileHistory();
  void SaveFileHistory();
  void AddFile(const std::string& path);
  void RemoveFile(const std::string& entry);
  void SetFilterPath(const std::string& folder);
  // 1-based; empty beyond the list.
  std::string GetEntry(int position) const;
  int Count() const { return static_cast<int>(FList.size()); }
  bool Changed() const { return FChanged; }

  // Shown entries pass this: no filter, or a year folder beside the filter folder.
  bool PassesFolderFilter(const std::string& entry) const;
  void BuildHistoryMenu();
  // The items made by the last build, in menu order (separators included).
  const std::vector<QAction*>& Items() const { return FItems; }

  // "Software\Zazereru Dudidazedu\<title>\..." of the stored form.
  std::string RegistryKey() const;

private:
  QAction* BeforeAction() const;
  void ClearItems();
  std::string FIniFileName, FIniSectionName, FBeforeMenu, FFilter;
  QPointer<QMenu> FMenu;
  TCharCase FCharCase = TCharCase::ccLowerCase;
  std::vector<std::string> FList;
  std::vector<QAction*> FItems;
  bool FChanged = false;
};
