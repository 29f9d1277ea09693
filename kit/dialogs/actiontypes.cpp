// What a click in the start dialog asks for.
#include "kit/dialogs/actiontypes.h"

#include "base/tpstring.h"
#include "platform/folders.h"

namespace {
// Only a-z are upper-cased; other letters compare as they are.
std::string Key(const std::string& s) {
  std::string t = TrimBlanks(s);
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}
}  // namespace

bool SameFileObj(const TFileObj& a, const TFileObj& b) {
  return Key(a.FileName) == Key(b.FileName) && Key(a.FileDesc) == Key(b.FileDesc);
}

bool LastUsedWithoutFile(TActionType action, const TFileObj* fileObj) {
  return action == TActionType::atLastUsed &&
         (!fileObj || !PlatformFileExists(fileObj->FileName));
}

TActionObj::TActionObj(TActionType action, std::unique_ptr<TFileObj> fileObj)
    : Action(action), FileObj(std::move(fileObj)) {
  if (LastUsedWithoutFile(Action, FileObj.get()))
    throw EActionObjException(
        "If \"Action\" = atLastUsed then \"FileObj\" must be assigned, and \"FileObj.FileName\" "
        "must be a valid filename");
}
