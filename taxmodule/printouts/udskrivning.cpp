#include "taxmodule/printouts/udskrivning.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "data/dageperiode.h"
#include "data/doedsbo.h"
#include "data/kundesession.h"
#include "data/zedikunde.h"
#include "print/prtglo.h"
#include "print/prtprog.h"
#include "taxcalc/driver/datatest.h"
#include "taxcalc/foreign/udlandkomp.h"
#include "taxmodule/printouts/printglobal.h"
#include "taxmodule/printouts/printvalg.h"
#include "taxcalc/estates/skiftetbo.h"

namespace {

bool LaesIndstilling(const char* sektion, const char* noegle) {
  return ReadBoolSetting(0, "", 1, sektion, noegle, GetWinDir() + GetDefaultIniName(), sektion, noegle, false, true);
}

const TStamdataRec& Stam(TKundeSession& s) { return s.StamData().Rec; }

// The stored foreign-income components record, when the customer keeps one with data of the
// person.
std::unique_ptr<TUdlandKompRec> UdlandRecord(TKundeSession& s, int person) {
  const TDataKilde k{s.Kunde(), s.Sum1(), s.BerParam(), Stam(s), &s.ZediKunde(), nullptr};
  if (!HasLagretVirkData(k, person, false, false)) return nullptr;
  auto rec = std::make_unique<TUdlandKompRec>();
  std::memcpy(rec.get(), s.ZediKunde().UdlandObj->Record.data(), cUdlandKompRecSize);
  return rec;
}

// Foreign income and foreign business income of the person, over the entries but the third. The
// foreign-business return needs no flag of the tax record beside the entries' own business income:
// such a flag would only say that the person has foreign business income, which the entries are the
// one source of, so a flag kept apart could only disagree with them.
struct TUdlandIndkomst {
  bool Indk = false, Virk = false;
};
TUdlandIndkomst UdlandIndkomst(TKundeSession& s, int person) {
  TUdlandIndkomst u;
  const std::unique_ptr<TUdlandKompRec> rec = UdlandRecord(s, person);
  if (!rec) return u;
  for (int i = 1; i <= 19; ++i) {
    if (i == 3) continue;
    u.Indk = u.Indk || HasUdlandKompBeloeb(*rec, i, person);
    u.Virk = u.Virk || HasLandIndkomst(*rec, i, person);
  }
  return u;
}

// The saved-surplus amounts of the person's estate record, read from the file into a block of
// its own.
bool HarOpsparetOverskud(const std::string& kundeFil, int person) {
  // A customer never saved has no estate block yet.
  if (!std::filesystem::exists(kundeFil)) return false;
  const std::unique_ptr<TPrvdDoedsboObj> blok = LoadDoedsboFromFile(kundeFil);
  if (!blok) return false;
  auto rec = std::make_unique<TDoedsboRec>();
  GetDoedsboRecord(*blok, person, *rec);
  return HasOpsparetOverskud(*rec);
}

bool ErFaelles(TUdskrift art) {
  return art == TUdskrift::Koncentreret || art == TUdskrift::Detaljeret || art == TUdskrift::Satser ||
         art == TUdskrift::DetaljeretEjendomme;
}

// The common printouts that go to the person outside a divided estate; the rates printout
// stays with person 1, so its columns keep the order of their headings 1 and 2.
bool FlyttesTilAnden(TUdskrift art) { return ErFaelles(art) && art != TUdskrift::Satser; }

// The name of a printout's job, and of a file of its own: the printout, and its person.
std::string JobTitel(TUdskrift art, uint8_t person) {
  return std::string(UdskriftDef(art).Navn) + (ErFaelles(art) ? "" : " for person " + std::to_string(person));
}

// With the setting "Printing" off a print puts every printout into one job.
bool EtJobAf(bool udskriv) { return udskriv && !LaesIndstilling("DefaultSetting", "Printing"); }

bool ErSelvangivelsesArt(uint8_t k) {
  return k == cBlanketSelvangivelse || k == cBlanketBegraenset || k == cBlanketDoedsbo || k == 7;
}

// One run of the print-all: the steps in their order. With Jobs the run only lists the jobs it
// would start.
class TUdskrivAlle {
public:
  TUdskrivAlle(TUdskriftMiljoe& m, const TPrintValg& v, bool udskriv, std::vector<TPrtJob>* jobs = nullptr)
      : M(m), S(m.Session), V(v), Sprog(v.EngelskeTekster ? 1 : 0), Direkte(udskriv),
        O(BeregningOpsaetningAf(m.Session)), Jobs(jobs) {}

