#include "accounts/output/utabelrapport.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "accounts/core/prkonst.h"
#include "accounts/core/prkundesession.h"
#include "accounts/core/statements/prhoved.h"
#include "accounts/core/statements/prkodekilde.h"
#include "accounts/core/statements/prprintkontekst.h"
#include "base/prompt.h"
#include "data/firmaoplrec.h"
#include "kit/printer/pdffil.h"
#include "kit/printer/tqprint.h"

TFontDesc TabelFont(bool bold) {
  TFontDesc f;
  f.Name = "MS Sans Serif";
  f.SetSize(8);
  f.Color = 0;
  f.Style = bold ? TFontDesc::fsBold : 0;
  return f;
}

TfTabelRapport::TfTabelRapport(QWidget* owner, TPRKundeSession& session, TPrtPrinter& printer,
                               const std::string& settingsFolder)
    : TfTQSDICh(owner), PrintForm(printer, {}, AccountsFormPrintParams(HeadPRFil, FootPRFil, false)), Session(session) {
  std::string folder = settingsFolder;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  PrintForm.SettingsFolder = folder + "/";
  HeaderDlg.SetFilename(folder + "/" + HeadPRFil);

  Layout = new QVBoxLayout(this);
  Layout->setContentsMargins(0, 0, 0, 0);
  Layout->setSpacing(0);
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  PanelLayout = new QHBoxLayout(Panel1);
  PrnBtn = new QPushButton(QString::fromUtf8("&Udskriv"), Panel1);
  PrnBtn->setObjectName("PrnBtn");
  PrnBtn->setDefault(true);
  VisPrnBtn = new QPushButton(QString::fromUtf8("&Vis udskrift"), Panel1);
  VisPrnBtn->setObjectName("VisPrnBtn");
  PanelLayout->addWidget(PrnBtn);
  PanelLayout->addWidget(VisPrnBtn);
  PanelLayout->addStretch(1);
  Layout->addWidget(Panel1);
  connect(PrnBtn, &QPushButton::clicked, this, [this] { PrnBtnClick(); });
  connect(VisPrnBtn, &QPushButton::clicked, this, [this] { VisPrnBtnClick(); });
}

void TfTabelRapport::AddTable(QWidget* table, int stretch) { Layout->insertWidget(Layout->count() - 1, table, stretch); }

void TfTabelRapport::FormDeactivate() {
  // The close waits for the running handler; a window of the report's own keeps it open.
  if (!IsOpenInstance() || OwnModal > 0) return;
  QMetaObject::invokeMethod(
      this, [this] {
        if (OwnModal == 0 && isVisible()) Close();
      },
      Qt::QueuedConnection);
}

void TfTabelRapport::BuildPrint() {
  TPRPrintContext context;
  context.Settings = &Session.Settings;
  context.Session = &Session;
  const bool grafik = ReadGrafik(&context);
  if (!Session.KundeFil.empty()) PrintForm.Kilde = PRZediKodeKilde(Session, Session.FirmaOpl ? *Session.FirmaOpl : TFirmaOplRec{});
  PrintForm.HiPrintNT = nullptr;
  HiPrintNT = std::make_unique<THiPrintNT>();
  HiPrintNT->ProgPrint = &PrintForm.ProgPrint;
  HiPrintNT->ClearPageHeader();
  HiPrintNT->ClearBody();
  GenerateTables(*HiPrintNT);
  HiPrintNT->AddBlankSection(sk_Body, 0.1);
  // The screen's layouts give way to the paper's, under the same names.
  HiPrintNT->ClearSectionDefs();
  AddLayouts(*HiPrintNT, grafik);
  // The column heading repeats at the top of every page.
  TSection* heading = HiPrintNT->AddSection(sk_FormFooter + 1, "KOLONNEOVER", ColumnHeadings());
  heading->IsHeading = 1;
  HiPrintNT->BodySections.Insert(1, heading);
  AddHeaderFooterSections(PrintForm, *HiPrintNT, false);
  PrintForm.HiPrintNT = HiPrintNT.get();
}

void TfTabelRapport::RunOwnModal(const std::function<void()>& run) {
  ++OwnModal;
  struct TDone {
    int& N;
    ~TDone() { --N; }
  } done{OwnModal};
  try {
    run();
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
}

void TfTabelRapport::Print(bool preview) {
  // A print while one runs would build anew the document its preview shows.
  if (OwnModal > 0) return;
  RunOwnModal([this, preview] {
    BuildPrint();
    PrintForm.Title = Caption();
    PrintForm.AskPdfFile = true;
    PrintForm.PdfFilKunde = PdfKunde(Session.KundeFil);
    PrintForm.ProgPrint.SetPrintOrient(poPortrait);
    for (auto margin : {&TProgPrint::SetTopMargin, &TProgPrint::SetBotMargin, &TProgPrint::SetLeftMargin,
                        &TProgPrint::SetRightMargin})
      (PrintForm.ProgPrint.*margin)(1.0);
    preview ? PrintForm.PreviewAndPrint() : PrintForm.PrintDirect();
  });
}
