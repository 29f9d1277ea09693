// The securities program's hand-over block.
#include "accounts/core/records/anlaeg2pr.h"

#include <cmath>

namespace {

// The amounts of a holding present at the version being read; a pair comes last year first.
template <class T>
void LaesFelter(T& t, TStrmDskObj& s) {
  const int32_t version = GetAnlaegVersion();
  for (const auto& f : T::Felter()) {
    if (version < f.Fra) continue;
    std::visit(TAPBesoeg{[&](TBeloebPar T::*m) {
                          const double sidste = ReadValue<double>(s);
                          (t.*m).Set(1, ReadValue<double>(s));
                          (t.*m).Set(2, sidste);
                        },
                        [&](double T::*m) { t.*m = ReadValue<double>(s); },
                        [&](TBeloebTripel T::*m) { (t.*m).Read(s); }},
               f.Felt);
  }
}

template <class T>
void SkrivFelter(const T& t, TStrmDskObj& s) {
  for (const auto& f : T::Felter())
    std::visit(TAPBesoeg{[&](TBeloebPar T::*m) {
                          WriteValue(s, (t.*m).Get(2));
                          WriteValue(s, (t.*m).Get(1));
                        },
                        [&](double T::*m) { WriteValue(s, t.*m); },
                        [&](TBeloebTripel T::*m) { (t.*m).Write(s); }},
               f.Felt);
}

template <class T>
void KopierFelter(const T& t, T& d) {
  for (const auto& f : T::Felter()) std::visit([&](auto m) { d.*m = t.*m; }, f.Felt);
}

// As numbers: 0.0 and -0.0 are the same amount here.
template <class T>
bool SammeFelter(const T& a, const T& b) {
  for (const auto& f : T::Felter()) {
    const bool same = std::visit(TAPBesoeg{[&](TBeloebPar T::*m) {
                                            return (a.*m).Get(1) == (b.*m).Get(1) && (a.*m).Get(2) == (b.*m).Get(2);
                                          },
                                          [&](double T::*m) { return a.*m == b.*m; },
                                          [&](TBeloebTripel T::*m) {
                                            for (int i = 1; i <= 3; ++i)
                                              if ((a.*m).Get(i) != (b.*m).Get(i)) return false;
                                            return true;
                                          }},
                                 f.Felt);
    if (!same) return false;
  }
  return true;
}

template <class T>
std::unique_ptr<TObjBase> Kopi(const T& t) {
  auto c = std::make_unique<T>();
  t.CopyTo(*c);
  return c;
}

bool Ulige(const TObjBase& o) {
  o.NotEqualHook();
  return false;
}

}  // namespace

// ---- TAPBasisObj ----
std::unique_ptr<TObjBase> TAPBasisObj::CreateCopy() const { return std::make_unique<TAPBasisObj>(); }

bool TAPBasisObj::IsEqual(const TObjBase* obj) const { return TPrvdBaseObj::IsEqual(obj) || Ulige(*this); }

// ---- TAPPostObj ----
void TAPPostObj::ReadTekster(TStrmDskObj& s, bool typeFoerTekster) {
  Tekst.Read(s);
  EjerAndel = ReadValue<double>(s);
  if (typeFoerTekster) APType = ReadValue<uint8_t>(s);
  SENrTekst.Read(s);
  KontoNr.Read(s);
  FondsKode.Read(s);
}

void TAPPostObj::WriteTekster(TStrmDskObj& s, bool typeFoerTekster) const {
  Tekst.Write(s);
  WriteValue(s, EjerAndel);
  if (typeFoerTekster) WriteValue(s, APType);
  SENrTekst.Write(s);
  KontoNr.Write(s);
  FondsKode.Write(s);
}

void TAPPostObj::CopyPost(TAPPostObj& d) const {
  d.Tekst.CopyFrom(Tekst);
  d.EjerAndel = EjerAndel;
  d.APType = APType;
  d.SENrTekst.CopyFrom(SENrTekst);
  d.KontoNr.CopyFrom(KontoNr);
  d.FondsKode.CopyFrom(FondsKode);
}

