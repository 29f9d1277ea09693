#include "kit/widgets/controller.h"

#include <algorithm>
#include <cctype>

namespace {
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}
}  // namespace

TEntryController::TEntryController() {
  Tables.push_back({"Default", true, {}});
  Tables.push_back({"WordStar", false, {}});
  Tables.push_back({"Grid", false, {}});
}

TEntryController::TCommandTable* TEntryController::Table(const std::string& name) {
  for (auto& t : Tables)
    if (SameName(t.Name, name)) return &t;
  return nullptr;
}

void TEntryController::AddCommand(const std::string& table, int key, int modifiers, int command) {
  TCommandTable* t = Table(table);
  if (!t) {
    Tables.push_back({table, false, {}});
    t = &Tables.back();
  }
  t->Keys[{key, modifiers}] = command;
}

int TEntryController::Translate(int key, int modifiers, bool forTable) const {
  for (const auto& t : Tables) {
    if (!t.Active && !(forTable && SameName(t.Name, "Grid"))) continue;
    auto it = t.Keys.find({key, modifiers});
    if (it != t.Keys.end()) return it->second;
  }
  return 0;
}
