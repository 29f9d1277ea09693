// The preliminary assessment: the order of the printout, the rates box, the overview, the tax
// computation and the part-year block. The field sections are in printforskudsfelter.cpp.
#include "taxmodule/printouts/computation/printforskudsopgoerelse.h"

#include "base/numdate.h"
#include "data/berparamrec.h"
#include "data/kunderec.h"
#include "taxcalc/driver/kundeberegning.h"
#include "taxmodule/printouts/forms/printaarsopgoerelse.h"
#include "taxmodule/printouts/resultatadapter.h"
#include "taxmodule/printouts/stamdatatekster.h"

namespace {

constexpr const char* cFoOpg = "FoOpg";
constexpr const char* cBrgn = "brgn";
constexpr int32_t cEgen = 20003;
constexpr const char* cAar = "2009";

// The overview's short tables are keyed row * 100 + column heading.
constexpr int32_t Kort(int32_t raekke, int32_t kolonne) { return raekke * 100 + kolonne; }

// The assessment's own codes: the result-block figures it prints under a line's code by their
// names, and the short tables of the overview. The shared table answers the rest.
#define KV_FELT(n, m) {n, [](const PersonResultat& r) { return r.m; }}
const TResultatFelter kResultatFelter{
    {
        KV_FELT(13015, UdlLempInd),
        KV_FELT(13016, EndeligZediRente),
        KV_FELT(13017, EndeligZediUdbytte),
        KV_FELT(13026, UdbZediHighFoerPF),
        KV_FELT(13033, Zazi),
        KV_FELT(13052, PersonligIndkomst),
        KV_FELT(13145, UdbZediModrUdl),
        KV_FELT(13160, CFCZedi),
        KV_FELT(13191, EjenZedi),
        KV_FELT(13273, SkraaNedslagFoerPF),
        KV_FELT(13275, ZediVrdStatBundEgetR),
        KV_FELT(13276, ZediVrdKommEgetR),
        KV_FELT(13277, ZediVrdStatBundAegteR),
        KV_FELT(13278, ZediVrdKommAegteR),
        KV_FELT(13322, BundZediFoerPF),
        KV_FELT(13323, MellZediFoerPF),
        KV_FELT(13324, TopZediFoerPF),
        KV_FELT(13325, KomZediFoerPF),
        KV_FELT(13327, KirkeZediFoerPF),
        KV_FELT(13424, VsoZedi),
        KV_FELT(13425, KAOZedi),
        KV_FELT(13426, IndkUdlZediE),
        KV_FELT(13427, IndkUdlZediH),
        KV_FELT(13450, SundZediFoerPF),
        // The tax card: deductions per month, fortnight, week and day; the free card with the
        // deduction beyond it; the B-tax instalment and the number of instalments.
        KV_FELT(Kort(44, 40), MdlFradr),
        KV_FELT(Kort(44, 41), FjortenDagFradr),
        KV_FELT(Kort(44, 42), UgeFradr),
        KV_FELT(Kort(44, 43), DagFradr),
        KV_FELT(Kort(13089, 45), RestFradr),
        KV_FELT(Kort(13089, 46), FriKort),
        KV_FELT(Kort(13124, 45), BZediRater),
        KV_FELT(Kort(13124, 46), BZediRate),
    },
    &ResultatFelter()};
#undef KV_FELT

// The rates of the tax card, in per cent.
bool ErSats(int32_t tekst) { return tekst == 13091 || tekst == 13186; }

bool DatoSat(uint16_t d) { return d != 0 && d != NoDateNum; }

}  // namespace

// ---- sources

TPrintForskudsOpgoerelse::TBelob TPrintForskudsOpgoerelse::F(const char* felt, bool negate, int32_t kode) {
  return FormatMatrixBelob(kode, S.Kunde().RecInd.Belob(felt), Person, 1, 12, 0, negate);
}

TPrintForskudsOpgoerelse::TBelob TPrintForskudsOpgoerelse::V(int blok, bool direkte, bool negate) {
  const TFeltCelle& c = VirkBeloebBlok(S, blok);
  if (direkte) return FormatBelob(negate, c.GetBel(Person, 1), 12, 0);
  return FormatMatrixBelob(20001, c, Person, 1, 12, 0, negate);
}

