// The business module's message boxes through the prompt interface.
#include "business/core/virkbesked.h"

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/tpstring.h"

namespace {

// Appends to a Windows-1252 text and cuts the whole to Max bytes.
void Tilfoej(std::string& b, std::string_view utf8, std::size_t max) {
  b += Utf8ToCp1252(utf8);
  if (b.size() > max) b.resize(max);
}

std::string Vis(std::string_view tekst) { return UnderscoreToNewline(tekst); }

}  // namespace

std::string HeadVIFilNavn(std::string_view aarKode) { return "HeadVI" + std::string(aarKode) + ".dat"; }
std::string FootVIFilNavn(std::string_view aarKode) { return "FootVI" + std::string(aarKode) + ".dat"; }
std::string VirkHjaelpFilNavn(std::string_view aarKode) { return "KVVIRK" + std::string(aarKode) + ".chm"; }

bool AskJaNej(std::string_view tekst) {
  return Prompt().Ask(Vis(tekst), TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) ==
         TModalResult::mrYes;
}

void ShowAdvarsel(std::string_view tekst) { Prompt().Message(Vis(tekst), TMsgKind::Warning); }
void ShowInformation(std::string_view tekst) { Prompt().Message(Vis(tekst), TMsgKind::Information); }
void ShowFejl(std::string_view tekst) { Prompt().Message(Vis(tekst), TMsgKind::Error); }

namespace {

// The remark's text with its location line (MaxSted characters at most).
std::string BemaerkningTekst(std::string_view titel, uint16_t nr, std::string_view linje1, std::string sted,
                             std::size_t maxSted, std::string_view linje2, std::string_view linje3,
                             std::string_view linje4) {
  std::string b;
  Tilfoej(b, titel, 20);
  Tilfoej(b, "__", 22);
  Tilfoej(b, "Fejl ", 27);
  Tilfoej(b, FormatAmount(5, 0, false, nr), 91);
  Tilfoej(b, "_", 92);
  Tilfoej(b, linje1, 122);
  Tilfoej(b, "_", 123);
  if (sted.size() > maxSted) sted.resize(maxSted);
  Tilfoej(b, sted, 123 + maxSted);
  Tilfoej(b, "__", 125 + maxSted);
  Tilfoej(b, linje2, 202);
  Tilfoej(b, linje3, 255);
  Tilfoej(b, linje4, 255);
  return Cp1252ToUtf8(b);
}

int AskSaveDespite(const std::string& tekst) {
  std::string b = Utf8ToCp1252(tekst);
  b += Utf8ToCp1252("__Ønskes alligevel gemt?");
  const TModalResult svar =
      Prompt().Ask(Vis(Cp1252ToUtf8(b)), TMsgKind::Error, TMsgButtons::YesCancel, TModalResult::mrYes);
  if (svar == TModalResult::mrYes) return 1;
  if (svar == TModalResult::mrCancel) return 3;
  return 0;
}

}  // namespace

std::string VirkBemaerkningTekst(std::string_view titel, uint16_t nr, std::string_view linje1, uint8_t virk,
                                 std::string_view linje2, std::string_view linje3, std::string_view linje4) {
  return BemaerkningTekst(titel, nr, linje1, virk > 0 ? "Virksomhed " + std::to_string(virk) : "", 13, linje2,
                          linje3, linje4);
}

std::string EjdFejlTekst(std::string_view titel, uint16_t nr, std::string_view sektion, std::string_view tekst1,
                         std::string_view tekst2, std::string_view tekst3, int ejendom, int virk) {
  const std::string sted = ejendom == 0 && virk == 0 ? std::string()
                                                     : "Virk. " + std::to_string(virk) + " Ejendom " +
                                                           std::to_string(ejendom);
  return BemaerkningTekst(titel, nr, sektion, sted, 17, tekst1, tekst2, tekst3);
}

int AskSaveDespiteEjdFejl(std::string_view titel, uint16_t nr, std::string_view sektion, std::string_view tekst1,
                          std::string_view tekst2, std::string_view tekst3, int ejendom, int virk) {
  return AskSaveDespite(EjdFejlTekst(titel, nr, sektion, tekst1, tekst2, tekst3, ejendom, virk));
}

void ShowVirkBemaerkning(std::string_view titel, uint16_t nr, std::string_view linje1, uint8_t virk,
                         std::string_view linje2, std::string_view linje3, std::string_view linje4) {
  ShowFejl(VirkBemaerkningTekst(titel, nr, linje1, virk, linje2, linje3, linje4));
}

int AskSaveDespiteVirkBemaerkning(std::string_view titel, uint16_t nr, std::string_view linje1, uint8_t virk,
                                  std::string_view linje2, std::string_view linje3, std::string_view linje4) {
  return AskSaveDespite(VirkBemaerkningTekst(titel, nr, linje1, virk, linje2, linje3, linje4));
}
