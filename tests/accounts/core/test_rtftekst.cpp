// The free texts as RTF: a file another process holds, and the conversion of a text into the
// sections of a printout (a table of inputs with their sections, and a document LibreOffice
// wrote).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "base/sysmulti.h"
#include "common/officeconvert.h"
#include "common/tempenv.h"
#include "print/hiprntnt.h"
#include "print/rtffile.h"
#include "print/rtftekst.h"

namespace rtftekstttest {

// Each body section as "definition font size|text"; the printout's leading gap left out.
std::vector<std::string> Afsnit(const std::string& rtf) {
  const std::unique_ptr<THiPrintNT> hi = PrintRTFText(rtf);
  std::vector<std::string> ud;
  for (int32_t i = 0; i < hi->BodySections.GetCount(); ++i) {
    const auto* s = dynamic_cast<const TSection*>(hi->BodySections.GetItem(i));
    if (i == 0 && dynamic_cast<const TBlankSection*>(hi->BodySections.GetItem(i))) continue;
    if (!s) {
      ud.push_back("?");
      continue;
    }
    const TSectionDef* d = hi->FindSectionDef(s->SectionDefName);
    std::string linje = s->SectionDefName;
    if (d) linje += " " + d->Fonts[0].Name + " " + std::to_string(d->Fonts[0].GetSize());
    ud.push_back(linje + "|" + (s->CellTexts.GetCount() == 1 ? s->CellTexts.GetString(0) : "?"));
  }
  return ud;
}

const std::string cHoved =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fmodern\\fprq1 Courier "
    "New;}}\r\n{\\*\\generator Msftedit 5.41.21.2509;}\\viewkind4\\uc1\\pard\\f0\\fs20 ";

TEST(RtfTekst, SectionsOfTheText) {
  struct TCase {
    const char* Navn;
    std::string Rtf;
    std::vector<std::string> Afsnit;
  };
  const TCase cases[] = {
      {"bold on and off, the blank after a word is its end", cHoved + "\\b Fed\\b0  tekst\\par\r\n}",
       {"Def0 Arial 10|#BFed#b tekst"}},
      {"a paragraph ending in bold closes it and the next opens it", cHoved + "\\b en\\par to\\b0\\par\r\n}",
       {"Def0 Arial 10|#Ben#b", "Def0 Arial 10|#Bto#b"}},
      {"font 1 at 20 half points", cHoved + "\\f1\\fs20 x\\par}", {"Def0 Courier New 10|x"}},
      {"21 half points are 10 points", cHoved + "\\f1\\fs21 x\\par}", {"Def0 Courier New 10|x"}},
      {"a size after font 1 keeps font 1", cHoved + "\\f1 \\fs16 x\\par}", {"Def0 Courier New 8|x"}},
      {"a tab is five blanks", cHoved + "a\\tab b\\par}", {"Def0 Arial 10|a     b"}},
      {"italic and underline", cHoved + "\\i k\\i0  \\ul u\\ulnone  \\ul v\\ul0\\par}",
       {"Def0 Arial 10|#Ik#i #Uu#u #Uv#u"}},
      {"hexadecimal codes in either case", cHoved + "\\'e6\\'E6\\'fc\\'e9\\'93x\\'94\\'96\\par}",
       {"Def0 Arial 10|ææüé\u201Cx\u201D\u2013"}},
      {"the five codes without a character", cHoved + "\\'81\\'9d\\'zz\\par}", {"Def0 Arial 10|***"}},
      {"control words are whole words", cHoved + "\\insrsid123 \\fi-360\\fcs1\\brdrs x\\par}",
       {"Def0 Arial 10|x"}},
      {"hidden groups print nothing", cHoved + "{\\*\\bkmkstart x}y{\\*\\bkmkend x}\\par}", {"Def0 Arial 10|y"}},
      {"colon, semicolon and the others stay", cHoved + "a:b;c?@[d] \\\\ \\{e\\}\\par}",
       {"Def0 Arial 10|a:b;c?@[d] \\ {e}"}},
      {"the line-break character is dropped", cHoved + "a_b\\par}", {"Def0 Arial 10|ab"}},
      {"a last paragraph without its mark", cHoved + "en\\par to}", {"Def0 Arial 10|en", "Def0 Arial 10|to"}},
      {"no font table", "{\\rtf1\\pard\\f0\\fs24 x\\par}", {"Def0 Times New Roman 12|x"}},
      {"a group keeps its bold to itself", cHoved + "{\\b fed} ikke\\par}", {"Def0 Arial 10|#Bfed#b ikke"}},
      {"a new font in the next paragraph makes a new definition", cHoved + "a\\par\\f1 b\\par c\\par}",
       {"Def0 Arial 10|a", "Def1 Courier New 10|b", "Def1 Courier New 10|c"}},
      {"raw bytes are Windows-1252", cHoved + "\xe6\xf8\xe5\\par}", {"Def0 Arial 10|æøå"}},
      {"an empty line", cHoved + "a\\par\\par b\\par}", {"Def0 Arial 10|a", "Def0 Arial 10|", "Def0 Arial 10|b"}},
      {"an empty document", "{\\rtf1}", {}},
      {"a font number the table lacks takes the first", cHoved + "\\f7 x\\par}", {"Def0 Arial 10|x"}},
      {"without a size the font has twelve points", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard x\\par}",
       {"Def0 Arial 12|x"}},
      {"font names after a hidden alternative",
       "{\\rtf1\\deff1{\\fonttbl{\\f0\\froman Times;}{\\f1\\fswiss Liberation Sans{\\*\\falt Arial};}}"
       "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}}\\pard x\\par}",
       {"Def0 Liberation Sans 12|x"}},
      {"as Word writes it",
       "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New "
       "Roman;}}{\\*\\themedata 0102}{\\colortbl;\\red0\\green0\\blue0;}\\pard\\plain \\rtlch\\fcs1 \\af0\\afs24 "
       "\\ltrch\\fcs0 \\fs24\\insrsid1 {\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\b\\insrsid2 Word}{\\header x}\\par}",
       {"Def0 Times New Roman 12|#BWord#b"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Navn);
    EXPECT_EQ(Afsnit(c.Rtf), c.Afsnit);
  }
}

TEST(RtfTekst, TheDefinitionIsOneCellWithoutWrapOrLines) {
  const std::unique_ptr<THiPrintNT> hi = PrintRTFText(cHoved + "x\\par}");
  ASSERT_EQ(hi->SectionDefs.GetCount(), 1);
  const auto& d = *static_cast<const TSectionDef*>(hi->SectionDefs.GetItem(0));
  EXPECT_EQ(d.CellCount, 1);
  EXPECT_DOUBLE_EQ(d.Height, 0.4);
  EXPECT_DOUBLE_EQ(d.Widths[0], 10);
  EXPECT_TRUE(d.AutoWidth[0]);
  EXPECT_EQ(d.CellJusts[0], 0);
  EXPECT_FALSE(d.CellWraps[0]);
  EXPECT_FALSE(d.CellClips[0]);
  EXPECT_EQ(d.Shades[0], 0xFFFFFF);
  EXPECT_DOUBLE_EQ(d.LeftMargins[0], 0.1);
  EXPECT_DOUBLE_EQ(d.RightMargins[0], 0.1);
  EXPECT_EQ(d.TopLines[0] + d.BotLines[0] + d.LeftLines[0] + d.RightLines[0], 0);
  EXPECT_EQ(d.Fonts[0].Style, 0);
}

TEST(RtfTekst, ADocumentLibreOfficeWroteGivesItsParagraphsWithTheirStyles) {
  TTempDir dir;
  std::ofstream(dir.File("brev.html"))
      << "<html><head><meta charset=\"utf-8\"></head><body><p>Første linje med <b>fed</b> tekst æøå</p>"
         "<p>Anden <i>linje</i>: slut</p></body></html>";
  OfficeRun(dir.Path.string(), "--infilter=" + ShellQuote("HTML (StarWriter)") + " --convert-to " +
                                   ShellQuote("rtf:Rich Text Format") + " brev.html",
            {dir.File("brev.rtf")});
  std::string rtf;
  ASSERT_TRUE(ReadRTFFile(dir.File("brev.rtf"), rtf));
  std::vector<std::string> tekster;
  for (const std::string& a : Afsnit(rtf)) tekster.push_back(a.substr(a.find('|') + 1));
  EXPECT_EQ(tekster, (std::vector<std::string>{"Første linje med #Bfed#b tekst æøå", "Anden #Ilinje#i: slut"}));
}

TEST(RtfFil, AFileAnotherProcessHoldsIsReportedAndKeptWhole) {
  TTempDir dir;
  const std::string fil = dir.File("Brev.rtf");
  CreateRTFFile(fil, "{\\rtf1 gammel}");
  int til[2], fra[2];
  ASSERT_EQ(pipe(til), 0);
  ASSERT_EQ(pipe(fra), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Holds the file alone until the test lets go (or ends: its end of the pipe closes).
    TUntypedFile f(fil);
    const char ok = f.Open(ShareModeToFileMode(11), 1) == 0 ? 'y' : 'n';
    if (write(fra[1], &ok, 1) != 1) _exit(2);
    char c;
    (void)!read(til[0], &c, 1);
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(fra[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  try {
    CreateRTFFile(fil, "{\\rtf1 ny}");
    ADD_FAILURE() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "CreateRTFFile: FileResult = 1");
  }
  (void)!write(til[1], "x", 1);
  waitpid(pid, nullptr, 0);
  for (int fd : {til[0], til[1], fra[0], fra[1]}) close(fd);
  std::string tekst;
  EXPECT_TRUE(ReadRTFFile(fil, tekst));
  EXPECT_EQ(tekst, "{\\rtf1 gammel}");
}

}  // namespace rtftekstttest
