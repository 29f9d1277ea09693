// The entry controller of a form: named key-command tables ("Default", "WordStar", "Grid")
// that translate keys into the commands of the entry fields and tables.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class TEntryController {
public:
  struct TCommandTable {
    std::string Name;
    bool Active = false;
    std::map<std::pair<int, int>, int> Keys;  // (Qt key, Qt modifiers) -> command
  };

  TEntryController();

  std::vector<TCommandTable> Tables;
  int Epoch = 2000;

  // The table of that name (case does not matter); none when there is no such table.
  TCommandTable* Table(const std::string& name);
  void AddCommand(const std::string& table, int key, int modifiers, int command);
  // The command of a key in the active tables and, for a table, its "Grid" table; 0 if none.
  int Translate(int key, int modifiers, bool forTable) const;
};
