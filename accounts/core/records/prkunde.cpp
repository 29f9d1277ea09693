// The accounts block and the customer's accounts.
#include "accounts/core/records/prkunde.h"

#include "base/exception.h"
#include "data/privdata.h"

namespace {

std::unique_ptr<TObjList> NyListe() { return std::make_unique<TObjList>(); }

std::unique_ptr<TObjList> LaesListe(TStrmDskObj& s) { return s.ReadNextIDAs<TObjList>(105); }
std::unique_ptr<TObjStringList> LaesTekstListe(TStrmDskObj& s) { return s.ReadNextIDAs<TObjStringList>(111); }
std::unique_ptr<TExAarTalObj> LaesTal(TStrmDskObj& s) { return s.ReadNextIDAs<TExAarTalObj>(cIdExAarTal); }

void FrigivTekstListe(std::unique_ptr<TObjStringList>& l) {
  if (l) l->Clear(true);
}

}  // namespace

// ---- TRKundeObj ----

const std::array<TRKundeObj::TTabelListe, 14>& TRKundeObj::TabelLister() {
  static const std::array<TTabelListe, 14> l = {{{"Ejendomme", &TRKundeObj::Ejendomme},
                                                 {"BankKonti", &TRKundeObj::BankKonti},
                                                 {"Kontanter", &TRKundeObj::Kontanter},
                                                 {"AndenGaeld", &TRKundeObj::AndenGaeld},
                                                 {"Tilgodehavender", &TRKundeObj::Tilgodehavender},
                                                 {"UbeskattetIndkomst", &TRKundeObj::UbeskattetIndkomst},
                                                 {"Privatforbrug", &TRKundeObj::Privatforbrug},
                                                 {"Anparter", &TRKundeObj::Anparter},
                                                 {"Prioriteter", &TRKundeObj::Prioriteter},
                                                 {"Obligationer", &TRKundeObj::Obligationer},
                                                 {"Aktier", &TRKundeObj::Aktier},
                                                 {"Pantebreve", &TRKundeObj::Pantebreve},
                                                 {"Investeringsbeviser", &TRKundeObj::Investeringsbeviser},
                                                 {"Aktiver", &TRKundeObj::Aktiver}}};
  return l;
}

TRKundeObj::TRKundeObj()
    : KundeTekster(std::make_unique<TObjStringList>()),
      ExAarTal(std::make_unique<TExAarTalObj>()),
      VirksomhedsTal(NyListe()),
      AarTal(std::make_unique<TExAarTalObj>()),
      UdskriftValg(std::make_unique<TObjStringList>()),
      Henlaeggelser(NyListe()),
      Indkomstudligninger(NyListe()),
      Reserveliste1(NyListe()),
      Reserveliste2(NyListe()),
      Arbejdsplaner(std::make_unique<TObjStringList>()) {
  for (auto& p : Personer) p = std::make_unique<TPersonObj>();
  for (const TTabelListe& l : TabelLister()) this->*l.Liste = NyListe();
}