bool TAPPostObj::SamePost(const TAPPostObj& o) const {
  return Tekst.Same(o.Tekst) && EjerAndel == o.EjerAndel && SENrTekst.Same(o.SENrTekst) && KontoNr.Same(o.KontoNr) &&
         FondsKode.Same(o.FondsKode) && APType == o.APType;
}

// ---- TAPAktieObj ----
const std::vector<TAPFelt<TAPAktieObj>>& TAPAktieObj::Felter() {
  using T = TAPAktieObj;
  static const std::vector<TAPFelt<T>> f = {
      {"Beholdning", 0, &T::Beholdning},
      {"Kurs", 0, &T::Kurs},
      {"Kursvaerdi", 0, &T::Kursvaerdi},
      {"Anskaffelsessum", 0, &T::Anskaffelsessum},
      {"UdbytteUdenZedi", 0, &T::UdbytteUdenZedi},
      {"UdbytteMedZedi", 0, &T::UdbytteMedZedi},
      {"ZediKursavanceAktieindk", 0, &T::ZediKursavanceAktieindk},
      {"FradragTabAktieindk", 0, &T::FradragTabAktieindk},
      {"Reservepar1", 0, &T::Reservepar1},
      {"Reservepar2", 0, &T::Reservepar2},
      {"RealiseretGevinst", 0, &T::RealiseretGevinst},
      {"TilgangAntal", 0, &T::TilgangAntal},
      {"TilgangKoebspris", 0, &T::TilgangKoebspris},
      {"AfgangAntal", 0, &T::AfgangAntal},
      {"AfgangSalgspris", 0, &T::AfgangSalgspris},
      {"KursregAfgang", 0, &T::KursregAfgang},
      {"KursregUltimo", 0, &T::KursregUltimo},
      {"AktieBeloeb7", 350, &T::AktieBeloeb7},
  };
  return f;
}

TAPAktieObj::TAPAktieObj(TStrmDskObj& s) : TAPPostObj(s) {
  ReadTekster(s, false);
  APType = ReadValue<uint8_t>(s);
  LaesFelter(*this, s);
  if (GetAnlaegVersion() >= 410) IndberettetFlag = ReadValue<uint16_t>(s);
}

void TAPAktieObj::Save(TStrmDskObj& s) const {
  TAPPostObj::Save(s);
  WriteTekster(s, false);
  WriteValue(s, APType);
  SkrivFelter(*this, s);
  WriteValue(s, IndberettetFlag);
}

void TAPAktieObj::CopyTo(TObjBase& dest) const {
  TAPPostObj::CopyTo(dest);
  auto& d = CastDest<TAPAktieObj>(dest);
  if (&d == this) return;
  CopyPost(d);
  KopierFelter(*this, d);
  d.IndberettetFlag = IndberettetFlag;
}

std::unique_ptr<TObjBase> TAPAktieObj::CreateCopy() const { return Kopi(*this); }

bool TAPAktieObj::IsEqual(const TObjBase* obj) const {
  if (!TAPPostObj::IsEqual(obj)) return Ulige(*this);
  const auto& o = static_cast<const TAPAktieObj&>(*obj);
  return (SamePost(o) && SammeFelter(*this, o) && IndberettetFlag == o.IndberettetFlag) || Ulige(*this);
}

// ---- TAPObligationObj ----
const std::vector<TAPFelt<TAPObligationObj>>& TAPObligationObj::Felter() {
  using T = TAPObligationObj;
  static const std::vector<TAPFelt<T>> f = {
      {"Beholdning", 0, &T::Beholdning},
      {"Kurs", 0, &T::Kurs},
      {"Kursvaerdi", 0, &T::Kursvaerdi},
      {"Anskaffelsessum", 0, &T::Anskaffelsessum},
      {"Renteindtaegt", 0, &T::Renteindtaegt},
      {"Handelsrenter", 0, &T::Handelsrenter},
      {"ZediKursavance", 0, &T::ZediKursavance},
      {"RealiseretGevinst", 0, &T::RealiseretGevinst},
      {"TilgangAntal", 0, &T::TilgangAntal},
      {"TilgangKoebspris", 0, &T::TilgangKoebspris},
      {"AfgangAntal", 0, &T::AfgangAntal},
      {"AfgangSalgspris", 0, &T::AfgangSalgspris},
      {"KursregAfgang", 0, &T::KursregAfgang},
      {"KursregUltimo", 0, &T::KursregUltimo},
  };
  return f;
}

