// The sub-specifications printout: frame, groups, one table per specification, table rows.
#include "taxmodule/printouts/forms/printuspec.h"

#include <cmath>

#include "base/prompt.h"
#include "base/tpstring.h"
#include "data/doedsbo.h"
#include "data/helaar.h"
#include "data/ktotxtny.h"
#include "data/sspcobj.h"
#include "data/virklink.h"
#include "data/zedikunde.h"
#include "taxcalc/foreign/landetabel.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxcalc/foreign/virkberegning.h"
#include "taxmodule/printouts/kontotekstlinjer.h"
#include "taxmodule/printouts/udskrivning.h"

namespace {

constexpr const char* cUSpec = "USpec";

TFontDesc TimesNewRoman10(uint8_t style) {
  TFontDesc f;
  f.Name = "Times New Roman";
  f.SetSize(10);
  f.Style = style;
  return f;
}

// The account texts reader of one build, closed whatever happens.
struct TLaeserLukker {
  KtRec& Kt;
  ~TLaeserLukker() { CloseKontoTekstFil(Kt); }
};

}  // namespace

TUSpec::TUSpec(TKundeSession& s, const TPrintFormats& formats, TProgPrint* progPrint,
               std::shared_ptr<IDoedsboBeregning> beregning)
    : TPrintGlobal(s, formats, progPrint),
      KontoTekstSti(GetKontoTekstFilePath()),
      EgetBo(beregning ? std::move(beregning) : std::make_shared<TSkiftetBoBeregning>(s)) {}

void TUSpec::Print(uint8_t sprog) {
  Sprog = sprog;
  Fonte[0] = Fonte[1] = TimesNewRoman10(0);
  DefineSideHeader(Fonte[0]);
  FedUnderstregFont = TimesNewRoman10(TFontDesc::fsBold | TFontDesc::fsUnderline);
  DefineBlanketOverskrift("BlanketOverskrift", {14.0, 1.0}, FedUnderstregFont, Fonte[1], 0.6, 0, 0);
  BuildPrintout();
}

void TUSpec::BuildPrintout() {
  HiPrint->ClearPageHeader();
  HiPrint->ClearBody();
  KtRec laeser;
  laeser.FilNavn = KontoTekstSti;
  TLaeserLukker lukker{laeser};
  // Without the account texts the estate titles cannot be read: say so rather than print an
  // empty document.
  if (!OpenKontoTekstFil(laeser)) throw excpKontotekstError(KontoTekstFilMangler(KontoTekstSti));
  AddUnderspecifikationer(Person, laeser);
  KontoTekstLaeser = nullptr;
  KontoTekstFil.Close();
  BasisTekstFil.Close();
  LandeTekstFil.Close();
}

uint8_t TUSpec::Beregningstype(int person) const {
  return S.Kunde().RecInd.Bytes("2901").Value[person - 1];
}

std::string TUSpec::USpec(int32_t nr) { return GetKontoTekst(cUSpec, Sprog, nr); }

void TUSpec::AddUnderspecifikationer(uint8_t person, KtRec& laeser) {
  KontoTekstLaeser = &laeser;
  FormFil = Beregningstype(person) == 2 ? "04030" : "04003";
  const TBerParamRec& bp = S.BerParam();
  Delaar = IsPartYearToConvert(bp, Stamdata(), person) && !bp.BegrSkattepligt;
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, Sprog);
  DefineSideOverskrift();
  DefineTabelSektioner(Delaar);
  AddSideOverskrift(cUSpec, 100);
  AddAdresse();
  AddLuft();
  VentendeKatagori = USpec(101);
  VentendeUnderKatagori = USpec(130);

  const auto& g = ReturGrupper();
  AddGruppe(g[0], Delaar);
  if (Stamdata().Pgf48E[person - 1]) AddGruppe(g[1], Delaar);
  if (Beregningstype(1) == 1) AddGruppe(g[2], Delaar);
  if (Beregningstype(1) == 2) AddGruppe(g[3], Delaar);
  AddGruppe(g[4], Delaar);
  AddGruppe(g[5], false);
  // The estate is computed into the printout's own estate object; a failing check shows its
  // remark and leaves the group out.
  if (ErBoPerioder(S) && EgetBo.LoadAndBeregnSkiftetBo(person, KundeFil, Stamdata())) AddDoedsboGruppe();
  if (S.ZediKunde().UdlandActive) AddUdlandGruppe();
}

