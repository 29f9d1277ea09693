// A whole file read at once, for the small text files of settings and reports.
#pragma once

#include <string>

// The whole content of a file; empty when it cannot be read.
std::string PlatformReadFile(const std::string& path);
