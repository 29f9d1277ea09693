// Securities take-over.
#include "data/kvanlaeg.h"

#include <exception>
#include <memory>

#include "base/prompt.h"
#include "data/anlaeg.h"
#include "data/helaar.h"
#include "data/sspcobj.h"
#include "data/vpfelter.h"
#include "data/zedikunde.h"

namespace {

int Personer(const TStamdataRec& stam) { return stam.CivilSt == 1 || stam.CivilSt == 3 ? 2 : 1; }

TSDoubFeltObj* BeloebFelt(TKundeSession& s, int32_t felt) {
  const TSKundeObj* k = s.ZediKunde().KundeObj.get();
  if (!k || !k->IndObj) return nullptr;
  return dynamic_cast<TSDoubFeltObj*>(k->FindFeltObj(TPrvdZediKundeObj::FormatFeltNr(felt)));
}

bool ErVPLinje(const TSSpcLineObj& l) { return l.Kodefelt == cVPOverfoert || l.Kodefelt == cVPTidligereOverfoert; }

struct TLinjer {
  TKundeSession& S;
  const TStamdataRec& Stam;
  TSSpcFelt0Obj& V;
  int32_t Felt;
  int Person;

  void SetBeloeb(TSSpcLineObj& l, double beloeb) {
    l.Bel[2] = beloeb;
    CalcHelaarsBeloeb(S, Felt, l.Bel[3], Stam, Person, beloeb);
  }
  void Tilfoej(uint16_t kode, const char* tekst, double beloeb) {
    auto l = std::make_unique<TSSpcLineObj>();
    l->Kodefelt = kode;
    l->SetText(tekst);
    SetBeloeb(*l, beloeb);
    V.AddLine(std::move(l));
  }
  TSSpcLineObj* Linje(int i) const { return dynamic_cast<TSSpcLineObj*>(V.GetLine(i)); }

  bool Opdater(double a, double x) {
    const int n = V.Count();
    bool changed = false, found = false;
    if (a != 0 && n == 0) {
      Tilfoej(0, "Øvrige", a);
      changed = true;
    }
    for (int i = 0; i < n; ++i) {
      TSSpcLineObj* l = Linje(i);
      if (!l || !ErVPLinje(*l)) continue;
      found = true;
      if (l->Kodefelt == cVPTidligereOverfoert) {
        l->Kodefelt = cVPOverfoert;
        l->SetText(cVPOverfoertTekst);
        SetBeloeb(*l, x);
        changed = true;
      } else if (l->Bel[2] != x) {
        SetBeloeb(*l, x);
        changed = true;
      }
    }
    if (n == 0 || !found) {
      Tilfoej(cVPOverfoert, cVPOverfoertTekst, x);
      changed = true;
    }
    return changed;
  }

  bool Difference(double a, double x) {
    if (a != 0 && a - x != 0) Tilfoej(0, "Øvrige", a - x);
    Tilfoej(cVPOverfoert, cVPOverfoertTekst, x);
    return true;
  }
};

// Column 1's amount and column 2's full-year amount become the sums of the lines.
void SummerLinjer(TSDoubFeltObj& felt, int person) {
  TSSpcFeltObj& v = felt.GetValue(person, 1);
  v.Amount = SumSpcLineColumn(v, 0);
  felt.GetValue(person, 2).Amount = SumSpcLineColumn(v, 1);
}

}  // namespace

TAnlaegBlok ReadAnlaegBlok(const std::string& path, TAnlaegBeloeb& beloeb) {
  for (auto& p : beloeb) p.fill(0);
  TKVAnlaegValidatorObj validator;
  std::unique_ptr<TASData2SkObj> blok;
  try {
    blok = LoadASData2SkFromFile(path, validator);
  } catch (const std::exception& e) {
    ShowError(std::string("Der er opstået fejl ved læsning af Værdipapirmodul data.\r\nFejl(E.Message) : ") +
              e.what());
    return TAnlaegBlok::Ulaeselig;
  }
  if (!blok) return validator.Refused ? TAnlaegBlok::Ulaeselig : TAnlaegBlok::Ingen;
  for (std::size_t i = 0; i < 11; ++i) {
    beloeb[0][i] = blok->Beloeb[i];
    beloeb[1][i] = blok->Beloeb[11 + i];
  }
  beloeb[0][11] = blok->Beloeb[22];
  beloeb[1][11] = blok->Beloeb[23];
  return TAnlaegBlok::Laest;
}