bool TUSpec::Opfyldt(TBetingelse b) const {
  switch (b) {
    case TBetingelse::Altid: return true;
    case TBetingelse::PersonForeloebig: return Beregningstype(Person) == 2;
    case TBetingelse::PersonEndelig: return Beregningstype(Person) != 2;
    case TBetingelse::Person1Foreloebig: return Beregningstype(1) == 2;
    case TBetingelse::Person1Endelig: return Beregningstype(1) == 1;
    case TBetingelse::Begraenset: return S.BerParam().BegrSkattepligt != 0;
    case TBetingelse::IkkeBegraenset: return S.BerParam().BegrSkattepligt == 0;
  }
  return false;
}

void TUSpec::AddGruppe(const TGruppe& g, bool delaar) {
  for (const TRaekke& r : g.Raekker) {
    if (r.Type == 1) {
      VentendeKatagori = USpec(r.Nr);
    } else if (r.Type == 2) {
      VentendeUnderKatagori = USpec(r.Nr);
    } else if (Opfyldt(r.Betingelse)) {
      const std::string fil = *r.Fil ? r.Fil : FormFil;
      if (r.Kontrolleret)
        AddFeltSpecChecked(fil, r.Felt, delaar, r.Alternativ, r.Art, r.OverskriftArt, r.Kolonne, Person, r.Vist, r.Nr);
      else
        AddFeltSpec(fil, r.Felt, delaar, r.Alternativ, r.Art, r.OverskriftArt, r.Kolonne, Person, r.Vist, r.Nr);
    }
  }
}

void TUSpec::AddDoedsboGruppe() {
  struct TTitler {
    bool& Flag;
    ~TTitler() { Flag = false; }
  } titler{KontoTekstTitler = true};
  VentendeKatagori = USpec(111);
  const uint8_t boArt = Stamdata().SkiftetBoArt;
  for (const auto& [underKatagori, felter] : DoedsboFelter()) {
    VentendeUnderKatagori = USpec(underKatagori);
    for (int32_t felt : felter) {
      int indeks = 0;
      try {
        indeks = DoedsboBeloebIndeks(felt);
      } catch (const ERangeError&) {
        continue;  // the estate block keeps no amount, so no lines, for this field
      }
      AddSpec("", EgetBo.Aktuelt().Beloeb(indeks).GetValue(Person), "", MapDoedsboFeltNr(felt, boArt), 3, 7, false,
              false);
    }
  }
}

std::string TUSpec::UdlandAfsnitTekst(const TUdlandKompRec& rec, int afsnit) {
  switch (afsnit) {
    case 1: return "§33 A, Fuld lempelse";
    case 2: return "§33 A, Halv lempelse";
    case 3: return "§33 C (D.I.S.)";
    case 4: return "§33";
    default: break;
  }
  // A code the country table does not know names no country; it is never cut to a byte.
  std::string navn;
  if (const int pos = FindLandIndex(false, true, rec.Land(afsnit).LandKode()); pos > 0) {
    uint8_t kode = 0;
    GetLandNavn(static_cast<uint16_t>(pos), kode, navn);
  }
  return "Land: " + navn;
}

void TUSpec::AddUdlandGruppe() {
  VentendeKatagori = USpec(112);
  TKundeRec& kunde = S.Kunde();
  auto rec = std::make_unique<TUdlandKompRec>();
  LoadVirkBeregningRecord(*rec, kunde.GetKomponentMark(), S.ZediKunde(), kunde);
  static constexpr std::pair<int, uint8_t> cFelter[] = {{16043, 5}, {16045, 3}, {16070, 6}, {16095, 6}, {16071, 3}};
  for (int afsnit = 4; afsnit <= 19; ++afsnit) {
    if (!HasVirkDataForPerson(*rec, afsnit, Person)) continue;
    VentendeUnderKatagori = UdlandAfsnitTekst(*rec, afsnit);
    for (const auto& [felt, art] : cFelter)
      if (const TSSpcFelt0Obj* v = GetUdlandFeltValueObj(S, felt, Person, afsnit))
        AddSpec("04012", *v, "", felt, art, 7, Delaar, false);
  }
}