  void Koer() {
    for (uint8_t p = 1; p <= 2; ++p) {
      if (V.P(p, pvForskudsskema)) Trin(TUdskrift::ForskudsSkema, p);
      if (V.P(p, pvForskudsopgoerelse)) Trin(TUdskrift::ForskudsOpgoerelse, p);
      if (V.P(p, pvSelvangivelse)) Step([&] { ValgtSelvangivelse(p); });
      if (V.P(p, pvAarsopgoerelse)) Step([&] { ValgtAarsopgoerelse(p); });
      if (HasEjendomAfType(S, p, 2) && V.Ejendomsskema[p - 1]) Trin(TUdskrift::EjdSkema, p);
      if (V.P(p, pvUnderspecifikationer) && HasUnderspecifikationer(S, M.KundeFil, p))
        Trin(TUdskrift::Underspecifikationer, p);
    }
    const uint8_t faelles = FaellesPerson(S, 1);
    if (V.Koncentreret) Trin(TUdskrift::Koncentreret, faelles);
    if (V.Detaljeret) Trin(TUdskrift::Detaljeret, faelles);
    // Without a property the property details would be an empty page.
    if (V.DetaljerEjendomme && (HasEjendom(S, 1) || HasEjendom(S, 2))) Trin(TUdskrift::DetaljeretEjendomme, faelles);
    if (V.Satser) Trin(TUdskrift::Satser, 1);
    AfslutJob();
  }

private:
  // Each step starts its own print job when the setting asks for one job per printout.
  template <class F>
  void Step(F f) {
    AfslutJob();
    f();
  }
  void Trin(TUdskrift art, uint8_t p) {
    Step([&] { Een(art, p); });
  }
  void AfslutJob() {
    if (!Jobs && !M.EtJob && M.Printer.Printing()) M.Printer.EndDoc();
  }
  void Een(TUdskrift art, uint8_t p) {
    // One job per printout: into a file, each its own file.
    const int32_t nummer = Direkte && !M.EtJob ? ++Job : 0;
    if (Jobs) {
      if (!M.EtJob || Jobs->empty()) Jobs->push_back({nummer, JobTitel(art, p)});
      return;
    }
    if (nummer > 0) M.Printer.JobFileNumber = nummer;
    Udskriv(M, art, p, Sprog, Direkte);
  }

  void ValgtSelvangivelse(uint8_t p) {
    const uint8_t k = V.BlanketType[p - 1];
    if (k == cBlanketSelvangivelse) {
      if (!O.FaellesMedAfdoed) {
        Een(TUdskrift::UdvidetSelvangivelse, p);
        ValgtEjendom(p, true);
        if (HasTabTilFremfoersel(S, p)) Een(TUdskrift::TabUnder, p);
        if (HasUdligningsordning(S, p)) Een(TUdskrift::UdlignOrdn, p);
      } else if (p == O.Efterlevende) {
        Een(TUdskrift::UdvidetSelvangivelse, p);
        Een(TUdskrift::HlpSkema, p);
        ValgtEjendom(p, true);
      }
    } else if (k == cBlanketBegraenset) {
      Een(TUdskrift::BegraensetSelvangivelse, p);
      ValgtEjendom(p, true);
      if (HasUdligningsordning(S, p)) Een(TUdskrift::UdlignOrdn, p);
    } else if (k == cBlanketDoedsbo && ErBoPerioder(S)) {
      const uint8_t afdoed = S.BerParam().AfdoedPerson;
      if (afdoed == p || afdoed == 3) {
        Een(TUdskrift::DoedSelvangivelse, p);
        if (HarOpsparetOverskud(M.KundeFil, p)) Een(TUdskrift::DoedOpsparetOverskud, p);
      }
    }
    if (!ErSelvangivelsesArt(k)) return;
    ValgtUdlandOgEjendom(p);
    if (O.FaellesMedAfdoed) ValgtUdlandOgEjendom(static_cast<uint8_t>(3 - p));
    if (HasFelter0001Til0121(S.Kunde(), p)) Een(TUdskrift::KapitalForklaring, p);
  }

