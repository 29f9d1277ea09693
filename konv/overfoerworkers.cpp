// The transfers behind the exports: the earlier file read through the year's access object, the
// 2009 file filled through TZediKunde09 and written once, at the end of a run that got there.
// The business transfers and the business import call the business module through VirkModul().
#include "konv/overfoerworkers.h"

#include <cstring>
#include <filesystem>

#include "base/numdate.h"
#include "base/prompt.h"
#include "data/dageperiode.h"
#include "data/gemkunde.h"
#include "data/zedinulstil.h"
#include "konv/glaaradgang.h"
#include "konv/konvlib.h"
#include "konv/recordkonv.h"
#include "konv/konvregler.h"
#include "konv/virkmodul.h"
#include "accounts/core/records/basisobj.h"
#include "data/prvdstrm.h"
#include "data/stamdata.h"
#include "data/virkkunde.h"
#include "konv/zedikunde09.h"
#include "data/helaar.h"
#include "konv/konvomregning.h"

namespace {

constexpr const char* cProduktNavn = "KV:Zazi 2009";
constexpr const char* cCrLf = "\r\n";

bool FilFindes(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// "KV:ZEDI2007" ... "KV:ZEDI2009"; a year the library does not know is named as the one it reads.
std::string ProduktAarNavn(int year) {
  return "KV:ZEDI" + std::to_string(year >= 2007 && year <= 2009 ? year : 2008);
}

std::string AarTekst(int year) { return std::to_string(year).substr(0, 4); }

// The shared reporting of the workers.
struct TRapport {
  TKonvLibrary& Lib;
  std::string Label;

  void Log(const std::string& text) const { Lib.SkrivKonvLog(text); }
  void LogStart(int year, const std::string& ny, const std::string& gl) const {
    Log(Label + " - START: Year = " + std::to_string(year));
    Log(Label + " - NewKunde = " + ny);
    Log(Label + " - GlKunde = " + gl);
  }
  void VisIkkeFundet(const std::string& file) const {
    Log("NEW ZEDI DATA - Gl. kundefil " + file + " ikke fundet");
    ShowError("Filen der skal læses (" + file + ") er ikke fundet - overførsel afbrudt...");
  }
  // Reason: the reader's text, for the log.
  void VisLaesefejl(const std::string& file, const std::string& reason) const {
    Log(Label + " - Fil fundet, med returneret nil" + (reason.empty() ? "" : ": " + reason));
    ShowError("Der er opstået en fejl ved læsning af data eller beregningsdata ikke oprettet i " + file +
              " - overførsel afbrudt...");
  }
  void VisEjendomMangler(int year, int nr, const std::string& file) const {
    const std::string ejendom = "Ejendom " + std::to_string(nr) + " findes ikke i " + std::to_string(year);
    Log(Label + " - " + ejendom);
    ShowError(ejendom + cCrLf + "kunde : " + file + cCrLf + cCrLf + " overførsel afbrudt...");
  }
  void VisPerson1Afdoed(int year) const {
    Log(Label + " - Person 1 er afdød i " + AarTekst(year));
    ShowWarning("Person 1 er afdød i " + AarTekst(year) +
                ". De overførte data kan derfor ikke umiddelbart anvendes." + cCrLf + cCrLf +
                "Person 2 må oprettes manuelt som ny kunde!");
  }
  void VisBeggeAfdoede(int year) const {
    Log(Label + " - Begge personer er afdøde i " + AarTekst(year));
    ShowWarning("Begge personer er afdøde i " + AarTekst(year) +
                ". De overførte data kan derfor ikke umiddelbart anvendes." + cCrLf + cCrLf);
  }
  void VisDestinationMangler(const std::string& file) const {
    Log(Label + " - FIL IKKE FUNDET");
    ShowError("Destinationsfilen " + file + " er ikke fundet - overførsel afbrudt...");
  }
  void VisStamdataFejl(const std::string& navn) const {
    ShowInfo("Fejl ved læsning af stamdata fra " + navn);
    Log("ReadError ved StamData fra " + navn);
  }
  // The 2009 tax customer into its file; WriteLabel names the line of a failure. A failed write
  // is told in a box too, not only logged: the transfer is then lost, and a user who never reads
  // the log would take the untouched new customer for a transferred one.
  bool Skriv(TZediKunde09& ny, const std::string& writeLabel) const {
    try {
      ny.Write();
      return true;
    } catch (const std::exception& e) {
      Log(writeLabel + " - Fil konverteret men fejl ved skrivning...");
      Log(writeLabel + " - " + e.what());
      ShowError("Fejl ved skrivning af data til nyt format i " + ny.Path() + " - overførsel afbrudt...");
    }
    return false;
  }
};

std::string SystemSti(TKonvLibrary& lib) { return lib.GlobalRec() ? lib.GlobalRec()->SystemSti : std::string(); }

// ---- properties ----

template <int Aar>
bool OverfoerEjendomme(const TRapport& r, int32_t konvMode, const std::string& newKunde, const std::string& glKunde,
                       bool ureguleret, bool alleEjendomme) {
  const std::string aar2 = Aar == 2008 ? "08" : "07";
  glaar::TGlAarAdgang<Aar> adgang;
  TZediKunde09 ny(newKunde, SystemSti(r.Lib));
  if (!ny.Open()) {
    r.VisLaesefejl(newKunde, ny.Fejl());
    return false;
  }
  if (!FilFindes(glKunde)) {
    r.VisIkkeFundet(glKunde);
    return false;
  }
  const auto gl = adgang.LoadZediKunde(glKunde);
  if (!gl) {
    r.VisLaesefejl(glKunde, adgang.LaesFejl());
    r.Log(r.Label + " - OK");
    return false;
  }
  ny.Kunde().Ejendomme->Clear(true);
  if (Aar == 2008) r.Log(r.Label + " Konv. af data 08 start");
  // One work record serves every line, as the conversions of modes 1 and 2 refresh a record.
  std::array<uint8_t, cEjendomRecSize> arbejde{};
  for (int i = 0; i < gl->EjendomCount(); ++i) {
    glaar::TGlEjendomRec rec;
    adgang.GetEjendom(*gl, i, rec);
    const bool afhaendet = glaar::TGlAarAdgang<Aar>::GetEjendomAfhaendet(rec);
    bool med = !afhaendet;
    if (Aar == 2008 && ureguleret) {
      ConvertEjendomRecord(static_cast<uint8_t>(konvMode & 0xFF), rec.data(), arbejde.data(), alleEjendomme);
      med = alleEjendomme || !afhaendet;
    } else {
      OmregnEjendom(Aar, konvMode, rec.data(), arbejde.data());
    }
    if (med) ny.AddEjendom(arbejde.data());
  }
  r.Log(r.Label + " Konv. af data " + aar2 + " slut");
  const bool skrevet = r.Skriv(ny, "NEW ZEDI DATA");
  r.Log(r.Label + " - OK");
  return skrevet;
}

template <int Aar>
bool OverfoerEjendomsRecord(const TRapport& r, const std::string& glKunde, uint16_t ejendomNr, int32_t konvMode,
                            TEjendomRec& ejendom) {
  glaar::TGlAarAdgang<Aar> adgang;
  if (!FilFindes(glKunde)) {
    r.VisIkkeFundet(glKunde);
    return false;
  }
  const auto gl = adgang.LoadZediKunde(glKunde);
  if (!gl) {
    r.VisLaesefejl(glKunde, adgang.LaesFejl());
  } else {
    if (Aar == 2008) r.Log(r.Label + " Konv. af data 08 start");
    if (ejendomNr >= 1 && ejendomNr <= gl->EjendomCount()) {
      glaar::TGlEjendomRec rec;
      adgang.GetEjendom(*gl, ejendomNr - 1, rec);
      OmregnEjendom(Aar, konvMode, rec.data(), reinterpret_cast<uint8_t*>(&ejendom));
    } else {
      r.VisEjendomMangler(Aar, ejendomNr, glKunde);
    }
    r.Log(r.Label + (Aar == 2008 ? "08" : "07") + " slut");
  }
  r.Log(r.Label + " - OK");
  return gl != nullptr;
}

template <int Aar>
bool EksisterEjendom(const TRapport& r, const std::string& glKunde) {
  glaar::TGlAarAdgang<Aar> adgang;
  r.Log(r.Label + " - OldKunde = " + glKunde);
  if (!FilFindes(glKunde)) return false;
  const auto gl = adgang.LoadZediKunde(glKunde);
  if (!gl) return false;
  r.Log(r.Label + " Læsning af ejendomsdata " + (Aar == 2008 ? "08" : "07") + " start");
  // Any usable line counts: a disposed first property must not hide the others.
  for (int i = 0; i < gl->EjendomCount(); ++i) {
    glaar::TGlEjendomRec rec;
    adgang.GetEjendom(*gl, i, rec);
    if (glaar::TGlAarAdgang<Aar>::IsEjendomTom(rec) != cEjendomIngen &&
        !glaar::TGlAarAdgang<Aar>::GetEjendomAfhaendet(rec))
      return true;
  }
  return false;
}

template <int Aar>
void HentKommentar(const TRapport& r, const std::string& glKunde, std::string& kommentar, bool& fejl) {
  glaar::TGlAarAdgang<Aar> adgang;
  r.Log(r.Label + " - OldKunde  = " + glKunde);
  if (!FilFindes(glKunde)) {
    r.VisIkkeFundet(glKunde);
  } else {
    const auto gl = adgang.LoadZediKunde(glKunde);
    fejl = !gl;
    if (gl)
      kommentar = gl->KundeObj->Kommentar->GetValue();
    else
      r.VisLaesefejl(glKunde, adgang.LaesFejl());
  }
  r.Log(r.Label + " - OK");
}

// ---- losses and the ABL45A balance ----

// The persons of the earlier master data's deceased code that are carried.
glaar::TPersonInterval Levende(const TPrvdStamdataObj& stam) {
  const auto [afd1, afd2] = glaar::AfdoedPar(stam.Rec.DodPerson);
  return glaar::LevendePersoner(afd1, afd2);
}

double LaesDouble(const uint8_t* p) {
  double v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void KopierUnderskud(const uint8_t* tab, const uint8_t* gl2008, TIndRec& ny, glaar::TPersonInterval personer) {
  constexpr std::pair<const char*, int> kFelter[] = {{"0454", 3}, {"0455", 35}, {"0467", 67}, {"0576", 131}};
  const glaar::TAarFeltSted* f1007 = glaar::FindAarFelt(2008, "1007");
  for (int p = personer.First; p <= personer.Last; ++p)
    for (int c = 1; c <= 2; ++c) {
      for (const auto& [nr, ofs] : kFelter)
        ny.Belob(nr).SetBel(p, c, LaesDouble(tab + ofs + 8 * p) + LaesDouble(tab + ofs + 16 + 8 * p));
      ny.Belob("0945").SetBel(p, c, LaesDouble(gl2008 + f1007->Ofs + ((p - 1) * 2 + (c - 1)) * sizeof(TBelCelle)));
    }
}

void KopierABL45A(const uint8_t* gl2008, TIndRec& ny, glaar::TPersonInterval personer) {
  const glaar::TAarFeltSted* f1018 = glaar::FindAarFelt(2008, "1018");
  for (int p = personer.First; p <= personer.Last; ++p)
    for (int c = 1; c <= 2; ++c)
      std::memcpy(&ny.Belob("1017").At(p, c), gl2008 + f1018->Ofs + ((p - 1) * 2 + (c - 1)) * sizeof(TBelCelle),
                  sizeof(TBelCelle));
}

// The loss transfer and the balance transfer: the same steps around their copies.
bool OverfoerTab(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde, int logAar, int year,
                 bool abl45a) {
  const TRapport r{lib, "NEW UNDERSKUD"};
  if (!FilFindes(newKunde)) {
    r.VisDestinationMangler(newKunde);
    return false;
  }
  r.LogStart(logAar, newKunde, glKunde);
  // A 2007 loss record is larger than 2008's: read as one, it would give wrong amounts.
  if (abl45a ? year != 2008 : year == 2007) {
    ShowInfo("DLL understøtter kun ny-overførsel fra " + ProduktAarNavn(year));
    r.Log(r.Label + " - Forkert årstal");
    return false;
  }
  glaar::TGlAarAdgang<2008> adgang;
  TZediKunde09 ny(newKunde, SystemSti(lib));
  if (!ny.Open()) {
    r.VisLaesefejl(newKunde, ny.Fejl());
    return false;
  }
  if (!FilFindes(glKunde)) {
    r.Log(r.Label + " - Gl. kundefil " + glKunde + " ikke fundet");
    ShowError("Filen der skal læses (" + glKunde + ") er ikke fundet - overførsel afbrudt...");
    return false;
  }
  const auto stam = adgang.LoadStamdata(glKunde);
  if (!stam) {
    r.VisStamdataFejl(ProduktAarNavn(2008));
    return false;
  }
  const auto tab = adgang.LoadUnderskud(glKunde);
  if (!tab) {
    r.Log(r.Label + " - Fil fundet, med returneret nil" + (adgang.LaesFejl().empty() ? "" : ": " + adgang.LaesFejl()));
    ShowError("Der er opstået en fejl ved læsning af underskudsdata eller underskudsdata ikke fundet i " + glKunde +
              " - overførsel afbrudt...");
    return false;
  }
  const auto gl = adgang.LoadZediKunde(glKunde);
  if (!gl) {
    r.VisLaesefejl(glKunde, adgang.LaesFejl());
    return false;
  }
  const uint8_t* glOmraade = adgang.PrepareRecord(*gl).FeltOmraade();
  if (abl45a)
    KopierABL45A(glOmraade, ny.Record().RecInd, Levende(*stam));
  else
    KopierUnderskud(tab->data(), glOmraade, ny.Record().RecInd, Levende(*stam));
  const bool skrevet = r.Skriv(ny, r.Label);
  r.Log(r.Label + " - SLUT");
  return skrevet;
}

// ---- person data ----

// Days of the earlier year: between the person's liability dates.
int32_t DageGl(const TStamdataRec& stam, int p) { return DageIPeriode(stam.SkplStart[p - 1], stam.SkplSlut[p - 1]); }

// 2009 days over the earlier year's, when either falls short of a year; amounts of a person
// without earlier days are carried as they stand.
double Forhold(int32_t dage09, int32_t dageGl) {
  if (dageGl == 0) return 1;
  if (dage09 < 365 || dageGl < 365) return static_cast<double>(dage09) / dageGl;
  return 1;
}

uint16_t LaegEtAarTil(uint16_t dato) {
  if (dato == NoDateNum) return dato;
  uint16_t d, m, y;
  DecodeDateNum(dato, d, m, y);
  // 29 February becomes 28 February, where the old rule gave the invalid date: these are the
  // income year's and the liability's start and end dates, and an invalid one would drop the
  // person's liable days; the end of February stays the end of February.
  if (!IsValidDate(d, m, y + 1)) d = 28;
  return EncodeDateNum(d, m, y + 1);
}

template <class T>
T Laes(const TStamdataRec& rec, std::size_t ofs) {
  T v;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&rec) + ofs, sizeof v);
  return v;
}
template <class T>
void Skriv(TStamdataRec& rec, std::size_t ofs, T v) {
  std::memcpy(reinterpret_cast<uint8_t*>(&rec) + ofs, &v, sizeof v);
}

// The new customer's master data: the estate marks taken over, the year's dates one year on.
void OverfoerStamdata(const TStamdataRec& gl, TStamdataRec& ny) {
  for (std::size_t ofs : {1229, 1230, 205, 1293}) Skriv(ny, ofs, Laes<uint8_t>(gl, ofs));
  for (std::size_t ofs : {1241, 1245})
    Skriv<int32_t>(ny, ofs, LaegEtAarTil(static_cast<uint16_t>(Laes<int32_t>(gl, ofs))));
  for (int p = 1; p <= 2; ++p)
    for (std::size_t base : {1292, 1296, 1155, 1231, 1235}) {
      const std::size_t ofs = base + 2 * p;
      Skriv<uint16_t>(ny, ofs, LaegEtAarTil(Laes<uint16_t>(gl, ofs)));
    }
}

bool ErDoedsboPerson(int p, uint8_t kode, uint8_t bo) {
  if (bo != 1) return false;
  return p == 1 ? (kode == 2 || kode == 4) : (kode == 3 || kode == 4);
}

// The estate: 52 of the 71 amounts with both persons, and the two flag bytes.
void KopierDoedsbo(const TPrvdDoedsboObj& gl, TPrvdDoedsboObj& ny) {
  for (int i = 0; i < cDoedsboAntal; ++i) {
    if (i == 47 || i > 52) continue;
    for (int p = 1; p <= 2; ++p) gl.Beloeb(i).GetValue(p).CopyTo(ny.Beloeb(i).GetValue(p));
  }
  ny.PersonNy[0] = gl.PersonNy[0];
  ny.PersonNy[1] = gl.PersonNy[1];
}

void OverfoerSkiftetBo(TKonvLibrary& lib, glaar::TGlAarAdgang<2008>& adgang, TZediKunde09& ny,
                       const std::string& glKunde) {
  const TRapport r{lib, "WIN ZEDI SKIFTETBO"};
  r.LogStart(2008, ny.Path(), glKunde);
  const auto gl = adgang.LoadDoedsbo(glKunde);
  if (gl) {
    r.Log(r.Label + " Konv. af data 08 start");
    KopierDoedsbo(*gl, ny.Doedsbo());
    r.Log(r.Label + " Konv. af data 08 slut");
  }
  r.Log(r.Label + " - OK");
}

void VisNoter(const TKonvNoter& noter, int year) {
  if (noter.Atp)
    ShowInfo(std::string("Bemærk, at ved den automatiske forskudsregistrering, vil ATP ikke ") + cCrLf +
             "blive reguleret");
  if (noter.Udland)
    ShowInfo("Udenlandske indkomster fra " + ProduktAarNavn(year) + " er ikke overført." + cCrLf + cCrLf +
             "Disse må indtastes manuelt.");
  if (noter.Pension)
    ShowInfo(std::string("Bemærk, at ved den automatiske forskudsregistrering, vil sociale pensioner, SU samt "
                         "statslige pensioner, blive leveret fra hhv. pensionsregistret, SU-styrelsen og "
                         "Finansstyrelsen til skattemyndighederne i aktuelt 2008-niveau. Disse må indtastes "
                         "manuelt i ") +
             cProduktNavn);
}

struct TSingleData {
  bool Ureguleret;
  bool SomNyKunde;
  int32_t KonvType;
};

template <int Aar>
bool OverfoerPersondata(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde,
                        const TSingleData& valg) {
  const TRapport r{lib, "NEW ZEDI DATA"};
  const std::string aar2 = Aar == 2008 ? "08" : "07";
  glaar::TGlAarAdgang<Aar> adgang;
  TZediKunde09 ny(newKunde, SystemSti(lib));
  if (!ny.Open()) {
    r.VisLaesefejl(newKunde, ny.Fejl());
    return false;
  }
  if (!FilFindes(glKunde)) {
    r.VisIkkeFundet(glKunde);
    return false;
  }
  auto gl = adgang.LoadZediKunde(glKunde);
  if (!gl) {
    r.VisLaesefejl(glKunde, adgang.LaesFejl());
    r.Log(r.Label + " - OK");
    return false;
  }
  // The reduced conversion fills four fields: the rest of the 2009 data stays as it was.
  const bool kort = Aar == 2008 && !valg.Ureguleret && valg.KonvType == 1;
  if (Aar == 2008 && !kort) ny.ResetFelter();
  const bool ureg = Aar == 2008 && valg.Ureguleret;
  const uint8_t* glOmraade = nullptr;
  if constexpr (Aar == 2008)
    glOmraade = (ureg ? adgang.PrepareUreguleretRecord(*gl) : adgang.PrepareRecord(*gl)).FeltOmraade();
  else
    glOmraade = adgang.PrepareRecord(*gl).FeltOmraade();
  TKonvNoter noter;
  r.Log(" Konv. af data " + aar2 + " start");

  if (!ny.HarStamdata()) {
    r.VisStamdataFejl(cProduktNavn);
    return false;
  }
  ny.Regler().InitBeregningFraStamdata();
  TKundeSession& s = ny.Session();
  int32_t dage09[2];
  for (int p = 1; p <= 2; ++p) dage09[p - 1] = GetLiableDays(s.BerParam(), s.StamData().Rec, p);
  const auto glStam = adgang.LoadStamdata(glKunde);
  if (!glStam) {
    r.VisStamdataFejl(ProduktAarNavn(Aar));
    return false;
  }
  double forhold[2];
  for (int p = 1; p <= 2; ++p) forhold[p - 1] = Forhold(dage09[p - 1], DageGl(glStam->Rec, p));

  const auto [afd1, afd2] = glaar::AfdoedPar(glStam->Rec.DodPerson);
  if (Aar == 2007 || !valg.SomNyKunde) {
    if (afd1 && afd2)
      r.VisBeggeAfdoede(Aar);
    else if (afd1)
      r.VisPerson1Afdoed(Aar);
  }

  TIndRec& rec = ny.Record().RecInd;
  if (!ureg) {
    if (kort)
      OverfoerFremfoersel08(glOmraade, rec);
    else
      OverfoerZediData(Aar, glOmraade, rec, forhold, !afd1, !afd2, noter, GetBeregningstype());
  } else if constexpr (Aar == 2008) {
    OverfoerPersonTal(valg.SomNyKunde, !afd1, !afd2, glOmraade, rec, GetBeregningstype());
    if (gl->UdlandActive && gl->UdlandObj) {
      ny.SetUdland();
      ConvertUdlandRecord(gl->UdlandObj->Record.data(), ny.Kunde().UdlandObj->Record.data());
    }
    if (!valg.SomNyKunde) {
      // The business-accounts lines of 2009 are last year's, converted.
      TObjList& linjer = ny.Kunde().GetVirkRegnskOplList();
      linjer.Clear(true);
      for (int i = 0; i < gl->GetVirkRegnskOplList().GetCount(); ++i) {
        TVirkRegnskOplRec glLinje, nyLinje;
        adgang.GetVirkRegnskOpl(*gl, i, glLinje);
        ConvertVirkRegnskOplRecord(glLinje, nyLinje);
        auto linje = std::make_unique<TSSpcVirkRegnskOplObj>();
        linje->RecordToObj(nyLinje);
        linjer.Add(linje.release());
      }
    } else {
      const uint8_t kode = glStam->Rec.DodPerson;
      const uint8_t bo = Laes<uint8_t>(glStam->Rec, 1230);
      if (ErDoedsboPerson(1, kode, bo) || ErDoedsboPerson(2, kode, bo)) OverfoerSkiftetBo(lib, adgang, ny, glKunde);
      OverfoerStamdata(glStam->Rec, s.StamData().Rec);
      ny.SkrivOgsaaStamdata();
    }
  }

  // The amounts of the business scheme a person did not choose are not carried.
  for (int p = 1; p <= 2; ++p) ClearFravalgteFelter(rec, p);
  // The 2009 results from the carried amounts, in memory; the write below stores them. Without
  // them the file is left as it was: carried amounts beside stale full-year figures are wrong.
  if (!ny.Regler().Beregn09(newKunde, [&](const std::string& linje) { r.Log(linje); })) {
    r.Log(r.Label + " - AFBRUDT: helårstallene kunne ikke genberegnes, kundefilen er ikke ændret");
    return false;
  }
  VisNoter(noter, Aar);
  r.Log(" Konv. af data " + aar2 + " slut");
  if (!r.Skriv(ny, r.Label)) return false;
  r.Log(r.Label + " - OK");
  return true;
}

}  // namespace

