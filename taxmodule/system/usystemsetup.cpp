// The system setup.
#include "taxmodule/system/usystemsetup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/inifiles.h"
#include "base/regini.h"
#include "taxmodule/dlgknapper.h"

namespace {


bool ReadDefault(const std::string& ini, const char* section, const char* key, bool def) {
  return ReadBoolSetting(0, "", 1, section, key, ini, ini.empty() ? "" : section, key, false, def);
}

void WriteProgram(const char* section, const char* key, bool value, bool& warned, bool& ok) {
  // The program's own settings go to the registry only.
  WriteBoolSetting(true, 0, "", 1, section, key, true, "", "", "", value, warned, ok);
}

QCheckBox* Check(QGroupBox* box, const char* caption) {
  auto* c = new QCheckBox(QString::fromUtf8(caption), box);
  box->layout()->addWidget(c);
  return c;
}

QRadioButton* Radio(QGroupBox* box, const char* caption) {
  auto* r = new QRadioButton(QString::fromUtf8(caption), box);
  box->layout()->addWidget(r);
  return r;
}

QGroupBox* Group(QWidget* owner, const char* caption, int x, int y, int w, int h) {
  auto* g = new QGroupBox(QString::fromUtf8(caption), owner);
  g->setGeometry(x, y, w, h);
  new QVBoxLayout(g);
  return g;
}

}  // namespace

bool IsStandardToolbar() {
  return ReadStrSetting(0, "", 1, "DefaultSetting", "Toolbar", "", "", "", false, "STANDARD") == "STANDARD";
}

void SetToolbarSetting(bool standard) {
  bool warned = false, ok = true;
  WriteStrSetting(true, 0, "", 1, "DefaultSetting", "Toolbar", true, "", "", "", standard ? "STANDARD" : "ALLE",
                  warned, ok);
}

bool AlwaysMaxSetting() { return ReadBoolSetting(0, "", 1, "DefaultSetting", "AlwaysMax", "", "", "", false, false); }
bool AutoEnterSetting() { return ReadBoolSetting(0, "", 1, "DefaultSetting", "AutoEnter", "", "", "", false, false); }

TfSystemSetup::TfSystemSetup(QWidget* owner) : TfOIBaseDialog(owner) {
  SetName("fSystemSetup");
  SetCaption("Systemopsætning");
  SetBorderStyle(TBorderStyle::bsDialog);
  HelpContext = 51300;
  gbVinduer = Group(this, " Vindueshåndtering ", 8, 8, 404, 100);
  ChkValidData = Check(gbVinduer, "Konstant data-validering ved vindueskift");
  ChkAlwaysMax = Check(gbVinduer, "Vinduer starter maksimeret");
  chkAutoEnter = Check(gbVinduer, "Feltskift efter Enter  ");
  gbKundedata = Group(this, " Kundedata ", 8, 114, 404, 130);
  ChkTastNr = Check(gbKundedata, "Indtast kundenummer ifm. kundevalg");
  chkLbNrList = Check(gbKundedata, "Vælg kunde fra løbenummerliste");
  rbKundeliste = Radio(gbKundedata, "Brug KV:Zazi Kundeliste");
  rbDialog = Radio(gbKundedata, "Brug alm. Fil åbn/Fil gem dialoger");
  gbToolbar = Group(this, " Ikoner på værktøjslinjen ", 8, 250, 160, 74);
  raStandard = Radio(gbToolbar, "Standard");
  raAlle = Radio(gbToolbar, "Alle");
  gbBeregningstype = Group(this, " Vælg beregningstype (ved nyoprettelse) ", 176, 250, 236, 74);
  raForZedi = Radio(gbBeregningstype, "Forskudsskat");
  raSlutZedi = Radio(gbBeregningstype, "Slutskat");
  const TDlgKnapper k = MakeDlgKnapper(this, 60, 334, 104);
  btnOK = k.OK;
  btnCancel = k.Cancel;
  btnHelp = k.Help;
  connect(rbKundeliste, &QRadioButton::clicked, this, [this] { KundelisteClick(); });
  connect(rbDialog, &QRadioButton::clicked, this, [this] { KundelisteClick(); });
  connect(btnOK, &QPushButton::clicked, this, [this] {
    if (Store()) SetModalResult(TModalResult::mrOk);
  });
  SetBounds(0, 0, 420, 372);
}

