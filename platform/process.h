// Starting other programs: always with an argument list, never through a shell, so no text a
// user or a file supplies is read as a command.
#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// Starts Args[0] (looked up on PATH when it has no "/") with Args as its argument list; its
// standard input and outputs go to /dev/null. With Wait, waits for it to end and gives its exit
// code in ExitCode (-1 when it died of a signal). False when it could not be started; Error then
// holds the errno.
bool PlatformStartProcess(const std::vector<std::string>& args, bool wait, int* exitCode = nullptr,
                          int* error = nullptr);

// Starts Args as above with Env's variables added to this process's environment and leaves it
// running; its process id, or -1 with Error set. End it with PlatformProcessEnded.
pid_t PlatformSpawnProcess(const std::vector<std::string>& args,
                           const std::vector<std::pair<std::string, std::string>>& env, int* error = nullptr);
// Whether the started process Pid has ended (it is then reaped, and ExitCode holds its exit code,
// -1 after a signal); does not wait.
bool PlatformProcessEnded(pid_t pid, int* exitCode = nullptr);
