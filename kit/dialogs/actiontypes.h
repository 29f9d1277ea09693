// What a click in the start dialog asks for: the kind of action and, for a recently used file,
// the file and its description.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/exception.h"

enum class TActionType : uint8_t { atCreateNew = 0, atOpen = 1, atCustomerList = 2, atLastUsed = 3, atCustom = 4 };

class EActionObjException : public Exception {
public:
  using Exception::Exception;
};

class TFileObj {
public:
  TFileObj(std::string fileName, std::string fileDesc)
      : FileName(std::move(fileName)), FileDesc(std::move(fileDesc)) {}
  std::string FileName;  // full path
  std::string FileDesc;  // may be empty
};

// Equal when name and description are, each trimmed and with a-z upper-cased.
bool SameFileObj(const TFileObj& a, const TFileObj& b);

class TActionObj {
public:
  // A last-used action needs a file that exists (EActionObjException otherwise).
  TActionObj(TActionType action, std::unique_ptr<TFileObj> fileObj);
  TActionType Action;
  std::unique_ptr<TFileObj> FileObj;  // owned; may be none
};

// True when the action is a last-used one without an existing file.
bool LastUsedWithoutFile(TActionType action, const TFileObj* fileObj);
