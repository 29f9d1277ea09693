// The accounts tool's run.
#include "tools/kvpr/kvprrun.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

#include "accounts/core/records/anlaeg2pr.h"
#include "accounts/core/records/basisobj.h"
#include "accounts/core/statements/csveksport.h"
#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/settings/prsettings.h"
#include "accounts/core/takeover/sidsteaar.h"
#include "accounts/core/takeover/vpovertagelse.h"
#include "accounts/core/exchange/zedioverfoer.h"
#include "accounts/core/texts/tekster.h"
#include "print/hiprntnt.h"
#include "print/rtftekst.h"
#include "base/clock.h"
#include "base/cp1252.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "data/prvdhead.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "tools/common/kvreservation.h"
#include "tools/common/kvtool.h"
#include "tools/kvpr/prfastetekster.h"
#include "tools/kvpr/prfelter.h"
#include "tools/kvpr/prformue.h"
#include "tools/kvpr/prnote.h"
#include "tools/kvpr/proverfoer.h"
#include "tools/kvpr/prperson.h"
#include "tools/kvpr/prsummer.h"
#include "tools/kvpr/prvirk.h"

namespace {

// Why the accounts block of a customer file that held one was not read. The open's checks refuse
// a damaged file before this; what is left is a file changed between them and the read, or a
// header that does not describe the block as a customer file's header does.
std::string PrIkkeLaestAarsag(const std::string& fil) {
  std::string header;
  bool harBlok = false;
  try {
    TPrvdStrmObj s;
    header = s.ReadFileHeaderStr(fil);
    TPrvdStrmObj b;
    harBlok = b.GetFileBookMarks(fil)->IndexOfName(cPRKundeBlokNavn) >= 0;
  } catch (const std::exception& e) {
    return std::string("filen kan ikke læses igen: ") + e.what();
  }
  if (!harBlok)
    return "filen er ændret eller erstattet af et andet program under læsningen, og den har nu ingen PR-data";
  uint16_t version = 100;
  std::string beskrivelse;
  uint8_t filtype = 0;
  if (!ReadHeaderInfo(header, BlockKindPr, version, beskrivelse, filtype))
    return "filens hoved, der angiver blokkenes versioner, er ikke en kundefils; filen er beskadiget";
  if (IsVersionAccepted(version, BlockKindPr))
    return "filen er ændret af et andet program under læsningen; prøv igen";
  return "filens hoved angiver PR-data i version " + std::to_string(version) +
         ", som denne version af Regnskabsmodulet ikke læser";
}

// The command line itself is wrong.
class EKvprUsage : public EKvTool {
public:
  using EKvTool::EKvTool;
};

// ---- Module defaults by name ----

using TStandard = std::variant<uint8_t TPRStandarder::*, double TPRStandarder::*>;

const std::map<std::string, TStandard>& Standarder() {
  using S = TPRStandarder;
#define KV_STD(n) {#n, &S::n}
  static const std::map<std::string, TStandard> m = {
      KV_STD(StdAndel),        KV_STD(EjdVurd),         KV_STD(PrioKursInput),   KV_STD(PrioVurd),
      KV_STD(AnpInput),        KV_STD(VPapirStdInput),  KV_STD(AktInput),        KV_STD(AktTilAfgInput),
      KV_STD(OblInput),        KV_STD(OblTilAfgInput),  KV_STD(PanInput),        KV_STD(PanTilAfgInput),
      KV_STD(InvInput),        KV_STD(InvTilAfgInput),  KV_STD(VirkInput),       KV_STD(VirkKorrektionVurd),
      KV_STD(HenlagInput),     KV_STD(UdsZediInput),    KV_STD(HenlagVurd),      KV_STD(UdsZediVurd),
      KV_STD(IndkUdlStd1),     KV_STD(IndkUdlStd2),     KV_STD(IndkUdlStd3),     KV_STD(DivKapStd),
      KV_STD(UdsZediPctNuAar), KV_STD(UdsZediPctExAar), KV_STD(PlacUbeskatIndk), KV_STD(PlacAktier),
      KV_STD(NulBeloeb),       KV_STD(StdKurs),         KV_STD(MellemKontoVurd), KV_STD(PlacUdsZedi),
      KV_STD(PlacOpsOver)};
#undef KV_STD
  return m;
}

void SetStandard(const std::string& navn, const std::string& v) {
  auto it = Standarder().find(navn);
  if (it == Standarder().end()) throw EKvTool("ukendt standard: " + navn);
  TPRStandarder& s = PRStandarder();
  if (auto* b = std::get_if<uint8_t TPRStandarder::*>(&it->second)) s.*(*b) = static_cast<uint8_t>(ParseInt(v, 0, 255));
  else s.*std::get<double TPRStandarder::*>(it->second) = ParseNumber(v);
}

// ---- Fields by name ----

// One step of a name: NAVN, NAVN[i], NAVN[i]/p.
struct TLed {
  std::string Navn;
  std::optional<int> Indeks, Person;
};

std::vector<TLed> Led(const std::string& name) {
  std::vector<TLed> led;
  for (const std::string& del : Split(name, '.')) {
    TLed l;
    std::string rest = del;
    if (const size_t skraa = rest.find('/'); skraa != std::string::npos) {
      l.Person = static_cast<int>(ParseInt(rest.substr(skraa + 1), -9999, 9999));
      rest.erase(skraa);
    }
    if (const size_t k = rest.find('['); k != std::string::npos) {
      if (rest.back() != ']') throw EKvTool("ukendt navn: " + name);
      l.Indeks = static_cast<int>(ParseInt(rest.substr(k + 1, rest.size() - k - 2), -9999, 9999));
      rest.erase(k);
    }
    if (rest.empty()) throw EKvTool("ukendt navn: " + name);
    l.Navn = rest;
    led.push_back(l);
  }
  return led;
}

// Where a name leads: a value, a text line (or the text attached to it), or a list of records.
struct TSted {
  TObjBase* Obj = nullptr;
  const TPrVaerdi* Vaerdi = nullptr;
  int I = 0, P = 0;
  TObjStringList* Linjer = nullptr;
  bool Tekst = false;
  TObjList* Liste = nullptr;
  const TPrListe* ListeDef = nullptr;
  TObjBase* Post = nullptr;  // an item of a list: its value is its class
};

template <class T>
const T* Find(const std::vector<T>& v, const std::string& navn) {
  for (const T& x : v)
    if (x.Navn == navn) return &x;
  return nullptr;
}

int Indeks(const TLed& l, int fra, int til, const std::string& name) {
  if (til < fra) {
    if (l.Indeks) throw EKvTool(l.Navn + " har intet indeks: " + name);
    return 0;
  }
  if (!l.Indeks) throw EKvTool(l.Navn + " kræver [INDEKS]: " + name);
  if (*l.Indeks < fra || *l.Indeks > til)
    throw EKvTool("indeks uden for " + std::to_string(fra) + ".." + std::to_string(til) + ": " + name);
  return *l.Indeks;
}

TSted FindSted(TPRKundeSession& s, const std::string& name) {
  const std::vector<TLed> led = Led(name);
  TObjBase* obj = nullptr;
  const TLed& rod = led[0];
  if (rod.Navn == "Kunde" && !rod.Indeks && !rod.Person) obj = &s.Kunde();
  else if (rod.Navn.size() == 7 && rod.Navn.rfind("Person", 0) == 0 && !rod.Indeks && !rod.Person)
    obj = &s.Kunde().GetPerson(static_cast<int>(ParseInt(rod.Navn.substr(6), 0, 2)));
  if (!obj || led.size() < 2) throw EKvTool("ukendt navn: " + name);
  for (size_t k = 1; k < led.size(); ++k) {
    const TLed& l = led[k];
    const bool sidste = k + 1 == led.size();
    const TPrKlasse* klasse = PrKlasse(obj->ClassName());
    if (!klasse) throw EKvTool(std::string("kvpr kender ingen navne i ") + obj->ClassName() + ": " + name);
    if (l.Person && !sidste) throw EKvTool("ukendt navn: " + name);
    if (const TPrDel* d = Find(klasse->Dele, l.Navn); d && !sidste) {
      obj = &d->Hent(*obj, Indeks(l, d->Fra, d->Til, name));
      continue;
    }
    if (const TPrListe* d = Find(klasse->Lister, l.Navn)) {
      TObjList& liste = d->Hent(*obj);
      if (sidste && !l.Indeks && !l.Person) return {obj, nullptr, 0, 0, nullptr, false, &liste, d};
      if (l.Person) throw EKvTool("ukendt navn: " + name);
      const int i = Indeks(l, 0, liste.GetCount() - 1, name);
      obj = liste.GetItem(i);
      if (!obj) throw EKvTool("posten er tom: " + name);
      if (sidste) {
        TSted post;
        post.Post = obj;
        return post;
      }
      continue;
    }
    if (const TPrTekstListe* d = Find(klasse->TekstLister, l.Navn)) {
      TObjStringList& linjer = d->Hent(*obj);
      if (!l.Indeks || *l.Indeks < 0 || *l.Indeks > linjer.GetCount())
        throw EKvTool(l.Navn + " kræver [INDEKS] fra 0 til " + std::to_string(linjer.GetCount()) + ": " + name);
      if (sidste && !l.Person) return {obj, nullptr, *l.Indeks, 0, &linjer, false, nullptr, nullptr};
      if (k + 2 == led.size() && led[k + 1].Navn == "Tekst" && !led[k + 1].Indeks && !led[k + 1].Person)
        return {obj, nullptr, *l.Indeks, 0, &linjer, true, nullptr, nullptr};
      throw EKvTool("ukendt navn: " + name);
    }
    if (const TPrVaerdi* v = Find(klasse->Vaerdier, l.Navn); v && sidste) {
      const int i = Indeks(l, v->Fra, v->Til, name);
      int p = 0;
      if (v->PTil < v->PFra) {
        if (l.Person) throw EKvTool(l.Navn + " har ingen /PERSON: " + name);
      } else {
        if (!l.Person) throw EKvTool(l.Navn + " kræver /" + std::to_string(v->PFra) + ".." + std::to_string(v->PTil) + ": " + name);
        if (*l.Person < v->PFra || *l.Person > v->PTil) throw EKvTool("uden for " + std::to_string(v->PFra) + ".." + std::to_string(v->PTil) + ": " + name);
        p = *l.Person;
      }
      return {obj, v, i, p, nullptr, false, nullptr, nullptr};
    }
    throw EKvTool("ukendt navn: " + name);
  }
  throw EKvTool("ukendt navn: " + name);
}

std::string GetSted(const TSted& s, const std::string& name) {
  if (s.Vaerdi) return s.Vaerdi->Get(*s.Obj, s.I, s.P);
  if (s.Post) return s.Post->ClassName();
  if (s.Linjer) {
    if (s.I >= s.Linjer->GetCount()) throw EKvTool("linjen findes ikke: " + name);
    if (!s.Tekst) return PrTekst(s.Linjer->GetString(s.I));
    auto* t = dynamic_cast<TObjString*>(s.Linjer->GetObject(static_cast<int16_t>(s.I)));
    return t ? PrTekst(t->GetValue()) : "";
  }
  throw EKvTool("listen har ingen værdi: " + name);
}

void SetSted(const TSted& s, const std::string& name, const std::string& v) {
  if (s.Vaerdi) return s.Vaerdi->Set(*s.Obj, s.I, s.P, v);
  if (s.Linjer) {
    // The index one past the last line adds a line.
    if (s.I == s.Linjer->GetCount()) {
      if (s.Tekst) throw EKvTool("linjen findes ikke: " + name);
      s.Linjer->Add(PrTekstIn(v));
      return;
    }
    const auto i = static_cast<int16_t>(s.I);
    if (!s.Tekst) return s.Linjer->SetString(i, PrTekstIn(v));
    TObjBase* o = s.Linjer->GetObject(i);
    if (auto* t = dynamic_cast<TObjString*>(o)) t->SetValue(PrTekstIn(v));
    else if (!o) s.Linjer->SetObject(i, new TObjString(PrTekstIn(v)));
    else throw EKvTool("linjen bærer ingen tekst: " + name);
    return;
  }
  throw EKvTool(s.Post ? "en post sættes felt for felt: " + name : "en liste får poster med --add: " + name);
}

// Appends a new record; an empty table list gets the placeholder of its heading row first.
void AddPost(TPRKundeSession& s, const std::string& name) {
  const TSted st = FindSted(s, name);
  if (!st.Liste) throw EKvTool("ikke en liste: " + name);
  if (!st.ListeDef->Ny) throw EKvTool("kvpr kender endnu ikke posterne i " + name);
  if (st.ListeDef->Pladsholder && st.Liste->GetCount() == 0) st.Liste->Add(st.ListeDef->Ny());
  st.Liste->Add(st.ListeDef->Ny());
}

// ---- Every stored field ----

void Dump(TObjBase& o, const std::string& pre, std::map<std::string, std::string>& out) {
  const TPrKlasse* k = PrKlasse(o.ClassName());
  if (!k) return;
  for (const TPrVaerdi& v : k->Vaerdier)
    for (int i = v.Fra; i <= std::max(v.Fra, v.Til); ++i)
      for (int p = v.PFra; p <= std::max(v.PFra, v.PTil); ++p) {
        std::string navn = pre + v.Navn;
        if (v.Til >= v.Fra) navn += "[" + std::to_string(i) + "]";
        if (v.PTil >= v.PFra) navn += "/" + std::to_string(p);
        out[navn] = v.Get(o, i, p);
      }
  for (const TPrDel& d : k->Dele) {
    if (d.Til < d.Fra) Dump(d.Hent(o, 0), pre + d.Navn + ".", out);
    else
      for (int i = d.Fra; i <= d.Til; ++i) Dump(d.Hent(o, i), pre + d.Navn + "[" + std::to_string(i) + "].", out);
  }
  for (const TPrListe& l : k->Lister) {
    TObjList& liste = l.Hent(o);
    for (int i = 0; i < liste.GetCount(); ++i) {
      const std::string navn = pre + l.Navn + "[" + std::to_string(i) + "]";
      TObjBase* item = liste.GetItem(i);
      out[navn] = item ? item->ClassName() : "nil";
      if (item) Dump(*item, navn + ".", out);
    }
  }
  for (const TPrTekstListe& l : k->TekstLister) {
    TObjStringList& linjer = l.Hent(o);
    for (int i = 0; i < linjer.GetCount(); ++i) {
      const std::string navn = pre + l.Navn + "[" + std::to_string(i) + "]";
      out[navn] = PrTekst(linjer.GetString(i));
      if (auto* t = dynamic_cast<TObjString*>(linjer.GetObject(static_cast<int16_t>(i))))
        out[navn + ".Tekst"] = PrTekst(t->GetValue());
    }
  }
}

// ---- The securities program's hand-over, in its stream order ----

template <class T>
void AnlaegPost(const T& p, const std::string& pre, std::vector<std::string>& out) {
  auto linje = [&](const std::string& navn, const std::string& v) { out.push_back(pre + navn + "=" + v); };
  linje("Tekst", PrTekst(p.GetTekst()));
  linje("EjerAndel", PrBeloeb(p.EjerAndel));
  linje("SENrTekst", PrTekst(p.GetTekst2()));
  linje("KontoNr", PrTekst(p.GetTekst3()));
  linje("FondsKode", PrTekst(p.GetFondsKode()));
  linje("APType", std::to_string(p.APType));
  for (const auto& f : T::Felter()) {
    const std::string n = f.Navn;
    std::visit(TAPBesoeg{[&](TBeloebPar T::*m) {
                           linje(n + "[2]", PrBeloeb((p.*m).Get(2)));
                           linje(n + "[1]", PrBeloeb((p.*m).Get(1)));
                         },
                         [&](double T::*m) { linje(n, PrBeloeb(p.*m)); },
                         [&](TBeloebTripel T::*m) {
                           for (int i = 1; i <= 3; ++i) linje(n + "[" + std::to_string(i) + "]", PrBeloeb((p.*m).Get(i)));
                         }},
               f.Felt);
  }
}

// The block as the accounts module's take-over would read it; nothing is written.
std::vector<std::string> Anlaeg(const std::string& kundeFil) {
  TAPData2PrValidatorObj validator;
  SetAnlaegVersion(0);
  std::unique_ptr<TAPData2PrObj> blok = LoadAPData2PrFromFile(kundeFil, validator);
  std::vector<std::string> out{"AnlaegVersion=" + std::to_string(GetAnlaegVersion())};
  if (!blok) {
    out.push_back("Anlaeg=ingen");
    return out;
  }
  for (int32_t i = 0; i < blok->GetAktieCount(); ++i) {
    const TAPAktieObj& a = blok->GetAktieObj(i);
    const std::string pre = "APAktier[" + std::to_string(i) + "].";
    AnlaegPost(a, pre, out);
    out.push_back(pre + "IndberettetFlag=" + std::to_string(a.IndberettetFlag));
  }
  for (int32_t i = 0; i < blok->GetInvBevisCount(); ++i) {
    const TAPInvBevisObj& b = blok->GetInvBevisObj(i);
    const std::string pre = "APInvBeviser[" + std::to_string(i) + "].";
    AnlaegPost(b, pre, out);
    out.push_back(pre + "Indberettet=" + std::to_string(b.Indberettet));
    out.push_back(pre + "Indberettet2=" + std::to_string(b.Indberettet2));
  }
  for (int32_t i = 0; i < blok->GetObligationCount(); ++i)
    AnlaegPost(blok->GetObligationObj(i), "APObligationer[" + std::to_string(i) + "].", out);
  return out;
}

// ---- The command line ----

struct THandling {
  bool Add = false;
  std::string Navn, Vaerdi;
};

struct TArgs {
  std::string File, Operator = "KVP", Dato;
  bool Help = false, Dump = false, Versions = false, Anlaeg = false, Virk = false;
  std::vector<std::pair<std::string, std::string>> Standard;
  std::vector<THandling> Handlinger;
  std::vector<std::string> Print;
  std::vector<std::string> RtfTekster;
  std::optional<std::string> Tekster;
  std::vector<std::pair<std::string, std::string>> TeksterSat;
  std::vector<std::pair<std::string, std::function<std::string(const TPRKundeSession&)>>> FasteTekster;
  std::optional<int> SumArt, SumNr;
  bool Begge = false;
  std::vector<std::pair<std::string, std::function<std::string(TPRKundeSession&)>>> Checks;
  std::vector<std::function<void(TPRKundeSession&)>> Opdater;
  // The carry-forward from last year's file, the securities take-over, the two File commands
  // of the settings standard.
  std::optional<std::string> Carry;
  bool Vp = false;
  bool EksportIndstillinger = false, ImportIndstillinger = false;
  // "Dan datagrundlag" into the folder (empty: "datakilder/grundlag/" of the documents folder).
  std::optional<std::string> Datagrundlag;
  TPrOverfoerValg Overfoer;
  TPrNoteValg Note;
};

const char* const cBrug =
    "brug: kvpr FIL [--operator INIT] [--date D.M.ÅÅÅÅ] [--standard NAVN=V]... [--add LISTE]... "
    "[--set NAVN=V]... [--print NAVN]... [--dump] [--versions] [--anlaeg] [--tekster LAGER [NAVN=TEKST]...] "
    "[--tekst RUTINE:ARG...]... [--rtftekst NAVN]... [--virk] [--opdater ART[:N]]... [--sum ART[:N] [--both]] [--check RUTINE[:NR]]...\n"
    "      [--skrec [--aar ÅR]] [--overfoer] [--skpr NAVN/P]...\n"
    "      [--note TEKST:P]... [--indstilling NAVN=V]... [--zazizezoz]\n"
    "      [--datagrundlag [MAPPE]] [carry FIL2] [vp]\n"
    "      kvpr --export-settings | --import-settings";

void Hjaelp(std::ostream& out) {
  out << cBrug << "\n\n"
      << "Åbner regnskabsdata (blokken \"PRKUNDE\") i kundefilen FIL som regnskabsmodulet gør (en ny blok,\n"
         "når filen ingen har), sætter modulets standarder for kørslen (--standard), tilføjer poster\n"
         "(--add: en ny post sidst i LISTE; en tom tabelliste får først pladsholderen for overskriften)\n"
         "og sætter felter (--set) i den givne rækkefølge, gemmer med regnskabsmodulets gem (version,\n"
         "--operator, default KVP, og dagen; --date fastlægger uret), når noget blev sat, tilføjet eller\n"
         "opdateret (--opdater) og alle navne og værdier er godkendt, og skriver sorteret som NAVN=VÆRDI:\n"
         "  --print NAVN  et felt\n"
         "  --dump        hvert gemt felt\n"
         "  --versions    filens blokversioner, Versions[0..9]\n"
         "  --anlaeg      værdipapirprogrammets overdragelse (blokken \"ANLAEG2PR\") som regnskabsmodulet\n"
         "                læser den: AnlaegVersion og hver beholdnings felter i blokkens rækkefølge,\n"
         "                et beløbspar sidste år [2] før i år [1]; til sidst, usorteret\n"
         "  --tekster     tekstlagret LAGER efter at hvert NAVN=TEKST er sat (og lagret gemt): Tekster[NAVN]\n"
         "  --tekst       en af regnskabsmodulets faste tekster i Windows-1252, som en fil bærer den:\n"
         "                Tekst[RUTINE:ARG...]\n"
         "  --rtftekst    kundeteksten NAVN omsat til udskriftens afsnit, et pr. afsnit efter det\n"
         "                indledende mellemrum: RtfTekst[NAVN][i]=DEFINITION|SKRIFT|STØRRELSE|TEKST\n"
      << cPrFasteTeksterHjaelp << cPrSummerHjaelp << cPrFormueHjaelp << cPrPersonHjaelp << cPrVirkHjaelp << cPrOverfoerHjaelp << cPrNoteHjaelp
      << "  carry FIL2    overfører sidste års regnskab fra kundefilen FIL2, før alt andet: læser dets\n"
         "                blok, fører årets beløb til sidste år og sætter den i stedet for FILs\n"
         "  vp            overtager værdipapirprogrammets beholdninger (blokken \"ANLAEG2PR\") i aktier,\n"
         "                obligationer og investeringsbeviser, efter carry og før --add og --set\n"
         "  Begge læser modulets indstillinger først og gemmer én gang til sidst.\n"
         "  --export-settings, --import-settings  Fil-menuens eksport til og import fra\n"
         "                indstillingsstandarden Indstillinger/Kvpr09.ini i programmets mappe, med deres\n"
         "                spørgsmål (uden svar: eksporten ja, automatisk import og skrivebeskyttelse nej)\n"
      << "  --datagrundlag [MAPPE]  \"Dan datagrundlag\": eksempeldata til skabelonerne, en CSV-fil pr.\n"
         "                gruppe og person og hovedfil.csv, i MAPPE (default dokumentmappens\n"
         "                datakilder/grundlag/; oprettes): Datagrundlag=true|false og\n"
         "                Datagrundlag.Grupper, gruppernes navne i filernes rækkefølge\n"
      << "\n"
         "Navne: Kunde.FELT og PersonP.FELT (P 0..2), gennem poster med punktum:\n"
         "  Person1.LonIndkomster[1].Indkomst[1]    post 1 af listen (0 er pladsholderen), år 1\n"
         "  Person2.ZediTidligereAar.Beloeb9[2]     en enkeltpost\n"
         "  Kunde.ExAarTal.Tal[27]/1                punkt 27 for person 1\n"
         "  Person1.BZedi.Beloeb[4]/1               art 4, år 1\n"
         "  Person1.LonIndkomster[1].DelAar[2].InputPrincip\n"
         "  Kunde.Ejendomme[1].AnskSalg.TilAfgLinjer[1].TilAfgang[1]   en linje i ejendommens salgspost\n"
         "  Kunde.KundeTekster[0] og Kunde.KundeTekster[0].Tekst   en linje og teksten på den;\n"
         "                                          indekset efter den sidste tilføjer en linje\n"
         "Beløb skrives som 1234.5 (-0 for minus nul); i tekster står \\\\, \\r og \\n for \\, CR og LF.\n"
         "Standarder:";
  for (const auto& [navn, v] : Standarder()) out << " " << navn;
  out << "\n\nAfslutningskoder: 0 udført; 1 fejl (besked på stderr, filen som den var); 2 forkert kommandolinje.\n";
}

std::pair<std::string, std::string> Argument(const std::string& arg, const char* option) {
  try {
    return KeyValue(arg, option);
  } catch (const EKvTool& e) {
    throw EKvprUsage(e.what());
  }
}

TArgs Parse(const std::vector<std::string>& args) {
  TArgs a;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& x = args[i];
    auto next = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw EKvprUsage(x + " mangler sin værdi");
      return args[++i];
    };
    if (x == "--help") a.Help = true;
    else if (x == "--operator") a.Operator = next();
    else if (x == "--date") a.Dato = next();
    else if (x == "--standard") a.Standard.push_back(Argument(next(), "--standard"));
    else if (x == "--add") a.Handlinger.push_back({true, next(), ""});
    else if (x == "--set") {
      auto [k, v] = Argument(next(), "--set");
      a.Handlinger.push_back({false, k, v});
    } else if (x == "--print") a.Print.push_back(next());
    else if (x == "--rtftekst") a.RtfTekster.push_back(next());
    else if (x == "--dump") a.Dump = true;
    else if (x == "--versions") a.Versions = true;
    else if (x == "--anlaeg") a.Anlaeg = true;
    else if (x == "--virk") a.Virk = true;
    else if (x == "--tekster") {
      if (a.Tekster) throw EKvprUsage("--tekster må kun gives én gang");
      a.Tekster = next();
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0 && args[i + 1].find('=') != std::string::npos)
        a.TeksterSat.push_back(Argument(args[++i], "--tekster"));
    } else if (x == "--tekst") {
      const std::string& spec = next();
      try {
        a.FasteTekster.emplace_back(spec, PrFastTekst(spec));
      } catch (const EKvTool& e) {
        throw EKvprUsage(e.what());
      }
    } else if (x == "--sum" || x == "--check" || x == "--opdater") {
      const std::string& spec = next();
      try {
        if (x == "--check") a.Checks.emplace_back(spec, PrCheck(spec));
        else if (x == "--opdater") a.Opdater.push_back(PrOpdater(spec));
        else if (a.SumArt) throw EKvTool("--sum må kun gives én gang");
        else {
          int art = 0;
          std::optional<int> n;
          PrSumValg(spec, art, n);
          a.SumArt = art;
          a.SumNr = n;
        }
      } catch (const EKvTool& e) {
        throw EKvprUsage(e.what());
      }
    } else if (x == "--both") a.Begge = true;
    else if (x == "--datagrundlag") {
      a.Datagrundlag = "";
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) a.Datagrundlag = args[++i];
    }
    else if ([&] {
               try {
                 return PrOverfoerTilvalg(x, next, a.Overfoer);
               } catch (const EKvprUsage&) {
                 throw;
               } catch (const EKvTool& e) {
                 throw EKvprUsage(e.what());
               }
             }()) {
    }
    else if ([&] {
               try {
                 return PrNoteTilvalg(x, next, a.Note);
               } catch (const EKvprUsage&) {
                 throw;
               } catch (const EKvTool& e) {
                 throw EKvprUsage(e.what());
               }
             }()) {
    }
    else if (x == "--export-settings") a.EksportIndstillinger = true;
    else if (x == "--import-settings") a.ImportIndstillinger = true;
    else if (x == "carry" && !a.File.empty()) {
      if (a.Carry) throw EKvprUsage("carry må kun gives én gang");
      a.Carry = next();
    } else if (x == "vp" && !a.File.empty()) a.Vp = true;
    else if (x.rfind("--", 0) == 0) throw EKvprUsage("ukendt tilvalg: " + x);
    else if (a.File.empty()) a.File = x;
    else throw EKvprUsage("mere end én kundefil: " + x);
  }
  if (a.Help) return a;
  if (a.EksportIndstillinger || a.ImportIndstillinger) {
    if (!a.File.empty()) throw EKvprUsage("--export-settings og --import-settings tager ingen kundefil");
    return a;
  }
  if (a.File.empty()) throw EKvprUsage(cBrug);
  if (a.Operator.empty()) throw EKvprUsage("--operator kræver initialer");
  if (a.Begge && !a.SumArt) throw EKvprUsage("--both hører til --sum");
  try {
    PrOverfoerTjek(a.Overfoer);
    PrNoteTjek(a.Note);
  } catch (const EKvTool& e) {
    throw EKvprUsage(e.what());
  }
  return a;
}

