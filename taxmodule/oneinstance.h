// The single-instance guard of the tax module, run before anything else: a second start ends,
// and when it names a customer file it offers to bring the running instance to the front.
#pragma once

#include <memory>
#include <string>
#include <vector>

class TInstanceGuard;

// The guard's name: the program file's base name, upper-cased.
std::string InstanceName();

// True when the program must end (another instance holds the guard). The guard taken stays with
// the process; Guard receives it.
bool CheckOneInstance(const std::vector<std::string>& args, std::unique_ptr<TInstanceGuard>& guard,
                      const std::string& name = InstanceName());

// The text shown to a second start that names FileName.
std::string AndenInstansTekst(const std::string& fileName);

// The line a second start sends to bring the running instance forward.
inline constexpr const char* cBringForrest = "RESTORE";
