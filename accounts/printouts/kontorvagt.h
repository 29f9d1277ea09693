// The office programs started on the module's documents, watched until they end: a program
// that ended without showing its document is told, so a sheet or report never vanishes in
// silence.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Watches Pid, the office program started on File; Notice is told when it ends without having
// shown the file: with a failure, or leaving the document's lock behind (a window that closed
// the document removes it). Such a stale lock is removed.
void WatchOfficeProgram(pid_t pid, const std::string& file, const std::string& notice);
// Whether the watched program Pid still runs; an ended one is judged as above (its notice kept
// for EndedOfficePrograms). False for a program not watched.
bool OfficeProgramRunning(pid_t pid);
// The notices of the watched programs that have ended without showing their file since the last
// call, oldest first. Programs that ended well are dropped silently.
std::vector<std::string> EndedOfficePrograms();
// "<Program> sluttede uden at vise <What> "<File>".".
std::string OfficeEndedNotice(const std::string& program, const std::string& what, const std::string& file);
