// The standard and customer documents' dialog.
#include "accounts/output/utekster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "accounts/core/prkundesession.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/settings/principvalg.h"
#include "accounts/output/uplanvlg.h"
#include "accounts/shell/sdimain.h"
#include "accounts/vinduer.h"
#include "base/exception.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/widgets/modaldialog.h"
#include "kit/windows/ctqbtn.h"
#include "platform/folders.h"
#include "print/rtffile.h"

namespace {

constexpr const char* cSletSpoergsmaal = "Ønskes de(n) valgte fil(er) slettet?";

bool Spoerg(const std::string& text) {
  return Prompt().Ask(text, TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) == TModalResult::mrYes;
}

QPushButton* Knap(const char* caption, const char* name, long tag, QWidget* parent, int top) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(name);
  b->setGeometry(0, top, 90, 25);
  SetTag(b, tag);
  return b;
}

QListWidget* Liste(const char* name, QGroupBox* parent) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  auto* layout = new QVBoxLayout(parent);
  layout->addWidget(l);
  return l;
}

}  // namespace

TfTekstDokumenter::TfTekstDokumenter(QWidget* owner, TPRKundeSession& session, TDokumentArt art)
    : TfTQDlg(owner), Art(DokumentParametre(art)), Session(session) {
  SetName(art == TDokumentArt::Tekst ? "fTekster" : "fArbPlan");
  SetCaption(Art.Caption);
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName("PageControl1");
  PageControl1->setGeometry(8, 8, 424, 272);
  auto* stdSide = new QWidget();
  auto* kundeSide = new QWidget();
  PageControl1->addTab(stdSide, QString::fromUtf8(Art.StdTab));
  PageControl1->addTab(kundeSide, QString::fromUtf8(Art.KundeTab));

  gbStandard = new QGroupBox(QString::fromUtf8(Art.StdGruppe), stdSide);
  gbStandard->setGeometry(8, 8, 290, 224);
  lstStdTekster = Liste("lstStdTekster", gbStandard);
  lstStdTekster->setToolTip(QString::fromUtf8(Art.StdHint));
  auto* stdKnapper = new QWidget(stdSide);
  stdKnapper->setGeometry(306, 16, 110, 200);
  btnStdVis = Knap("&Vis/Rediger", "btnStdVis", Art.HelpVis, stdKnapper, 0);
  btnStdOpret = Knap("&Opret", "btnStdOpret", Art.HelpOpret, stdKnapper, 32);
  btnStdSlet = Knap("&Slet", "btnStdSlet", Art.HelpSlet, stdKnapper, 64);
  btnTilKunde = Knap("&Til kunde", "btnTilKunde", Art.HelpTilKunde, stdKnapper, 96);
  chkSkrivebeskyttet = new QCheckBox("Skrivebeskyttet", stdKnapper);
  chkSkrivebeskyttet->setObjectName("chkSkrivebeskyttet");
  chkSkrivebeskyttet->setTristate(true);
  chkSkrivebeskyttet->setGeometry(0, 132, 110, 20);
  SetTag(chkSkrivebeskyttet, Art.HelpSkrivebeskyttet);

  gbKunde = new QGroupBox(QString::fromUtf8(Art.KundeGruppe), kundeSide);
  gbKunde->setGeometry(8, 8, 290, 224);
  lstKundeTekster = Liste("lstKundeTekster", gbKunde);
  auto* kundeKnapper = new QWidget(kundeSide);
  kundeKnapper->setGeometry(306, 16, 110, 200);
  btnKundeVis = Knap("&Vis/Rediger", "btnKundeVis", Art.HelpVis, kundeKnapper, 0);
  btnKundeOpret = Knap("&Opret", "btnKundeOpret", Art.HelpOpret, kundeKnapper, 32);
  btnKundeSlet = Knap("&Slet", "btnKundeSlet", Art.HelpSlet, kundeKnapper, 64);

  const std::pair<QPushButton*, void (TfTekstDokumenter::*)()> knapper[] = {
      {btnStdVis, &TfTekstDokumenter::StdVisClick},     {btnStdOpret, &TfTekstDokumenter::StdOpretClick},
      {btnStdSlet, &TfTekstDokumenter::StdSletClick},   {btnTilKunde, &TfTekstDokumenter::TilKundeClick},
      {btnKundeVis, &TfTekstDokumenter::KundeVisClick}, {btnKundeOpret, &TfTekstDokumenter::KundeOpretClick},
      {btnKundeSlet, &TfTekstDokumenter::KundeSletClick}};
  for (const auto& [knap, handling] : knapper)
    connect(knap, &QPushButton::clicked, this, [this, h = handling] { Run([this, h] { (this->*h)(); }); });
  connect(chkSkrivebeskyttet, &QCheckBox::clicked, this, [this] { Run([this] { SkrivebeskyttetClick(); }); });
  connect(lstStdTekster, &QListWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
  connect(lstKundeTekster, &QListWidget::itemSelectionChanged, this, [this] { UpdateActions(); });
  // A double click or Enter runs the list's "&Vis/Rediger".
  connect(lstStdTekster, &QListWidget::itemActivated, this, [this] {
    if (btnStdVis->isEnabled()) btnStdVis->click();
  });
  connect(lstKundeTekster, &QListWidget::itemActivated, this, [this] {
    if (btnKundeVis->isEnabled()) btnKundeVis->click();
  });
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
    Run([this, page] {
      QListWidget* liste = page == 0 ? lstStdTekster : lstKundeTekster;
      if (page == 0) RefreshStandard();
      else RefreshKunde();
      if (liste->isVisible()) liste->setFocus();
    });
  });
  connect(bnxOK, &QPushButton::clicked, this, [this] {
    if (SaveKunde) SaveKunde();
  });
  PopupMenu1 = AttachWhatsThis(*this, "&Hvad er det?",
                               {gbStandard, gbKunde, btnStdVis, btnStdOpret, btnStdSlet, btnTilKunde, chkSkrivebeskyttet,
                                btnKundeVis, btnKundeOpret, btnKundeSlet});
  AskName = [this](const std::string& caption, const std::string& prompt, std::string& name) {
    // Over a window the module's end may free: the dialog on the heap goes with it.
    auto* dlg = new QInputDialog(this);
    dlg->setWindowTitle(QString::fromStdString(caption));
    dlg->setLabelText(QString::fromStdString(prompt));
    dlg->setTextEchoMode(QLineEdit::Normal);
    bool ok = false;
    RunHeapDialog(dlg, [&](QInputDialog& d, int answer) {
      ok = answer == QDialog::Accepted;
      if (ok) name = d.textValue().toStdString();
    });
    if (!ok) name.clear();
    return ok;
  };
  SetBounds(Left(), Top(), 440, 288 + 41);
  UpdateActions();
}