bool OverfoerEjendomWorker(TKonvLibrary& lib, int32_t konvMode, const std::string& newKunde,
                           const std::string& glKunde, int year, bool ureguleret, bool alleEjendomme) {
  if (!FilFindes(newKunde)) return false;
  const TRapport r{lib, "WIN ZEDI EJENDOM"};
  r.LogStart(year, newKunde, glKunde);
  if (year == 2008) return OverfoerEjendomme<2008>(r, konvMode, newKunde, glKunde, ureguleret, alleEjendomme);
  if (year == 2007) return OverfoerEjendomme<2007>(r, konvMode, newKunde, glKunde, ureguleret, alleEjendomme);
  return false;
}

bool OverfoerEjendomsRecordWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde,
                                  uint16_t ejendomNr, int year, int32_t konvMode, TEjendomRec& ejendom) {
  if (!FilFindes(newKunde)) return false;
  const TRapport r{lib, "WIN OVERFØR EJENDOMS RECORD"};
  r.LogStart(year, newKunde, glKunde);
  if (year == 2008) return OverfoerEjendomsRecord<2008>(r, glKunde, ejendomNr, konvMode, ejendom);
  if (year == 2007) return OverfoerEjendomsRecord<2007>(r, glKunde, ejendomNr, konvMode, ejendom);
  return false;
}

