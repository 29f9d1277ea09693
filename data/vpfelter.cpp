// Securities fields and the release of their transferred lines.
#include "data/vpfelter.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/prompt.h"
#include "data/helaar.h"
#include "data/sspcobj.h"

bool IsVPFelt(int32_t feltNr) { return GetVPFeltIndex(feltNr) != 0; }

int GetVPFeltIndex(int32_t feltNr) {
  const auto it = std::find(cVPFelter.begin(), cVPFelter.end(), feltNr);
  return it == cVPFelter.end() ? 0 : static_cast<int>(it - cVPFelter.begin()) + 1;
}

bool IsVPLimitedLiability(const TStamdataRec& stam) { return stam.FBegrSkpl == 1; }

std::string VPLiabilityWarningText(bool limited) {
  return std::string("Der tages forbehold for beregningerne i værdipapirmodulet, når der er valgt\r\n\r\n") +
         (limited ? "-begrænset skattepligt\r\n" : "") +
         "\r\nVærdipapirmodulet tager pt. ikke højde herfor, og indkomstopgørelsen kan som følge heraf være forkert.";
}

void ShowVPLiabilityWarning(const TStamdataRec& stam) {
  ShowWarning(VPLiabilityWarningText(IsVPLimitedLiability(stam)));
}

void ReleaseVPLines(TSSpcFelt0Obj& value, bool removeAll, bool& changed) {
  // Lines are removed during the walk, so the index moves on only past a kept line.
  for (int i = 0; i < value.Count();) {
    auto* line = dynamic_cast<TSSpcLineObj*>(value.GetLine(i));
    if (line == nullptr || line->Kodefelt != cVPOverfoert) {
      ++i;
      continue;
    }
    line->Kodefelt = cVPTidligereOverfoert;
    const std::string text = line->GetText();
    line->SetText(text == cVPOverfoertTekst
                      ? std::string(cVPTidligereOverfoertTekst)
                      : Cp1252Truncate(text + "(" + cVPTidligereOverfoertTekst + ")", 255));
    changed = true;
    const bool empty = std::all_of(line->Bel.begin(), line->Bel.end(), [](double b) { return b == 0; });
    if (empty || removeAll) value.DeleteLine(i, true);
    else ++i;
  }
}

void ReleaseVPFields(TKundeSession& s, const TStamdataRec& stam, bool removeAll, bool& changed) {
  const int personer = stam.CivilSt == 1 || stam.CivilSt == 3 ? 2 : 1;
  for (int32_t felt : cVPFelter)
    for (int person = 1; person <= personer; ++person)
      if (TSSpcFelt0Obj* v = GetFeltValueObj(s, felt, person, 1))
        ReleaseVPLines(*v, removeAll && felt != 239, changed);
}
