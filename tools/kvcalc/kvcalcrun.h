// The developer tool's run: arguments in, sorted name=value lines out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Returns the exit code; messages of failures go to Err.
int RunKvcalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