TRKundeObj::TRKundeObj(TStrmDskObj& s) : TPrvdBaseObj(s) {
  const uint16_t blokVersion = BlokVersion();
  IndlaestVersion = static_cast<int16_t>(blokVersion);
  try {
    Tekst1.Read(s);
    Nummer1 = ReadValue<int16_t>(s);
    Tekst2.Read(s);
    GemtDato = ReadValue<uint16_t>(s);
    GemtAf.Read(s);
    Tekst3.Read(s);
    if (blokVersion == 100 || blokVersion == 110 || blokVersion == 115) {
      char gammel[cPRKundeGammelReserve];
      s.Read(gammel, cPRKundeGammelReserve);
    }
    Version = ReadValue<int16_t>(s);
    KundeTekster = LaesTekstListe(s);
    for (auto& p : Personer) p = s.ReadNextIDAs<TPersonObj>(cIdPerson);
    for (const TTabelListe& l : TabelLister()) this->*l.Liste = LaesListe(s);
    // The stored version is raised step by step as the fields it lacks are made new.
    if (Version == 100) {
      ExAarTal = std::make_unique<TExAarTalObj>();
      VirksomhedsTal = NyListe();
      Version = 110;
    } else {
      ExAarTal = LaesTal(s);
      VirksomhedsTal = LaesListe(s);
    }
    if (Version == 110) {
      AarTal = std::make_unique<TExAarTalObj>();
      UdskriftValg = std::make_unique<TObjStringList>();
      Version = 115;
    } else {
      AarTal = LaesTal(s);
      UdskriftValg = LaesTekstListe(s);
    }
    Henlaeggelser = Version == 115 ? NyListe() : LaesListe(s);
    if (Version < 155) {
      OverfoertFraVersion = 0;
      Version = 155;
    } else {
      OverfoertFraVersion = ReadValue<int16_t>(s);
    }
    if (Version < 165) {
      Version = 165;
    } else {
      SidsteAarAaben = ReadValue<uint8_t>(s);
      SidsteAarAabnet = ReadValue<uint8_t>(s);
    }
    if (Version < 175) {
      Reserveret175 = 1;
      Indkomstudligninger = NyListe();
      Version = 175;
    } else {
      Reserveret175 = ReadValue<uint8_t>(s);
      Indkomstudligninger = LaesListe(s);
    }
    Reserveliste1 = Version < 185 ? NyListe() : LaesListe(s);
    Reserveliste2 = Version < 185 ? NyListe() : LaesListe(s);
    if (Version < 200) {
      Arbejdsplaner = std::make_unique<TObjStringList>();
    } else {
      ValgtArbejdsplan.Read(s);
      Arbejdsplaner = LaesTekstListe(s);
    }
  } catch (...) {
    FrigivTekstListe(KundeTekster);
    FrigivTekstListe(UdskriftValg);
    FrigivTekstListe(Arbejdsplaner);
    throw;
  }
}

TRKundeObj::~TRKundeObj() {
  FrigivTekstListe(KundeTekster);
  FrigivTekstListe(UdskriftValg);
  FrigivTekstListe(Arbejdsplaner);
}

void TRKundeObj::Save(TStrmDskObj& s) const {
  TPrvdBaseObj::Save(s);
  Tekst1.Write(s);
  WriteValue(s, Nummer1);
  Tekst2.Write(s);
  WriteValue(s, GemtDato);
  GemtAf.Write(s);
  Tekst3.Write(s);
  WriteValue(s, Version);
  KundeTekster->Save(s);
  for (const auto& p : Personer) p->Save(s);
  for (const TTabelListe& l : TabelLister()) (this->*l.Liste)->Save(s);
  ExAarTal->Save(s);
  VirksomhedsTal->Save(s);
  AarTal->Save(s);
  UdskriftValg->Save(s);
  Henlaeggelser->Save(s);
  WriteValue(s, OverfoertFraVersion);
  WriteValue(s, SidsteAarAaben);
  WriteValue(s, SidsteAarAabnet);
  WriteValue(s, Reserveret175);
  Indkomstudligninger->Save(s);
  Reserveliste1->Save(s);
  Reserveliste2->Save(s);
  ValgtArbejdsplan.Write(s);
  Arbejdsplaner->Save(s);
}

void TRKundeObj::CopyTo(TObjBase& dest) const {
  TPrvdBaseObj::CopyTo(dest);
  auto& d = CastDest<TRKundeObj>(dest);
  if (&d == this) return;
  d.Tekst1.CopyFrom(Tekst1);
  d.Nummer1 = Nummer1;
  d.Tekst2.CopyFrom(Tekst2);
  d.GemtDato = GemtDato;
  d.GemtAf.CopyFrom(GemtAf);
  d.Tekst3.CopyFrom(Tekst3);
  d.Version = Version;
  CopyTekstListe(KundeTekster, d.KundeTekster);
  for (size_t i = 0; i < Personer.size(); ++i) CopyPart(Personer[i], d.Personer[i]);
  for (const TTabelListe& l : TabelLister()) CopyPart(this->*l.Liste, d.*l.Liste);
  // A copy of the figures starts its reserve area at zero.
  d.ExAarTal = std::make_unique<TExAarTalObj>();
  ExAarTal->CopyTo(*d.ExAarTal);
  CopyPart(VirksomhedsTal, d.VirksomhedsTal);
  d.AarTal = std::make_unique<TExAarTalObj>();
  AarTal->CopyTo(*d.AarTal);
  CopyTekstListe(UdskriftValg, d.UdskriftValg);
  CopyPart(Henlaeggelser, d.Henlaeggelser);
  d.OverfoertFraVersion = OverfoertFraVersion;
  d.SidsteAarAaben = SidsteAarAaben;
  d.SidsteAarAabnet = SidsteAarAabnet;
  d.Reserveret175 = Reserveret175;
  CopyPart(Indkomstudligninger, d.Indkomstudligninger);
  CopyPart(Reserveliste1, d.Reserveliste1);
  CopyPart(Reserveliste2, d.Reserveliste2);
  d.ValgtArbejdsplan.CopyFrom(ValgtArbejdsplan);
  CopyTekstListe(Arbejdsplaner, d.Arbejdsplaner);
}

