#include <gtest/gtest.h>

#include <QLabel>

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <cstring>
#include <filesystem>

#include "base/clock.h"
#include "base/numdate.h"
#include "base/prompt.h"
#include "base/regini.h"
#include "base/sysregi.h"
#include "common/pdftools.h"
#include "common/qtapp.h"
#include "common/tempenv.h"
#include "data/prvdstrm.h"
#include "data/sobjload.h"
#include "data/stamdata.h"
#include "kit/printer/tqprint.h"
#include "kit/windows/ctqbtn.h"
#include "print/prtfixed.h"
#include "taxmodule/customers/udeletedlg.h"
#include "taxmodule/customers/ukundevalg.h"
#include "taxmodule/customers/useek.h"

namespace fs = std::filesystem;

namespace {

class KundeValgForm : public ::testing::Test {
protected:
  KundeValgForm() : Script(std::make_shared<TScriptedPrompt>()), Override(Script) {
    EnsureQtApp();
    (new TSObjLoad())->Register();
    fs::create_directories(Dir.Path / "Data/2009");
    fs::create_directories(Dir.Path / "Arkiv/2009");
    const std::pair<const char*, const char*> kunder[] = {
        {"1001", "Hansen, Hans"}, {"1002", "Larsen, Lis"}, {"1003", "Andersen, Anna"}, {"2001", "Jensen, Jens"}};
    uint16_t dato = 39800;
    for (const auto& [nr, navn] : kunder) {
      TPrvdStamdataObj b;
      b.Rec.Navn1.Set(navn);
      b.Rec.OprOpr.Set("AB");
      b.Rec.OprDato = dato;
      b.Rec.RetOpr.Set("CD");
      b.Rec.RetDato = static_cast<uint16_t>(dato++ + 30);
      b.Rec.CivilSt = 2;
      EXPECT_TRUE(SaveStamdataToFile(Data() + "2009/" + nr + ".9D1", b));
    }
  }
  std::string Data() const { return (Dir.Path / "Data").string() + "/"; }
  std::string Arkiv() const { return (Dir.Path / "Arkiv").string() + "/"; }

  std::unique_ptr<TfKundeValg> Form(const std::string& arkiv = "use") {
    const std::string root = arkiv.empty() ? std::string() : Arkiv();
    auto f = std::unique_ptr<TfKundeValg>(CreateForm<TfKundeValg>(nullptr, "ab", "KV:Zazi 2009", 1, '9', "2009",
                                                                  Data(), Data() + "2009", root,
                                                                  root.empty() ? root : root + "2009", false));
    return f;
  }

  std::string Cell(TfKundeValg& f, int row, int column) {
    QTableWidgetItem* it = f.Grid->item(row, column);
    return it ? it->text().toStdString() : std::string("<none>");
  }

  TSettingsSandbox Box;
  TTempDir Dir;
  TPrvdLoaderScope Loaders;
  std::shared_ptr<TScriptedPrompt> Script;
  TPromptOverride Override;
};

}  // namespace

TEST_F(KundeValgForm, LocalListShowsTheRebuiltCustomersInColumns) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  EXPECT_EQ(f->Grid->rowCount(), 0);
  f->RebuildAndShow();
  ASSERT_EQ(f->Grid->rowCount(), 4);
  EXPECT_EQ(f->Grid->columnCount(), 7);
  EXPECT_EQ(f->Caption(), "Kundeliste");
  EXPECT_EQ(f->HelpContext, 52600);
  EXPECT_EQ(Cell(*f, 0, 1), "1001");
  EXPECT_EQ(Cell(*f, 0, 2), "Hansen, Hans");
  EXPECT_EQ(Cell(*f, 0, 3), "AB");
  EXPECT_EQ(Cell(*f, 0, 0), "");
  EXPECT_EQ(f->Heading[2]->text().toStdString(), "Navn" + std::string(26, ' '));
  // 10+130+150+78+66+70+66 and a grid line each, plus 25.
  EXPECT_EQ(f->width(), 570 + 7 + 25);
  EXPECT_TRUE(f->mPrintList->isEnabled());
  EXPECT_TRUE(f->miArkiver->isVisible());
  EXPECT_FALSE(f->miHentTilLokal->isVisible());
  f->show();
  QApplication::processEvents();
  SaveScreenshot(f.get(), "kundeliste");
}

