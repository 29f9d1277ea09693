// The validate-all run.
#include "taxcalc/validation/validering.h"

#include <type_traits>

#include "taxcalc/driver/zediberegning.h"
#include "taxcalc/validation/bemaerkninger.h"
#include "taxcalc/validation/ejendomkontrol.h"
#include "taxcalc/validation/feltregler.h"
#include "taxcalc/validation/fortegn.h"
#include "taxcalc/validation/ordningsvalg.h"
#include "taxcalc/validation/stamkontrol.h"
#include "taxcalc/validation/udlandkontrol.h"

namespace {

// The customer's foreign-income record as the checks read it: the stored one where it is, when
// the components marker is positive and one is kept (they only read it: no 65 KB copy a check),
// otherwise one of zeros.
const TUdlandKompRec& GemtEllerNul(const TPrvdZediKundeObj& zedi, int32_t marker) {
  static_assert(alignof(TUdlandKompRec) == 1 && std::is_trivially_copyable_v<TUdlandKompRec>);
  static const TUdlandKompRec nul{};
  if (marker > 0 && zedi.UdlandActive && zedi.UdlandObj && zedi.UdlandObj->Record.size() == sizeof(TUdlandKompRec))
    return *reinterpret_cast<const TUdlandKompRec*>(zedi.UdlandObj->Record.data());
  return nul;
}

bool Valider(const TKontrolData& d, int32_t marker, TBemaerkning& bem) {
  if (!CheckStamdata(*d.Stamdata, cBeregningsAar, bem)) return false;
  if (!CheckFortegn(d, cSektionAlle, bem)) return false;
  if (!CheckFeltRegler(d, cSektionAlle, bem)) return false;
  if (!CheckPensionsbidrag(d, cSektionAlle, bem)) return false;
  if (!CheckOrdningsvalg(d, 0, bem)) return false;
  // An empty block only when the data have none: a new one builds the whole standard field list.
  std::unique_ptr<TPrvdZediKundeObj> tom;
  if (!d.ZediKunde) tom = std::make_unique<TPrvdZediKundeObj>();
  const TPrvdZediKundeObj& zedi = d.ZediKunde ? *d.ZediKunde : *tom;
  const TUdlandKompRec& rec = GemtEllerNul(zedi, marker);
  uint16_t ejendomNr = 0;
  if (!CheckEjendomme(d, rec, bem, ejendomNr)) {
    bem.Person = 0;
    return false;
  }
  if (marker != 0 && !CheckVirkBeregning(d, rec, bem)) return false;
  return true;
}

}  // namespace

bool ValidateAlleData(const TKontrolData& d, int32_t marker, bool show, TBemaerkning& bem) {
  bem.Clear();
  if (Valider(d, marker, bem)) {
    bem.Clear();
    return true;
  }
  if (show) ShowBemaerkning(d.Titel(), bem);
  return false;
}

bool TValidering::ValidateAlleData(TZediBeregning& b, bool showRemark) {
  return ::ValidateAlleData(KontrolData(b), b.VirkDataFlag(), showRemark, Bemaerkning);
}

int CheckSektionVedForladelse(const TKontrolData& d, uint8_t sektion, TBemaerkning& bem, uint16_t& sheetNo) {
  sheetNo = 0;
  uint8_t svar = 0;
  if (!CheckBemaerkninger(d, sektion, bem, svar)) return 2;
  bool ok = CheckFortegn(d, sektion, bem);
  if (sektion == cSektionVirksomhed) {
    ok = ok && CheckFortegnRegnskabsopl(d, sektion, bem, sheetNo);
    ok = ok && CheckFeltRegler(d, sektion, bem);
    ok = ok && CheckRegnskabsopl(d, sektion, bem, sheetNo);
    ok = ok && CheckOrdningsvalg(d, 0, bem);
  } else {
    ok = ok && CheckFeltRegler(d, sektion, bem);
  }
  if (ok) return 0;
  return AskSaveDespiteBemaerkning(d.Titel(), bem);
}
