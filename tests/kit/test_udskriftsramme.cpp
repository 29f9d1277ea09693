// The frame of the modules' print choices: the button column, the least size and the guard
// around print and preview.
#include <gtest/gtest.h>

#include <QHBoxLayout>

#include "base/exception.h"
#include "common/qtapp.h"
#include "kit/dialogs/udskriftsramme.h"
#include "kit/windows/ctqbtn.h"

namespace {

// A print choice whose choice at the left asks for Choice; its handlers count or fail.
class TProbeDlg : public TfPrintFrameDlg {
public:
  TProbeDlg(QSize choice, TPrintFrame frame) : TfPrintFrameDlg(nullptr) {
    auto* box = new QWidget(this);
    box->setFixedSize(choice);
    Top->addWidget(box);
    frame.ShowFailure = [this](const std::string& text) { Told.push_back(text); };
    Own = AddButtonColumn(frame);
  }
  void UdskrivBtnClick() override {
    if (PrintFails) throw Exception("Printeren svarer ikke");
    Ran.push_back("print");
  }
  void VisBtnClick() override { Ran.push_back("preview"); }
  void PrtValgBtnClick() override { Ran.push_back("setup"); }
  bool PrintFails = false;
  std::vector<TTQBmpBtn*> Own;
  std::vector<std::string> Told, Ran;
};

struct PrintFrameTest : ::testing::Test {
  PrintFrameTest() { EnsureQtApp(); }
  static TPrintFrame Frame() {
    TPrintFrame f;
    f.MinWidth = 640;
    f.MinHeight = 440;
    return f;
  }
};

// The names and captions of the column, top down.
std::vector<std::string> Column(const TProbeDlg& d) {
  std::vector<std::string> names;
  std::vector<TTQBmpBtn*> all = {d.UdskrivBtn, d.VisBtn, d.PrtValgBtn};
  all.insert(all.end(), d.Own.begin(), d.Own.end());
  all.push_back(d.HelpBtn);
  for (TTQBmpBtn* k : all) names.push_back(k->objectName().toStdString() + " " + k->text().toStdString());
  return names;
}

TEST_F(PrintFrameTest, TheModulesOwnButtonsStandBetweenThePrinterSetupAndCancel) {
  TPrintFrame f = Frame();
  f.OwnButtons = {{"HeaderBtn", "&Toptekster", 4500}, {"FooterBtn", "&Bundtekster", 4550}};
  f.CancelName = "TQBmpBtn3";
  f.CancelCaption = "&Annuller";
  const TProbeDlg d({100, 100}, f);
  EXPECT_EQ(Column(d), (std::vector<std::string>{"UdskrivBtn &Udskriv", "VisBtn &Vis", "PrtValgBtn &Printervalg",
                                                 "HeaderBtn &Toptekster", "FooterBtn &Bundtekster",
                                                 "TQBmpBtn3 &Annuller", "HelpBtn &Hjælp"}));
  EXPECT_EQ(d.Own[1]->property("HelpContext").toLongLong(), 4550);
  EXPECT_EQ(d.Own.back()->Kind, TTQBmpBtn::bkCancel);
  EXPECT_TRUE(d.UdskrivBtn->isDefault());
  EXPECT_EQ(d.objectName(), "fPrintDlg");
  EXPECT_EQ(d.windowTitle(), "Udskriftsvalg");
  EXPECT_EQ(d.HelpContext, 91000);
  // Without buttons of its own, cancel alone stands between.
  const TProbeDlg bare({100, 100}, Frame());
  EXPECT_EQ(Column(bare), (std::vector<std::string>{"UdskrivBtn &Udskriv", "VisBtn &Vis", "PrtValgBtn &Printervalg",
                                                    "AnnullerBtn Annuller", "HelpBtn &Hjælp"}));
}

TEST_F(PrintFrameTest, TheDialogHasItsLeastSizeUntilItsChoiceAsksForMore) {
  struct Case {
    const char* Name;
    QSize Choice;
    bool Wider, Taller;
  };
  const Case cases[] = {{"small", {100, 100}, false, false},
                        {"wide", {900, 100}, true, false},
                        {"tall", {100, 700}, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const TProbeDlg d(c.Choice, Frame());
    const QSize wanted = d.layout()->sizeHint();
    EXPECT_EQ(d.width(), c.Wider ? wanted.width() : 640);
    EXPECT_EQ(d.height(), c.Taller ? wanted.height() : 440);
    EXPECT_EQ(d.width() > 640, c.Wider);
    EXPECT_EQ(d.height() > 440, c.Taller);
  }
}

TEST_F(PrintFrameTest, AFailingPrintIsToldAndTheDialogStaysOpen) {
  TProbeDlg d({100, 100}, Frame());
  d.PrintFails = true;
  d.UdskrivBtn->click();
  EXPECT_EQ(d.Told, std::vector<std::string>{"Printeren svarer ikke"});
  EXPECT_EQ(d.ModalResult(), TModalResult::mrNone);
  d.VisBtn->click();
  d.PrtValgBtn->click();
  EXPECT_EQ(d.Ran, (std::vector<std::string>{"preview", "setup"}));
  EXPECT_EQ(d.Told.size(), 1u);
}

}  // namespace
