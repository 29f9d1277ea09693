// The print selection "Udskriftsvalg": what InitValg enables and ticks, and the print and
// preview buttons with their checks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <algorithm>
#include <filesystem>

#include "base/exception.h"
#include "base/regini.h"
#include "common/qtapp.h"
#include "data/gemkunde.h"
#include "kit/dialogs/tqdlgs.h"
#include "kit/printer/prthefodlg.h"
#include "kit/windows/ctqbtn.h"
#include "modalanswers.h"
#include "shellfixture.h"
#include "taxmodule/printouts/printvalg.h"
#include "taxmodule/results/uprint.h"
#include "taxmodule/results/uvisudsk.h"

namespace {

// The names of the buttons in the column that holds First, top down.
std::vector<std::string> ButtonColumn(QWidget& d, QWidget* first) {
  std::vector<std::string> names;
  for (QLayout* l : d.findChildren<QLayout*>())
    if (l->indexOf(first) >= 0)
      for (int i = 0; i < l->count(); ++i)
        if (QWidget* w = l->itemAt(i)->widget()) names.push_back(w->objectName().toStdString());
  return names;
}

class Udskriftsvalg : public ShellTest {
protected:
  void Aaben(uint8_t civilstand, uint8_t type) {
    MakeForm();
    MakeKunde("10001.9D1", 300000, civilstand);
    SetKundeBeregningstype(Form->Session.Kunde(), type);
    Form->Beregnet = true;
  }
  std::unique_ptr<TfPrintDlg> Dialog(bool couple, uint8_t type) {
    auto d = std::make_unique<TfPrintDlg>(*Form, Form.get());
    d->EnsureCreated();
    d->InitValg(couple, type);
    d->show();
    d->PrinterDlg->RunSystemDialog = [this](QPrinter&, std::string&) {
      ++PrintDialoger;
      return PrintDialogSvar;
    };
    return d;
  }
  // Whether a value was written to the registry (the default is returned when it is missing).
  bool Gemt(const char* navn) {
    return ReadBoolSetting(0, "", 1, "Print", navn, "", "", "", false, true) ==
           ReadBoolSetting(0, "", 1, "Print", navn, "", "", "", false, false);
  }
  void Registrer() {
    VinduesFabrikker().UdskrivValgte = [this](TMainForm&, const TPrintValg& v) {
      ++Udskrevet;
      Valgt = v;
      return true;
    };
    VinduesFabrikker().VisUdsk = [this](TMainForm&, const TPrintValg& v) {
      ++Vist;
      Valgt = v;
    };
  }
  int PrintDialoger = 0, Udskrevet = 0, Vist = 0;
  bool PrintDialogSvar = true;
  TPrintValg Valgt;
};

TEST_F(Udskriftsvalg, SingleFinalTax) {
  Aaben(2, 1);
  auto d = Dialog(false, 1);
  SaveScreenshot(d.get(), "udskriftsvalg_enlig");
  EXPECT_FALSE(d->P2Grp->isEnabled());
  for (QCheckBox* b : {d->ForSkema[0], d->ForOpgor[0], d->cbEjendomsskema[0]}) {
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
  }
  EXPECT_TRUE(d->SelvAngiv[0]->isEnabled() && d->SelvAngiv[0]->isChecked());
  EXPECT_TRUE(d->AarsOpgor[0]->isChecked());
  EXPECT_TRUE(d->UnderSpec[0]->isChecked());
  EXPECT_FALSE(Form->PrintValg.P(1, pvForskudsskema));
  EXPECT_TRUE(d->KoncBrgn->isChecked() && d->DetBrgn->isChecked() && d->cbSatser->isChecked());
  EXPECT_FALSE(d->cbDetaljerEjendomme->isChecked()) << "no property";
  EXPECT_TRUE(d->ChkGrafik->isChecked() && d->IngenNulBel->isChecked());
  EXPECT_FALSE(d->ChkEngelskeTekster->isChecked());
  EXPECT_FALSE(d->UdskrivBtn->isEnabled()) << "until the dispatch registers";
  EXPECT_FALSE(d->VisBtn->isEnabled());
}

TEST_F(Udskriftsvalg, CouplePreliminaryTax) {
  Aaben(1, 2);
  auto d = Dialog(true, 2);
  SaveScreenshot(d.get(), "udskriftsvalg_par");
  EXPECT_TRUE(d->P2Grp->isEnabled());
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(d->SelvAngiv[i]->isEnabled());
    EXPECT_FALSE(d->AarsOpgor[i]->isEnabled());
    EXPECT_FALSE(d->SelvAngiv[i]->isChecked());
    EXPECT_TRUE(d->ForSkema[i]->isEnabled());
    EXPECT_TRUE(d->ForOpgor[i]->isEnabled());
  }
  EXPECT_TRUE(d->ForSkema[0]->isChecked());
  EXPECT_FALSE(Form->PrintValg.P(2, pvSelvangivelse));
}

