// What the developer tools share: values as text and name=value arguments.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/exception.h"

class EKvTool : public Exception {
public:
  using Exception::Exception;
};

// Plain decimal form ("36500", "59510.869565217392").
std::string Amount(double v);
double ParseAmount(const std::string& t);
int64_t ParseInt(const std::string& t, int64_t lo, int64_t hi);
std::string Dato(uint32_t d);
uint16_t ParseDato(const std::string& t);
std::vector<std::string> Split(const std::string& s, char sep);
std::pair<std::string, std::string> KeyValue(const std::string& arg, const char* option);