bool TUSpec::IsFeltSpecPrintable(const std::string& feltNr) {
  return !(VirkModulAktiv(S) && IsVirkLockedFeltStr(feltNr));
}

void TUSpec::AddFeltSpecChecked(const std::string& tekstFil, const std::string& feltNr, bool delaar, bool alternativ,
                                uint8_t tabelArt, uint8_t overskriftArt, uint8_t kolonne, uint8_t person,
                                const std::string& vist, int32_t tekstNr) {
  if (IsFeltSpecPrintable(feltNr))
    AddFeltSpec(tekstFil, feltNr, delaar, alternativ, tabelArt, overskriftArt, kolonne, person, vist, tekstNr);
}

void TUSpec::AddFeltSpec(const std::string& tekstFil, const std::string& feltNr, bool delaar, bool alternativ,
                         uint8_t tabelArt, uint8_t overskriftArt, uint8_t kolonne, uint8_t person,
                         const std::string& vist, int32_t tekstNr) {
  try {
    const std::string noegle = LeftZeroPad(feltNr, 4);
    const TSKundeObj* kunde = S.ZediKunde().KundeObj.get();
    const auto* felt = dynamic_cast<const TSDoubFeltObj*>(kunde ? kunde->FindFeltObj(noegle) : nullptr);
    if (!felt) throw ERangeError("Intet beløbsfelt " + noegle);
    AddSpec(tekstFil, felt->GetValue(person, kolonne), vist, tekstNr, tabelArt, overskriftArt, delaar, alternativ);
  } catch (const std::exception&) {
    Prompt().SetBusy(false);
    ShowError("Der er opstået en fejl i.f.m. udskrivning af \"Underspecifikationer\": \r\nSpecKode = " + feltNr);
    throw;
  }
}

void TUSpec::AddKatagoriHeader(const std::string& tekst) {
  Raekke("KatagoriHeader", {tekst});
  AddLuft();
}

void TUSpec::AddSpec(const std::string& tekstFil, const TSSpcFelt0Obj& v, const std::string& vist, int32_t tekstNr,
                     uint8_t tabelArt, uint8_t overskriftArt, bool delaar, bool alternativ) {
  const int n = v.Count();
  if (n == 0) return;
  C[0] = C[1] = A[0] = A[1] = D[0] = D[1] = B[0] = B[1] = 0;
  HiPrint->StartBlockProtect();
  std::string titel;
  if (KontoTekstTitler)
    ReadKontoTekst(*KontoTekstLaeser, tekstNr, titel);
  else
    titel = vist + " " + GetKontoTekst(tekstFil, Sprog, tekstNr);
  titel = TrimBlanks(titel);
  if (!VentendeKatagori.empty()) {
    AddKatagoriHeader(VentendeKatagori);
    VentendeKatagori.clear();
  }
  if (!VentendeUnderKatagori.empty()) {
    Raekke("UnderKatagoriHeader", {VentendeUnderKatagori});
    AddLuft();
    VentendeUnderKatagori.clear();
  }
  const double ingen[9] = {};
  AddTabelLinie(nullptr, tabelArt, 0, false, ingen, titel, delaar, alternativ, overskriftArt);
  for (int i = 1; i <= n; ++i) {
    const auto* l = dynamic_cast<const TSSpcLineObj*>(v.GetLine(i - 1));
    if (!l) continue;
    bool tom = TrimBlanks(l->GetText()).empty();
    for (double b : l->Bel) tom = tom && b == 0;
    if (!tom) AddTabelLinie(l, tabelArt, i, false, ingen, titel, delaar, alternativ, overskriftArt);
  }
  double s[9];
  SumSpcLines(v, s);
  AddTabelLinie(nullptr, tabelArt, n, true, s, titel, delaar, alternativ, overskriftArt);
  AddLuft();
  HiPrint->StopBlockProtect();
  AddMiniLuft();
}

std::string TUSpec::GetKolonneTekst(uint8_t overskriftArt) {
  if (overskriftArt == 1) return "Formue";
  if (overskriftArt >= 2 && overskriftArt <= 11) return USpec(overskriftArt + 159);
  if (overskriftArt == 12) return USpec(174);
  return {};
}