TAPObligationObj::TAPObligationObj(TStrmDskObj& s) : TAPPostObj(s) {
  ReadTekster(s, true);
  LaesFelter(*this, s);
}

void TAPObligationObj::Save(TStrmDskObj& s) const {
  TAPPostObj::Save(s);
  WriteTekster(s, true);
  SkrivFelter(*this, s);
}

void TAPObligationObj::CopyTo(TObjBase& dest) const {
  TAPPostObj::CopyTo(dest);
  auto& d = CastDest<TAPObligationObj>(dest);
  if (&d == this) return;
  CopyPost(d);
  KopierFelter(*this, d);
}

std::unique_ptr<TObjBase> TAPObligationObj::CreateCopy() const { return Kopi(*this); }

bool TAPObligationObj::IsEqual(const TObjBase* obj) const {
  if (!TAPPostObj::IsEqual(obj)) return Ulige(*this);
  const auto& o = static_cast<const TAPObligationObj&>(*obj);
  return (SamePost(o) && SammeFelter(*this, o)) || Ulige(*this);
}

// ---- TAPInvBevisObj ----
const std::vector<TAPFelt<TAPInvBevisObj>>& TAPInvBevisObj::Felter() {
  using T = TAPInvBevisObj;
  static const std::vector<TAPFelt<T>> f = {
      {"Beholdning", 0, &T::Beholdning},
      {"Kurs", 0, &T::Kurs},
      {"Kursvaerdi", 0, &T::Kursvaerdi},
      {"Anskaffelsessum", 0, &T::Anskaffelsessum},
      {"UdlodningAktieMedZedi", 0, &T::UdlodningAktieMedZedi},
      {"UdlodningAktieUdenZedi", 410, &T::UdlodningAktieUdenZedi},
      {"UdlodningKapitalMedZedi", 0, &T::UdlodningKapitalMedZedi},
      {"UdlodningSkattefriMedZedi", 0, &T::UdlodningSkattefriMedZedi},
      {"UdlodningKapitalUdenZedi", 300, &T::UdlodningKapitalUdenZedi},
      {"UdlodningSkattefriUdenZedi", 300, &T::UdlodningSkattefriUdenZedi},
      {"ZediKursavanceAktieindk", 0, &T::ZediKursavanceAktieindk},
      {"FradragTabAktieindk", 0, &T::FradragTabAktieindk},
      {"ZediKursavanceKapitalindk", 0, &T::ZediKursavanceKapitalindk},
      {"FradragTabKapitalindk", 0, &T::FradragTabKapitalindk},
      {"RealiseretGevinst", 0, &T::RealiseretGevinst},
      {"TilgangAntal", 0, &T::TilgangAntal},
      {"TilgangKoebspris", 0, &T::TilgangKoebspris},
      {"AfgangAntal", 0, &T::AfgangAntal},
      {"AfgangSalgspris", 0, &T::AfgangSalgspris},
      {"KursregAfgang", 0, &T::KursregAfgang},
      {"KursregUltimo", 0, &T::KursregUltimo},
      {"InvBeloeb11", 350, &T::InvBeloeb11},
      {"InvBeloeb12", 350, &T::InvBeloeb12},
      {"InvBeloeb13", 350, &T::InvBeloeb13},
  };
  return f;
}

TAPInvBevisObj::TAPInvBevisObj(TStrmDskObj& s) : TAPPostObj(s) {
  const int32_t version = GetAnlaegVersion();
  ReadTekster(s, false);
  if (version >= 410) APType = ReadValue<uint8_t>(s);
  LaesFelter(*this, s);
  if (version >= 350) Indberettet = ReadValue<uint8_t>(s);
  if (version >= 420) Indberettet2 = ReadValue<uint8_t>(s);
}

void TAPInvBevisObj::Save(TStrmDskObj& s) const {
  TAPPostObj::Save(s);
  WriteTekster(s, false);
  WriteValue(s, APType);
  SkrivFelter(*this, s);
  WriteValue(s, Indberettet);
  WriteValue(s, Indberettet2);
}

