// Heap copies of short texts, guarded object tests and freeing, byte comparison, a file copy that
// keeps the source's file date, and unique temporary files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/exception.h"

// ---- Heap short strings ----

// A heap copy of S; the empty text gives one shared constant instead of a copy.
const std::string* NewPStr(std::string_view S);
// Frees a copy made by NewPStr; nothing for nullptr or the shared empty constant.
void DisposePStr(const std::string* P);

// ---- Object tests ----

// No IsValidObject: C++ cannot read a dangling pointer's class without undefined behaviour, so
// nothing may rely on such a test.
// True when Obj's class is exactly Cls (a descendant does not count); false for nullptr.
template <class Cls, class T>
bool IsExactClass(const T* Obj) {
  return Obj != nullptr && typeid(*Obj) == typeid(Cls);
}

// Frees Obj and returns nullptr; when its destructor raises, the error is swallowed and Obj is
// returned.
template <class T>
T* FreeObjSafe(T* Obj) {
  try {
    delete Obj;
    return nullptr;
  } catch (...) {
    return Obj;
  }
}

// ---- Others ----

// True when Len is 0 or the first Len bytes of A and B are equal (Len at most 32768 by use).
bool CompareBytes(const void* A, const void* B, uint16_t Len);

// "TRUE" or "FALSE".
std::string BoolToText(bool B);

class ECopyFile : public Exception {
public:
  using Exception::Exception;
};
class ECFOnWrite : public ECopyFile {
public:
  using ECopyFile::ECopyFile;
};
class ECFOnWriteFileInUse : public ECFOnWrite {
public:
  using ECFOnWrite::ECFOnWrite;
};
class ECFOnWriteFileNotFound : public ECFOnWrite {
public:
  using ECFOnWrite::ECFOnWrite;
};
class ECFOnRead : public ECopyFile {
public:
  using ECopyFile::ECopyFile;
};
class ECFOnReadFileInUse : public ECFOnRead {
public:
  using ECFOnRead::ECFOnRead;
};
class ECFOnReadFileNotFound : public ECFOnRead {
public:
  using ECFOnRead::ECFOnRead;
};

// Copies Source to Dest through the shared opens and gives Dest the source's file date. False,
// creating nothing, when Source does not exist. Dest is replaced whole or not at all, where an
// emptied Dest would be lost to a failed copy: the copy goes to a temporary file beside it that
// is renamed into place. RaiseErrors: errors pass to the
// caller (ECopyFile family, EInOutError, ERunError); otherwise any error gives false.
bool CopyFileKeepDate(const std::string& Source, const std::string& Dest, bool RaiseErrors);

// Creates a new empty file with a unique name in the program's private temporary folder (not the
// shared one, where another user could plant a link at the name), named
// with the first three characters of Prefix and ending in ".tmp", and returns its full name.
// Raises EInOutError when it cannot be made.
std::string MakeTempFileName(std::string_view Prefix);
// The program's private temporary folder with a trailing "/"; empty when it cannot be made.
std::string GetTempDir();
