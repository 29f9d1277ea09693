// The switches the tax module passes to a module it starts for a customer of DataFolder.
#pragma once

#include <string>
#include <vector>

#include "base/modulstart.h"

inline std::vector<std::string> ModuleSwitches(const std::string& programName, const std::string& dataFolder,
                                               const std::string& name, const char* min, const char* max) {
  TModulKommandoData d;
  d.DataFolder = dataFolder;
  d.KundeFil = name;
  d.Operator = "TST";
  d.MinVersion = min;
  d.MaxVersion = max;
  d.EgenVersion = "2.03";
  std::vector<std::string> a = BuildModuleCommandLine(programName, d);
  a.erase(a.begin());
  return a;
}
