// Undivided-estate merge of the result records, driven by the members' merge rules.
#include "taxcalc/results/uskiftetbo.h"

#include <cstring>
#include <string>

#include "base/exception.h"
#include "base/numdate.h"

namespace {

int Efterlevende(uint8_t s) {
  if (s != 1 && s != 2)
    throw ERangeError("Uskiftet bo: efterlevende person uden for 1..2: " + std::to_string(s));
  return s;
}

// The record is packed, so members are reached through byte copies.
double GetD(const PersonResultat& r, std::size_t ofs) {
  double v;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&r) + ofs, sizeof v);
  return v;
}

void SetD(PersonResultat& r, std::size_t ofs, double v) {
  std::memcpy(reinterpret_cast<uint8_t*>(&r) + ofs, &v, sizeof v);
}

std::size_t Bytes(const TResultatMedlem& m) {
  switch (m.Art) {
    case 'D': return 8 * m.Antal;
    case 'I': return 4;
    case 'S': return 41;
    default: return m.Antal;
  }
}

bool Summeres(const TResultatMedlem& m) {
  return m.Art == 'D' && (m.Regel == TFletteRegel::Sum || m.Regel == TFletteRegel::Egen);
}

}  // namespace

void SummerBoTilEfterlevende(uint8_t efterlevendePerson, const TResultatPar& foerBo,
                             TResultatPar& bResult) {
  const int s = Efterlevende(efterlevendePerson);
  std::size_t n;
  const TResultatMedlem* medlemmer = ResultatMedlemmer(n);
  bResult.Clear();
  PersonResultat& maal = bResult[s];
  for (int p = 1; p <= 2; ++p) {
    const PersonResultat& kilde = foerBo[p];
    for (std::size_t i = 0; i < n; ++i) {
      const TResultatMedlem& m = medlemmer[i];
      if (!Summeres(m)) continue;
      for (std::size_t k = 0; k < m.Antal; ++k) {
        const std::size_t ofs = m.Offset + 8 * k;
        SetD(maal, ofs, GetD(maal, ofs) + GetD(kilde, ofs));
      }
    }
    for (std::size_t i = 0; i < n; ++i) {
      const TResultatMedlem& m = medlemmer[i];
      if (m.Regel != TFletteRegel::Efterlev) continue;
      std::memcpy(reinterpret_cast<uint8_t*>(&maal) + m.Offset,
                  reinterpret_cast<const uint8_t*>(&foerBo[s]) + m.Offset, Bytes(m));
    }
  }
  for (int p = 1; p <= 2; ++p)
    for (std::size_t i = 0; i < n; ++i) {
      const TResultatMedlem& m = medlemmer[i];
      if (m.Regel != TFletteRegel::Egen) continue;
      std::memcpy(reinterpret_cast<uint8_t*>(&bResult[p]) + m.Offset,
                  reinterpret_cast<const uint8_t*>(&foerBo[p]) + m.Offset, Bytes(m));
    }
}

void GenberegnZediIAlt(uint8_t efterlevendePerson, TResultatPar& bResult) {
  PersonResultat& r = bResult[Efterlevende(efterlevendePerson)];
  r.StatsskatIAlt = RoundByRule(1, r.Bundskat) + RoundByRule(1, r.Sundskat) +
                    RoundByRule(1, r.Topskat) + RoundByRule(1, r.Mellemskat);
  r.ZediIAlt = RoundByRule(1, r.KommZedi) + r.StatsskatIAlt + RoundByRule(1, r.KirkeZedi) +
               r.VsoZedi + r.KAOZedi + r.IndkUdlZediE + r.IndkUdlZediH + r.Forskerskat1 +
               r.Forskerskat2;
  r.ZediIAltKopi = r.ZediIAlt;
}

void SammenlaegUskiftetBo(uint8_t efterlevendePerson, TResultatPar& foerBo, TResultatPar& bResult) {
  Efterlevende(efterlevendePerson);
  foerBo = bResult;
  SummerBoTilEfterlevende(efterlevendePerson, foerBo, bResult);
  GenberegnZediIAlt(efterlevendePerson, bResult);
}
