// The submission file of one person: the return's boxes with their values, one "key, value" line
// each, in "TilZEDI" below the per-user folder, for the outside submission client to send. Cases
// the file cannot express are told to the user and written as refusal lines instead.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "data/ejendomrec.h"
#include "data/virkregnskoplrec.h"

class TKundeSession;
class TKundeBeregning;

inline constexpr const char* cIndberetningAfvist = "Kan pt. ikke indberettes";

class TIndberetning {
public:
  // Beregn runs the computation with its remarks shown; false when it did not run to its end.
  // KundeFilNavn is the open customer file's name; BrugerFolder the per-user folder.
  TIndberetning(TKundeSession& session, TKundeBeregning& beregning, std::function<bool()> beregn,
                std::string kundeFilNavn, std::string brugerFolder);

  // Computes the person and writes the file: true only when it was written in full and nothing
  // refused; FileName is then its full path. A refused submission leaves the file holding only
  // its refusal lines. A folder or file that cannot be written raises.
  bool WriteIndberetningFil(uint8_t person, std::string& fileName);

  // "<person>_<name>.9S<serial>": "12345678.9D12" gives "1_12345678.9S12".
  static std::string IndberetningFilNavn(uint8_t person, std::string_view kundeFilNavn);
  std::string IndberetningFolder() const;

private:
  bool WriteIndberetningFilIndhold(uint8_t person, const std::string& fileName);
  bool CheckIndberetning(uint8_t person);
  void WriteIndberetningFelter(uint8_t person);
  void WriteIndberetningVirkRegnskOpl(uint8_t person, const TVirkRegnskOplRec& rec);
  void WriteIndberetningEjendomme(uint8_t person);
  void WriteIndberetningEjendom(uint8_t person, const TEjendomRec& e);

  void WriteIndberetningLinje(const std::string& key, const std::string& value);
  void WriteIndberetningBeloebLinje(const std::string& key, double beloeb);
  void WriteIndberetningBeloeb(const std::string& box, const std::string& felt, double beloeb);
  void WriteIndberetningJaNej(const std::string& box, const std::string& felt, bool flag);
  void WriteIndberetningValg(const std::string& box, const std::string& felt, uint8_t svar);
  void WriteIndberetningDato(const std::string& box, const std::string& felt, uint16_t datoNr);
  std::string GetPersonCprCifre(uint8_t person) const;

  // The person's whole-year amount of a field, and the byte of a flag, toggle or byte field.
  double Felt(uint8_t person, const char* nr) const;
  uint8_t ByteFelt(uint8_t person, const char* nr) const;

  TKundeSession& S;
  TKundeBeregning& Beregning;
  std::function<bool()> Beregn;
  std::string KundeFilNavn;
  std::string BrugerFolder;
  std::string Tekst;  // the file as it is built, UTF-8
};

// The main window's submission of a person: the file written and handed to the client.
void RegisterIndberetning();
