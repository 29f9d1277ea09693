// Shared libraries by full path.
#include "platform/dynlib.h"

#include <dlfcn.h>

namespace {
thread_local std::string LastError;
}

void* PlatformLoadLibrary(const std::string& fullPath) {
  LastError.clear();
  if (fullPath.empty() || fullPath.front() != '/') {
    LastError = "not a full path: '" + fullPath + "'";
    return nullptr;
  }
  void* handle = dlopen(fullPath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    LastError = why ? why : "cannot load '" + fullPath + "'";
  }
  return handle;
}

void* PlatformGetProcAddress(void* handle, const std::string& name) {
  if (!handle) return nullptr;
  dlerror();
  return dlsym(handle, name.c_str());
}

bool PlatformFreeLibrary(void* handle) { return handle && dlclose(handle) == 0; }

std::string PlatformLibraryError() { return LastError; }