// A customer file copied into the folder is not in the list until a rebuild finds it: the local
// list says so beside its buttons, in two lines that clear them; the archive list does not.
TEST_F(KundeValgForm, TheLocalListSaysHowACopiedInCustomerComesIn) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  f->show();
  QApplication::processEvents();
  ASSERT_NE(f->labGenopbyg, nullptr);
  EXPECT_TRUE(f->labGenopbyg->isVisible());
  EXPECT_NE(f->labGenopbyg->text().toStdString().find("Genopbyg kundeliste"), std::string::npos);
  EXPECT_LE(f->labGenopbyg->geometry().right(), f->OkBtn->geometry().left());
  EXPECT_LE(f->labGenopbyg->heightForWidth(f->labGenopbyg->width()), f->labGenopbyg->height()) << "two lines at most";
  f->Prepare(2, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  QApplication::processEvents();
  EXPECT_FALSE(f->labGenopbyg->isVisible());
}

TEST_F(KundeValgForm, HeadingsSortAndFlipAndTheSortIsKept) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  f->HeadingClick(103);
  EXPECT_EQ(Cell(*f, 0, 2), "Andersen, Anna");
  f->HeadingClick(103);
  EXPECT_EQ(Cell(*f, 0, 2), "Larsen, Lis");
  f->show();
  f->close();
  auto again = Form();
  again->Prepare(1, 2009, "9", "KV:Zazi 2009");
  EXPECT_EQ(again->SortTag, 103);
  EXPECT_TRUE(again->Core().SortDesc);
  EXPECT_EQ(Cell(*again, 0, 2), "Larsen, Lis");
}

// "Kunde" sorts the customer numbers by their value, both ways: 999 and 1235 before 10004.
TEST_F(KundeValgForm, CustomerNumbersSortInNumberOrder) {
  for (const char* nr : {"10004", "1235", "999"}) {
    TPrvdStamdataObj b;
    b.Rec.Navn1.Set(std::string("Kunde ") + nr);
    b.Rec.CivilSt = 2;
    ASSERT_TRUE(SaveStamdataToFile(Data() + "2009/" + nr + ".9D1", b));
  }
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  const auto numbers = [&] {
    std::vector<std::string> n;
    for (int r = 0; r < f->Grid->rowCount(); ++r) n.push_back(Cell(*f, r, 1));
    return n;
  };
  f->HeadingClick(103);
  f->HeadingClick(102);
  const std::vector<std::string> up = {"999", "1001", "1002", "1003", "1235", "2001", "10004"};
  EXPECT_EQ(numbers(), up);
  f->HeadingClick(102);
  EXPECT_EQ(numbers(), std::vector<std::string>(up.rbegin(), up.rend()));
}

TEST_F(KundeValgForm, MarksChooseTheCustomersOfACommand) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  f->SetCurrentRow(2);
  EXPECT_EQ(f->MarkedOrCurrent(), (std::vector<std::string>{"1003"}));
  f->ToggleMark(3);
  f->ToggleMark(1);
  EXPECT_EQ(Cell(*f, 1, 0), "X");
  EXPECT_EQ(f->MarkedOrCurrent(), (std::vector<std::string>{"1002", "2001"}));
  f->ToggleMark(1);
  EXPECT_EQ(f->MarkedOrCurrent(), (std::vector<std::string>{"2001"}));
  f->ClearMarks();
  EXPECT_EQ(f->MarkedOrCurrent(), (std::vector<std::string>{"1003"}));
}

// Three customers marked and deleted, the first one's "Ja" given, and the list freed (the program's
// end) while the second one's question waits: the deletion stops there and the customers after it
// keep their files.
TEST_F(KundeValgForm, DeletingSeveralStopsWhenTheListIsFreedUnderAQuestion) {
  QPointer<TfKundeValg> f = Form().release();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  for (int r : {0, 1, 2}) f->ToggleMark(r);
  ASSERT_EQ(f->MarkedOrCurrent(), (std::vector<std::string>{"1001", "1002", "1003"}));
  int questions = 0;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* choice = qobject_cast<TfDeleteDlg*>(modal); choice && choice->ModalResult() == TModalResult::mrNone) {
      choice->radAll->setChecked(true);
      choice->SetModalResult(TModalResult::mrOk);
    } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->isVisible()) {
      if (++questions == 1) {
        for (QAbstractButton* b : box->buttons())
          if (b->text() == "&Ja") b->click();
      } else {
        delete f.data();
      }
    }
  });
  answer.start(20);
  f->DeleteKunder();
  EXPECT_TRUE(f.isNull());
  EXPECT_EQ(questions, 2);
  EXPECT_FALSE(fs::exists(Data() + "2009/1001.9D1"));
  EXPECT_TRUE(fs::exists(Data() + "2009/1002.9D1"));
  EXPECT_TRUE(fs::exists(Data() + "2009/1003.9D1")) << "the deletion went on after its list was freed";
}