  void ValgtUdlandOgEjendom(uint8_t p) {
    const TUdlandIndkomst u = UdlandIndkomst(S, p);
    if (u.Virk) Een(TUdskrift::UdenlandskVirkIndk, p);
    if (u.Indk) Een(TUdskrift::UdenlandskIndk, p);
    ValgtEjendom(p, false);
  }

  void ValgtEjendom(uint8_t p, bool danske) {
    if (HasEjendomBilag(S, p, danske))
      Een(danske ? TUdskrift::EjendomDanske : TUdskrift::EjendomUdenlandske, p);
  }

  void ValgtAarsopgoerelse(uint8_t p) {
    if (O.FaellesMedAfdoed) {
      if (p == O.Efterlevende) Een(TUdskrift::Aarsopgoerelse, p);
    } else if (ErBoPerioder(S) && IsPersonMarkedInStamdata(Stam(S), p)) {
      Een(TUdskrift::DoedAarsopgoerelse, p);
    } else {
      Een(TUdskrift::Aarsopgoerelse, p);
    }
  }

  TUdskriftMiljoe& M;
  TKundeSession& S;
  const TPrintValg& V;
  const uint8_t Sprog;
  const bool Direkte;
  const TBeregningOpsaetning O;
  std::vector<TPrtJob>* const Jobs;
  int32_t Job = 0;
};

}  // namespace

void TUdskriftOpgave::Forbered(TPrintGlobal& p) const {
  p.Person = Person;
  p.UdeladNul = M.IngenNulbeloeb;
  if (!M.TekstMappe.empty()) p.TekstMappe = M.TekstMappe;
  TUdskriftForm* form = &Form;
  p.AddHeaderFooterSections = [form](THiPrintNT& hi, uint8_t language) {
    form->AddHeaderFooterSections(hi, language == 1);
  };
}

bool ErBoPerioder(TKundeSession& s) { return s.BerParam().SkiftetBo != 0; }

uint8_t FaellesPerson(TKundeSession& s, uint8_t person) {
  const TStamdataRec& st = Stam(s);
  if (st.DodSkifte == 1 && person == 1 && IsSkiftetBoPerson(1, st.DodPerson, st.DodSkifte) &&
      HasPersonOutsideSkiftetBo(st.CivilSt, st.DodPerson, st.DodSkifte))
    return static_cast<uint8_t>(3 - person);
  return person;
}

void Udskriv(TUdskriftMiljoe& m, TUdskrift art, uint8_t person, uint8_t sprog, bool udskriv) {
  const TUdskriftDef& d = UdskriftDef(art);
  if (d.Sprog == TUdskriftSprog::Dansk || (d.Sprog == TUdskriftSprog::DanskVedBoPerioder && ErBoPerioder(m.Session)))
    sprog = 0;
  TZediKodeKilde kilde = m.Kilde;
  kilde.Language = sprog;
  if (!m.Printer.Printing()) m.Printer.Title = JobTitel(art, person);
  const std::unique_ptr<TUdskriftForm> form = m.NyForm(m, kilde);
  form->ProgPrint.KeepJobOpen = m.EtJob;
  // The form's own switches: a printout built inside another's run leaves the other's alone.
  TFormPrintoutScope scope(form->ProgPrint.GetEngineState(), d.GrafikAltid || LaesIndstilling("Print", "Grafik"));
  const TUdskriftOpgave opgave{m, person, sprog, *form};
  const std::unique_ptr<TPrintGlobal> p = m.Bygger ? m.Bygger(art, opgave) : d.Byg(opgave);
  if (m.Bygget) m.Bygget(art, person, sprog, *p);
  form->SetHiPrint(*p->HiPrint);
  p->HiPrint->ProgPrint = &form->ProgPrint;
  if (udskriv) form->PrintDirect();
  else if (m.Vis) m.Vis(*form);
  else form->PreviewAndPrint();
}

void UdskrivValgte(TUdskriftMiljoe& m, const TPrintValg& valg, bool udskriv) {
  const bool nul = m.IngenNulbeloeb;
  m.IngenNulbeloeb = valg.IngenNulbeloeb;
  m.EtJob = EtJobAf(udskriv);
  TUdskrivAlle alle(m, valg, udskriv);
  auto tilbage = [&] {
    // One job is ended with what it holds, also after a failure: the printed stay printed.
    if (m.EtJob && m.Printer.Printing()) m.Printer.EndDoc();
    m.EtJob = false;
    m.Printer.JobFileNumber = 0;
    m.IngenNulbeloeb = nul;
  };
  try {
    alle.Koer();
  } catch (const std::exception& e) {
    try {
      tilbage();
    } catch (const std::exception&) {
    }
    ShowError(std::string("Der er opstået en fejl ved udskrivning.\n") + e.what());
    throw;
  }
  tilbage();
}

