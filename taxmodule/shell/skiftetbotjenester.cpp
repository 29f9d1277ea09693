// Estate services shared by the shell and the estate windows.
#include "taxmodule/shell/skiftetbotjenester.h"

#include "data/zedikunde.h"
#include "kit/dialogs/cperson.h"
#include "taxmodule/shell/sdimain.h"

namespace {

TSDoubFeltObj& BeloebFelt(TKundeSession& s, int32_t feltNr) {
  TSFeltObj* f = s.ZediKunde().KundeObj->FindFeltObj(TPrvdZediKundeObj::FormatFeltNr(feltNr));
  auto* d = dynamic_cast<TSDoubFeltObj*>(f);
  if (d == nullptr) throw ERangeError("Intet beløbsfelt " + std::to_string(feltNr));
  return *d;
}

void CheckAntal(std::size_t felter, std::size_t beloeb) {
  if (beloeb < felter) throw ERangeError("For få beløb til felterne");
}

void SaveRecord(TSkiftetBo& bo, const std::string& kundeFil, int person, const TDoedsboRec& rec) {
  if (!SaveDoedsboRecord(kundeFil, bo.Aktuelt(), person, rec))
    throw Exception("Skrivning af kundefil lykkedes ikke");
}

// Amounts and lines of the person's listed fields cleared in the record and the block.
template <std::size_t N>
void ClearFelter(TSkiftetBo& bo, int person, const std::array<int32_t, N>& felter) {
  CheckPerson(person);
  TDoedsboRec& rec = SkiftetBoRecord(bo);
  for (int32_t felt : felter) {
    rec.SetFelt(felt, 0);
    bo.Aktuelt().Beloeb(DoedsboBeloebIndeks(felt)).GetValue(person).ResetValue();
  }
}

// Each person's record loaded, cleared by Clear and stored; the customer marked changed.
void ResetFelter(TSkiftetBo& bo, const std::string& kundeFil, void (*clear)(TSkiftetBo&, int)) {
  bo.LoadSkiftetBo(kundeFil);
  TDoedsboRec& rec = SkiftetBoRecord(bo);
  for (int person = 1; person <= 2; ++person) {
    GetDoedsboRecord(bo.Aktuelt(), person, rec);
    clear(bo, person);
    SaveRecord(bo, kundeFil, person, rec);
  }
  TMainForm::GlobalDataChanged() = true;
}

TDoedsboRec RydRecord() {
  TDoedsboRec rec{};
  rec.PersonNy = 1;
  return rec;
}

}  // namespace

void LoadFieldAmounts(TKundeSession& s, int person, std::span<const int32_t> felter,
                      std::span<TFeltBeloeb> beloeb) {
  CheckPerson(person);
  CheckAntal(felter.size(), beloeb.size());
  CopyRecordToFelter(s.ZediKunde(), s.Kunde());
  for (std::size_t i = 0; i < felter.size(); ++i) {
    const TSDoubFeltObj& f = BeloebFelt(s, felter[i]);
    for (int kolonne = 1; kolonne <= 2; ++kolonne)
      beloeb[i][(person - 1) * 2 + (kolonne - 1)] = f.GetValue(person, kolonne).Amount;
  }
}

void StoreFieldAmounts(TKundeSession& s, int person, std::span<const int32_t> felter,
                       std::span<const TFeltBeloeb> beloeb) {
  CheckPerson(person);
  CheckAntal(felter.size(), beloeb.size());
  for (std::size_t i = 0; i < felter.size(); ++i) {
    const TSDoubFeltObj& f = BeloebFelt(s, felter[i]);
    for (int kolonne = 1; kolonne <= 2; ++kolonne)
      f.GetValue(person, kolonne).Amount = beloeb[i][(person - 1) * 2 + (kolonne - 1)];
  }
  CopyFelterToRecord(s.ZediKunde(), s.Kunde());
}

TDoedsboRec& SkiftetBoRecord(TSkiftetBo& bo) {
  if (!bo.HasArbejde()) bo.AllocDoedsboRecords();
  return bo.Arbejde().Data;
}

void ClearSkiftetBoMemory(TSkiftetBo& bo) {
  if (bo.Loaded()) {
    bo.Aktuelt().ClearPerson(1);
    bo.Aktuelt().ClearPerson(2);
  }
  SkiftetBoRecord(bo) = RydRecord();
}

void ResetSkiftetBoPerson(TSkiftetBo& bo, const std::string& kundeFil, int person) {
  CheckPerson(person);
  bo.LoadSkiftetBo(kundeFil);
  TDoedsboRec& rec = SkiftetBoRecord(bo);
  GetDoedsboRecord(bo.Aktuelt(), person, rec);
  bo.Aktuelt().ClearPerson(person);
  rec = RydRecord();
  SaveRecord(bo, kundeFil, person, rec);
}

bool IsSkattefriBoFieldsZero(const TDoedsboRec& rec) {
  for (int32_t felt : cSkattefriBoFelter)
    if (rec.Felt(felt) != 0) return false;
  return true;
}

bool CheckSkattefriBo(TSkiftetBo& bo, uint8_t skiftetBoArt, const std::string& kundeFil) {
  if (skiftetBoArt == cSkiftetBoSkattepligtigt) return false;
  bo.LoadSkiftetBo(kundeFil);
  TDoedsboRec& rec = SkiftetBoRecord(bo);
  bool nul = true;
  for (int person = 1; person <= 2; ++person) {
    GetDoedsboRecord(bo.Aktuelt(), person, rec);
    nul = IsSkattefriBoFieldsZero(rec) && nul;
  }
  return nul;
}

void ClearSkattefriBoFields(TSkiftetBo& bo, int person) { ClearFelter(bo, person, cSkattefriBoFelter); }

void ResetSkattefriBo(TSkiftetBo& bo, uint8_t skiftetBoArt, const std::string& kundeFil) {
  if (skiftetBoArt == cSkiftetBoSkattepligtigt) return;
  ResetFelter(bo, kundeFil, ClearSkattefriBoFields);
}

void ClearEngangsFields(TSkiftetBo& bo, int person) { ClearFelter(bo, person, cEngangsFelter); }

void ResetEngangsFields(TSkiftetBo& bo, const std::string& kundeFil) { ResetFelter(bo, kundeFil, ClearEngangsFields); }

bool IsUskiftetBoCouple(uint8_t civilstand, uint8_t doedPerson, uint8_t boArt) {
  return civilstand != 2 && doedPerson != 1 && boArt == 2;
}

int ChooseSkiftetBoPerson(bool silent, const TStamdataRec& stam) {
  const int person = stam.DodPerson == 3 ? 2 : stam.DodPerson == 2 ? 1 : 0;
  if (stam.CivilSt == 2 || stam.DodPerson != 4 || silent) return person;
  TPersonValg valg;
  valg.SetPersonNames(stam.Navn1.Get(), stam.Navn2.Get());
  if (valg.Execute() != TModalResult::mrOk) return 0;
  return valg.GetChosenPerson();
}