bool EksisterEjendomWorker(TKonvLibrary& lib, const std::string& glKunde, int year) {
  const TRapport r{lib, "WIN EXIST EJENDOM"};
  r.Log(r.Label + " - START: Year = " + std::to_string(year));
  r.Log(r.Label + " - GlKunde = " + glKunde);
  if (year == 2008) return EksisterEjendom<2008>(r, glKunde);
  if (year == 2007) return EksisterEjendom<2007>(r, glKunde);
  return false;
}

void HentLoebenrKommentarWorker(TKonvLibrary& lib, const std::string& glKunde, int year, std::string& kommentar,
                                bool& fejl) {
  kommentar.clear();
  fejl = false;
  const TRapport r{lib, "HENT LØBENR KOMMENTAR"};
  r.Log(r.Label + " - START: Year = " + std::to_string(year));
  r.Log(r.Label + " - GlKunde = " + glKunde);
  if (year == 2008) HentKommentar<2008>(r, glKunde, kommentar, fejl);
  if (year == 2007) HentKommentar<2007>(r, glKunde, kommentar, fejl);
}

bool OverfoerUnderskudWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde, int year) {
  return OverfoerTab(lib, newKunde, glKunde, 2008, year, false);
}

bool OverfoerABL45ASaldoWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde,
                               int year) {
  return OverfoerTab(lib, newKunde, glKunde, year, year, true);
}

