// The property business object: one property record while the property entry form edits it,
// with typed per-person access, the defaults of a new property, copy, compare and validation.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/busiobj.h"
#include "base/exception.h"
#include "data/berparamrec.h"
#include "data/ejendomrec.h"
#include "data/stamdatarec.h"
#include "data/zedikunde.h"

// The computation driver's checks of one property record. Each returns 0 when the property
// breaks a rule (or, for the warning check, when a warning applies) and then sets the remark
// number and the three message lines.
class IEjendomKontrol {
public:
  virtual ~IEjendomKontrol() = default;
  // udlandHoved: the first 560 bytes of the customer's foreign-income components record.
  virtual int CheckEjendomRecord(uint8_t mode, TEjendomRec& rec, uint16_t& bemNr,
                                 std::array<std::string, 3>& linjer, const uint8_t* udlandHoved) = 0;
  virtual int CheckEjendomAdvarsel(uint8_t mode, TEjendomRec& rec, uint16_t& bemNr,
                                   std::array<std::string, 3>& linjer) = 0;
};

// What a property object reads of the open customer.
struct TEjendomKontekst {
  const TBerParamRec* BerParam = nullptr;   // none: a single person without pension age
  const TPrvdZediKundeObj* Zedi = nullptr;  // the stored components record, when any
  std::shared_ptr<IEjendomKontrol> Kontrol; // the checks; validation needs them
};

class TEjendom : public TBusinessObj {
public:
  KV_BUSINESS_CLASS(TEjendom)

  explicit TEjendom(TBusinessObj* parent = nullptr, TEjendomKontekst kontekst = {});

  // The defaults of a new property.
  void Init();
  // The whole record is copied and compared (texts by their characters, amounts exactly), so
  // the entry form's undo copy and its change test see every edit.
  void Assign(const TBusinessObj& source, uint8_t mode, void* context, int32_t param) override;
  bool IsSame(const TBusinessObj& other, uint8_t mode, void* context, int32_t param) const override;
  TBusinessObj* CreateNew(TBusinessObj* parent) const override;
  // Mode 1 runs the property check, or in warnings mode the warning check; the result is true
  // exactly when no message arose. errField gets the remark number.
  bool Validate(void* owner, uint8_t what, int32_t& errField, std::string& errMsg, int32_t param,
                uint8_t mode) override;
  bool ValidateField(void*, uint8_t, std::vector<std::string>&, int32_t, uint8_t) override { return true; }

  // Person 1 or 2; other persons raise ERangeError, except GetAndel (0) and SetAndel (ignored).
  double GetAndel(int p) const;
  void SetAndel(int p, double v);
  double GetSidsteAarsZedi(int p) const { return Record.SidsteAarsZedi[Idx(p)]; }
  void SetSidsteAarsZedi(int p, double v) { Record.SidsteAarsZedi[Idx(p)] = v; }
  double GetFastfrossetNedslag(int p) const { return Record.FastfrossetNedslag[Idx(p)]; }
  void SetFastfrossetNedslag(int p, double v) { Record.FastfrossetNedslag[Idx(p)] = v; }
  double GetKapIndk(int p, int kolonne) const { return Record.KapIndk.GetBel(p, kolonne); }
  void SetKapIndk(int p, int kolonne, double v) { Record.KapIndk.SetBel(p, kolonne, v); }
  double GetUdlZedi(int p) const { return Record.UdlZedi[Idx(p)]; }
  void SetUdlZedi(int p, double v) { Record.UdlZedi[Idx(p)] = v; }
  double GetFormueVaerdi(int p) const { return Record.FormueVaerdi[Idx(p)]; }
  void SetFormueVaerdi(int p, double v) { Record.FormueVaerdi[Idx(p)] = v; }
  double GetFormueInde(int p) const { return Record.FormueInde[Idx(p)]; }
  void SetFormueInde(int p, double v) { Record.FormueInde[Idx(p)] = v; }
  double GetFormueGaeld(int p) const { return Record.FormueGaeld[Idx(p)]; }
  void SetFormueGaeld(int p, double v) { Record.FormueGaeld[Idx(p)] = v; }
  uint8_t GetEfterLevTilEP(int p) const { return Record.EfterLevTilEP[Idx(p)]; }
  void SetEfterLevTilEP(int p, uint8_t v) { Record.EfterLevTilEP[Idx(p)] = v; }
  uint8_t GetEftLonForPens(int p) const { return Record.EftLonForPens[Idx(p)]; }
  void SetEftLonForPens(int p, uint8_t v) { Record.EftLonForPens[Idx(p)] = v; }
  void SetPensionsalder(int p, uint8_t v) { Record.Pensionsalder[Idx(p)] = v; }

  // The seven kind texts in code order.
  static void FillKindList(std::vector<std::string>& liste);
  // Neither of the civil-status flags (married, cohabiting) is set.
  bool IsEnlig() const;
  // The person's age at 31 December of the income year is at least the pension age.
  bool HasPensionsalder(int p) const;
  static bool HasPensionsalder(const TBerParamRec& b, int p);
  // After p's share changed: when the shares exceed 100 in all, p's share is at most 100 and
  // the other's is above 0, the other's becomes 100 minus p's.
  void AdjustAndel(int p);

  TEjendomRec Record;
  bool WarningsMode = false;
  TEjendomKontekst Kontekst;

private:
  static int Idx(int p);
};

// What a property stores of the master data when it is entered (civil status, living together,
// the pension flag from the age, the early-retirement and survivor flags), so the computation's
// check finds it in step with them.
void TakeEjendomStamdata(TEjendomRec& rec, const TStamdataRec& st, const TBerParamRec& k);
