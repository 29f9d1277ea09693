// The accounts' stored fields by name, for the accounts tool: one table per record class, with
// the values, the owned records, the record lists and the text lists of the class and its bases.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/objbase.h"
#include "base/objlist.h"

// A value or an array of values: NAME, NAME[i] or NAME[i]/p, the ranges as the fields count.
struct TPrVaerdi {
  std::string Navn;
  int Fra = 0, Til = -1;    // of [i]; none when Til < Fra
  int PFra = 0, PTil = -1;  // of /p; none when PTil < PFra
  std::function<std::string(TObjBase&, int, int)> Get;
  std::function<void(TObjBase&, int, int, const std::string&)> Set;
};

// An owned record (NAME) or a few (NAME[i]).
struct TPrDel {
  std::string Navn;
  int Fra = 0, Til = -1;
  std::function<TObjBase&(TObjBase&, int)> Hent;
};

// A list of records, NAME[i] an item counted from 0.
struct TPrListe {
  std::string Navn;
  std::function<TObjList&(TObjBase&)> Hent;
  // A new record of the list; empty while the list's record class has no table here.
  std::function<std::unique_ptr<TObjBase>()> Ny;
  bool Pladsholder = false;  // the rows of an entry table: item 0 stands for the heading row
};

// A list of text lines, NAME[i] the line and NAME[i].Tekst the text attached to it.
struct TPrTekstListe {
  std::string Navn;
  std::function<TObjStringList&(TObjBase&)> Hent;
};

struct TPrKlasse {
  std::vector<TPrVaerdi> Vaerdier;
  std::vector<TPrDel> Dele;
  std::vector<TPrListe> Lister;
  std::vector<TPrTekstListe> TekstLister;
};

// The table of a class by its class name; nullptr for a class without one.
const TPrKlasse* PrKlasse(const std::string& klasseNavn);

// Values as the tool writes and reads them: amounts in plain decimal form ("-0" for a negative
// zero), texts with "\\", "\r" and "\n" escaped.
std::string PrBeloeb(double v);
std::string PrTekst(const std::string& v);
std::string PrTekstIn(const std::string& v);
