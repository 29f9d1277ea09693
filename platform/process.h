// Starting other programs: always with an argument list, never through a shell, so no text a
// user or a file supplies is read as a command.
#pragma once

#include <functional>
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
// Waits for the started process Pid in steps of StepMs, running Step between them (a window serves
// its events there, so a program that hangs freezes nothing), at most LimitMs (without a limit
// when negative). True when it ended, ExitCode as PlatformProcessEnded gives it; false when the
// limit passed first: it still runs, for PlatformEndProcess or PlatformReapLater.
bool PlatformWaitForProcess(pid_t pid, int limitMs, const std::function<void()>& step, int* exitCode = nullptr,
                            int stepMs = 20);
// Ends a started process that runs on: asked to end, killed when it has not after a moment, reaped.
void PlatformEndProcess(pid_t pid);
// Leaves a started process running; it is reaped in the background when it ends.
void PlatformReapLater(pid_t pid);
