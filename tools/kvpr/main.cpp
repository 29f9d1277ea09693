// kvpr FILE [--operator INIT] [--date D.M.YYYY] [--standard NAME=V]... [--add LIST]...
//      [--set NAME=V]... [--print NAME]... [--dump] [--versions] [--tekster STORE [NAME=TEXT]...]
//
// The accounts tool: opens the accounts of a customer file as the accounts module does, sets
// module defaults for the run, adds records and sets fields by name, saves through the module's
// save, and prints named fields as sorted name=value lines. `kvpr --help` lists the options, the
// names and the exit codes.
#include <iostream>

#include "base/floattekst.h"
#include "tools/kvpr/kvprrun.h"

int main(int argc, char** argv) {
  UseCNumbers();
  return RunKvpr(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
