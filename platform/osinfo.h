// Who and where this process is: the facts lock files and logs record.
#pragma once

#include <string>

std::string PlatformUserName();
std::string PlatformHostName();
int PlatformProcessId();
// The effective user and group ids (uid_t, gid_t), asked once in a process.
unsigned PlatformEffectiveUser();
unsigned PlatformEffectiveGroup();
// True when a process of that id runs on this host.
bool PlatformProcessAlive(int pid);
// When the process of that id on this host started (seconds since 1970); false when unknown.
bool PlatformProcessStartTime(int pid, long long& started);
