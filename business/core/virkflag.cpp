// Couple predicates, person ranges and the corrections of the business data.
#include "business/core/virkflag.h"

#include <cstring>

#include "base/prompt.h"
#include "base/regini.h"
#include "business/core/virkbesked.h"
#include "business/core/virkrec.h"
#include "platform/filetext.h"
#include "platform/folders.h"

bool EjerandelKanDeles(const TVirkSession& s) {
  return s.ErGift && s.ErSamlevUltimo && !s.HarUskiftetBo && !s.DoedsfaldIAaret && !s.ErUgift && !s.ErSamboende;
}

bool IsParFaellesKAO(const TVirkSession& s) { return EjerandelKanDeles(s); }

bool IsBeregningTilladt(const TVirkSession& s) {
  return !s.ErUgift && !s.ErSamboende && (s.DoedsfaldIAaret || (s.ErGift && s.ErSamlevUltimo && !s.HarUskiftetBo));
}

bool IsKAOPerson(const TVirkSession& s, int person) {
  return s.Person(person).Ordning == cOrdningKAO && s.Person(person).HarVirksomhed;
}

bool IsPSLPersonGift(const TVirkSession& s, int person) {
  return IsParFaellesKAO(s) && s.Person(person).Ordning == cOrdningPSL && s.Person(person).HarVirksomhed;
}

bool HarVSOPerson(const TVirkSession& s) {
  for (int p = 1; p <= 2; ++p)
    if (s.Person(p).HarVirksomhed && s.Person(p).Ordning == cOrdningVSO) return true;
  return false;
}

bool EnPersonHarOrdning(const TVirkSession& s, uint8_t ordning) {
  return s.Person(1).Ordning == ordning || s.Person(2).Ordning == ordning;
}

bool AlleVSO(const TVirkSession& s) {
  for (int p = 1; p <= 2; ++p)
    if (s.Person(p).HarVirksomhed && s.Person(p).Ordning != cOrdningVSO) return false;
  return true;
}

bool IsDispositionKomplet(const TVirkSession& s) {
  for (int p = 1; p <= 2; ++p)
    if (s.Person(p).HarVirksomhed && !s.Person(p).DispositionGodkendt) return false;
  return true;
}

bool PersonHarVirksomhedsskema(const TVirkSession& s, int person) {
  for (int i = 1; i <= s.Data().AntalVirk; ++i)
    if (s.Virk(i).DriftPerson == person && s.Virk(i).HovedtalKilde == 2) return true;
  return false;
}

bool HarVirksomhedsskema(const TVirkSession& s) {
  for (int i = 1; i <= s.Data().AntalVirk; ++i)
    if (s.Virk(i).HovedtalKilde == 2) return true;
  return false;
}

void GetVirkPersonRange(const TVirkSession& s, uint8_t& first, uint8_t& last) {
  const TStamdataRec& m = s.Stam();
  first = 1;
  last = 2;
  if (m.CivilSt == 2) {
    last = 1;
    return;
  }
  if (m.DodSkifte == 1 && (m.DodPerson == 2 || m.DodPerson == 3)) first = last = m.DodPerson == 2 ? 2 : 1;
}

bool PersonerMedOrdning(const TVirkSession& s, uint8_t ordning, uint8_t& first, uint8_t& last) {
  uint8_t fra = 0, til = 0;
  GetVirkPersonRange(s, fra, til);
  first = last = 0;
  bool fundet = false;
  for (int d = fra; d <= til; ++d) {
    if (s.Person(d).Ordning != ordning || !s.Person(d).HarVirksomhed) continue;
    fundet = true;
    if (d == 1) first = 1;
    else last = 2;
  }
  if (fundet) {
    if (first == 0) first = last;
    if (last == 0) last = first;
  }
  return fundet;
}

bool GetVSOPersoner(const TVirkSession& s, uint8_t& first, uint8_t& last) { return PersonerMedOrdning(s, cOrdningVSO, first, last); }
bool GetKAOPersoner(const TVirkSession& s, uint8_t& first, uint8_t& last) { return PersonerMedOrdning(s, cOrdningKAO, first, last); }
bool GetPSLPersoner(const TVirkSession& s, uint8_t& first, uint8_t& last) { return PersonerMedOrdning(s, cOrdningPSL, first, last); }

std::string GetPersonNavn(const TVirkSession& s, int person) {
  if (person == 1) return s.Stam().Navn1.Get();
  if (person == 2) return s.Stam().Navn2.Get();
  return {};
}

bool SetDefaultEjerandel(const TVirkSession& s, uint8_t driftPerson, double& andel) {
  if (EjerandelKanDeles(s)) return false;
  double maal;
  if (driftPerson == 1) maal = 100;
  else if (driftPerson == 2) maal = 0;
  else return false;
  if (andel == maal) return false;
  andel = maal;
  return true;
}