void TfTekstDokumenter::FormCreate() {
  TfTQDlg::FormCreate();
  HelpContext = Art.HelpContext;
}

void TfTekstDokumenter::FormShow() {
  TfTQDlg::FormShow();
  if (PageControl1->currentIndex() != 0) PageControl1->setCurrentIndex(0);
  else Run([this] { RefreshStandard(); });
}

void TfTekstDokumenter::Run(const std::function<void()>& command) {
  try {
    command();
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
  UpdateActions();
}

void TfTekstDokumenter::RefreshStandard() {
  lstStdTekster->clear();
  StdItems = ListStandard(Art.Art);
  for (const auto& item : StdItems) lstStdTekster->addItem(QString::fromStdString(item->Name));
  if (lstStdTekster->count() > 0) lstStdTekster->setCurrentRow(0);
  UpdateActions();
}

void TfTekstDokumenter::RefreshKunde() {
  lstKundeTekster->clear();
  const TObjStringList& liste = KundeDokumenter(Session.Kunde(), Art.Art);
  for (int32_t i = 0; i < liste.GetCount(); ++i) lstKundeTekster->addItem(QString::fromStdString(liste.GetString(i)));
  if (lstKundeTekster->count() > 0) lstKundeTekster->setCurrentRow(0);
  UpdateActions();
}

std::vector<TTekst*> TfTekstDokumenter::SelectedStd() const {
  std::vector<TTekst*> valgt;
  for (int i = 0; i < lstStdTekster->count() && i < static_cast<int>(StdItems.size()); ++i)
    if (lstStdTekster->item(i)->isSelected()) valgt.push_back(StdItems[static_cast<std::size_t>(i)].get());
  return valgt;
}

std::vector<std::string> TfTekstDokumenter::SelectedKunde() const {
  std::vector<std::string> valgt;
  for (int i = 0; i < lstKundeTekster->count(); ++i)
    if (lstKundeTekster->item(i)->isSelected()) valgt.push_back(lstKundeTekster->item(i)->text().toStdString());
  return valgt;
}

void TfTekstDokumenter::UpdateActions() {
  const std::vector<TTekst*> valgt = SelectedStd();
  const std::size_t kunde = SelectedKunde().size();
  btnStdVis->setEnabled(valgt.size() == 1);
  btnStdOpret->setEnabled(true);
  btnStdSlet->setEnabled(!valgt.empty());
  btnTilKunde->setEnabled(!valgt.empty());
  chkSkrivebeskyttet->setEnabled(!valgt.empty());
  btnKundeVis->setEnabled(kunde == 1);
  // As "Skrivebeskyttet": a standard entry must be selected.
  btnKundeOpret->setEnabled(!valgt.empty());
  btnKundeSlet->setEnabled(kunde > 0);
  std::size_t beskyttede = 0;
  for (const TTekst* t : valgt) beskyttede += t->IsReadOnly();
  chkSkrivebeskyttet->setCheckState(beskyttede == 0              ? Qt::Unchecked
                                    : beskyttede == valgt.size() ? Qt::Checked
                                                                 : Qt::PartiallyChecked);
}

void TfTekstDokumenter::StdVisClick() {
  const std::vector<TTekst*> valgt = SelectedStd();
  if (valgt.size() != 1) return;
  OpenInWordProcessor(Session, valgt[0]->FileName);
  if (Art.LaesStdIgen) RefreshStandard();
}

void TfTekstDokumenter::StdOpretClick() {
  // A new standard text is the user's: the program folder is only read.
  const std::string folder = UserStandardFolder(Art.Art);
  if (!PlatformFolderExists(folder)) PlatformForceFolders(folder);
  std::string name;
  if (!AskName("Opret tekst", Art.NavnPrompt, name) || name.empty()) return;
  if (!GyldigtDokumentNavn(name)) {
    ShowError("Navnet \"" + name + "\" kan ikke bruges som filnavn");
    return;
  }
  for (const auto& item : StdItems)
    if (CompareTextDa(item->Name, name) == 0) return;
  const std::string fil = folder + "/" + name + ".rtf";
  try {
    CreateRTFFile(fil, "");
  } catch (const Exception&) {
    ShowError("Filen " + fil + " kunne ikke oprettes");
    return;
  }
  OpenInWordProcessor(Session, fil);
  RefreshStandard();
}

void TfTekstDokumenter::StdSletClick() {
  const std::vector<TTekst*> valgt = SelectedStd();
  if (valgt.empty() || !Spoerg(cSletSpoergsmaal)) return;
  for (TTekst* item : valgt) {
    if (item->IsReadOnly()) {
      if (!Spoerg(MedNavn(Art.SletSkrivebeskyttet, item->Name))) continue;
      item->SetReadOnly(false);
    }
    if (!DeleteRTFFile(item->FileName)) ShowError("Filen " + item->FileName + " kunne ikke slettes");
  }
  RefreshStandard();
}

void TfTekstDokumenter::TilKundeClick() {
  TObjStringList& liste = KundeDokumenter(Session.Kunde(), Art.Art);
  for (TTekst* item : SelectedStd()) {
    std::string tekst;
    if (!PlatformFileExists(item->FileName) || !ReadRTFFile(item->FileName, tekst) || tekst.empty()) continue;
    auto ny = std::make_unique<TObjString>();
    ny->SetBytes(tekst);
    const int32_t index = liste.IndexOf(item->Name);
    // The list frees the text it replaces, which it may have read from the file itself.
    if (index < 0) liste.AddOwnedObject(item->Name, std::move(ny));
    else if (Spoerg(MedNavn(Art.Overskriv, item->Name))) liste.ReplaceObject(static_cast<int16_t>(index), std::move(ny));
  }
}

void TfTekstDokumenter::SkrivebeskyttetClick() {
  const std::vector<TTekst*> valgt = SelectedStd();
  bool nogen = false;
  for (const TTekst* t : valgt) nogen = nogen || t->IsReadOnly();
  for (const TTekst* t : valgt) t->SetReadOnly(!nogen);
}

void TfTekstDokumenter::KundeVisClick() {
  const std::vector<std::string> valgt = SelectedKunde();
  if (valgt.size() == 1) EditKundeDokument(Session, Art.Art, valgt[0]);
}

void TfTekstDokumenter::KundeOpretClick() {
  std::string name;
  if (!AskName("Opret tekst", Art.NavnPrompt, name) || name.empty()) return;
  if (!GyldigtDokumentNavn(name)) {
    ShowError("Navnet \"" + name + "\" kan ikke bruges som filnavn");
    return;
  }
  if (CreateKundeDokument(Session, Art.Art, name)) RefreshKunde();
}

void TfTekstDokumenter::KundeSletClick() {
  const std::vector<std::string> valgt = SelectedKunde();
  if (valgt.empty() || !Spoerg(cSletSpoergsmaal)) return;
  TObjStringList& liste = KundeDokumenter(Session.Kunde(), Art.Art);
  for (const std::string& name : valgt) {
    const int32_t index = liste.IndexOf(name);
    if (index >= 0) liste.DeleteWithObject(index);
  }
  RefreshKunde();
}

namespace {

template <class D>
void ShowDokumenter(TMainForm& form) {
  if (!form.CustomerOpen) return;
  std::unique_ptr<D> dlg(CreateForm<D>(&form, form.PR));
  dlg->SaveKunde = [&form] { form.SavePRKunde(); };
  dlg->ShowModal();
}

}  // namespace

void ShowTekster(TMainForm& form) { ShowDokumenter<TfTekster>(form); }
void ShowArbPlan(TMainForm& form) { ShowDokumenter<TfArbPlan>(form); }

void ShowArbPlanKunde(TMainForm& form) {
  if (!form.CustomerOpen) return;
  if (!form.PR.TekstVinduer.ChooseWorkPlan)
    form.PR.TekstVinduer.ChooseWorkPlan = [&form](const std::vector<std::string>& names, int& index) {
      return ChoosePlanModal(&form, names, index);
    };
  EditChosenWorkPlan(form.PR);
  form.SavePRKunde();
}

void RegisterTekster() {
  TPRVinduesFabrikker& f = PRVinduesFabrikker();
  f.Dialoger["miTekster"] = ShowTekster;
  f.Dialoger["miArbPlan"] = ShowArbPlan;
  f.Dialoger["miArbPlanKunde"] = ShowArbPlanKunde;
}