std::unique_ptr<TObjBase> TRKundeObj::CreateCopy() const { return NewCopyOf(*this); }

bool TRKundeObj::IsEqual(const TObjBase* obj) const {
  if (!TPrvdBaseObj::IsEqual(obj)) return false;
  const auto& o = static_cast<const TRKundeObj&>(*obj);
  const bool tal = Nummer1 == o.Nummer1 && GemtDato == o.GemtDato && Version == o.Version &&
                   OverfoertFraVersion == o.OverfoertFraVersion && SidsteAarAaben == o.SidsteAarAaben &&
                   SidsteAarAabnet == o.SidsteAarAabnet && Reserveret175 == o.Reserveret175;
  if (!tal) {
    NotEqualHook();
    return false;
  }
  if (!(Tekst1.Same(o.Tekst1) && Tekst2.Same(o.Tekst2) && GemtAf.Same(o.GemtAf) && Tekst3.Same(o.Tekst3) &&
        ValgtArbejdsplan.Same(o.ValgtArbejdsplan) && KundeTekster->IsEqual(o.KundeTekster.get()) &&
        Personer[1]->IsEqual(o.Personer[1].get()) && Personer[2]->IsEqual(o.Personer[2].get())))
    return false;
  for (const TTabelListe& l : TabelLister())
    if (!(this->*l.Liste)->IsEqual((o.*l.Liste).get())) return false;
  return ExAarTal->IsEqual(o.ExAarTal.get()) && VirksomhedsTal->IsEqual(o.VirksomhedsTal.get()) &&
         AarTal->IsEqual(o.AarTal.get()) && UdskriftValg->IsEqual(o.UdskriftValg.get()) &&
         Henlaeggelser->IsEqual(o.Henlaeggelser.get()) &&
         Indkomstudligninger->IsEqual(o.Indkomstudligninger.get()) &&
         Reserveliste1->IsEqual(o.Reserveliste1.get()) && Reserveliste2->IsEqual(o.Reserveliste2.get()) &&
         Arbejdsplaner->IsEqual(o.Arbejdsplaner.get());
}

TPersonObj& TRKundeObj::GetPerson(int index) const {
  if (index < 0 || index > 2) throw Exception("TRKundeObj.GetPerson: Index out of range:" + std::to_string(index));
  return *Personer[static_cast<size_t>(index)];
}

// ---- TPrvdPRKundeObj ----

TPrvdPRKundeObj::TPrvdPRKundeObj() : Kunde(std::make_unique<TRKundeObj>()) { SetBookMarkStr(cPRKundeBlokNavn); }

TPrvdPRKundeObj::TPrvdPRKundeObj(TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  Kunde = s.ReadNextIDAs<TRKundeObj>(cIdRKunde);
}

void TPrvdPRKundeObj::Save(TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  Kunde->Save(s);
}

void TPrvdPRKundeObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TPrvdPRKundeObj>(dest);
  if (&d == this) return;
  Kunde->CopyTo(*d.Kunde);
}

std::unique_ptr<TObjBase> TPrvdPRKundeObj::CreateCopy() const { return NewCopyOf(*this); }

bool TPrvdPRKundeObj::IsEqual(const TObjBase* obj) const {
  if (!TPrvdDataBlockObj::IsEqual(obj)) return false;
  return Kunde->IsEqual(static_cast<const TPrvdPRKundeObj&>(*obj).Kunde.get());
}

// ---- the customer file ----

std::unique_ptr<TPrvdPRKundeObj> LoadPRKundeFromFile(const std::string& fileName) {
  return LoadBlockAs<TPrvdPRKundeObj>(fileName, cPRKundeBlokNavn);
}

bool SavePRKundeToFile(const std::string& fileName, TPrvdPRKundeObj& block) {
  return SaveBlockToFile(fileName, block);
}
