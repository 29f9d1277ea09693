// The conversion library's business transfers on the business module's core.
#include "konv/virkbinding.h"

#include "business/core/virkflag.h"
#include "business/core/virkoverfoer.h"
#include "business/core/virkrec.h"
#include "business/core/virksession.h"
#include "konv/konvlib.h"
#include "konv/virkmodul.h"

namespace {

TVirkModul::TTransfer Transfer(TKonvLibrary& lib, int kind) {
  return [&lib, kind](const std::string& glKunde, int, const TPrvdStamdataObj& stamdata, TVirkKundeRecord& kunde,
                      std::vector<TVirkRecord>& virk) {
    TVirkSession s;
    s.AllocVirkData();
    s.StamData().Rec = stamdata.Rec;
    s.InitKontekstFraStamdata();
    InitCivilstandStatus(s);
    const auto log = [&lib](const std::string& line) { lib.SkrivKonvLog(line); };
    if (!RunVirkTransfer(s, kind, glKunde, log)) return false;
    kunde = s.VirkKunde();
    const TVirkData& d = s.Data();
    virk.assign(d.Liste.begin(), d.Liste.begin() + d.AntalVirk);
    return true;
  };
}

}  // namespace

void InstallVirkTransfers(TKonvLibrary& lib) {
  VirkModul().TransferVirkPrimo = Transfer(lib, 1);
  VirkModul().TransferVirkAlt = Transfer(lib, 2);
}