TPrintForskudsOpgoerelse::TBelob TPrintForskudsOpgoerelse::H(int post, int32_t kode, bool negate) {
  return FormatParBelob(kode, HelaarTal1[post].V, Person, 1, 12, 0, negate);
}

TPrintForskudsOpgoerelse::TBelob TPrintForskudsOpgoerelse::R(int32_t tekst, bool negate, int record) {
  const TResultatRecords* r = S.ResultatRecords();
  if (!r) return std::nullopt;
  const TResultatPar& par = record == 1 ? r->BResult : record == 2 ? r->FoerPeriode : r->FoerBo;
  const double v = kResultatFelter(par, Person, tekst);
  return FormatBelob(negate, v, 12, ErSats(tekst) ? 2 : 0);
}

TPrintForskudsOpgoerelse::TBelob TPrintForskudsOpgoerelse::P(const double (&par)[2], bool negate) {
  return FormatParBelob(cEgen, par, Person, 1, 12, 0, negate);
}

bool TPrintForskudsOpgoerelse::AlmBeregning() { return S.BerParam().Doedsfald == 0; }

// ---- line conventions

bool TPrintForskudsOpgoerelse::Forbered(const std::vector<TLinje>& linjer, bool flag) const {
  for (const TLinje& l : linjer)
    if (l.Belob) CheckPrintRule(*l.Belob, flag, l.Kontrol);
  return flag;
}

bool TPrintForskudsOpgoerelse::AddLinjer(const std::vector<TLinje>& linjer) {
  bool nogen = false;
  for (const TLinje& l : linjer) {
    if (!l.Belob) continue;
    bool print = false;
    CheckPrintRule(*l.Belob, print, l.Regel);
    if (!print) continue;
    AddBelobLinieK1K2(cBrgn, Sprog, l.Tekst, *l.Belob, l.Regel, l.Kolonne);
    nogen = true;
  }
  return nogen;
}

void TPrintForskudsOpgoerelse::AddTotal(int32_t tekst, const TBelob& belob) {
  if (belob)
    HiPrint->AddSection(sk_Body, "LineBelobK1K2", {"#B" + GetKontoTekst(cBrgn, Sprog, tekst) + "#b", "", *belob});
}

void TPrintForskudsOpgoerelse::AddLinjerMedTotal(const std::vector<TLinje>& linjer,
                                                 const std::vector<std::string>& streg, int32_t total,
                                                 const TBelob& belob) {
  if (Forbered(linjer)) AddStreg("LineBelobTopstregK1", streg);
  AddTotal(total, belob);
}

void TPrintForskudsOpgoerelse::AddStreg(const char* stil, const std::vector<std::string>& celler) {
  HiPrint->AddSection(sk_Body, stil, celler);
}

void TPrintForskudsOpgoerelse::DefineSektioner() { TPrintGlobal::DefineSektioner(); }

void TPrintForskudsOpgoerelse::AddAfsnitOverskriftVenstre(const std::string& tekst) {
  HiPrint->AddSection(sk_Body, "cAfsnitOvrLeft", {tekst});
}

void TPrintForskudsOpgoerelse::AddKorteKolonneOverskrift(uint8_t sprog, const int (&koder)[5]) {
  std::vector<std::string> celler;
  for (int k : koder) celler.push_back(k == -1 ? "" : GetBasisTekst(sprog, k));
  HiPrint->AddSection(sk_Body, "Korte5Koll", celler);
}

// ---- the printout

