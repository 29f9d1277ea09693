// What Windows tells of a drive, asked of the file system that holds a path.
#pragma once

#include <cstdint>
#include <string>

// Bytes free to this user on the file system holding Path (the path itself or, when it does not
// exist, its nearest existing folder); -1 with errno set when that cannot be read.
int64_t PlatformFreeBytes(const std::string& path);

// True when the file system holding Path is a network one (NFS, SMB/CIFS, AFS and the like).
bool PlatformIsRemotePath(const std::string& path);

// The same for the file system holding the open file Fd; false when that cannot be read.
bool PlatformIsRemoteFd(int fd);