TEST_F(KundeValgForm, OpenGivesTheFileAndTheArchiveListClosesCancelled) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  f->SetCurrentRow(1);
  f->OpenCurrent();
  int result = 99;
  std::string file;
  f->GetResult(result, file);
  EXPECT_EQ(result, KundeValgAabn);
  EXPECT_EQ(file, "1002.9D1");

  f->SetCurrentRow(0);
  f->ArchiveKunder();
  EXPECT_FALSE(fs::exists(Data() + "2009/1001.9D1"));
  f->Prepare(2, 2009, "9", "KV:Zazi 2009");
  EXPECT_EQ(f->Caption(), "A R K I V Kundeliste");
  EXPECT_EQ(f->Grid->columnCount(), 5);
  EXPECT_EQ(f->OkBtn->text().toStdString(), "&Luk");
  EXPECT_FALSE(f->CancelBtn->isVisibleTo(f.get()));
  ASSERT_EQ(f->Grid->rowCount(), 1);
  f->FetchKunder();
  EXPECT_TRUE(fs::exists(Data() + "2009/1001.9D1"));
  EXPECT_EQ(Cell(*f, 0, 3), "AB");
  // The date as the local list writes dates, and its column wide enough for it.
  const std::string dato = Cell(*f, 0, 4);
  EXPECT_TRUE(QRegularExpression("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d$").match(QString::fromStdString(dato)).hasMatch())
      << dato;
  EXPECT_GE(f->Grid->columnWidth(4), f->Grid->fontMetrics().horizontalAdvance(QString::fromStdString(dato)));
  f->show();
  QApplication::processEvents();
  SaveScreenshot(f.get(), "kundeliste_arkiv");
}

// The customer of the command line stands selected when the list opens.
TEST_F(KundeValgForm, TheCustomerHandedToTheListIsSelected) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  f->SetCurrentRow(0);
  f->VaelgKunde("1003.9d1");
  EXPECT_EQ(Cell(*f, f->CurrentRow(), 1), "1003");
  f->VaelgKunde("9999.9D1");  // not in the list
  EXPECT_EQ(Cell(*f, f->CurrentRow(), 1), "1003");
}

TEST_F(KundeValgForm, WithoutAnArchiveItsCommandsAreHidden) {
  auto f = Form("");
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  EXPECT_FALSE(f->miArkiver->isVisible());
  EXPECT_FALSE(f->miGotoArkiv->isVisible());
  EXPECT_TRUE(f->miSearch->isVisible());
}

TEST_F(KundeValgForm, FirstLetterMovesTheRow) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  f->HeadingClick(103);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_L, Qt::NoModifier, "l");
  QApplication::sendEvent(f->Grid, &press);
  EXPECT_EQ(Cell(*f, f->CurrentRow(), 2), "Larsen, Lis");
}

TEST_F(KundeValgForm, SearchDialogScreenshot) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  TfSeek seek(f.get(), f->Core(), [&] { return f->CurrentRow(); }, [&](int r) { f->SetCurrentRow(r); });
  seek.eSearchStr->setText("sen");
  seek.SoegClick();
  EXPECT_EQ(Cell(*f, f->CurrentRow(), 2), "Hansen, Hans");
  seek.FindNaesteClick();
  EXPECT_EQ(Cell(*f, f->CurrentRow(), 2), "Larsen, Lis");
  seek.show();
  QApplication::processEvents();
  SaveScreenshot(&seek, "kundeliste_soeg");
}

// "Udskriv kundeliste..." prints the list in the grid's order as text lines: the heading with the
// program title and the time, the column heads padded to 13, 32, 11 and 10 characters, a line of
// "=" under each, and per customer its number, name, creator and the date it was last changed.
TEST_F(KundeValgForm, PrintedListFollowsTheGrid) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  f->HeadingClick(103);  // by name
  TClockOverride klokken(40165.5);  // 18 December 2009, noon
  TFixedMetricPrinter printer;
  f->PrintList(printer);
  std::vector<std::string> tekster;
  for (const std::string& c : printer.Canvas.Calls)
    if (c.rfind("Text ", 0) == 0) {
      const std::size_t q = c.find(" \"");
      tekster.push_back(c.substr(q + 2, c.find("\" ", q + 2) - q - 2));
    }
  const std::string kolonner = std::string("Kundenummer    Navn") + std::string(30, ' ') + "Oprettet af  Rettet";
  const std::string streger =
      std::string(13, '=') + "  " + std::string(32, '=') + "  " + std::string(11, '=') + "  " + std::string(10, '=');
  const auto kunde = [](const char* nr, const char* navn, const char* dato) {
    std::string l = std::string(nr) + std::string(13 - std::strlen(nr), ' ') + "  " + navn;
    l += std::string(32 - std::strlen(navn), ' ') + "  AB" + std::string(9, ' ') + "  " + dato;
    return l;
  };
  const std::vector<std::string> ventet = {
      "Udskrift af kundeliste fra KV:Zazi 2009. 18.12.2009 12:00:00",
      kolonner,
      streger,
      kunde("1003", "Andersen, Anna", DateNumToStr(39832, ".", true).c_str()),
      kunde("1001", "Hansen, Hans", DateNumToStr(39830, ".", true).c_str()),
      kunde("2001", "Jensen, Jens", DateNumToStr(39833, ".", true).c_str()),
      kunde("1002", "Larsen, Lis", DateNumToStr(39831, ".", true).c_str()),
  };
  EXPECT_EQ(tekster, ventet);
  EXPECT_TRUE(f->mPrintList->isEnabled());
}

