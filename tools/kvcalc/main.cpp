// kvcalc FILE [--new] [--stamdata NAME=VALUE]... [--set FIELD[/PERSON[/COLUMN]]=AMOUNT]...
//        [--ejendom N:MEMBER=VALUE]... [--udland S:NAME[/PERSON[/COLUMN]]=VALUE]...
//        [--recalc|--compute] [--print NAME]...
//
// The developer tool: opens or creates a customer file, sets master data, fields, properties and
// foreign-income components by name, recomputes or computes, saves, and prints named values.
// `kvcalc --help` lists the options, every accepted name and the exit codes.
#include <iostream>

#include "base/floattekst.h"
#include "tools/kvcalc/kvcalcrun.h"

int main(int argc, char** argv) {
  UseCNumbers();
  return RunKvcalc(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