bool ReadAnlaegBeloeb(const std::string& path, TAnlaegBeloeb& beloeb) {
  return ReadAnlaegBlok(path, beloeb) == TAnlaegBlok::Laest;
}

bool HasAnlaegData(const std::string& path) {
  TAnlaegBeloeb beloeb{};
  return ReadAnlaegBeloeb(path, beloeb);
}

bool AnlaegDataInForce(TKundeSession& s, const std::string& folder, const std::string& fileName) {
  if (!s.ZediKunde().AfhVaerdipapirmodul) return false;
  const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  return HasAnlaegData(dir + fileName);
}

void ApplyAnlaegBeloeb(TKundeSession& s, int mode, bool accountsDependent, const TStamdataRec& stam, bool& changed,
                       const TAnlaegBeloeb& beloeb) {
  if (accountsDependent) return;
  for (std::size_t pos = 0; pos < cVPFelter.size(); ++pos) {
    const int32_t felt = cVPFelter[pos];
    TSDoubFeltObj* f = BeloebFelt(s, felt);
    if (!f) continue;
    for (int person = 1; person <= Personer(stam); ++person) {
      TSSpcFeltObj& v = f->GetValue(person, 1);
      TLinjer linjer{s, stam, v, felt, person};
      const double x = beloeb[static_cast<std::size_t>(person - 1)][pos];
      const bool c = mode == cAnlaegDifference ? linjer.Difference(v.Amount, x) : linjer.Opdater(v.Amount, x);
      SummerLinjer(*f, person);
      if (c) changed = true;
    }
  }
}

namespace {

void ApplyToRecords(TKundeSession& s, const TStamdataRec& stam, int mode, bool accountsDependent, bool& changed,
                    const TAnlaegBeloeb& beloeb) {
  bool c = false;
  CopyRecordToFelter(s.ZediKunde(), s.Kunde());
  ApplyAnlaegBeloeb(s, mode, accountsDependent, stam, c, beloeb);
  CopyFelterToRecord(s.ZediKunde(), s.Kunde());
  if (c) {
    changed = true;
    ShowInfo("Der er overført data fra Værdipapirmodul.");
  }
}

}  // namespace

void OverfoerAnlaegData(TKundeSession& s, int mode, bool accountsDependent, const std::string& path, bool& changed) {
  TAnlaegBeloeb beloeb{};
  if (ReadAnlaegBeloeb(path, beloeb)) ApplyToRecords(s, s.StamData().Rec, mode, accountsDependent, changed, beloeb);
}

void RemoveAllAnlaegLines(TKundeSession& s, const TStamdataRec& stam, bool& changed) {
  CopyRecordToFelter(s.ZediKunde(), s.Kunde());
  for (int32_t felt : cVPFelter) {
    TSDoubFeltObj* f = BeloebFelt(s, felt);
    if (!f) continue;
    for (int person = 1; person <= Personer(stam); ++person) {
      TSSpcFeltObj& v = f->GetValue(person, 1);
      bool deleted = false;
      for (int i = v.Count() - 1; i >= 0; --i) {
        const auto* l = dynamic_cast<const TSSpcLineObj*>(v.GetLine(i));
        if (l && ErVPLinje(*l)) {
          v.DeleteLine(i, true);
          deleted = true;
        }
      }
      if (!deleted) continue;
      SummerLinjer(*f, person);
      changed = true;
    }
  }
  CopyFelterToRecord(s.ZediKunde(), s.Kunde());
}

TAnlaegMenu SyncAnlaegData(TKundeSession& s, const TStamdataRec& stam, const std::string& path, int mode,
                           bool accountsDependent, bool& changed) {
  changed = false;
  const bool afhaengig = s.ZediKunde().AfhVaerdipapirmodul;
  // A block that cannot be read, or of a newer version, counts as none: amounts it no longer
  // vouches for must not stay in the return. The lines come back when it can be read again.
  if (HasAnlaegData(path)) {
    if (afhaengig) OverfoerAnlaegData(s, mode, accountsDependent, path, changed);
    return {true, true, afhaengig ? cFjernVPAfhaengighed : cOpretVPAfhaengighed};
  }
  if (afhaengig && !accountsDependent) RemoveAllAnlaegLines(s, stam, changed);
  return {};
}