bool OverfoerSingleDataWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde,
                              int year, bool ureguleret, bool somNyKunde, int32_t konvType) {
  const TRapport r{lib, "NEW ZEDI DATA"};
  if (!FilFindes(newKunde)) {
    r.VisDestinationMangler(newKunde);
    return false;
  }
  r.LogStart(year, newKunde, glKunde);
  if (year != 2007 && year != 2008) {
    ShowInfo("DLL understøtter kun windows overførsel fra KV:ZEDI2007 eller KV:ZEDI2008");
    r.Log(r.Label + " - Forkert årstal");
    return false;
  }
  const TSingleData valg{ureguleret, somNyKunde, konvType};
  return year == 2008 ? OverfoerPersondata<2008>(lib, newKunde, glKunde, valg)
                      : OverfoerPersondata<2007>(lib, newKunde, glKunde, valg);
}

TVirkModul& VirkModul() {
  static TVirkModul modul;
  return modul;
}

namespace {

// The loaders of every block of a customer file, for the length of one worker.
struct TVirkLoaders {
  TPrvdLoaderScope Scope;
  TVirkLoaders() { RegisterAlleKundeLoaders(); }
};

void VisFejlDialog(const std::string& text, const std::exception& e) {
  std::string message = e.what();
  if (message.empty() || message.back() != '.') message += '.';
  ShowError(text + cCrLf + cCrLf + message);
}

// The steps both business workers share; Alle picks the all-figures worker's differences.
bool OverfoerVirk(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde, int year, bool alle) {
  const TRapport r{lib, alle ? "NEW ALLE VIRK DATA" : "NEW VIRK DATA"};
  const TVirkLoaders loaders;
  if (!FilFindes(newKunde)) {
    if (alle) return false;
    r.Log("NEW VIRK DATA - FIL IKKE FUNDET");
    ShowError("Destinationsfilen " + newKunde + " er ikke fundet - overførsel afbrudt...");
    return false;
  }
  r.LogStart(year, newKunde, glKunde);
  if (!alle && year != 2008) {
    ShowInfo("DLL understøtter kun ny-overførsel fra " + ProduktAarNavn(year));
    r.Log("NEW VIRK DATA - Forkert årstal");
    return false;
  }
  std::unique_ptr<TPrvdVirkKundeObj> blok = LoadVirkKundeFromFile(newKunde);
  if (!blok) blok = std::make_unique<TPrvdVirkKundeObj>();
  r.Log(r.Label + " - OldKunde efter evt. replace = " + glKunde);
  const std::unique_ptr<TPrvdStamdataObj> stamdata = LoadStamdataFromFile(newKunde);
  if (!stamdata) {
    const std::string program = alle ? ProduktAarNavn(year) : "KV:ZEDI2008";
    ShowInfo("Fejl ved læsning af stamdata fra " + program + " (Virk)");
    r.Log("ReadError ved StamData fra " + program + " (Virk)");
    return false;
  }
  if (!FilFindes(glKunde)) {
    r.Log("NEW VIRK DATA - Gl. kundefil " + glKunde + " ikke fundet");
    ShowError("Filen der skal læses (" + glKunde + " ,virk) er ikke fundet - overførsel afbrudt...");
    return false;
  }
  const TVirkModul::TTransfer& transfer = alle ? VirkModul().TransferVirkAlt : VirkModul().TransferVirkPrimo;
  TVirkKundeRecord kunde{};
  std::vector<TVirkRecord> virk;
  const bool result = transfer(lib, glKunde, year, *stamdata, kunde, virk);
  if (!result) {
    r.Log("NEW VIRK DATA - SLUT");
    return false;
  }
  // More than 20 businesses are refused here, before anything is written.
  blok->SetRecords(kunde, virk);
  // A block that was not written is a failed transfer, told and answered false, not only logged.
  if (!SaveVirkKundeToFile(newKunde, *blok)) {
    r.Log("NEW VIRK DATA - Fil konverteret men fejl ved skrivning...");
    ShowError("Virksomhedsdata kunne ikke skrives i " + newKunde + " - overførsel afbrudt...");
    return false;
  }
  r.Log("NEW VIRK DATA - SLUT");
  return true;
}

}  // namespace

