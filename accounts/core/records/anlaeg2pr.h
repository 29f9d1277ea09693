// The securities program's hand-over to the accounts, the block "ANLAEG2PR": its share, bond and
// investment-certificate holdings as that program writes them, the check of the block's version
// (400 to 420), and the loader of its classes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "accounts/core/records/basisobj.h"
#include "data/anlaeg.h"

inline constexpr uint16_t cIdAPBasis = 15110;
inline constexpr uint16_t cIdAPAktie = 15120;
inline constexpr uint16_t cIdAPObligation = 15130;
inline constexpr uint16_t cIdAPInvBevis = 15140;
inline constexpr uint16_t cIdAPData2Pr = 15150;
inline constexpr const char* cAPData2PrBlokNavn = "ANLAEG2PR";

class TAPBasisObj : public TPrvdBaseObj {
public:
  TAPBasisObj() = default;
  explicit TAPBasisObj(TStrmDskObj& s) : TPrvdBaseObj(s) {}
  const char* ClassName() const override { return "TAPBasisObj"; }
  uint16_t GetClassId() const override { return cIdAPBasis; }
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
};

// One amount of a holding as the block lays it out: a pair (stored last year first), a single
// price or three prices; From is the lowest hand-over version that holds it.
template <class T>
struct TAPFelt {
  const char* Navn;
  int32_t Fra;
  std::variant<TBeloebPar T::*, double T::*, TBeloebTripel T::*> Felt;
};
// A visitor of Felt: one callable for each kind of amount.
template <class... F>
struct TAPBesoeg : F... {
  using F::operator()...;
};
template <class... F>
TAPBesoeg(F...) -> TAPBesoeg<F...>;

// What every holding has: its four texts and person 1's share; the kind byte stands at another
// place in each kind.
class TAPPostObj : public TPrvdBaseObj {
public:
  TAPPostObj() = default;
  explicit TAPPostObj(TStrmDskObj& s) : TPrvdBaseObj(s) {}

  std::string GetTekst() const { return Tekst.Get(); }
  void SetTekst(const std::string& s) { Tekst.Set(s); }
  std::string GetTekst2() const { return SENrTekst.Get(); }
  void SetTekst2(const std::string& s) { SENrTekst.Set(s); }
  std::string GetTekst3() const { return KontoNr.Get(); }
  void SetTekst3(const std::string& s) { KontoNr.Set(s); }
  std::string GetFondsKode() const { return FondsKode.Get(); }
  void SetFondsKode(const std::string& s) { FondsKode.Set(s); }

  double EjerAndel = -1;  // person 1's share in per cent, as the securities program gives it
  uint8_t APType = 0;

protected:
  void ReadTekster(TStrmDskObj& s, bool typeFoerTekster);
  void WriteTekster(TStrmDskObj& s, bool typeFoerTekster) const;
  void CopyPost(TAPPostObj& d) const;
  bool SamePost(const TAPPostObj& o) const;

  TTekstFelt Tekst;
  TTekstFelt SENrTekst;
  TTekstFelt KontoNr;
  TTekstFelt FondsKode;
};

