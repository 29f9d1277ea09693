// Loading a shared library by its full path and finding its exports, as the Windows library
// calls do. A name without a folder is refused, so no search path is ever consulted.
#pragma once

#include <string>

// The library's handle, or nullptr (PlatformLibraryError tells why).
void* PlatformLoadLibrary(const std::string& fullPath);
// The export's address, or nullptr when the library has no export of that name.
void* PlatformGetProcAddress(void* handle, const std::string& name);
// False when the handle was not a loaded library.
bool PlatformFreeLibrary(void* handle);
// The reason of the last failed load on this thread; empty when there is none.
std::string PlatformLibraryError();
