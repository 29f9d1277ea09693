// Starting other programs: always with an argument list, never through a shell, so no text a
// user or a file supplies is read as a command.
#pragma once

#include <string>
#include <vector>

// Starts Args[0] (looked up on PATH when it has no "/") with Args as its argument list; its
// standard input and outputs go to /dev/null. With Wait, waits for it to end and gives its exit
// code in ExitCode (-1 when it died of a signal). False when it could not be started.
bool PlatformStartProcess(const std::vector<std::string>& args, bool wait, int* exitCode = nullptr);