TEST_F(Udskriftsvalg, EveryoneInADividedEstate) {
  Aaben(2, 2);
  Form->Session.StamData().Rec.DodPerson = 2;
  Form->Session.StamData().Rec.DodSkifte = 1;
  auto d = Dialog(false, 2);
  for (QCheckBox* b : {d->cbDetaljerEjendomme, d->KoncBrgn, d->DetBrgn}) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(b->isChecked());
  }
  EXPECT_FALSE(d->cbSatser->isChecked());
  EXPECT_TRUE(d->cbSatser->isEnabled()) << "the rates can still be chosen";
  EXPECT_FALSE(d->ForSkema[0]->isEnabled()) << "the deceased's preliminary forms";
  EXPECT_FALSE(Form->PrintValg.Satser);
}

TEST_F(Udskriftsvalg, PrintChecksAndSaves) {
  Aaben(2, 1);
  Registrer();
  {
    auto d = Dialog(false, 1);
    for (QCheckBox* b : d->findChildren<QCheckBox*>())
      if (b != d->ChkGrafik && b != d->IngenNulBel && b != d->ChkEngelskeTekster) b->setChecked(false);
    d->UdskrivBtn->click();
    EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ingen udskrifter valgt."});
    EXPECT_EQ(PrintDialoger, 0);
    EXPECT_EQ(d->ModalResult(), TModalResult::mrNone);
    EXPECT_FALSE(Gemt("P1_Prn3"));
  }
  {
    Prompt->Messages.clear();
    auto d = Dialog(false, 1);
    d->UnderSpec[0]->setChecked(false);
    PrintDialogSvar = false;
    d->UdskrivBtn->click();
    EXPECT_EQ(PrintDialoger, 1);
    EXPECT_EQ(Udskrevet, 0);
    EXPECT_EQ(d->ModalResult(), TModalResult::mrNone) << "a cancelled print dialog keeps the dialog";
    EXPECT_FALSE(Gemt("P1_Prn5"));

    PrintDialogSvar = true;
    Form->Beregnet = false;
    Form->Beregningsdriver = [](bool) { return false; };
    d->UdskrivBtn->click();
    EXPECT_EQ(Udskrevet, 0);
    ASSERT_FALSE(Prompt->Messages.empty());
    EXPECT_EQ(Prompt->Messages.back(), "Udskrivning afbrudt pga. manglende skatteberegning");
    EXPECT_FALSE(Gemt("P1_Prn5"));
    EXPECT_EQ(d->ModalResult(), TModalResult::mrNone);

    Form->Beregnet = true;
    d->UdskrivBtn->click();
    EXPECT_EQ(Udskrevet, 1);
    EXPECT_TRUE(Gemt("P1_Prn5"));
    EXPECT_FALSE(ReadBoolSetting(0, "", 1, "Print", "P1_Prn5", "", "", "", false, true));
    EXPECT_FALSE(Valgt.P(1, pvUnderspecifikationer));
    EXPECT_TRUE(Valgt.P(1, pvSelvangivelse));
    EXPECT_EQ(d->ModalResult(), TModalResult::mrOk);
  }
}

TEST_F(Udskriftsvalg, PreviewChecksAndStaysOpen) {
  Aaben(2, 1);
  Registrer();
  auto d = Dialog(false, 1);
  EXPECT_TRUE(d->VisBtn->isEnabled());
  Form->Beregnet = false;
  Form->Beregningsdriver = [](bool) { return false; };
  d->VisBtn->click();
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Vis udskrift afbrudt pga. manglende skatteberegning");
  EXPECT_EQ(Vist, 0);
  EXPECT_FALSE(Gemt("P1_Prn3")) << "nothing saved";

  Form->Beregnet = true;
  d->ChkEngelskeTekster->setChecked(true);
  d->VisBtn->click();
  EXPECT_EQ(Vist, 1);
  EXPECT_TRUE(Valgt.EngelskeTekster);
  EXPECT_TRUE(ReadBoolSetting(0, "", 1, "Print", "Engelsk", "", "", "", false, false));
  d->VisBtn->click();
  EXPECT_EQ(Vist, 2);
  EXPECT_EQ(d->ModalResult(), TModalResult::mrNone) << "the preview leaves the dialog open";

  Prompt->Messages.clear();
  for (QCheckBox* b : d->findChildren<QCheckBox*>()) b->setChecked(false);
  d->VisBtn->click();
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ingen udskrifter valgt."});
  EXPECT_EQ(Vist, 2);
}

