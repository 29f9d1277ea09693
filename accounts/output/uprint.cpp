#include "accounts/output/uprint.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>

#include "accounts/core/opgoerelsesstoette.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/texts/prtekstbehandling.h"
#include "accounts/core/settings/settings.h"
#include "accounts/core/texts/tekstdokument.h"
#include "accounts/shell/prdialoger.h"
#include "accounts/settings/principvalg.h"
#include "accounts/printouts/wordcontrol.h"
#include "accounts/shell/sdimain.h"
#include "accounts/output/ufontprn.h"
#include "accounts/output/umargins.h"
#include "accounts/output/uwordprint.h"
#include "accounts/vinduer.h"
#include "base/objlist.h"
#include "base/objvalue.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "kit/printer/pdffil.h"
#include "kit/widgets/modaldialog.h"
#include "print/pdffilbesked.h"
#include "kit/windows/ctqbtn.h"
#include "kit/windows/upopup.h"
#include "kit/widgets/application.h"
#include "kit/printer/tqprint.h"
#include "kit/widgets/heldflag.h"

namespace {

template <class T>
T& Setting(TPRKundeSession& s, const char* name) {
  return FindSettingAs<T>(s.Settings, name);
}

std::vector<std::string> Names(const TObjStringList* list) {
  std::vector<std::string> r;
  if (list)
    for (int32_t i = 0; i < list->GetCount(); ++i) r.push_back(list->GetString(i));
  return r;
}

std::vector<std::string> KundeTekstNavne(const TPRKundeSession& s) {
  return s.CurrentPRKunde ? Names(s.Kunde().KundeTekster.get()) : std::vector<std::string>{};
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

std::vector<std::string> Texts(const QListWidget& l) {
  std::vector<std::string> r;
  for (int i = 0; i < l.count(); ++i) r.push_back(l.item(i)->text().toStdString());
  return r;
}

bool NotBlank(QListWidgetItem& i) { return !TrimBlanks(i.text().toStdString()).empty(); }

struct TCaseless {
  bool operator()(const std::string& a, const std::string& b) const { return UpperStr(a) < UpperStr(b); }
};

QListWidget* NewList(const char* name, QWidget* parent) {
  auto* l = new QListWidget(parent);
  l->setObjectName(name);
  l->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // Either list takes a drop from the other, at the entry under the mouse; within one it reorders.
  l->setDragDropMode(QAbstractItemView::DragDrop);
  l->setDefaultDropAction(Qt::MoveAction);
  l->setMinimumSize(210, 200);
  return l;
}

}  // namespace

std::vector<std::string> AvailableStatements(const TPRKundeSession& s, uint8_t person) {
  uint8_t first = 1, last = 2;
  GetPersonRange(s, person, first, last);
  std::vector<std::string> r;
  for (uint8_t p = 1; p <= 2; ++p) {
    if ((p == 1 && first != 1) || (p == 2 && last != 2)) continue;
    for (uint8_t k = 0; k < 3; ++k) r.push_back(StatementTitle(k, p));
  }
  if (first == 1 && last == 2) {
    r.push_back(StatementTitle(skFormue, 0));
    r.push_back(StatementTitle(skKapital, 0));
  }
  return r;
}

void GetChoices(const TPRKundeSession& s, const std::vector<std::string>& list, TPersonChoice& ind,
                TPersonChoice& formue, TPersonChoice& kap) {
  ind = formue = kap = TPersonChoice{};
  TPersonChoice* choices[3] = {&ind, &formue, &kap};
  uint8_t first = 1, last = 2;
  GetPersonRange(s, 0, first, last);
  for (const std::string& entry : list) {
    uint8_t kind = 0, person = 0;
    if (!StatementOfTitle(entry, kind, person)) continue;
    const bool inRange = person == 1 ? first == 1 : person == 2 ? last == 2 : first == 1 && last == 2 && kind > 0;
    if (inRange) (*choices[kind])[person] = true;
  }
}

const std::vector<TPrintOption>& PrintOptions() {
  static const std::vector<TPrintOption> o = {
      {"chkSpec", "Specifikationer", "Spec", 4411},
      {"chkExYear", "Sidste års tal", "ExYear", 4412},
      {"chkExYearKap", "Sidste års tal kapitalforklaring", "ExYearKap", 4418},
      {"chkNoZero", "Undertrykkelse af nul-beløb linier", "NoZero", 4413},
      {"chkBlankZero", "Udskriv blank i stedet for nul-beløb", "BlankZero", 4417},
      {"chkSpecPos", "Specifikationer i første kolonne", "SpecPos", 4415},
      {"chkExAarRaster", "Sidste års tal med grå baggrund", "RasterExAar", 4416},
      {"chkUdskOverEgenLinie", "Overskrift til udskrift på egen linie", "OverEgenLinie", 4414},
      {"chkMaxTekst", "Maksimer tekstkolonne", "MaksimerTekst", 4423},
      {"chkMaxTekstSpec", "Maksimer specifikationstekster", "SpecMaksimerTekst", 4424},
      {"ChkFlytSpecOverskrift", "Standardspec: Kol.overskrift før overskrift", "SpecFlytOverskrift", 4425},
      {"chkAdskilKolonner", "Adskil beløbskolonner", "AdskilKolonner", 4426},
      // The graphic group's boxes show the group's topic.
      {"ChkGrafik", "Udskriv grafisk (med linier/kasser/raster)", "Grafik", 0},
      {"chkUdpunkt", "Udskriv udpunkteret", "Udpunkt", 0},
  };
  return o;
}

// ---- Udskriftsvalg ----

TfPrintDlg::TfPrintDlg(QWidget* owner, TPRKundeSession& session, TTQPrinter& printer, const std::string& settingsFolder)
    : TForm(owner), Session(session), Printer(printer), SettingsFolder(settingsFolder) {
  SetName("fPrintDlg");
  SetCaption("Udskriftsvalg");
  auto* outer = new QHBoxLayout(this);
  auto* left = new QVBoxLayout();
  outer->addLayout(left, 1);

  grpType = new QGroupBox(" Udskriftstype ", this);
  grpType->setObjectName("grpType");
  auto* type = new QGridLayout(grpType);
  type->addWidget(new QLabel(QString::fromUtf8("Tilgængelige:"), grpType), 0, 0);
  type->addWidget(new QLabel(QString::fromUtf8("Valgte:"), grpType), 0, 2);
  ListAll = NewList("ListAll", grpType);
  ListPrint = NewList("ListPrint", grpType);
  type->addWidget(ListAll, 1, 0);
  type->addWidget(ListPrint, 1, 2);
  auto* moves = new QVBoxLayout();
  const auto move = [&](QPushButton*& b, const char* name, const char* text) {
    b = new QPushButton(text, grpType);
    b->setObjectName(name);
    b->setFixedWidth(32);
    moves->addWidget(b);
  };
  moves->addStretch(1);
  move(AddSpdBtn, "AddSpdBtn", ">");
  move(AddAllSpdBtn, "AddAllSpdBtn", ">>");
  move(RemoveSpdBtn, "RemoveSpdBtn", "<");
  move(RemoveAllSpdBtn, "RemoveAllSpdBtn", "<<");
  moves->addStretch(1);
  type->addLayout(moves, 1, 1);
  left->addWidget(grpType);

  auto* optionRow = new QHBoxLayout();
  grpUdskriv = new QGroupBox(" Udskriv ", this);
  grpUdskriv->setObjectName("grpUdskriv");
  auto* udskriv = new QVBoxLayout(grpUdskriv);
  grpGrafik = new QGroupBox(" Grafisk print ", this);
  grpGrafik->setObjectName("grpGrafik");
  auto* grafik = new QVBoxLayout(grpGrafik);
  for (const TPrintOption& o : PrintOptions()) {
    const bool graphic = o.Help == 0;
    auto* box = new QCheckBox(QString::fromUtf8(o.Caption), graphic ? grpGrafik : grpUdskriv);
    box->setObjectName(o.Name);
    SetTag(box, o.Help);
    (graphic ? grafik : udskriv)->addWidget(box);
    Options.push_back(box);
  }
  ChkGrafik = Options[Options.size() - 2];
  chkUdpunkt = Options.back();
  // The form's note names Microsoft Word; the word processor here is the one the desktop finds.
  auto* note = new QLabel("(Udskrives ikke ved udskrift gennem tekstbehandlingsprogrammet)", grpGrafik);
  note->setObjectName("lblGrafikNote");
  note->setWordWrap(true);
  grafik->addWidget(note);
  grafik->addStretch(1);
  optionRow->addWidget(grpUdskriv);
  optionRow->addWidget(grpGrafik);
  left->addLayout(optionRow);

  auto* buttons = new QVBoxLayout();
  const auto button = [&](QPushButton*& b, const char* name, const char* text) {
    b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(name);
    b->setMinimumWidth(100);
    buttons->addWidget(b);
  };
  button(UdskrivBtn, "UdskrivBtn", "&Udskriv...");
  button(VisBtn, "VisBtn", "&Vis");
  button(RTFBtn, "RTFBtn", "Skriv &RTF");
  buttons->addSpacing(12);
  button(PrtValgBtn, "PrtValgBtn", "&Printervalg");
  button(MargBtn, "MargBtn", "&Margin");
  button(FontBtn, "FontBtn", "&Skrifttype");
  button(btnHeader, "btnHeader", "&Toptekster");
  button(btnFooter, "btnFooter", "&Bundtekster");
  buttons->addStretch(1);
  button(CancelBtn, "CancelBtn", "Annuller");
  TQHelpBtn1 = new TTQHelpBtn(this);
  TQHelpBtn1->setObjectName("TQHelpBtn1");
  TQHelpBtn1->setText(QString::fromUtf8("&Hjælp"));
  buttons->addWidget(TQHelpBtn1);
  outer->addLayout(buttons);

  std::vector<QWidget*> popupOn = {grpType, grpUdskriv, grpGrafik, UdskrivBtn, VisBtn, RTFBtn, PrtValgBtn,
                                   MargBtn, FontBtn, btnHeader, btnFooter};
  popupOn.insert(popupOn.end(), Options.begin(), Options.end());
  PopupMenu1 = AttachWhatsThis(*this, "&Hvad er det?", popupOn);

  connect(AddSpdBtn, &QPushButton::clicked, this, [this] { AddSpd(); });
  connect(AddAllSpdBtn, &QPushButton::clicked, this, [this] { AddAllSpd(); });
  connect(RemoveSpdBtn, &QPushButton::clicked, this, [this] { RemoveSpd(); });
  connect(RemoveAllSpdBtn, &QPushButton::clicked, this, [this] { RemoveAllSpd(); });
  connect(ListAll, &QListWidget::itemDoubleClicked, this, [this] { AddSpd(); });
  connect(ListPrint, &QListWidget::itemDoubleClicked, this, [this] { RemoveSpd(); });
  for (QListWidget* l : {ListAll, ListPrint}) {
    l->installEventFilter(this);
    connect(l->model(), &QAbstractItemModel::rowsInserted, this, [this] { UpdateButtons(); });
    connect(l->model(), &QAbstractItemModel::rowsRemoved, this, [this] { UpdateButtons(); });
  }
  connect(ChkGrafik, &QCheckBox::toggled, this, [this](bool on) { chkUdpunkt->setEnabled(!on); });
  const auto guarded = [this](void (TfPrintDlg::*handler)()) {
    return [this, handler] {
      try {
        (this->*handler)();
      } catch (const std::exception& e) {
        ShowError(e.what());
      }
    };
  };
  connect(UdskrivBtn, &QPushButton::clicked, this, guarded(&TfPrintDlg::UdskrivBtnClick));
  connect(VisBtn, &QPushButton::clicked, this, guarded(&TfPrintDlg::VisBtnClick));
  connect(RTFBtn, &QPushButton::clicked, this, guarded(&TfPrintDlg::RTFBtnClick));
  connect(MargBtn, &QPushButton::clicked, this, guarded(&TfPrintDlg::MargBtnClick));
  connect(FontBtn, &QPushButton::clicked, this, guarded(&TfPrintDlg::FontBtnClick));
  connect(PrtValgBtn, &QPushButton::clicked, this, [this] { ShowPrinterSetupFor(PdfKunde(Session.KundeFil), "Regnskab"); });
  connect(btnHeader, &QPushButton::clicked, this, [this] { EditHeaderFooterDefinition(SettingsFolder, false); });
  connect(btnFooter, &QPushButton::clicked, this, [this] { EditHeaderFooterDefinition(SettingsFolder, true); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
  // The help button asks the form's topic itself; Escape cancels as "Annuller" does.
  CancelButton = CancelBtn;

  fPRPrnDf = std::make_unique<TPRLayoutStore>(Session);
  fPRPrnDf->Store.BuildSectionDefs();
  Wait = std::make_unique<TfPopup>();
  UpdateButtons();
}

TfPrintDlg::~TfPrintDlg() {
  try {
    SaveOptions();
  } catch (const std::exception&) {
    // Closing never fails on a setting that cannot be written.
  }
}

void TfPrintDlg::FormShow() {
  TForm::FormShow();
  HelpContext = 4400;
  SetTag(this, 4400);
  const std::pair<QWidget*, long> tags[] = {{grpType, 4401},    {RTFBtn, 4402},    {grpGrafik, 4403},
                                            {PrtValgBtn, 4404}, {btnHeader, 4405}, {UdskrivBtn, 4406},
                                            {VisBtn, 4407},     {MargBtn, 4408},   {FontBtn, 4409},
                                            {btnFooter, 4410}};
  for (const auto& [w, tag] : tags) SetTag(w, tag);
}

bool TfPrintDlg::eventFilter(QObject* watched, QEvent* event) {
  return MoveOnSpaceKey(watched, event, ListAll, [this] { AddSpd(); }, ListPrint, [this] { RemoveSpd(); }) ||
         TForm::eventFilter(watched, event);
}

void TfPrintDlg::LoadLists() {
  std::vector<std::string> standard;
  for (const auto& t : ListStandard(TDokumentArt::Tekst)) standard.push_back(t->Name);
  const std::vector<std::string> kunde = KundeTekstNavne(Session);
  const std::vector<std::string> available = AvailableStatements(Session, 0);
  ListPrint->clear();
  ListAll->clear();
  std::vector<std::string> chosen;
  if (Session.CurrentPRKunde)
    if (const TObjStringList* saved = Session.Kunde().UdskriftValg.get())
      for (int32_t i = 0; i < saved->GetCount(); ++i) {
        const std::string name = saved->GetString(i);
        if (Contains(available, name) || Contains(kunde, name)) chosen.push_back(name);
        else if (Contains(standard, name)) chosen.push_back("STD-" + name);
      }
  for (const std::string& c : chosen) ListPrint->addItem(QString::fromStdString(c));
  for (const std::string& a : available)
    if (!Contains(chosen, a)) ListAll->addItem(QString::fromStdString(a));
  // A standard text of a customer text's name is not offered.
  std::map<std::string, std::string, TCaseless> texts;
  for (const std::string& k : kunde) texts.emplace(k, k);
  for (const std::string& s : standard) texts.emplace(s, "STD-" + s);
  for (const auto& [name, value] : texts)
    if (!Contains(chosen, name) && !Contains(chosen, "STD-" + name)) ListAll->addItem(QString::fromStdString(value));
  const std::vector<TPrintOption>& options = PrintOptions();
  for (size_t i = 0; i < options.size(); ++i)
    Options[i]->setChecked(Setting<TBooleanSetting>(Session, options[i].Setting).GetValue());
  chkUdpunkt->setEnabled(!ChkGrafik->isChecked());
  UpdateButtons();
}

std::vector<std::string> TfPrintDlg::Chosen() const { return Texts(*ListPrint); }

void TfPrintDlg::SaveOptions() {
  if (Session.CurrentPRKunde) {
    if (!Session.Kunde().UdskriftValg) Session.Kunde().UdskriftValg = std::make_unique<TObjStringList>();
    TObjStringList& saved = *Session.Kunde().UdskriftValg;
    saved.Clear(true);
    for (std::string entry : Chosen()) {
      if (entry.rfind("STD-", 0) == 0) entry.erase(0, 4);
      saved.Add(entry);
    }
  }
  const std::vector<TPrintOption>& options = PrintOptions();
  for (size_t i = 0; i < options.size(); ++i)
    Setting<TBooleanSetting>(Session, options[i].Setting).SetValue(Options[i]->isChecked());
  ReadGrafik(&fPRPrnDf->Context);
  fPRPrnDf->Store.BuildSectionDefs();
}

void TfPrintDlg::AddSpd() {
  MoveListItems(*ListAll, *ListPrint, [](QListWidgetItem& i) { return i.isSelected() && NotBlank(i); });
  UpdateButtons();
}

void TfPrintDlg::AddAllSpd() {
  MoveListItems(*ListAll, *ListPrint, NotBlank);
  UpdateButtons();
}

void TfPrintDlg::RemoveSpd() {
  MoveListItems(*ListPrint, *ListAll, [](QListWidgetItem& i) { return i.isSelected() && NotBlank(i); });
  UpdateButtons();
}

void TfPrintDlg::RemoveAllSpd() {
  MoveListItems(*ListPrint, *ListAll, NotBlank);
  UpdateButtons();
}

void TfPrintDlg::UpdateButtons() {
  const bool any = ListPrint->count() > 0;
  for (QPushButton* b : {UdskrivBtn, VisBtn, RTFBtn}) b->setEnabled(any);
}

bool TfPrintDlg::UsingWord() const { return UseWordProcessor ? UseWordProcessor() : UseWord(Session); }

void TfPrintDlg::ShowWait(const std::string& text) {
  if (text.empty()) Wait->HideMsg();
  else Wait->ShowMsg(text);
}

void TfPrintDlg::UdskrivBtnClick() { Run(1); }
void TfPrintDlg::VisBtnClick() { Run(2); }
void TfPrintDlg::RTFBtnClick() { Run(3); }

void TfPrintDlg::Run(uint8_t route) {
  // A second output while one runs would free the first one's document under its preview.
  if (Running) return;
  const THeldFlag running(Running, this);
  SaveOptions();
  TWordControl& control = Word ? *Word : WordControl();
  const bool word = UsingWord() && (route != 2 || control.ShowsWindows());
  TPrinterSettings printer;
  std::string rtfFile, rtfFolder;
  if (route == 1) {
    // The notice comes once the user has chosen: behind the print dialog it said "printing" while
    // nothing printed.
    ProposePdfFile(Printer, PdfKunde(Session.KundeFil), "Regnskab");
    if (!ShowPrintDialog(printer, Printer, RunPrintDialog) || !ConfirmPdfReplace(Printer)) return;
    ShowWait("Udskriver til printer - vent...");
  } else if (route == 2) {
    ShowWait("Viser udskrift på skærm - vent...");
  } else {
    TStringSetting& location = Setting<TStringSetting>(Session, "RtfLocation");
    // The folder of the last RTF file, the file named after the customer.
    const std::string start = ProposedFolder(location.GetValue()) + "/" + PdfKunde(Session.KundeFil) + " Regnskab.RTF";
    if (AskRTFFile) {
      if (!AskRTFFile(start, rtfFile)) return;
    } else {
      // Qt's own getSaveFileName holds its dialog on the stack, which the window's end would free.
      auto* dlg = new QFileDialog(this, "Angiv filnavn til RTF fil", QString::fromStdString(start),
                                  "Rich Text Format(*.RTF) (*.RTF)");
      dlg->setAcceptMode(QFileDialog::AcceptSave);
      rtfFile = RunFileDialog(dlg);
      if (rtfFile.empty()) return;
    }
    if (rtfFile.find('.', rtfFile.rfind('/') + 1) == std::string::npos) rtfFile += ".RTF";
    const size_t slash = rtfFile.rfind('/');
    rtfFolder = slash == std::string::npos ? std::string(".") : rtfFile.substr(0, slash);
    location.SetValue(rtfFolder);
    ShowWait("Udskriver til RTF-fil - vent...");
  }
  struct TCleanUp {
    TfPrintDlg& D;
    ~TCleanUp() {
      D.ShowWait("");
      D.fUdFinal.reset();
    }
  } cleanUp{*this};
  fUdFinal = std::make_unique<TfUdFinal>(Session, *fPRPrnDf, Printer, SettingsFolder, Options[0]->isChecked());
  fUdFinal->RequestSkatteberegning = RequestSkatteberegning;
  const std::vector<std::string> list = Chosen();
  TPersonChoice ind, formue, kap;
  GetChoices(Session, list, ind, formue, kap);
  fUdFinal->HiPrintNT.RTFSectionsAsBookmarks = word;
  fUdFinal->RTFTextFolder = rtfFolder;
  std::string title;
  for (const std::string& entry : list) title += (title.empty() ? "" : ", ") + entry;
  fUdFinal->PrintForm.Title = title;
  const bool built = word || route == 3 ? fUdFinal->BuildRTFDocument(&list, ind, formue, kap)
                                        : fUdFinal->BuildDocument(&list, true, ind, formue, kap);
  fUdFinal->RTFTextFolder.clear();
  if (!built) return;
  ShowWait("");
  bool done = false;
  if (route == 1) {
    TWordPrintSettings w;
    w.PrinterName = printer.PrinterName;
    w.FromPage = printer.FromPage;
    w.ToPage = printer.ToPage;
    w.Copies = printer.Copies;
    w.Collate = printer.Collate ? 1 : 0;
    w.PrintToFile = printer.PrintToFile ? 1 : 0;
    w.Range = static_cast<uint8_t>(printer.PrintRange);
    w.FileName = Printer.GetOutputFileName();
    TPdfFilBesked besked(Printer);
    done = word ? OutputThroughWord(*fUdFinal, control, TWordRoute::Print, w) : fUdFinal->Output(1);
    // The word processor writes the PDF file itself: the notice names the file it was given.
    if (done && !word) besked.Tell();
    if (done && word && w.PrintToFile) Prompt().Message(TPdfFilBesked::Tekst({w.FileName}), TMsgKind::Information);
  } else if (route == 2) {
    if (word) OutputThroughWord(*fUdFinal, control, TWordRoute::Preview, {});
    else fUdFinal->Output(2);
  } else {
    fUdFinal->RTFFileName = rtfFile;
    done = word ? OutputThroughWord(*fUdFinal, control, TWordRoute::Save, {}) : fUdFinal->Output(3);
  }
  if (done) SetModalResult(TModalResult::mrOk);
}

namespace {
// Runs Dialog, one of Owner's own, modally on the heap: Owner may be freed under it (the module's
// end), and the dialog with it.
void RunOwnDialog(TfPrintDlg& owner, TForm* dialog) {
  const std::function<void(TForm&)> run = owner.RunModal;
  RunHeapDialogBy(
      dialog,
      [&run](TForm& d) {
        if (!run) return d.ShowModal();
        run(d);
        return TModalResult::mrNone;
      },
      [](TForm&, TModalResult) {});
}
}  // namespace

void TfPrintDlg::MargBtnClick() { RunOwnDialog(*this, CreateForm<Tfmargins>(this, Session)); }

void TfPrintDlg::FontBtnClick() {
  const QPointer<TfPrintDlg> self(this);
  RunOwnDialog(*this, CreateForm<TfFontPrn>(this, Session));
  if (!self) return;
  fPRPrnDf->Store.BuildSectionDefs();
}

// ---- Vis udskrift ----

TfVisPrint::TfVisPrint(QWidget* owner, TPRKundeSession& session, TfUdFinal& output)
    : TForm(owner), Session(session), Output(output) {
  SetName("fVisPrint");
  SetCaption("Vis udskrift");
  auto* outer = new QHBoxLayout(this);
  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName("ListBox1");
  ListBox1->setMinimumSize(240, 220);
  outer->addWidget(ListBox1);
  auto* buttons = new QVBoxLayout();
  VisBtn = new QPushButton("&Vis...", this);
  VisBtn->setObjectName("VisBtn");
  VisBtn->setDefault(true);
  LukBtn = new QPushButton("&Luk", this);
  LukBtn->setObjectName("LukBtn");
  buttons->addWidget(VisBtn);
  buttons->addWidget(LukBtn);
  buttons->addStretch(1);
  outer->addLayout(buttons);
  connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { VisBtnClick(); });
  connect(VisBtn, &QPushButton::clicked, this, [this] { VisBtnClick(); });
  connect(LukBtn, &QPushButton::clicked, this, [this] { SetModalResult(TModalResult::mrCancel); });
}

// A word processor installed without windows (a headless office suite) cannot show the document:
// the program's own preview shows it, not a notice of a file in the private temporary folder that
// goes at exit.
bool PreviewThroughWord(TPRKundeSession& session) { return UseWord(session) && WordControl().ShowsWindows(); }

void TfVisPrint::Setup(const std::vector<std::string>& list) {
  ListBox1->clear();
  for (const std::string& e : list) ListBox1->addItem(QString::fromStdString(e));
  if (ListBox1->count() > 0) ListBox1->setCurrentRow(0);
}

void TfVisPrint::VisBtnClick() {
  QListWidgetItem* item = ListBox1->currentItem();
  if (!item) return;
  const std::string entry = item->text().toStdString();
  TPersonChoice choices[3] = {};
  std::vector<std::string> texts;
  uint8_t kind = 0, person = 0;
  if (StatementOfTitle(entry, kind, person)) {
    choices[kind][person] = true;
  } else {
    if (!Contains(KundeTekstNavne(Session), entry)) {
      ShowError("Fejl i Vis udskrift: " + entry + " er ikke en kendt udskrift");
      return;
    }
    Setup({entry});
    texts.push_back(entry);
  }
  const bool word = UseWordProcessor ? UseWordProcessor() : PreviewThroughWord(Session);
  Output.PrintForm.Title = entry;
  Output.HiPrintNT.RTFSectionsAsBookmarks = word;
  const std::vector<std::string>* list = texts.empty() ? nullptr : &texts;
  TBusyScope busy;
  const bool built = word ? Output.BuildRTFDocument(list, choices[0], choices[1], choices[2])
                          : Output.BuildDocument(list, true, choices[0], choices[1], choices[2]);
  // A build that failed (and said why) leaves the list open.
  if (built) SetModalResult(TModalResult::mrOk);
}

// ---- The main window's items ----

namespace {

std::unique_ptr<TfUdFinal> NewOutput(TMainForm& form, TPRLayoutStore& store) {
  auto out = std::make_unique<TfUdFinal>(form.PR, store, TQPrinter(), form.SettingsFolder, true);
  out->RequestSkatteberegning = [&form] { return form.RequestSkatteberegning(); };
  return out;
}

// The built document on the screen: the word processor's window for a document built for it,
// else the preview.
void ShowOnScreen(TMainForm&, TfUdFinal& out) {
  if (out.HiPrintNT.RTFSectionsAsBookmarks) OutputThroughWord(out, WordControl(), TWordRoute::Preview, {});
  else out.Output(2);
}

}  // namespace

void ShowUdskriftsvalg(TMainForm& form) {
  const auto selection = [&form] {
    return form.PR.CurrentPRKunde ? Names(form.PR.Kunde().UdskriftValg.get()) : std::vector<std::string>{};
  };
  const std::vector<std::string> before = selection();
  auto* dlg = CreateForm<TfPrintDlg>(&form, form.PR, TQPrinter(), form.SettingsFolder);
  dlg->RequestSkatteberegning = [&form] { return form.RequestSkatteberegning(); };
  dlg->LoadLists();
  // Gone with the main window (the module's end): nothing is left to save.
  if (!RunHeapDialog(dlg, [](TfPrintDlg&, TModalResult) {})) return;
  // The selection is part of the accounts: a changed one is saved with them.
  if (form.CustomerOpen && selection() != before) form.SavePRKunde();
}

// The preview needs no printer; its "Udskriv" offers the PDF file when there is none.
void ShowVisPrint(TMainForm& form) {
  TPRLayoutStore store(form.PR);
  store.Store.BuildSectionDefs();
  std::unique_ptr<TfUdFinal> out = NewOutput(form, store);
  auto* dlg = CreateForm<TfVisPrint>(&form, form.PR, *out);
  dlg->Setup(form.PreviewDocuments());
  bool shown = false;
  RunHeapDialog(dlg, [&](TfVisPrint&, TModalResult answer) { shown = answer == TModalResult::mrOk; });
  if (shown) ShowOnScreen(form, *out);
}

void ShowStatement(TMainForm& form, uint8_t kind, bool plain) {
  TPersonChoice choices[3] = {};
  uint8_t person = 0;
  if (kind == skIndkomst) {
    person = form.ChoosePerson();
    if (person == 0) return;
  } else {
    uint8_t first = 1, last = 2;
    GetPersonRange(form.PR, 0, first, last);
    person = first == 1 && last == 2 ? 0 : first;
  }
  choices[kind][person] = true;
  static const char* const waits[] = {"Indkomstopgørelse beregnes...", "Formueopgørelse beregnes...",
                                      "Kapitalforklaring beregnes..."};
  TfPopup wait;
  wait.ShowMsg(waits[kind]);
  TPRLayoutStore store(form.PR);
  store.Store.BuildSectionDefs();
  std::unique_ptr<TfUdFinal> out = NewOutput(form, store);
  out->PrintForm.Title = plain ? std::string("Privatforbrug") : StatementTitle(kind, person);
  const bool built = out->BuildDocument(nullptr, !plain, choices[0], choices[1], choices[2]);
  wait.HideMsg();
  // A statement item shows in the program's own preview, whatever the word processor setting.
  if (built) out->Output(2);
}

void RegisterPrintOutput() {
  auto& d = PRVinduesFabrikker().Dialoger;
  d["miUdskriv"] = ShowUdskriftsvalg;
  d["miVisUdskrift"] = ShowVisPrint;
  d["miBerIndkomst"] = [](TMainForm& m) { ShowStatement(m, skIndkomst, false); };
  d["miBerFormue"] = [](TMainForm& m) { ShowStatement(m, skFormue, false); };
  d["miBerKapital"] = [](TMainForm& m) { ShowStatement(m, skKapital, false); };
  d["miBerForbrug"] = [](TMainForm& m) { ShowStatement(m, skKapital, true); };
}