void TPrintForskudsOpgoerelse::Print(uint8_t sprog) {
  Sprog = sprog;
  if (Beregning) {
    LoadResultater(*Beregning);
    PersonSummer = PersonSummerAf(S, Beregning);
  }
  HelaarTal1 = GetResultat(1, 1);
  if (AddHeaderFooterSections) AddHeaderFooterSections(*HiPrint, Sprog);
  DefineSideOverskrift();
  DefineKorteKolonner();
  DefineSektioner();
  AddSideOverskrift(cFoOpg, 100);
  AddKommuneSatser();
  AddLuft();
  AddAdresse();
  AddOversigt();
  HiPrint->AddBlankSection(sk_Body, 0.1);
  AddSkatteberegning();
  AddLuft();
  HiPrint->NewPage();
  AddFeltAfsnit1();
  AddLuft();
  AddFeltAfsnit2();
  AddFeltAfsnit3();
  AddFeltAfsnit4();
  AddFeltAfsnit5();
  AddFeltAfsnit6();
  AddFeltAfsnit7();
  AddFeltAfsnit8();
  AddFeltAfsnit9();
  AddFeltAfsnit10();
  AddFeltAfsnit11();
  AddLuft();
  AddFeltAfsnit12();
  HiPrint->StartBlockProtect();
  AddVirksomhedsBeloeb(0, uForskud);
  if (UskiftetBo()) AddVirksomhedsBeloeb(1, uForskud);
  HiPrint->StopBlockProtect();
  AddDelAar();
  EndPrintout();
}

void TPrintForskudsOpgoerelse::AddOversigt() {
  const uint16_t d = S.Kunde().RecInd.Dato("0366").Value[Person - 1];
  const std::string dato = DatoSat(d) ? DateNumToStr(d, std::string(1, Formats.DateSeparator), true) : "";
  const std::vector<TLinje> kort = {
      {13091, R(13091), 2, 1, 2}, {13186, R(13186), 2, 1, 2}, {13092, R(13092), 2, 1, 2},
      {13093, R(13093), 2, 1, 2},
  };
  const TBelob k44[] = {R(Kort(44, 40)), R(Kort(44, 41)), R(Kort(44, 42)), R(Kort(44, 43))};
  const TBelob k13089[] = {R(Kort(13089, 45)), R(Kort(13089, 46))};
  const TBelob k13124[] = {R(Kort(13124, 45)), R(Kort(13124, 46))};
  // The deduction table's and the free card's figures pass rule 1: the block always has content.
  if (!AlmBeregning()) return;
  auto tekst = [](const TBelob& b) { return b.value_or(""); };
  auto udeladt = [](const TBelob& b) { return !b || *b == "0"; };

  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetKontoTekst(cFoOpg, Sprog, 101), ""});
  AddLuft();
  AddAfsnitOverskrift(GetKontoTekst(cFoOpg, Sprog, 102) + ":");
  AddKorte2KolLinie(cBrgn, Sprog, 366, dato, false, 0);
  for (const TLinje& l : kort)
    if (l.Belob) AddKorte2KolLinie(cBrgn, Sprog, l.Tekst, *l.Belob, true, l.Regel);
  HiPrint->StopBlockProtect();

  HiPrint->StartBlockProtect();
  AddLuft();
  if (!udeladt(k44[3])) {
    AddKorteKolonneOverskrift(Sprog, {-1, 40, 41, 42, 43});
    HiPrint->AddSection(sk_Body, "LineKorte5Koll",
                        {GetBasisTekst(Sprog, 44), tekst(k44[0]), tekst(k44[1]), tekst(k44[2]), tekst(k44[3])});
  }
  HiPrint->StopBlockProtect();

  for (const auto& [raekke, b] : {std::pair{13089, k13089}, std::pair{13124, k13124}}) {
    HiPrint->StartBlockProtect();
    AddLuft();
    if (!udeladt(b[1])) {
      AddKorteKolonneOverskrift(Sprog, {-1, 45, 46, -1, -1});
      HiPrint->AddSection(sk_Body, "LineKorte3Koll", {GetKontoTekst(cBrgn, Sprog, raekke), tekst(b[0]), tekst(b[1])});
    }
    if (raekke == 13124) AddLuft();
    HiPrint->StopBlockProtect();
  }
}

