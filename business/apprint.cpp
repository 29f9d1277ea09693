#include "business/apprint.h"

#include "business/core/virkbesked.h"
#include "business/core/virksession.h"
#include "business/printouts/virkudskrift.h"
#include "print/prtdocu.h"
#include "print/prthefo.h"

TFormPrintParams VirkFormPrintParams() {
  TFormPrintParams p;
  p.HeaderFiles[0] = p.HeaderFiles[1] = HeadVIFilNavn();
  p.FooterFiles[0] = p.FooterFiles[1] = FootVIFilNavn();
  p.FormFooterFirst = true;
  p.HeaderBlankKinds[0] = sk_FormHeader;
  p.HeaderBlankKinds[1] = sk_PageHeader;
  p.FooterBlanks = true;
  return p;
}

TZediKodeKilde VirkZediKodeKilde(TVirkSession& s, const std::string& kundeFil) {
  return ZediKodeKildeAf(s.Stam(), s.FirmaOpl(), kundeFil, "", 0);
}

TfPrnForm::TfPrnForm(TPrtPrinter& printer, TVirkSession& s, const std::string& kundeFil, int32_t kind)
    : Kind(kind),
      Session(s),
      Data{s, ReadVirkPrintSettings()},
      Form(printer, VirkZediKodeKilde(s, kundeFil), VirkFormPrintParams()) {
  Form.OnCreateBody = [this] { CreatePrintX(); };
  BuildHeaderFooter();
}

void TfPrnForm::BuildHeaderFooter() {
  HeaderFooter = std::make_unique<THiPrintNT>();
  HeaderFooter->ProgPrint = &Form.ProgPrint;
  Form.HiPrintNT = HeaderFooter.get();
  AddHeaderFooterSections(Form, *HeaderFooter, false);
}

void TfPrnForm::CreatePrintX() {
  TVirkBlockWriter w(Data, Form.ProgPrint, Form.TablePrint1);
  if (Kind == 1) PrintChosenPrintouts(w);
  else if (Printout) Printout(w);
}

void TfPrnForm::ViewPrintClick() {
  BuildHeaderFooter();
  Form.TakePrinterOrientation();
  Form.PreviewAndPrint();
}

void TfPrnForm::PrintPrintBtnClick() {
  BuildHeaderFooter();
  Form.TakePrinterOrientation();
  Form.PrintDirect();
}

void TfPrnForm::SetCopies(int32_t copies, bool collate) {
  Form.ProgPrint.SetCopies(copies);
  Form.ProgPrint.SetCollate(collate);
}
