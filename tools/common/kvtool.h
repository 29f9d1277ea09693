// What the developer tools share: values as text and name=value arguments.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "base/exception.h"

class EKvTool : public Exception {
public:
  using Exception::Exception;
};

// Plain decimal form to fifteen significant digits ("36500", "59510.8695652174", "-502.662").
std::string Amount(double v);
// A record member's number: an amount as ParseAmount reads it ("400.000", "1.234,50"), or else
// in the plain decimal form Amount writes ("0.87", "25000.5"), as a member is read back; rates
// and shares too.
double ParseNumber(const std::string& t);
// An amount of a field, a payment or a bound, read as the program reads one typed:
// "1.234,50", "300.000", "-12,5", "1234"; "1.5" is refused.
double ParseAmount(const std::string& t);
int64_t ParseInt(const std::string& t, int64_t lo, int64_t hi);
std::string Dato(uint32_t d);
uint16_t ParseDato(const std::string& t);
std::vector<std::string> Split(const std::string& s, char sep);
std::pair<std::string, std::string> KeyValue(const std::string& arg, const char* option);

// The customer file a run names: with New nothing may stand at the name (a symbolic link there,
// also one to nowhere, is refused, as the save would go through it), without it the file must
// exist. True when the file exists.
bool CheckKundeFilNavn(const std::string& file, bool ny);
// The folder and the name of a customer file's path, as std::filesystem::path's parent_path and
// filename give them ("/d/2009/12345.9D1": "/d/2009" and "12345.9D1").
std::pair<std::string, std::string> KundeFilMappeOgNavn(const std::string& sti);

// The reason a write of the customer file File failed, in Danish and naming the file: a full disk
// says so; any other error is given as it was raised.
std::string SkriveFejlTekst(const std::string& file, const std::exception& e);
// A block of File that could not be read, named as the modules name it ("<fil>: Virksomhedsdata
// kan ikke læses: ..."); a reason that names the file already stands alone.
// What a failed run says: a full disk as SkriveFejlTekst says it, any other error as raised.
std::string KoerselsFejlTekst(const std::string& file, const std::exception& e);
[[noreturn]] void KanIkkeLaese(const std::string& file, const std::string& what, const std::exception& e);
