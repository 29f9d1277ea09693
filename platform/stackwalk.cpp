// Stack walking over glibc's backtrace, the program's code from its program headers, the throw
// hook by interposing the C++ runtime's throw call, and the fault signals on an alternate stack.
#include "platform/stackwalk.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
#include <signal.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

int FindProgram(struct dl_phdr_info* info, std::size_t, void* data) {
  // The first object listed is the program itself.
  auto* code = static_cast<TProgramCode*>(data);
  code->LoadAddress = info->dlpi_addr;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD || !(ph.p_flags & PF_X)) continue;
    const uintptr_t s = info->dlpi_addr + ph.p_vaddr, e = s + ph.p_memsz;
    if (!code->Start || s < code->Start) code->Start = s;
    if (e > code->End) code->End = e;
  }
  return 1;
}

std::atomic<TThrowHook> gThrowHook{nullptr};
std::atomic<TFaultHandler> gFaultHandler{nullptr};
constexpr int cMaxFrames = 64;

void OnFault(int sig, siginfo_t*, void* context) {
  uint64_t faultOffset = 0;
  uintptr_t pc = 0;
#if defined(__x86_64__)
  pc = static_cast<uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  pc = static_cast<uintptr_t>(static_cast<ucontext_t*>(context)->uc_mcontext.pc);
#else
  (void)context;
#endif
  if (pc) PlatformCodeOffset(pc, faultOffset);
  if (TFaultHandler handler = gFaultHandler.exchange(nullptr)) handler(sig, faultOffset);
  // The default action ends the process by the same signal.
  signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

const TProgramCode& PlatformProgramCode() {
  static const TProgramCode code = [] {
    TProgramCode c;
    dl_iterate_phdr(FindProgram, &c);
    return c;
  }();
  return code;
}

bool PlatformCodeOffset(uintptr_t address, uint64_t& offset) {
  const TProgramCode& code = PlatformProgramCode();
  if (address < code.Start || address >= code.End) return false;
  offset = address - code.LoadAddress;
  return true;
}

__attribute__((noinline)) int PlatformStackOffsets(uint64_t* out, int max, int skip) {
  void* frames[cMaxFrames];
  const int n = backtrace(frames, cMaxFrames);
  int count = 0;
  for (int i = skip; i < n && count < max; ++i) {
    uint64_t offset = 0;
    if (PlatformCodeOffset(reinterpret_cast<uintptr_t>(frames[i]), offset)) out[count++] = offset;
  }
  return count;
}

void PlatformPrepareStackWalk() {
  // The first backtrace loads the unwinder, which allocates.
  void* frames[2];
  backtrace(frames, 2);
  PlatformProgramCode();
}

bool PlatformBeingTraced() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return false;
  char line[256];
  bool traced = false;
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "TracerPid:", 10) == 0) {
      traced = std::atoi(line + 10) != 0;
      break;
    }
  }
  std::fclose(f);
  return traced;
}

void PlatformSetThrowHook(TThrowHook hook) { gThrowHook.store(hook); }

// Every throw of the program and of the libraries it loads comes here first.
using TCxaThrow = void (*)(void*, std::type_info*, void (*)(void*));
extern "C" __attribute__((noreturn)) void __cxa_throw(void* object, std::type_info* type, void (*destroy)(void*)) {
  static const TCxaThrow real = reinterpret_cast<TCxaThrow>(dlsym(RTLD_NEXT, "__cxa_throw"));
  if (TThrowHook hook = gThrowHook.load()) {
    // Past this frame and the walk's own: the thrower comes first.
    uint64_t offsets[cMaxThrowFrames];
    const int n = PlatformStackOffsets(offsets, cMaxThrowFrames, 2);
    hook(object, type, offsets, n);
  }
  real(object, type, destroy);
  __builtin_unreachable();
}

bool PlatformInstallFaultHandler(TFaultHandler handler) {
  PlatformPrepareStackWalk();
  // AddressSanitizer's own handler reports the fault with its stack and source lines, where ours
  // would take the signal from it and end the process with no report the sanitizer's runs see.
  if (dlsym(RTLD_DEFAULT, "__asan_init")) return false;
  static char altStack[64 * 1024];
  stack_t ss{};
  ss.ss_sp = altStack;
  ss.ss_size = sizeof altStack;
  if (sigaltstack(&ss, nullptr) != 0) return false;
  gFaultHandler.store(handler);
  struct sigaction sa {};
  sa.sa_sigaction = OnFault;
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE})
    if (sigaction(sig, &sa, nullptr) != 0) return false;
  return true;
}

std::size_t SafeAppend(char* buf, std::size_t len, std::size_t cap, const char* text) {
  while (*text && len + 1 < cap) buf[len++] = *text++;
  if (cap) buf[len < cap ? len : cap - 1] = '\0';
  return len;
}

bool SafeWriteAll(int fd, const char* text, std::size_t len) {
  while (len > 0) {
    const ssize_t n = write(fd, text, len);
    if (n < 0) return false;
    text += n;
    len -= static_cast<std::size_t>(n);
  }
  return true;
}
