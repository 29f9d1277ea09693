// The green sheet's table: the lines the statement builders add while the shell's "Grønt ark"
// collects, written out as the sheet afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct GrontArkLinieType {
  std::string Tekst;
  double Beloeb[7] = {0, 0, 0, 0, 0, 0, 0};  // Beloeb 1..7 at index 0..6
  std::string Kommentar;
};

inline constexpr int cGrontArkLinier = 200;

struct TGrontArk {
  std::array<GrontArkLinieType, cGrontArkLinier> Linier;
  int Antal = 0;
  bool Samler = false;

  // Empties the table; the flag stays as it is.
  void Nulstil();
  // While collecting and Beloeb is not 0: the next line, the amount in Beloeb 2 (person 1) or 3
  // (person 2) and its negation in Beloeb 4. A full table takes no more lines. True when added.
  bool AddLinie(uint8_t person, const std::string& tekst, double beloeb, const std::string& kommentar);
  // While collecting: a wealth line, its opening in Beloeb 1, private consumption in 4 and closing
  // in 6. True when added.
  bool AddFormueLinie(const std::string& tekst, double primo, double forbrug, double ultimo,
                      const std::string& kommentar);
};