void TfSystemSetup::Load(const std::string& programIni, const std::string& kvIni) {
  ProgramIni = programIni;
  KvIni = kvIni;
  ChkValidData->setChecked(ReadDefault(programIni, "DefaultSetting", "AlwaysValid", true));
  ChkAlwaysMax->setChecked(ReadDefault(programIni, "DefaultSetting", "AlwaysMax", false));
  chkAutoEnter->setChecked(ReadDefault(programIni, "DefaultSetting", "AutoEnter", false));
  ChkTastNr->setChecked(ReadDefault(programIni, "DefaultSetting", "TastNummer", true));
  chkLbNrList->setChecked(ReadDefault(programIni, "DefaultSetting", "LbNrList", true));
  const bool slut = ReadDefault(programIni, "Beregningstype", "Slutskat", false);
  raSlutZedi->setChecked(slut);
  raForZedi->setChecked(!slut);
  const TIniFile kv(kvIni);
  const bool vaelg = kv.ReadBool("Kundeliste", "VaelgBrugKundeliste", true);
  const bool liste = vaelg ? ReadBoolSetting(0, "", 0, "Kundeliste", "BrugKundeliste", kvIni, "Kundeliste",
                                             "BrugKundeliste", false, true)
                           : kv.ReadBool("Kundeliste", "BrugKundeliste", true);
  rbKundeliste->setEnabled(vaelg);
  rbDialog->setEnabled(vaelg);
  rbKundeliste->setChecked(liste);
  rbDialog->setChecked(!liste);
  KundelisteClick();
  const bool standard = IsStandardToolbar();
  raStandard->setChecked(standard);
  raAlle->setChecked(!standard);
}

void TfSystemSetup::KundelisteClick() {
  const bool liste = rbKundeliste->isChecked();
  for (QCheckBox* c : {ChkTastNr, chkLbNrList}) {
    c->setEnabled(liste);
    c->setVisible(liste);
  }
}

bool TfSystemSetup::Store() {
  if (rbKundeliste->isChecked() && DataFolderExists && !DataFolderExists()) {
    if (!DataPlacering || !DataPlacering()) return false;
  }
  bool warned = false, ok = true;
  WriteProgram("DefaultSetting", "AlwaysValid", ChkValidData->isChecked(), warned, ok);
  WriteProgram("DefaultSetting", "TastNummer", ChkTastNr->isChecked(), warned, ok);
  WriteProgram("DefaultSetting", "AlwaysMax", ChkAlwaysMax->isChecked(), warned, ok);
  WriteProgram("DefaultSetting", "AutoEnter", chkAutoEnter->isChecked(), warned, ok);
  WriteProgram("Beregningstype", "Slutskat", raSlutZedi->isChecked(), warned, ok);
  SetToolbarSetting(raStandard->isChecked());
  WriteProgram("DefaultSetting", "LbNrList", chkLbNrList->isChecked(), warned, ok);
  const bool liste = rbKundeliste->isChecked();
  WriteBoolSetting(true, 0, "", 0, "Kundeliste", "BrugKundeliste", true, "", "", "", liste, warned, ok);
  try {
    TIniFile(KvIni).WriteBool("Kundeliste", "BrugKundeliste", liste);
  } catch (const EIniFileException&) {
    ShowSettingWriteFailed(KvIni, "Kundeliste", "BrugKundeliste", "", liste ? "1" : "0");
  }
  return true;
}
