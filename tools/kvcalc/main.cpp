// kvcalc FILE [--new] [--stamdata KEY=VALUE]... [--set FIELD[/PERSON[/COLUMN]]=AMOUNT]...
//        [--recalc|--compute] [--print NAME]...
#include <iostream>

#include "tools/kvcalc/kvcalcrun.h"

int main(int argc, char** argv) {
  return RunKvcalc(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