// The amounts are named after the share record's fields they become; Reservepar1 and
// Reservepar2 are not placed.
class TAPAktieObj : public TAPPostObj {
public:
  TAPAktieObj() = default;
  explicit TAPAktieObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TAPAktieObj"; }
  uint16_t GetClassId() const override { return cIdAPAktie; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  static const std::vector<TAPFelt<TAPAktieObj>>& Felter();

  TBeloebPar Beholdning;
  double Kurs = 0;
  TBeloebPar Kursvaerdi, Anskaffelsessum, UdbytteUdenZedi, UdbytteMedZedi, ZediKursavanceAktieindk,
      FradragTabAktieindk, Reservepar1, Reservepar2, RealiseretGevinst, TilgangAntal, TilgangKoebspris,
      AfgangAntal, AfgangSalgspris, KursregAfgang, KursregUltimo, AktieBeloeb7;
  uint16_t IndberettetFlag = 0;  // 1: an unlisted share reported to the tax authority
};

class TAPObligationObj : public TAPPostObj {
public:
  TAPObligationObj() = default;
  // Its kind byte comes before its texts.
  explicit TAPObligationObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TAPObligationObj"; }
  uint16_t GetClassId() const override { return cIdAPObligation; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  static const std::vector<TAPFelt<TAPObligationObj>>& Felter();

  TBeloebPar Beholdning;
  TBeloebTripel Kurs;
  TBeloebPar Kursvaerdi, Anskaffelsessum, Renteindtaegt, Handelsrenter, ZediKursavance, RealiseretGevinst,
      TilgangAntal, TilgangKoebspris, AfgangAntal, AfgangSalgspris, KursregAfgang, KursregUltimo;
};

class TAPInvBevisObj : public TAPPostObj {
public:
  TAPInvBevisObj() = default;
  explicit TAPInvBevisObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TAPInvBevisObj"; }
  uint16_t GetClassId() const override { return cIdAPInvBevis; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  bool IsEqual(const TObjBase* obj) const override;
  static const std::vector<TAPFelt<TAPInvBevisObj>>& Felter();

  TBeloebPar Beholdning;
  double Kurs = 0;
  TBeloebPar Kursvaerdi, Anskaffelsessum, UdlodningAktieMedZedi, UdlodningAktieUdenZedi, UdlodningKapitalMedZedi,
      UdlodningSkattefriMedZedi, UdlodningKapitalUdenZedi, UdlodningSkattefriUdenZedi, ZediKursavanceAktieindk,
      FradragTabAktieindk, ZediKursavanceKapitalindk, FradragTabKapitalindk, RealiseretGevinst, TilgangAntal,
      TilgangKoebspris, AfgangAntal, AfgangSalgspris, KursregAfgang, KursregUltimo, InvBeloeb11, InvBeloeb12,
      InvBeloeb13;
  // The reported codes: 1 reported, 2 not; Indberettet2, when not 0, wins.
  uint8_t Indberettet = 0;
  uint8_t Indberettet2 = 0;
};

class TAPData2PrObj : public TPrvdDataBlockObj {
public:
  TAPData2PrObj();
  explicit TAPData2PrObj(TStrmDskObj& s);
  const char* ClassName() const override { return "TAPData2PrObj"; }
  uint16_t GetClassId() const override { return cIdAPData2Pr; }
  void Save(TStrmDskObj& s) const override;
  void CopyTo(TObjBase& dest) const override;
  std::unique_ptr<TObjBase> CreateCopy() const override;
  // The lists item by item; the block header is not compared.
  bool IsEqual(const TObjBase* obj) const override;

  int32_t GetAktieCount() const { return APAktier->GetCount(); }
  int32_t GetInvBevisCount() const { return APInvBeviser->GetCount(); }
  int32_t GetObligationCount() const { return APObligationer->GetCount(); }
  // Item Index counted from 0; another index raises Exception "...: Index out of bounds: <Index>".
  TAPAktieObj& GetAktieObj(int32_t index) const;
  TAPInvBevisObj& GetInvBevisObj(int32_t index) const;
  TAPObligationObj& GetObligationObj(int32_t index) const;

  std::unique_ptr<TObjList> APAktier;
  std::unique_ptr<TObjList> APInvBeviser;
  std::unique_ptr<TObjList> APObligationer;
};

// The year of a hand-over version, 1999 for 100-199 up to 2007 for 900-999; -1 outside.
int GetVersionAar(int32_t version);

// The newest hand-over layout this program reads.
inline constexpr int32_t cAnlaegMaxVersion = 420;

// A hand-over written by a newer securities program: refused, never read as none.
class EAnlaegVersion : public Exception {
public:
  using Exception::Exception;
};

// Reads the block when its version is of the year of 420 and not above 420; the version read is
// kept as AnlaegVersion either way.
class TAPData2PrValidatorObj : public TPrvdBlockHeaderValidatorObj {
public:
  const char* ClassName() const override { return "TAPData2PrValidatorObj"; }
  bool Validate(const std::string& headerStr, const TStrmBookMarkHeader& header) override;
};

// The holding or block of a class id, read by its load constructor; nullptr for another id.
std::unique_ptr<TObjStrmBase> CreateAPObjById(uint16_t classId, TStrmDskObj& s);

class TAPObjLoad : public TPrvdObjLoad {
public:
  const char* ClassName() const override { return "TAPObjLoad"; }
  std::unique_ptr<TObjStrmBase> CreateObj(uint16_t classId, TStrmDskObj& s) override;
};

// The block of a customer file, or nullptr when it has none or Validator refuses an older version;
// a version above 420 raises EAnlaegVersion naming the file and the version, one of 0 or below
// ESDDamagedFile naming the file, the block and the version. A holding
// whose EjerAndel is not a number from 0 to 100 raises Exception naming its FondsKode; a block
// that cannot be read whole (its header among it) raises ESDDamagedFile naming file and block.
std::unique_ptr<TAPData2PrObj> LoadAPData2PrFromFile(const std::string& fileName,
                                                     TPrvdBlockHeaderValidatorObj& validator);
