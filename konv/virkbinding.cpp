// The conversion library's business transfers on the business module's core: the same code the
// business module's main window runs.
#include "business/core/virkflag.h"
#include "business/core/virkoverfoer.h"
#include "business/core/virkrec.h"
#include "business/core/virksession.h"
#include "konv/konvlib.h"
#include "konv/virkmodul.h"

namespace {

bool Overfoer(TKonvLibrary& lib, int kind, const std::string& glKunde, const TPrvdStamdataObj& stamdata,
              TVirkKundeRecord& kunde, std::vector<TVirkRecord>& virk) {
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
}

}  // namespace

bool VirkOverfoerPrimo(TKonvLibrary& lib, const std::string& glKunde, int, const TPrvdStamdataObj& stamdata,
                       TVirkKundeRecord& kunde, std::vector<TVirkRecord>& virk) {
  return Overfoer(lib, 1, glKunde, stamdata, kunde, virk);
}

bool VirkOverfoerAlt(TKonvLibrary& lib, const std::string& glKunde, int, const TPrvdStamdataObj& stamdata,
                     TVirkKundeRecord& kunde, std::vector<TVirkRecord>& virk) {
  return Overfoer(lib, 2, glKunde, stamdata, kunde, virk);
}