std::vector<TPrtJob> UdskriftJobs(TUdskriftMiljoe& m, const TPrintValg& valg) {
  std::vector<TPrtJob> jobs;
  const bool etJob = m.EtJob;
  m.EtJob = EtJobAf(true);
  try {
    TUdskrivAlle(m, valg, true, &jobs).Koer();
  } catch (...) {
    m.EtJob = etJob;
    throw;
  }
  m.EtJob = etJob;
  return jobs;
}

// ---- The pick list ----

namespace {

class TVisListe {
public:
  TVisListe(TUdskriftMiljoe& m, const TPrintValg& v) : M(m), S(m.Session), V(v), O(BeregningOpsaetningAf(m.Session)) {}

  std::vector<TVisPost> Byg() {
    const TStamdataRec& st = Stam(S);
    auto skiftet = [&st](int p) { return IsSkiftetBoPerson(p, st.DodPerson, st.DodSkifte); };
    const bool udenfor = HasPersonOutsideSkiftetBo(st.CivilSt, st.DodPerson, st.DodSkifte);
    for (uint8_t p = 1; p <= 2; ++p)
      if (V.P(p, pvForskudsskema) && !skiftet(p)) Add("Forskudsskema for person ", TUdskrift::ForskudsSkema, p);
    for (uint8_t p = 1; p <= 2; ++p)
      if (V.P(p, pvForskudsopgoerelse) && !skiftet(p))
        Add("Forskudsopgørelse for person ", TUdskrift::ForskudsOpgoerelse, p);
    if (udenfor && V.Koncentreret) AddFaelles("Koncentreret skatteberegning", TUdskrift::Koncentreret);
    if (udenfor && V.Detaljeret) AddFaelles("Detaljeret skatteberegning", TUdskrift::Detaljeret);
    if (udenfor && V.Satser) AddFaelles("Satser og grænsebeløb", TUdskrift::Satser);
    for (uint8_t p = 1; p <= 2; ++p)
      if (udenfor && !skiftet(p) && HasEjendomAfType(S, p, 2) && V.Ejendomsskema[p - 1])
        Add("Forskudsskema Ejendomsværdiskat for person ", TUdskrift::EjdSkema, p);
    if (udenfor && (HasEjendom(S, 1) || HasEjendom(S, 2)) && V.DetaljerEjendomme)
      AddFaelles("Detaljer om ejendomme", TUdskrift::DetaljeretEjendomme);
    for (uint8_t p = 1; p <= 2; ++p)
      if (V.P(p, pvSelvangivelse)) AddSelvangivelser(p);
    for (uint8_t p = 1; p <= 2; ++p)
      if (V.P(p, pvAarsopgoerelse)) AddAarsopgoerelse(p);
    for (uint8_t p = 1; p <= 2; ++p)
      if (V.P(p, pvUnderspecifikationer) && HasUnderspecifikationer(S, M.KundeFil, p))
        Add("Underspecifikationer for person ", TUdskrift::Underspecifikationer, p);
    return std::move(Liste);
  }

private:
  void Add(const std::string& tekst, TUdskrift art, uint8_t p) {
    Liste.push_back({tekst + std::to_string(p), art, p});
  }
  void AddFaelles(const std::string& tekst, TUdskrift art) { Liste.push_back({tekst, art, 1}); }

