// Remark texts and the dialogs that show them.
#include "taxcalc/validation/bemaerkning.h"

#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/prompt.h"

// Into the title's own storage: the checks set a title for every group of rules they run.
void TBemaerkning::SetTitle(std::string_view t) { Title.assign(t.data(), Cp1252TruncatedSize(t, cBemTitelMax)); }

void TBemaerkning::SetLines(std::string_view a, std::string_view b, std::string_view c) {
  LineA = Cp1252Truncate(a, cBemLinjeMax);
  LineB = Cp1252Truncate(b, cBemLinjeMax);
  LineC = Cp1252Truncate(c, cBemLinjeMax);
}

void TBemaerkning::Set(uint16_t number, std::string_view a, std::string_view b, std::string_view c) {
  Number = number;
  SetLines(a, b, c);
}

std::string UnderscoreTilLinjeskift(std::string_view text) {
  std::string r;
  r.reserve(text.size() + 8);
  for (char ch : text) {
    if (ch == '_') r += "\r\n";
    else r += ch;
  }
  return r;
}

namespace {

std::string Hoved(std::string_view caption, uint16_t number) {
  return Cp1252Truncate(caption, 20) + "__" + "Fejl " + FormatIntWidth(number, 5) + "_";
}

std::string PersonDel(uint8_t person) {
  if (person == 0) return {};
  return Cp1252Truncate("Person " + std::to_string(person), 8);
}

}  // namespace

std::string BemaerkningTekst(std::string_view caption, const TBemaerkning& b) {
  return UnderscoreTilLinjeskift(Hoved(caption, b.Number) + b.Title + "_" + PersonDel(b.Person) + "__" + b.LineA +
                                 b.LineB + b.LineC);
}

std::string GemAlligevelTekst(std::string_view caption, const TBemaerkning& b) {
  return BemaerkningTekst(caption, b) + UnderscoreTilLinjeskift("__Ønskes alligevel gemt?");
}

std::string BemaerkningOkTekst(std::string_view caption, uint16_t number, uint8_t person, std::string_view line1,
                               std::string_view line2, std::string_view line3) {
  const std::string personTekst = person != 0 ? "Person " + std::to_string(person) + ". " : "";
  const std::string l1 = UnderscoreTilLinjeskift(line1), l2 = UnderscoreTilLinjeskift(line2),
                    l3 = UnderscoreTilLinjeskift(line3);
  const std::string nr = "Bemærkning nr. " + FormatIntWidth(number, 5) + ". \r\n";
  if (number == 101 || number == 102)
    return personTekst + nr + l1 + " " + l2 + " " + l3 + ". \r\n\r\nEr data ok?";
  return "Programnavn: " + Cp1252Truncate(caption, 20) + "\r\n" + personTekst + nr + l1 + " " + l2 + " " + l3 +
         " \r\n\r\nEr data ok?";
}

std::string EjendomGemAlligevelTekst(std::string_view caption, uint16_t number, uint8_t person,
                                     std::string_view line1, std::string_view line2, std::string_view line3) {
  return UnderscoreTilLinjeskift(Hoved(caption, number) + PersonDel(person) + "__" + std::string(line1) +
                                 std::string(line2) + std::string(line3) + "__Ønskes alligevel gemt?");
}

std::string DatoFejlTekst(std::string_view yearText) {
  return "Dato eller datoformat er ikke korrekt. \r\nDato kan være formateret som fx. 17.06." + std::string(yearText);
}

std::string DatoFejlBlankTekst(std::string_view yearText) {
  return DatoFejlTekst(yearText) +
         ", eller feltet kan efterlades blankt, hvorefter det automatisk udfyldes med en korrekt formateret dato.";
}

void ShowBemaerkning(std::string_view caption, const TBemaerkning& b) {
  Prompt().Message(BemaerkningTekst(caption, b), TMsgKind::Error);
}

int AskSaveDespiteBemaerkning(std::string_view caption, const TBemaerkning& b) {
  const TModalResult r =
      Prompt().Ask(GemAlligevelTekst(caption, b), TMsgKind::Error, TMsgButtons::YesCancel, TModalResult::mrYes);
  return r == TModalResult::mrYes ? 1 : 3;
}

int AskBemaerkningOk(std::string_view caption, uint16_t number, uint8_t person, std::string_view line1,
                     std::string_view line2, std::string_view line3) {
  const std::string tekst = BemaerkningOkTekst(caption, number, person, line1, line2, line3);
  // Remarks 101 and 102 have a help topic of their own.
  constexpr int cBemaerkningHjaelp = 923;
  const TModalResult r =
      number == 101 || number == 102
          ? Prompt().AskWithHelp(tekst, TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrYes, cBemaerkningHjaelp)
          : Prompt().Ask(tekst, TMsgKind::Warning, TMsgButtons::YesNo, TModalResult::mrYes);
  return r == TModalResult::mrNo ? 2 : 1;
}

int AskSaveEjendomAlligevel(std::string_view caption, uint16_t number, uint8_t person, std::string_view line1,
                            std::string_view line2, std::string_view line3) {
  const TModalResult r = Prompt().Ask(EjendomGemAlligevelTekst(caption, number, person, line1, line2, line3),
                                      TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes);
  return static_cast<int>(r);
}

void ShowDatoFejl(std::string_view yearText) { Prompt().Message(DatoFejlTekst(yearText), TMsgKind::Warning); }

void ShowDatoFejlBlank(std::string_view yearText) {
  Prompt().Message(DatoFejlBlankTekst(yearText), TMsgKind::Warning);
}