// With no printer queue "Udskriv kundeliste..." offers a PDF file in the print dialog instead of
// failing: cancelled, nothing is printed and nothing said; confirmed, the list is in the file,
// and the file is named to the user.
TEST_F(KundeValgForm, WithoutAPrinterTheListOffersAPdf) {
  TTQPrinter& printer = TQPrinter();
  ASSERT_TRUE(printer.GetPrinters().empty()) << "this test needs a machine without printer queues";
  printer.SetOutputFileName("");
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  int offered = 0;
  std::string suggested;
  f->RunPrintDialog = [&](QPrinter& request, std::string&) {
    suggested = request.outputFileName().toStdString();
    return ++offered, false;
  };
  f->mPrintList->trigger();
  EXPECT_EQ(offered, 1);
  EXPECT_NE(suggested.find("Kundeliste.pdf"), std::string::npos) << suggested;
  EXPECT_TRUE(printer.GetOutputFileName().empty()) << "a cancelled offer chooses no file";
  EXPECT_TRUE(Script->Messages.empty()) << ::testing::PrintToString(Script->Messages);

  const std::string pdf = (Dir.Path / "liste.pdf").string();
  f->RunPrintDialog = [&](QPrinter& request, std::string&) {
    request.setOutputFileName(QString::fromStdString(pdf));
    return ++offered, true;
  };
  f->mPrintList->trigger();
  printer.SetOutputFileName("");
  EXPECT_EQ(offered, 2);
  ASSERT_TRUE(fs::exists(pdf)) << ::testing::PrintToString(Script->Messages);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Udskrift af kundeliste fra KV:Zazi 2009"), std::string::npos) << text;
  EXPECT_NE(text.find("Andersen, Anna"), std::string::npos) << text;
  EXPECT_EQ(Script->Messages, std::vector<std::string>{"Udskriften er gemt i filen " + pdf + "."});

  // After another print chose its file the dialog still comes, offering the list's own file.
  const std::string sidste = (Dir.Path / "udl.pdf").string();
  printer.SetOutputFileName(sidste);
  f->RunPrintDialog = [&](QPrinter& request, std::string&) {
    suggested = request.outputFileName().toStdString();
    return ++offered, false;
  };
  f->mPrintList->trigger();
  EXPECT_EQ(offered, 3);
  EXPECT_NE(suggested.find("Kundeliste.pdf"), std::string::npos) << suggested;
  EXPECT_EQ(printer.GetOutputFileName(), sidste) << "cancelled, the last print's file stays chosen";
  EXPECT_FALSE(fs::exists(sidste));
  printer.SetOutputFileName("");
}

// Rebuilding the archive list checks the archive behind the progress window, which goes after.
TEST_F(KundeValgForm, TheArchiveCheckOfARebuildShowsItsProgressWindow) {
  auto f = Form();
  f->Prepare(1, 2009, "9", "KV:Zazi 2009");
  f->RebuildAndShow();
  f->SetCurrentRow(0);
  f->ArchiveKunder();
  f->Prepare(2, 2009, "9", "KV:Zazi 2009");
  const auto fremdrift = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = dynamic_cast<TfProgressDlg*>(w); p && p->isVisible()) return p->Caption();
    return std::string();
  };
  std::string set;
  QTimer t;
  t.setInterval(0);
  QObject::connect(&t, &QTimer::timeout, [&] {
    if (set.empty()) set = fremdrift();
  });
  t.start();
  f->RebuildAndShow();
  t.stop();
  EXPECT_EQ(set, "Undersøger kundeliste...");
  EXPECT_EQ(fremdrift(), "") << "gone after the check";
  ASSERT_EQ(f->Grid->rowCount(), 1);
}