// The customer's text Name as the statements print it: a line per paragraph section.
void RtfTekst(const TPRKundeSession& s, const std::string& name, std::map<std::string, std::string>& lines) {
  const TObjStringList& liste = *s.Kunde().KundeTekster;
  const auto* tekst = dynamic_cast<const TObjString*>(liste.GetObject(static_cast<int16_t>(liste.IndexOf(name))));
  const std::unique_ptr<THiPrintNT> hi = PrintRTFText(tekst ? tekst->GetBytes() : std::string());
  int n = 0;
  for (int32_t i = 0; i < hi->BodySections.GetCount(); ++i) {
    const auto* sec = dynamic_cast<const TSection*>(hi->BodySections.GetItem(i));
    if (!sec) continue;
    const TSectionDef* def = hi->FindSectionDef(sec->SectionDefName);
    char nr[16];
    std::snprintf(nr, sizeof nr, "%03d", n++);
    lines["RtfTekst[" + name + "][" + nr + "]"] =
        sec->SectionDefName + "|" + (def ? def->Fonts[0].Name + "|" + std::to_string(def->Fonts[0].GetSize()) : "|") +
        "|" + PrTekst(sec->CellTexts.GetString(0));
  }
}

// The text store: each NAME=TEXT replaces or adds its text, then the store's texts.
void Tekster(const std::string& lager, const std::vector<std::pair<std::string, std::string>>& sat,
             std::map<std::string, std::string>& lines) {
  std::unique_ptr<TTeksterObj> t;
  if (std::filesystem::exists(lager)) {
    if (!LoadTeksterFromFile(lager, t)) throw EKvTool("tekstlagret kan ikke læses: " + lager);
  } else {
    t = std::make_unique<TTeksterObj>();
  }
  for (const auto& [navn, tekst] : sat) {
    const int32_t i = t->Tekster->IndexOf(navn);
    TObjBase* o = i >= 0 ? t->Tekster->GetObject(static_cast<int16_t>(i)) : nullptr;
    if (auto* s = dynamic_cast<TObjString*>(o)) s->SetValue(PrTekstIn(tekst));
    else if (i >= 0 && !o) t->Tekster->SetObject(static_cast<int16_t>(i), new TObjString(PrTekstIn(tekst)));
    else if (i < 0) t->Tekster->AddObject(navn, new TObjString(PrTekstIn(tekst)));
    else throw EKvTool("teksten bærer ingen tekst: " + navn);
  }
  if (!sat.empty() && !SaveTeksterToFile(lager, *t)) throw EKvTool("tekstlagret kunne ikke gemmes: " + lager);
  for (int i = 0; i < t->Tekster->GetCount(); ++i) {
    auto* s = dynamic_cast<TObjString*>(t->Tekster->GetObject(static_cast<int16_t>(i)));
    lines["Tekster[" + t->Tekster->GetString(i) + "]"] = s ? PrTekst(s->GetValue()) : "";
  }
}

