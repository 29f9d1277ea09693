// The return addresses on the stack as offsets into the program's own code, the hooks that
// see every C++ throw and every fatal fault of the process, and the few signal-safe writes the
// fault path needs. The offsets are the addresses the linker's map of the program gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

// The program's code: its load address and the bounds of its executable segments.
struct TProgramCode {
  uintptr_t LoadAddress = 0;
  uintptr_t Start = 0, End = 0;
};
const TProgramCode& PlatformProgramCode();

// The address as an offset from the program's load address; false when it lies outside the
// program's own code (a shared library, the stack, nothing).
bool PlatformCodeOffset(uintptr_t address, uint64_t& offset);

// Up to Max return addresses of the calling thread that lie in the program's code, as offsets,
// newest first, leaving out the Skip innermost frames of the stack (the caller itself counts as
// one). Async-signal-safe once PlatformPrepareStackWalk has run.
int PlatformStackOffsets(uint64_t* out, int max, int skip);
// Loads what the stack walk needs, so that a walk inside a signal handler allocates nothing.
void PlatformPrepareStackWalk();

// True when a debugger traces the process.
bool PlatformBeingTraced();

// Called at every C++ throw, before the exception leaves the throwing frame: the exception
// object, its type and the return addresses of the throwing thread from the thrower outwards
// (offsets as PlatformStackOffsets gives them). Null: throws pass untouched. It must not throw.
inline constexpr int cMaxThrowFrames = 32;
using TThrowHook = void (*)(void* object, const std::type_info* type, const uint64_t* offsets, int count);
void PlatformSetThrowHook(TThrowHook hook);

// Called once, on an alternate stack, when the process meets SIGSEGV, SIGBUS, SIGILL or SIGFPE:
// the signal and the faulting instruction's offset in the program's code (0 when outside it).
// After it returns the process ends by the signal. The handler must be async-signal-safe. None is
// installed (false) in a process under AddressSanitizer, whose handler reports the fault.
using TFaultHandler = void (*)(int signal, uint64_t faultOffset);
bool PlatformInstallFaultHandler(TFaultHandler handler);

// Signal-safe helpers for the fault path.
// Appends Text to Buf (size Cap, kept NUL-terminated); the new length.
std::size_t SafeAppend(char* buf, std::size_t len, std::size_t cap, const char* text);
// Writes the whole text to Fd, retrying short writes; false on failure.
bool SafeWriteAll(int fd, const char* text, std::size_t len);