void TAPInvBevisObj::CopyTo(TObjBase& dest) const {
  TAPPostObj::CopyTo(dest);
  auto& d = CastDest<TAPInvBevisObj>(dest);
  if (&d == this) return;
  CopyPost(d);
  KopierFelter(*this, d);
  d.Indberettet = Indberettet;
  d.Indberettet2 = Indberettet2;
}

std::unique_ptr<TObjBase> TAPInvBevisObj::CreateCopy() const { return Kopi(*this); }

bool TAPInvBevisObj::IsEqual(const TObjBase* obj) const {
  if (!TAPPostObj::IsEqual(obj)) return Ulige(*this);
  const auto& o = static_cast<const TAPInvBevisObj&>(*obj);
  return (SamePost(o) && SammeFelter(*this, o) && Indberettet == o.Indberettet && Indberettet2 == o.Indberettet2) ||
         Ulige(*this);
}

// ---- TAPData2PrObj ----
TAPData2PrObj::TAPData2PrObj()
    : APAktier(std::make_unique<TObjList>()),
      APInvBeviser(std::make_unique<TObjList>()),
      APObligationer(std::make_unique<TObjList>()) {
  SetBookMarkStr(cAPData2PrBlokNavn);
}

TAPData2PrObj::TAPData2PrObj(TStrmDskObj& s) : TPrvdDataBlockObj(s) {
  APAktier = s.ReadNextIDAs<TObjList>(105);
  APInvBeviser = s.ReadNextIDAs<TObjList>(105);
  APObligationer = s.ReadNextIDAs<TObjList>(105);
}

void TAPData2PrObj::Save(TStrmDskObj& s) const {
  TPrvdDataBlockObj::Save(s);
  APAktier->Save(s);
  APInvBeviser->Save(s);
  APObligationer->Save(s);
}

void TAPData2PrObj::CopyTo(TObjBase& dest) const {
  TPrvdDataBlockObj::CopyTo(dest);
  auto& d = CastDest<TAPData2PrObj>(dest);
  if (&d == this) return;
  CopyPart(APAktier, d.APAktier);
  CopyPart(APInvBeviser, d.APInvBeviser);
  CopyPart(APObligationer, d.APObligationer);
}

std::unique_ptr<TObjBase> TAPData2PrObj::CreateCopy() const { return Kopi(*this); }

bool TAPData2PrObj::IsEqual(const TObjBase* obj) const {
  if (!TObjBase::IsEqual(obj)) return Ulige(*this);
  const auto& o = static_cast<const TAPData2PrObj&>(*obj);
  return APAktier->IsEqual(o.APAktier.get()) && APInvBeviser->IsEqual(o.APInvBeviser.get()) &&
         APObligationer->IsEqual(o.APObligationer.get());
}

namespace {

template <class T>
T& Post(const TObjList& liste, int32_t index, const char* hvor) {
  auto* p = index >= 0 && index < liste.GetCount() ? dynamic_cast<T*>(liste.GetItem(index)) : nullptr;
  if (!p) throw Exception(std::string(hvor) + ": Index out of bounds: " + std::to_string(index));
  return *p;
}

}  // namespace

TAPAktieObj& TAPData2PrObj::GetAktieObj(int32_t index) const {
  return Post<TAPAktieObj>(*APAktier, index, "TAPData2PrObj.GetAktieObj");
}
TAPInvBevisObj& TAPData2PrObj::GetInvBevisObj(int32_t index) const {
  return Post<TAPInvBevisObj>(*APInvBeviser, index, "TAPData2PrObj.GetInvBevisObj");
}
TAPObligationObj& TAPData2PrObj::GetObligationObj(int32_t index) const {
  return Post<TAPObligationObj>(*APObligationer, index, "TAPData2PrObj.GetObligationObj");
}

// ---- The version check and the loader ----
int GetVersionAar(int32_t version) {
  for (int aar = 1999; aar <= 2007; ++aar) {
    const int32_t fra = 100 * (aar - 1998);
    if (fra <= version && version < fra + 100) return aar;
  }
  return -1;
}