// A run that changes nothing and writes no file: it may read a customer in a folder nobody can write.
bool KunLaesning(const TArgs& a) {
  return a.Handlinger.empty() && a.Opdater.empty() && !a.Carry && !a.Vp && !a.Virk && a.TeksterSat.empty() &&
         !a.Datagrundlag && a.Checks.empty() && a.Note.Noter.empty() && !a.Overfoer.Overfoer && !a.Overfoer.SkRec &&
         a.Overfoer.SkPr.empty() && !a.Overfoer.Opgoerelse;
}

int Run(const TArgs& a, std::ostream& out, std::ostream& err) {
  namespace fs = std::filesystem;
  const fs::path path = fs::absolute(a.File);
  CheckKundeFilNavn(path.string(), false);
  std::optional<TClockOverride> ur;
  if (!a.Dato.empty()) {
    const uint16_t dag = ParseDato(a.Dato);
    if (dag == NoDateNum) throw EKvprUsage("--date kræver en dato");
    ur.emplace(dag + 2 + 0.5);  // noon of that day
  }
  TPrvdLoaderScope loaders;
  RegisterAlleKundeLoaders();
  TKundeReservation reservation(path, {}, KunLaesning(a));
  if (!reservation.Reserveret()) throw EKvTool(reservation.Afvisning());
  if (reservation.KunLaest()) err << "kvpr: " << reservation.Note << "\n";

  TPRKundeSession s;
  s.KundeFil = path.string();
  s.OperatoerInitialer = a.Operator;
  // As the module starts: its settings are read (and a flagged standard imported) before any
  // customer, for how old records load.
  std::optional<TPRStandarderScope> indstillinger;
  if (a.Carry || a.Vp) {
    indstillinger.emplace();
    StartPRSettings(s);
  }
  // A block that cannot be read is named with the file, as the module names it.
  const auto laes = [&](const char* hvad, const std::function<void()>& f) {
    try {
      f();
    } catch (const EKvTool&) {
      throw;
    } catch (const std::exception& e) {
      KanIkkeLaese(s.KundeFil, hvad, e);
    }
  };
  laes("Stamdata", [&] {
    if (auto st = LoadStamdataFromFile(s.KundeFil)) s.StamData = st->Rec;
  });
  int16_t version = 0;
  TPRKundeAabning aabning = TPRKundeAabning::IkkeLaest;
  laes("PR-data", [&] { aabning = s.LoadPRKunde(version); });
  switch (aabning) {
    case TPRKundeAabning::Ny:
    case TPRKundeAabning::Indlaest: break;
    case TPRKundeAabning::VersionAfvist:
      throw EKvTool(s.KundeFil + ": PR-data er fundet i version " + std::to_string(version) +
                    ", og understøttes ikke af denne version af Regnskabsmodulet.");
    case TPRKundeAabning::IkkeLaest:
      throw EKvTool(s.KundeFil + ": PR-data kan ikke læses: " + PrIkkeLaestAarsag(s.KundeFil) + ".");
  }
  LaesZediKundeFlag(s);

  bool gem = false;
  // As the main window opens the customer: the business data before anything else.
  std::map<std::string, std::string> virkLines;
  if (a.Virk) {
    PrVirkAabn(s, virkLines);
    gem = s.ZediHarVirkModul;
  }
  if (a.Carry) {
    const std::string sidste = fs::absolute(*a.Carry).string();
    if (!fs::exists(sidste)) throw EKvTool("sidste års kundefil findes ikke: " + sidste);
    if (!LoadLastYearPRKunde(s, sidste)) throw EKvTool(sidste + ": sidste års kundefil har ingen regnskabsdata.");
    RollOverLastYear(s);
    AdoptLastYearPRKunde(s, [&](TPRKundeSession&) { gem = true; });
  }
  if (a.Vp) {
    laes("Værdipapirdata", [&] { TakeOverVaerdipapirer(s); });
    gem = true;
  }

  TPRStandarderScope standarder;  // for this run only
  for (const auto& [k, v] : a.Standard) SetStandard(k, v);
  for (const THandling& h : a.Handlinger) {
    if (h.Add) AddPost(s, h.Navn);
    else SetSted(FindSted(s, h.Navn), h.Navn, h.Vaerdi);
  }
  for (const auto& opdater : a.Opdater) opdater(s);
  // Every name is found before anything is saved, so a wrong one leaves the file as it was.
  std::vector<std::pair<std::string, TSted>> print;
  for (const std::string& n : a.Print) print.emplace_back(n, FindSted(s, n));
  for (const std::string& n : a.RtfTekster)
    if (s.Kunde().KundeTekster->IndexOf(n) < 0) throw EKvTool("kundeteksten findes ikke: " + n);
  // With a transfer the changed accounts go into the file together with the tax data.
  TPrvdDataBlockObj* medPr = nullptr;
  if (!a.Handlinger.empty() || !a.Opdater.empty() || gem) {
    if (a.Overfoer.Overfoer) medPr = &StampPRKunde(s);
    else SavePRKunde(s);
  }

  std::map<std::string, std::string> lines = virkLines;
  for (const auto& [n, st] : print) lines[n] = GetSted(st, n);
  if (a.Dump) {
    Dump(s.Kunde(), "Kunde.", lines);
    for (int p = 0; p <= 2; ++p) Dump(s.Kunde().GetPerson(p), "Person" + std::to_string(p) + ".", lines);
  }
  if (a.Versions) {
    std::array<int16_t, 10> v{};
    if (!ReadFileBlockVersions(s.KundeFil, v)) throw EKvTool("blokversionerne kan ikke læses: " + s.KundeFil);
    for (size_t k = 0; k < v.size(); ++k) lines["Versions[" + std::to_string(k) + "]"] = std::to_string(v[k]);
  }
  if (a.Tekster) Tekster(*a.Tekster, a.TeksterSat, lines);
  if (a.SumArt) PrSum(s, *a.SumArt, a.SumNr, a.Begge, lines);
  PrOverfoer(s, a.Overfoer, lines, medPr);
  PrNote(s, a.Note, lines);
  for (const auto& [spec, check] : a.Checks) lines[spec] = check(s);
  for (const auto& [spec, tekst] : a.FasteTekster) lines["Tekst[" + spec + "]"] = Utf8ToCp1252(tekst(s));
  for (const std::string& n : a.RtfTekster) RtfTekst(s, n, lines);
  if (a.Datagrundlag) {
    const std::string mappe = a.Datagrundlag->empty() ? DatagrundlagMappe() : *a.Datagrundlag;
    lines["Datagrundlag"] = DanDatagrundlag(s, mappe) ? "true" : "false";
    TCSVExportControl grupper(mappe);
    RegisterCSVGroups(s, grupper);
    lines["Datagrundlag.Grupper"] = grupper.Groups.GetNameList();
  }
  std::vector<std::string> anlaeg;
  if (a.Anlaeg) laes("Værdipapirdata", [&] { anlaeg = Anlaeg(s.KundeFil); });
  for (const auto& [k, v] : lines) out << k << "=" << v << "\n";
  for (const std::string& l : anlaeg) out << l << "\n";
  return lines.count("Datagrundlag") && lines["Datagrundlag"] == "false" ? 1 : 0;
}

