// The accounts tool's run: arguments in, sorted name=value lines out.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Returns the exit code; the prompt's texts and failures go to Err.
int RunKvpr(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