bool TAPData2PrValidatorObj::Validate(const std::string&, const TStrmBookMarkHeader& header) {
  SetAnlaegVersion(header.Version);
  return GetVersionAar(header.Version) == GetVersionAar(cAnlaegMaxVersion) && header.Version <= cAnlaegMaxVersion;
}

std::unique_ptr<TObjStrmBase> CreateAPObjById(uint16_t classId, TStrmDskObj& s) {
  switch (classId) {
    case cIdAPBasis: return std::make_unique<TAPBasisObj>(s);
    case cIdAPAktie: return std::make_unique<TAPAktieObj>(s);
    case cIdAPObligation: return std::make_unique<TAPObligationObj>(s);
    case cIdAPInvBevis: return std::make_unique<TAPInvBevisObj>(s);
    case cIdAPData2Pr: return std::make_unique<TAPData2PrObj>(s);
    default: return nullptr;
  }
}

std::unique_ptr<TObjStrmBase> TAPObjLoad::CreateObj(uint16_t classId, TStrmDskObj& s) {
  if (auto obj = TPrvdObjLoad::CreateObj(classId, s)) return obj;
  return CreateAPObjById(classId, s);
}

namespace {

// A share outside 0 to 100 % would split every amount of the holding wrongly between the two.
void KontrollerEjerAndele(const TObjList& liste) {
  for (int32_t i = 0; i < liste.GetCount(); ++i) {
    const auto* p = dynamic_cast<const TAPPostObj*>(liste.GetItem(i));
    if (!p) continue;
    if (std::isnan(p->EjerAndel) || p->EjerAndel < 0 || p->EjerAndel > 100)
      throw Exception("Værdipapirdata kan ikke overtages: ejerandelen af " + p->GetFondsKode() + " er ugyldig.");
  }
}

}  // namespace

std::unique_ptr<TAPData2PrObj> LoadAPData2PrFromFile(const std::string& fileName,
                                                     TPrvdBlockHeaderValidatorObj& validator) {
  TPrivDataObj access;
  std::unique_ptr<TStrmBookMarkHeader> header;
  std::unique_ptr<TObjStrmBase> obj;
  // Damage the block reader has named already keeps its words.
  const auto damaged = [&](const std::exception& e) {
    const std::string why = e.what();
    if (why.find(fileName) != std::string::npos) return ESDDamagedFile(why, 0);
    return ESDDamagedFile(fileName + " er beskadiget: blokken " + cAPData2PrBlokNavn + " kan ikke læses: " + why, 0);
  };
  try {
    obj = access.LoadBlockWithHeader(fileName, cAPData2PrBlokNavn, header, validator);
  } catch (const ESDDamagedFile&) {
    throw;
  } catch (const ESDIOError& e) {
    throw damaged(e);
  } catch (const ESDLoadError& e) {
    throw damaged(e);
  }
  // The securities program writes its header before every hand-over: a block without one is
  // damaged, not absent.
  if (!obj && access.BlockFound && !header)
    throw ESDDamagedFile(fileName + " er beskadiget: blokken " + cAPData2PrBlokNavn + " har intet læsbart hoved", 0);
  if (!obj) CheckHandOverVersion(fileName, cAPData2PrBlokNavn, header.get(), access.HeaderValid);
  // Figures a newer program left are not "nothing to take over": the user is told, and the
  // holdings of the accounts stay as they are.
  if (!obj && header && !access.HeaderValid && header->Version > cAnlaegMaxVersion)
    throw EAnlaegVersion(fileName + ": Værdipapirdata er fundet i version " + std::to_string(header->Version) +
                         ", og understøttes ikke af denne version af Regnskabsmodulet (filen er gemt af en nyere "
                         "version af programmet).");
  if (!obj) return nullptr;
  auto* block = dynamic_cast<TAPData2PrObj*>(obj.get());
  if (!block) throw ESDIdWrong("LoadAPData2PrFromFile: ID wrong:RegId=15150", obj->GetClassId());
  obj.release();
  std::unique_ptr<TAPData2PrObj> result(block);
  KontrollerEjerAndele(*result->APAktier);
  KontrollerEjerAndele(*result->APInvBeviser);
  KontrollerEjerAndele(*result->APObligationer);
  return result;
}
