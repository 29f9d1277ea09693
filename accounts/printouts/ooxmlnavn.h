// Element names of the office documents' XML: the parts are read whatever prefix a writer chose
// for a namespace, so an element is known by its name after the prefix.
#pragma once

#include <cstring>
#include <string>

inline std::string LocalName(const char* name) {
  const char* colon = std::strchr(name, ':');
  return colon ? colon + 1 : name;
}