bool AdjustVirkData(TVirkSession& s) {
  if (!IsFoersteVirkAktiv(s)) return false;
  bool aendret = false;
  if (IsBeregningTilladt(s)) {
    if (!s.DoedsfaldIAaret)
      for (int p = 1; p <= 2; ++p) {
        const double overfoert = s.Person(3 - p).OverfoertMedarbejdendeAegtefaelle;
        if (s.Person(p).IndkomstMedarbejdendeAegtefaelle != overfoert) {
          s.Person(p).IndkomstMedarbejdendeAegtefaelle = overfoert;
          aendret = true;
        }
      }
  } else {
    for (int p = 1; p <= 2; ++p) {
      TVirkPersonRec& pr = s.Person(p);
      if (pr.OverfoertMedarbejdendeAegtefaelle != 0 || pr.IndkomstMedarbejdendeAegtefaelle != 0) aendret = true;
      pr.OverfoertMedarbejdendeAegtefaelle = 0;
      pr.IndkomstMedarbejdendeAegtefaelle = 0;
    }
  }
  if (!EjerandelKanDeles(s))
    for (int i = 1; i <= s.Data().AntalVirk; ++i) {
      TVirkRecord& v = s.Virk(i);
      double andel = v.EjerandelPerson1;
      if (SetDefaultEjerandel(s, v.DriftPerson, andel)) {
        v.EjerandelPerson1 = andel;
        aendret = true;
      }
    }
  if (aendret) ResetPersonVirkData(s);
  return aendret;
}

bool MasterDataChanged(const TVirkSession& s, const std::array<const TVirkRecord*, cMaxVirk>& copies) {
  for (int i = 1; i <= s.Data().AntalVirk && i <= cMaxVirk; ++i) {
    const TVirkRecord* c = copies[static_cast<std::size_t>(i - 1)];
    if (!c) return true;
    const TVirkRecord& v = s.Virk(i);
    if (v.VirkNavnZedi.Len != c->VirkNavnZedi.Len || v.VirkNavnZedi.Bytes() != c->VirkNavnZedi.Bytes() ||
        v.Udenlandsk != c->Udenlandsk || v.Nystartet != c->Nystartet || v.EjerandelPerson1 != c->EjerandelPerson1 ||
        v.DriftPerson != c->DriftPerson || v.HovedtalKilde != c->HovedtalKilde || v.Afstaaet != c->Afstaaet ||
        v.AfstaaetAndel != c->AfstaaetAndel || v.AntalMaaneder != c->AntalMaaneder ||
        v.FortsatAdskillelse != c->FortsatAdskillelse || v.KontantNettovederlag != c->KontantNettovederlag ||
        v.Hale.Omdannet != c->Hale.Omdannet || v.Hale.OmdannetAndel != c->Hale.OmdannetAndel ||
        v.Hale.NedsaetterAnskaffelsessum != c->Hale.NedsaetterAnskaffelsessum ||
        v.Hale.KontantVaerdiVederlag != c->Hale.KontantVaerdiVederlag ||
        v.Hale.AfkastgrundlagOmdannet != c->Hale.AfkastgrundlagOmdannet)
      return true;
  }
  return false;
}

void ClearVirkVSOOplysninger(TVirkSession& s, int person) {
  for (int i = 1; i <= s.Data().AntalVirk; ++i)
    if (s.Virk(i).DriftPerson == person) s.Virk(i).VirkVSOOplysninger = TVsoBlok{};
}

bool PrintChoiceChanged(const TVirkSession& s, const uint8_t (&printValg)[2][10], const uint8_t (&printVirk)[cMaxVirk]) {
  const TVirkKundeRecord& k = s.VirkKunde();
  return std::memcmp(k.PrintValg, printValg, sizeof printValg) != 0 ||
         std::memcmp(k.PrintVirk, printVirk, sizeof printVirk) != 0;
}

bool CheckBeregningMulig(const TVirkSession& s) {
  if (!s.DoedsfaldIAaret) return true;
  Prompt().Message("Beregningen kan ikke foretages,\r\n\r\nda der er skiftet bo.", TMsgKind::Warning);
  return false;
}

void CopyHeaderFooterFiles(const std::string& lastYearInstallFolder, const std::string& shippedFolder,
                           const std::string& userFolder) {
  const std::string kilde = lastYearInstallFolder.empty() ? std::string() : lastYearInstallFolder + "/Indstillinger/";
  for (const auto& [sidsteAar, iAar] : {std::pair{HeadVIFilNavn("08"), HeadVIFilNavn("09")},
                                        std::pair{FootVIFilNavn("08"), FootVIFilNavn("09")}}) {
    const std::string til = userFolder + "/" + iAar;
    // A failed copy is ignored: the editor and the printout start from the shipped file then.
    if (!kilde.empty() && PlatformCopyIfMissing(FindFileNoCase(kilde + sidsteAar), til)) continue;
    if (!shippedFolder.empty()) PlatformCopyIfMissing(FindFileNoCase(shippedFolder + "/" + iAar), til);
  }
}

bool IsCtrlF5Key(uint16_t key, uint8_t shift) { return key == 116 && shift == 4; }

bool IsAutoEnterKey(uint16_t key, uint8_t shift) { return key == 13 && shift == 0; }

bool AutoEnterSetting() { return ReadBoolSetting(0, ApplicationTitle(), 1, "Settings", "AutoEnter", {}, {}, {}, false, false); }
