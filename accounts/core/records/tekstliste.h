// Fixed text lists by number, as the accounts module's text tables pick from them.
#pragma once

#include <initializer_list>
#include <string>

// Entry I of the list; the empty text for a number outside it.
inline std::string TekstFraListe(std::initializer_list<const char*> tekster, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= tekster.size()) return "";
  return tekster.begin()[i];
}