// The two File commands on the module's settings, read as the module starts.
int RunIndstillinger(const TArgs& a, std::ostream& out) {
  TPRStandarderScope standarder;
  TPRKundeSession s;
  StartPRSettings(s);
  std::map<std::string, std::string> lines;
  if (a.EksportIndstillinger) lines["EksporterIndstillinger"] = EksporterIndstillingerTilStandard(s) ? "true" : "false";
  if (a.ImportIndstillinger) lines["ImporterIndstillinger"] = ImporterIndstillingsstandard(s) ? "true" : "false";
  lines["Indstillingsstandard"] = GetSettingsStandardFileName();
  for (const auto& [k, v] : lines) out << k << "=" << v << "\n";
  return 0;
}

}  // namespace

int RunKvpr(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  auto prompt = std::make_shared<TUnattendedPrompt>();
  TPromptOverride scope(prompt);
  auto log = [&] {
    for (const std::string& l : prompt->Log) err << l << "\n";
  };
  std::string fil;
  try {
    const TArgs a = Parse(args);
    fil = a.File;
    if (a.Help) {
      Hjaelp(out);
      return 0;
    }
    const int rc = a.File.empty() ? RunIndstillinger(a, out) : Run(a, out, err);
    log();
    return rc;
  } catch (const EKvprUsage& e) {
    err << "kvpr: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    log();
    err << "kvpr: " << KoerselsFejlTekst(fil, e) << "\n";
    return 1;
  }
}
