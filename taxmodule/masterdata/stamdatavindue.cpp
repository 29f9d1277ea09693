// The master data dialog of the running program: one instance over the main window's customer,
// registered in the window registry with the choice of the new municipalities.
#include <QPointer>
#include <memory>

#include "data/kommunedata.h"
#include "taxcalc/sums/helaarsgenberegning.h"
#include "taxcalc/foreign/virkbeloeb.h"
#include "taxmodule/kundeservice.h"
#include "taxmodule/shell/sdimain.h"
#include "taxcalc/estates/skiftetbo.h"
#include "taxmodule/shell/skiftetbotjenester.h"
#include "taxmodule/shell/udlandtjenester.h"
#include "taxmodule/masterdata/unykomvalg.h"
#include "taxmodule/masterdata/ustamdlg.h"
#include "taxmodule/vinduer.h"

namespace {

std::string MedSkraastreg(const std::string& folder) {
  return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

class TMainStamDataKunde : public IStamDataKunde {
public:
  explicit TMainStamDataKunde(TMainForm& m) : M(m) {}
  TStamdataRec& BlokRec() override { return M.Session.StamData().Rec; }
  TKundeRec& Kunde() override { return M.Session.Kunde(); }
  TPrvdZediKundeObj& ZediKunde() override { return M.Session.ZediKunde(); }
  bool KundeAaben() override { return M.KundeOk; }
  std::string KundeFilNavn() override { return M.KundeFilIBrug(); }
  std::string KundeSti() override { return M.KundeSti(); }
  void NulstilBeregnet() override { M.Beregnet = false; }
  void InitBeregning() override { M.InitBeregning(); }
  void ClearSkiftetBoMemory() override { ::ClearSkiftetBoMemory(M.SkiftetBo); }
  bool SkiftetBoExists() override { return TSkiftetBo::SkiftetBoExists(M.KundeSti()); }
  void LoadSkiftetBo() override { M.SkiftetBo.LoadSkiftetBo(M.KundeSti()); }
  void ClearAfdoedPersonData(int person) override {
    ::ClearAfdoedPersonData(M.Session, person);
    M.SetDataChanged(true);
  }
  void ResetSkiftetBoPerson(int person) override { ::ResetSkiftetBoPerson(M.SkiftetBo, M.KundeSti(), person); }
  void ClearUdlandPerson(int person) override { ::ClearUdlandPerson(M.Session, person); }
  bool CheckSkattefriBo() override { return ::CheckSkattefriBo(M.SkiftetBo, cSkiftetBoSkattefrit, M.KundeSti()); }
  void ResetSkattefriBo() override { ::ResetSkattefriBo(M.SkiftetBo, cSkiftetBoSkattefrit, M.KundeSti()); }
  std::string SkattefriBoFelterTekst() override {
    return GetSkattefriBoFelterTekst(MedSkraastreg(M.Session.GlobalData().ProgramSti) + "KVSKAT09.KTO");
  }
  void ClearModulAfhaengighed() override {
    TPrvdZediKundeObj& z = M.Session.ZediKunde();
    z.AfhRegnskabsmodul = false;
    if (z.KundeObj) z.KundeObj->AfhVirksomhedsmodul = false;
  }
  bool HarUdland() override { return M.Session.ZediKunde().UdlandActive; }
  void ResetVirkBeregning() override {
    TPrvdZediKundeObj& z = M.Session.ZediKunde();
    if (!z.UdlandActive) return;
    ClearVirkBeloeb(M.Session.Kunde(), M.Session.Sum1());
    z.SetHarUdland(false);
    M.SetDataChanged(true);
  }
  void GenberegnHelaar(uint8_t personer) override {
    if (M.GenberegnHelaarstalMedVent(personer, cHelaarAlle))
      GemKunde(M.Session, M.DataFolder(), M.KundeFilIBrug(), M.Shell, false);
  }
  void NyKundeUaendret() override { M.SetDataChanged(false); }

private:
  TMainForm& M;
};

QPointer<TfStamData> gStamData;
std::unique_ptr<TMainStamDataKunde> gStamDataKunde;

}  // namespace

TfStamData* StamDataDialog() { return gStamData; }

void RegisterStamData() {
  TVinduesFabrikker& f = VinduesFabrikker();
  f.StamData = [](TStamdataRec& rec, bool& changed) {
    TMainForm* m = MainForm();
    if (!m) return false;
    if (!gStamData || gStamData->parentWidget() != m) {
      gStamDataKunde = std::make_unique<TMainStamDataKunde>(*m);
      gStamData = CreateForm<TfStamData>(m, cIndkomstAar, cBegrPct2009, *gStamDataKunde, KomLinkAar(), KomLinkAar2());
      gStamData->setWindowFlag(Qt::Dialog);
    }
    gStamData->SetStamdata(rec);
    if (gStamData->ShowModal() != TModalResult::mrOk) return false;
    changed = gStamData->StamdataChanged(rec);
    gStamData->GetStamdata(rec);
    return true;
  };
  f.NyeKommuner = [](TStamdataRec& rec, const TPostByKomLink& aar) { KonverterKommuneNr(rec, aar, VaelgNyKommune); };
}