bool OverfoerSingleVirkWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde, int year) {
  return OverfoerVirk(lib, newKunde, glKunde, year, false);
}

bool OverfoerAlleVirkWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& glKunde, int year) {
  return OverfoerVirk(lib, newKunde, glKunde, year, true);
}

bool LaesPoster(const std::string& kundeFil, TVirkImportPoster& poster) {
  const std::unique_ptr<TPrvdVirkKundeObj> blok = LoadVirkKundeFromFile(kundeFil);
  if (!blok) return false;
  blok->GetRecords(poster.Kunde, poster.Virk);
  return true;
}

bool SkrivPoster(const std::string& kundeFil, const std::string& initialer, TVirkImportPoster& poster) {
  const TBusyScope busy;
  poster.Kunde.DataVersion = cVirkDataVersion;
  poster.Kunde.AendretDato = TodayDateNum();
  poster.Kunde.AendretAf.Set(initialer);
  for (TVirkRecord& v : poster.Virk) v.DataVersion = cVirkDataVersion;
  TPrvdVirkKundeObj blok;
  blok.SetRecords(poster.Kunde, poster.Virk);
  return SaveVirkKundeToFile(kundeFil, blok);
}

bool ImportKommaFilWorker(TKonvLibrary& lib, const std::string& newKunde, const std::string& initialer) {
  const TVirkLoaders loaders;
  if (!LoadStamdataFromFile(newKunde)) {
    ShowInfo("Fejl ved læsning af stamdata ");
    return false;
  }
  TVirkImportPoster poster;
  try {
    LaesPoster(newKunde, poster);
  } catch (const std::exception& e) {
    VisFejlDialog("Der er opstået fejl ved læsning af virksomhedsdata", e);
  }
  // Without businesses there is nothing to import, and no dialog.
  if (poster.Virk.empty()) return false;
  TKonvRegler regler(lib.GlobalRec() ? lib.GlobalRec()->SystemSti : std::string());
  regler.Indlaes(newKunde);
  TDataindMiljoe miljoe;
  miljoe.IndstillingsMappe = lib.SettingsFolder();
  miljoe.DataAarMappe = lib.GlobalRec() ? lib.GlobalRec()->DataAarSti : std::string();
  miljoe.LogMappe = lib.LogFolder();
  miljoe.KundeFilNavn = newKunde;
  bool result = false, skrevet = false;
  std::vector<std::string> slet;
  // The import is told done once its records are written; a write that fails keeps the comma
  // files: the figures are then in neither place otherwise.
  const auto skriv = [&]() -> std::string {
    try {
      if (!SkrivPoster(newKunde, initialer, poster)) return "Virksomhedsdata kunne ikke skrives i " + newKunde;
    } catch (const std::exception& e) {
      const std::string why = e.what();
      return why.find(newKunde) != std::string::npos ? why : "Virksomhedsdata kunne ikke skrives i " + newKunde + ": " + why;
    }
    skrevet = true;
    return {};
  };
  try {
    result = VirkModul().CallImport(lib, poster, miljoe, regler, slet, skriv);
  } catch (const std::exception& e) {
    VisFejlDialog("Der er opstået fejl ved import af virksomhedsdata (CallLoadVirkData) ", e);
    return false;
  }
  if (!result) return false;
  if (!skrevet) {
    const std::string fejl = skriv();
    if (!fejl.empty()) {
      ShowError(fejl + ".");
      return false;
    }
  }
  std::error_code ec;
  for (const std::string& f : slet) std::filesystem::remove(f, ec);
  return true;
}