  void AddSelvangivelser(uint8_t p) {
    const uint8_t k = V.BlanketType[p - 1];
    const TStamdataRec& st = Stam(S);
    if (k == cBlanketSelvangivelse) {
      if (!O.FaellesMedAfdoed || p == O.Efterlevende) {
        Add("Selvangivelse for person ", TUdskrift::UdvidetSelvangivelse, p);
        if (O.FaellesMedAfdoed)
          Add("Specifikation af Deres og Deres afdøde ægtefælles indkomst for person ", TUdskrift::HlpSkema, p);
        AddEjendomsBilag(p, true);
        AddTabBilag(p);
        AddUdligningsBilag(p);
      }
    } else if (k == cBlanketBegraenset) {
      Add("Selvangivelse for begrænset skattepligtige for person ", TUdskrift::BegraensetSelvangivelse, p);
      AddEjendomsBilag(p, true);
      AddUdligningsBilag(p);
    } else if (k == cBlanketDoedsbo && ErBoPerioder(S) && IsPersonMarkedInStamdata(st, p)) {
      Add(IsBoType1(st.SkiftetBoArt) ? "Selvangivelse for bobeskatningsperioden for person "
                                     : "Selvangivelse for mellemperioden for person ",
          TUdskrift::DoedSelvangivelse, p);
      if (HarOpsparetOverskud(M.KundeFil, p))
        Add("Specifikation af opsparet overskud og aktieindkomst for person ", TUdskrift::DoedOpsparetOverskud, p);
    }
    if (!ErSelvangivelsesArt(k)) return;
    const TUdlandIndkomst u = UdlandIndkomst(S, p);
    if (u.Virk) Add("Selvangivelse for udenlandsk virksomhedsindkomst for person ", TUdskrift::UdenlandskVirkIndk, p);
    if (u.Indk) Add("Selvangivelse for udenlandsk indkomst for person ", TUdskrift::UdenlandskIndk, p);
    const uint8_t q = static_cast<uint8_t>(3 - p);
    if (O.FaellesMedAfdoed && UdlandRecord(S, q)) {
      if (UdlandIndkomst(S, q).Virk)
        Add("Selvangivelse for udenlandsk virksomhedsindkomst for person ", TUdskrift::UdenlandskVirkIndk, q);
      Add("Selvangivelse for udenlandsk indkomst for person ", TUdskrift::UdenlandskIndk, q);
    }
    AddEjendomsBilag(p, false);
    if (HasFelter0001Til0121(S.Kunde(), p)) Add("Kapitalforklaring for person ", TUdskrift::KapitalForklaring, p);
  }

  void AddAarsopgoerelse(uint8_t p) {
    const TStamdataRec& st = Stam(S);
    if (O.FaellesMedAfdoed) {
      if (p == O.Efterlevende) Add("Årsopgørelse for person ", TUdskrift::Aarsopgoerelse, p);
    } else if (IsPersonMarkedInStamdata(st, p)) {
      Add(IsBoType1(st.SkiftetBoArt) ? "Årsopgørelse for bobeskatningsperioden for person "
                                     : "Årsopgørelse for mellemperioden for person ",
          TUdskrift::DoedAarsopgoerelse, p);
    } else {
      Add("Årsopgørelse for person ", TUdskrift::Aarsopgoerelse, p);
    }
  }

  void AddEjendomsBilag(uint8_t p, bool danske) {
    if (!HasEjendomBilag(S, p, danske)) return;
    if (danske)
      Add("Bilag til selvangivelsen: Ejendomsværdiskat Danske ejendomme for person ", TUdskrift::EjendomDanske, p);
    else
      Add("Bilag til selvangivelsen: Ejendomsværdiskat Udenlandske ejendomme for person ",
          TUdskrift::EjendomUdenlandske, p);
  }
  void AddTabBilag(uint8_t p) {
    if (HasTabTilFremfoersel(S, p))
      Add("Bilag til selvangivelsen: Tab til fremførsel til senere indkomstår for person ", TUdskrift::TabUnder, p);
  }
  void AddUdligningsBilag(uint8_t p) {
    if (HasUdligningsordning(S, p))
      Add("Bilag til selvangivelsen: Udligningsordning for kunstnere for person ", TUdskrift::UdlignOrdn, p);
  }

  TUdskriftMiljoe& M;
  TKundeSession& S;
  const TPrintValg& V;
  const TBeregningOpsaetning O;
  std::vector<TVisPost> Liste;
};

}  // namespace

std::vector<TVisPost> BygVisListe(TUdskriftMiljoe& m, const TPrintValg& valg) { return TVisListe(m, valg).Byg(); }

void VisPost(TUdskriftMiljoe& m, const TPrintValg& valg, const TVisPost& post) {
  const bool nul = m.IngenNulbeloeb;
  m.IngenNulbeloeb = valg.IngenNulbeloeb;
  struct TTilbage {
    TUdskriftMiljoe& M;
    bool Nul;
    ~TTilbage() { M.IngenNulbeloeb = Nul; }
  } tilbage{m, nul};
  const uint8_t person = FlyttesTilAnden(post.Art) ? FaellesPerson(m.Session, post.Person) : post.Person;
  Udskriv(m, post.Art, person, valg.EngelskeTekster ? 1 : 0, false);
}