// The dialog's frame: its buttons with cancel "TQBmpBtn3", at least 640 x 440, and a failing
// preview told with its text as it is, the dialog staying open.
TEST_F(Udskriftsvalg, TheFrameIsTheTaxModulesAndAFailingPreviewIsToldAsItIs) {
  Aaben(2, 1);
  Registrer();
  VinduesFabrikker().VisUdsk = [](TMainForm&, const TPrintValg&) { throw Exception("Visningen fejlede_igen"); };
  auto d = Dialog(false, 1);
  EXPECT_EQ(ButtonColumn(*d, d->UdskrivBtn),
            (std::vector<std::string>{"UdskrivBtn", "VisBtn", "PrtValgBtn", "TQBmpBtn3", "HelpBtn"}));
  EXPECT_EQ(d->TQBmpBtn3->text(), "&Annuller");
  const QSize behov = d->layout()->sizeHint();
  EXPECT_EQ(d->size(), QSize(std::max(640, behov.width()), std::max(440, behov.height())));
  d->VisBtn->click();
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Visningen fejlede_igen");
  EXPECT_EQ(d->ModalResult(), TModalResult::mrNone);
}

}  // namespace

namespace {

// "Vis udskrift" from the main window: with nothing chosen it says so before anything is
// computed; otherwise the computation is forced, and when it fails the preview is broken off
// with its message; when it succeeds the pick list shows.
TEST_F(Udskriftsvalg, PreviewActionChecksTheChoiceBeforeItComputes) {
  Aaben(2, 1);
  RegisterVisUdsk();
  int koersler = 0;
  bool lykkes = true;
  Form->Beregningsdriver = [&](bool) {
    ++koersler;
    return lykkes;
  };
  SavePrintValg(TPrintValg{});
  Prompt->Messages.clear();
  Form->miPreviewClick();
  EXPECT_EQ(Prompt->Messages, std::vector<std::string>{"Ingen udskrifter valgt."});
  EXPECT_EQ(koersler, 0);

  TPrintValg alle{};
  alle.Detaljeret = true;
  SavePrintValg(alle);
  Prompt->Messages.clear();
  lykkes = false;
  Form->miPreviewClick();
  EXPECT_EQ(koersler, 1);
  ASSERT_FALSE(Prompt->Messages.empty());
  EXPECT_EQ(Prompt->Messages.back(), "Vis udskrift er afbrudt.");

  lykkes = true;
  TModalAnswers svar;
  int vist = 0;
  svar.On<TfVisUdsk>([&vist](TfVisUdsk& d) {
    ++vist;
    d.SetModalResult(TModalResult::mrCancel);
  });
  Form->miPreviewClick();
  EXPECT_EQ(koersler, 2) << "forced, though the customer was computed";
  EXPECT_EQ(vist, 1);
  EXPECT_TRUE(svar.Unexpected.empty());
}

TEST_F(Udskriftsvalg, PrintActionComputesFirst) {
  Aaben(2, 1);
  int aabnet = 0;
  VinduesFabrikker().Udskriftsvalg = [&aabnet](TMainForm&) { ++aabnet; };
  Form->Beregningsdriver = [](bool) { return false; };
  Form->miPrintClick();
  EXPECT_EQ(aabnet, 0) << "no selection without a computation";
  Form->Beregningsdriver = [](bool) { return true; };
  Form->miPrintClick();
  EXPECT_EQ(aabnet, 1);
  EXPECT_TRUE(std::filesystem::exists(Form->PrintFooterUKDlg.FileName)) << "the definitions are made first";
}

TEST_F(Udskriftsvalg, HeaderAndFooterMenuItemsOpenTheDanishEditors) {
  RegisterUdskriftsvalg();
  MakeForm();
  ASSERT_TRUE(Form->Handling("miToptekster")->isEnabled());
  TModalAnswers svar;
  std::vector<std::string> titler;
  svar.On<TfHeaderFooterDlg>([&titler](TfHeaderFooterDlg& d) {
    titler.push_back(d.Caption());
    d.BtnCancel->click();
  });
  Form->Handling("miToptekster")->trigger();
  Form->Handling("miBundtekster")->trigger();
  EXPECT_EQ(titler, (std::vector<std::string>{Form->PrintHeaderDKDlg.DialogCaption,
                                              Form->PrintFooterDKDlg.DialogCaption}));
  EXPECT_TRUE(svar.Unexpected.empty());
  EXPECT_TRUE(std::filesystem::exists(Form->PrintHeaderDKDlg.FileName)) << "the defaults were written first";
}

}  // namespace