void TPrintForskudsOpgoerelse::AddSkatteberegning() {
  const bool begr = GetPersonBegrPct(Stamdata(), Person) != 0;
  auto r = [&](int32_t tekst, uint8_t regel, bool negate = false) { return TLinje{tekst, R(tekst, negate), regel, 1, regel}; };
  std::vector<TLinje> k1 = {
      r(13322, 1), r(13323, 2), r(13324, 2), r(13450, 1), r(13325, 1), r(13327, 1), r(13026, 2), r(13019, 2),
      r(13273, 2), r(13275, 2, true), r(13455, 2, true), r(13276, 2, true), r(13277, 2, true),
      r(13456, 2, true), r(13278, 2, true), r(13145, 2), r(13191, 2), r(13160, 2),
  };
  if (begr) {
    k1.push_back(r(13017, 2));
    k1.push_back(r(13016, 2));
  }
  for (const TLinje& l : {r(13424, 2), r(13425, 2), r(13426, 2), r(13427, 2), TLinje{576, F("0576", true, cEgen), 2, 1, 2},
                          TLinje{10096, V(110, true), 2, 1, 2}, r(13234, 2), r(13130, 2),
                          TLinje{18967, H(110, cEgen), 1, 1, 2}, r(13015, 2, true)})
    k1.push_back(l);
  const std::vector<TLinje> zazi = {{13033, R(13033), 2, 2, 1}};
  const std::vector<TLinje> andre = {{1003, F("1003", true, cEgen), 1, 2, 1},
                                     {1004, F("1004", true, cEgen), 1, 2, 1},
                                     {364, F("0364", false, cEgen), 2, 2, 2}};
  const std::vector<TLinje> i_alt = {{18925, H(72, cEgen), 2, 2, 1}};
  const std::vector<TLinje> bidrag = {{13119, R(13119), 1, 2, 1}, {13208, R(13208), 2, 2, 2}};
  const std::vector<TLinje> restskat = {{18943, H(90, cEgen), 1, 2, 1}, {18944, H(91, cEgen), 1, 2, 1}};
  bool flag = false;
  for (const std::vector<TLinje>* l : std::initializer_list<const std::vector<TLinje>*>{&k1, &zazi, &andre, &i_alt, &bidrag, &restskat}) flag = Forbered(*l, flag);
  if (!flag) return;

  const std::vector<std::string> streg = {"", "", " "};
  HiPrint->StartBlockProtect();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetKontoTekst(cFoOpg, Sprog, 103), ""});
  AddLuft();
  AddAfsnitOverskrift(GetKontoTekst(cFoOpg, Sprog, 104) + ":");
  AddLinjer(k1);
  AddStreg("LineBelobTopstregK1", streg);
  AddLinjer(zazi);
  AddStreg("LineBelobTopstregK2", streg);
  AddLinjer(andre);
  AddStreg("LineBelobTopstregK2", streg);
  AddLinjer(i_alt);
  AddDobbeltstreg();
  AddLuft();
  AddLinjer(bidrag);
  AddLuft();
  AddLinjer(restskat);
  HiPrint->StopBlockProtect();
}

void TPrintForskudsOpgoerelse::AddDelAar() {
  const TStamdataRec& st = Stamdata();
  const uint16_t d1 = StrToDateNum(std::string("31.12.") + cAar), d0 = StrToDateNum(std::string("01.01.") + cAar);
  if (st.SkplSlut[Person - 1] >= d1 && d0 >= st.SkplStart[Person - 1]) return;
  // The state-tax and municipal bases print under 13084 and 13097 here.
  const TResultatRecords* r = S.ResultatRecords();
  auto navn = [&](double (*figur)(const PersonResultat&)) -> TBelob {
    if (!r) return std::nullopt;
    return FormatBelob(false, figur(r->FoerBo[Person]), 12, 0);
  };
  const std::vector<TLinje> linjer = {{13084, navn(StatsskatIndkomst), 1, 2, 1},
                                      {13047, R(13047, false, 3), 1, 2, 1},
                                      {13050, R(13050, false, 3), 1, 2, 1},
                                      {13097, navn(KommuneGrundlag), 1, 2, 1}};
  HiPrint->StartBlockProtect();
  AddLuft();
  HiPrint->AddSection(sk_Body, "OverskriftCenterGraa", {GetKontoTekst(cFoOpg, Sprog, 114), ""});
  AddLuft();
  AddLinjer(linjer);
  HiPrint->StopBlockProtect();
}
