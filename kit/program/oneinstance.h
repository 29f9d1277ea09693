// The single-instance guard of the modules, run before anything else: a second start ends. The
// tax module asks, when the second start names a customer file, whether to bring the running
// instance to the front; the accounts module brings it forward without a word.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TInstanceGuard;

// The guard's name: the program file's base name, upper-cased.
std::string InstanceName();

// What a second start does before it ends.
enum class TSecondStart : uint8_t {
  AskWhenFileNamed,  // the tax module: asks when the switches name a customer file
  BringForward       // the accounts module: brings the running instance forward, no message
};

// True when the program must end: another instance holds the guard, or the guard cannot be made
// (told with GuardFejlTekst). The guard taken stays with the process; Guard receives it.
bool CheckOneInstance(const std::vector<std::string>& args, std::unique_ptr<TInstanceGuard>& guard,
                      const std::string& name = InstanceName(),
                      TSecondStart form = TSecondStart::AskWhenFileNamed);

// The text shown when the guard cannot be made (Error: errno): the runtime folder that is not
// safe to use, or the folder whose lock could not be made.
std::string GuardFejlTekst(int error);

// The text shown to a second start of the tax module that names FileName.
std::string AndenInstansTekst(const std::string& fileName);

// The line a second start sends to bring the running instance forward.
inline constexpr const char* cBringForrest = "RESTORE";
