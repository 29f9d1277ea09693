// The accounts module's window registry.
#include "accounts/vinduer.h"

const TPRIndtastningsFabrik* TPRVinduesFabrikker::FindIndtastning(int art) const {
  auto it = Indtastning.find(art);
  return it != Indtastning.end() && it->second ? &it->second : nullptr;
}

const std::function<void(TMainForm&)>* TPRVinduesFabrikker::FindDialog(const std::string& item) const {
  auto it = Dialoger.find(item);
  return it != Dialoger.end() && it->second ? &it->second : nullptr;
}

TPRVinduesFabrikker& PRVinduesFabrikker() {
  static TPRVinduesFabrikker f;
  return f;
}
