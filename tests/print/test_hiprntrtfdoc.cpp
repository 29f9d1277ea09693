// The RTF document of a sectioned printout: its head, body, header and footer groups, the RTF
// texts placed in it or marked by bookmarks, its errors, and its file written whole or not at
// all; and a word processor reading it back.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>

#include "base/fileutil.h"
#include "base/prompt.h"
#include "common/officeconvert.h"
#include "common/probeprintout.h"
#include "common/tempenv.h"
#include "print/hiprntnt.h"
#include "print/rtfplace.h"

namespace {

size_t DocCount(const std::string& s, const std::string& part) {
  size_t n = 0;
  for (size_t p = s.find(part); p != std::string::npos; p = s.find(part, p + 1)) ++n;
  return n;
}

// The group that opens at Pos, braces escaped by a backslash not counted.
std::string DocGroupAt(const std::string& s, size_t pos) {
  int depth = 0;
  for (size_t i = pos; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
      continue;
    }
    if (s[i] == '{') ++depth;
    if (s[i] == '}' && --depth == 0) return s.substr(pos, i + 1 - pos);
  }
  return {};
}

// Output started as the statement output starts it: A4 portrait, margins 2 cm, header and
// footer 1 cm from the edge.
struct TDoc {
  THiPrintNT Hi;
  TDoc() { Hi.InitRTF(false, 29.7, 21, 2, 2, 2, 2, 1, 1); }
  TSectionDef& Def(const std::string& name, uint8_t n, std::vector<double> widths, std::vector<bool> autoWidth = {false},
                   TFontDesc font = ProbeFont(10)) {
    Hi.AddSectionDef(name, n, 0.5, widths, {0}, {font}, autoWidth, {0}, {1}, {0}, {0});
    return *Hi.FindSectionDef(name);
  }
};

// A scripted prompt for a scope.
struct TDocPrompt {
  std::shared_ptr<TScriptedPrompt> Script = std::make_shared<TScriptedPrompt>();
  std::shared_ptr<IPrompt> Old = SetPrompt(Script);
  ~TDocPrompt() { SetPrompt(Old); }
};

TEST(RtfDocument, EmptyPortraitDocumentInItsFile) {
  TTempDir dir;
  TDoc d;
  ASSERT_TRUE(d.Hi.SaveRTF(dir.File("tom.rtf"), false));
  EXPECT_EQ(ReadFileBytes(dir.File("tom.rtf")),
            "{\\rtf1\\ansi{\\fonttbl}{\\*\\filetbl}\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417"
            "\\margb1417\\headery567\\footery567}\r\n");
  d.Hi.DoneRTF();
  d.Hi.InitRTF(true, 29.7, 21, 1, 1, 1, 1, 0.5, 0.5);
  EXPECT_NE(d.Hi.GetRTF().find("{\\*\\filetbl}\\landscape\\paperw11906\\paperh16838\\margl850"), std::string::npos);
}

TEST(RtfDocument, EdgeCases) {
  struct TCase {
    const char* Name;
    std::function<void(TDoc&)> Make;
    std::vector<std::string> Parts;  // in the document, in this order
  };
  const TCase cases[] = {
      {"target 0 with a page break",
       [](TDoc& d) {
         d.Def("L", 1, {3.0});
         d.Hi.AddSection(sk_Body, "L", {"x"})->PageBreakAfter = 1;
       },
       {std::string("\\footery567\\pard") + RtfPageBreak + RtfTinyParagraph + "\\par}"}},
      {"bold codes", [](TDoc& d) {
         d.Def("L", 1, {3.0});
         d.Hi.AddSectionTo(ot_Both, sk_Body, "L", {"#Bsum#b"});
       },
       {"\\fs20 \\b sum\\b0 \\cell\\row"}},
      {"a Danish letter", [](TDoc& d) {
         d.Def("L", 1, {3.0});
         d.Hi.AddSectionTo(ot_Rtf, sk_Body, "L", {"æ"});
       },
       {"\\fs20 \\'E6\\cell"}},
      {"a line break in a 10-point UDSKRIFTOVER3VENSTRE row", [](TDoc& d) {
         d.Def("UdskriftOver3Venstre2", 1, {3.0});
         d.Hi.AddSectionTo(ot_Both, sk_Body, "UdskriftOver3Venstre2", {"a_b"});
       },
       {"a\\par\\fs16\\ b\\cell"}},
      {"two auto cells of 567 and 1701 twips with a rest of 8000", [](TDoc& d) {
         d.Def("A", 2, {1.0, 3.0}, {true});
         d.Hi.PageWidthTw = 8000 + d.Hi.LeftMarginTw + d.Hi.RightMarginTw;
         d.Hi.AddSectionTo(ot_Both, sk_Body, "A", {"x", "y"});
       },
       {"\\cellx2000", "\\cellx8000"}},
      {"a grey of 204", [](TDoc& d) {
         d.Def("G", 1, {3.0});
         d.Hi.ChangeSectionDef("G", {false}, {true}, {0xCCCCCC}, {0.1}, {0.1});
         d.Hi.AddSectionTo(ot_Both, sk_Body, "G", {"x"});
       },
       {"\\clshdng2500"}},
      {"a heading row opens with an empty low paragraph, and the body ends with one", [](TDoc& d) {
         d.Def("H", 1, {3.0});
         d.Hi.AddHeadingSection(ot_Both, 1, "H", {"x"});
       },
       {RtfTinyParagraph + "\\par\\pard\\trowd", "\\trhdr\\trkeep", "\\row" + RtfTinyParagraph + "\\par}"}},
      {"the definitions' fonts once each, in order, whatever their case", [](TDoc& d) {
         TFontDesc arial = ProbeFont(10);
         arial.Name = "Arial";
         d.Def("A", 1, {3.0}, {false}, arial);
         d.Def("T", 1, {3.0});
         arial.Name = "ARIAL";
         d.Def("B", 1, {3.0}, {false}, arial);
         d.Hi.AddSectionTo(ot_Both, sk_Body, "T", {"x"});
       },
       {"{\\fonttbl{\\f0\\fnil Arial}{\\f1\\fnil Times New Roman}}", "\\plain\\f1\\fs20"}},
      {"a blank of both targets keeps the next row of its block with it", [](TDoc& d) {
         d.Def("T", 1, {3.0});
         d.Hi.StartBlockProtect();
         d.Hi.AddBlankSectionTo(ot_Both, sk_Body, 0.5);
         d.Hi.AddSectionTo(ot_Both, sk_Body, "T", {"x"});
         d.Hi.StopBlockProtect();
       },
       {"\\trrh-283\\cellx9072\\trkeep\\keepn\\pard\\intbl\\cell\\row"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDoc d;
    c.Make(d);
    const std::string rtf = d.Hi.GetRTF();
    size_t at = 0;
    for (const std::string& part : c.Parts) {
      at = rtf.find(part, at);
      EXPECT_NE(at, std::string::npos) << part << " in " << rtf;
    }
  }
}

// Which rows of the body keep with the next ("K") and which not ("-"), in the order of their
// one-letter texts: the rows of a protected block up to its last, which keeps with nothing, so a
// word processor moves no more onto the next page than the printout does.
TEST(RtfDocument, TheRowsOfABlockKeepWithTheNextUpToItsLast) {
  struct TCase {
    const char* Name;
    std::function<void(THiPrintNT&, const std::function<void(const char*, uint8_t)>&)> Make;
    const char* Keeps;
  };
  using TAdd = std::function<void(const char*, uint8_t)>;
  const TCase cases[] = {
      {"one block between free rows", [](THiPrintNT& h, const TAdd& row) {
         row("a", ot_Both);
         h.StartBlockProtect();
         row("b", ot_Both), row("c", ot_Both), row("d", ot_Both);
         h.StopBlockProtect();
         row("e", ot_Both);
       },
       "-KK--"},
      {"a block opened where the one before closes", [](THiPrintNT& h, const TAdd& row) {
         h.StartBlockProtect();
         row("a", ot_Both), row("b", ot_Both);
         h.StopBlockProtect();
         h.StartBlockProtect();
         row("c", ot_Both), row("d", ot_Both);
         h.StopBlockProtect();
       },
       "K-K-"},
      {"the outer block's rows after an inner block", [](THiPrintNT& h, const TAdd& row) {
         h.StartBlockProtect();
         row("a", ot_Both);
         h.StartBlockProtect();
         row("b", ot_Both);
         h.StopBlockProtect();
         row("c", ot_Both), row("d", ot_Both);
         h.StopBlockProtect();
         row("e", ot_Both);
       },
       "KKK--"},
      {"a block closed on a row of the printout alone", [](THiPrintNT& h, const TAdd& row) {
         h.StartBlockProtect();
         row("a", ot_Both), row("b", ot_Both);
         h.StopBlockProtect();
         row("p", ot_Printer), row("c", ot_Both);
       },
       "K--"},
      {"a block the body ends in", [](THiPrintNT& h, const TAdd& row) {
         h.StartBlockProtect();
         row("a", ot_Rtf), row("b", ot_Rtf);
         h.StopBlockProtect();
       },
       "K-"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDoc d;
    d.Def("T", 1, {3.0});
    c.Make(d.Hi, [&d](const char* text, uint8_t target) { d.Hi.AddSectionTo(target, sk_Body, "T", {text}); });
    const std::string rtf = d.Hi.GetRTF();
    std::string keeps;
    const std::regex row(R"(\\trowd([^]*?)\\plain\\f0\\fs20 ([a-z])\\cell\\row)");
    for (auto m = std::sregex_iterator(rtf.begin(), rtf.end(), row); m != std::sregex_iterator(); ++m)
      keeps += (*m)[1].str().find("\\keepn") != std::string::npos ? 'K' : '-';
    EXPECT_EQ(keeps, c.Keeps) << rtf;
  }
  // The page header's gap, written after a body that ends in a block of the printout's rows
  // alone, keeps with nothing.
  TDoc d;
  d.Def("T", 1, {3.0});
  d.Hi.AddBlankSectionTo(ot_Both, sk_PageHeader, 0.1);
  d.Hi.OnRTFPageHeader = [](TObjBase*, uint8_t, std::string&) {};
  d.Hi.StartBlockProtect();
  d.Hi.AddSectionTo(ot_Printer, sk_Body, "T", {"a"}), d.Hi.AddSectionTo(ot_Printer, sk_Body, "T", {"b"});
  d.Hi.StopBlockProtect();
  const std::string rtf = d.Hi.GetRTF();
  const std::string header = DocGroupAt(rtf, rtf.find("{\\header"));
  ASSERT_FALSE(header.empty()) << rtf;
  EXPECT_EQ(header.find("\\keepn"), std::string::npos) << header;
}

TEST(RtfDocument, HeadersAndFootersWithTheUpperLeftCellInTheMargin) {
  TDoc d;
  d.Def("Top", 2, {4.0, 4.0});
  TSectionDef& foot = d.Def("Fod", 3, {3.0});
  foot.HiddenCells[1] = true;
  d.Hi.AddSection(sk_FormHeader, "Top", {"første", "x"});
  d.Hi.AddSection(sk_PageHeader, "Top", {"a", "b"});
  d.Hi.AddSection(sk_PageHeader, "Top", {"c", "d"});
  d.Hi.AddSection(sk_PageFooter, "Fod", {"fod", "skjult", "side"});
  d.Hi.HeaderCellInMargin = true;
  std::vector<std::string> calls;
  // The handlers return RTF, as the statement output's do.
  auto handler = [&calls](const char* which) {
    return [&calls, which](TObjBase*, uint8_t cellNo, std::string& text) {
      calls.push_back(std::string(which) + std::to_string(cellNo) + "=" + text);
      text = EscapeRtf("<" + text + ">");
    };
  };
  d.Hi.OnRTFFirstPageHeader = handler("F");
  d.Hi.OnRTFPageHeader = handler("H");
  d.Hi.OnRTFLeftPageHeader = handler("L");
  d.Hi.OnRTFPageFooter = handler("P");
  const std::string rtf = d.Hi.GetRTF();
  EXPECT_EQ(calls, (std::vector<std::string>{"F1=første", "F2=x", "H1=a", "H2=b", "H3=c", "H4=d", "L1=a", "L2=b",
                                             "L3=c", "L4=d", "P1=fod", "P3=side"}));
  EXPECT_NE(rtf.find("\\footery567\\titlepg\\facingp{\\headerf"), std::string::npos) << rtf;
  // The page header's opening is found with the backslash of the word after it.
  const std::pair<const char*, size_t> groups[] = {{"{\\headerf", 9}, {"{\\header\\", 8}, {"{\\headerl", 9}};
  for (const auto& [opening, length] : groups) {
    SCOPED_TRACE(opening);
    const size_t at = rtf.find(opening);
    ASSERT_NE(at, std::string::npos);
    const std::string group = DocGroupAt(rtf, at);
    EXPECT_EQ(DocCount(group, "\\fi-500"), 1u) << group;
    EXPECT_EQ(DocCount(group, "{"), 1u) << "a group inside " << group;
    // The margin paragraph comes right after the opening; its cell stays empty.
    EXPECT_EQ(group.find("\\pard\\fi-500 \\li57\\ri57\\plain\\f0\\fs20 <"), length) << group;
    EXPECT_NE(group.find("\\fs20   \\cell"), std::string::npos) << group;
  }
  EXPECT_NE(rtf.find("{\\headerf\\pard\\fi-500 \\li57\\ri57\\plain\\f0\\fs20 <f\\'F8rste>\\par\\pard\\trowd"),
            std::string::npos)
      << rtf;
  const std::string footer = DocGroupAt(rtf, rtf.find("{\\footer"));
  EXPECT_EQ(DocCount(footer, "\\fi-500"), 0u);
  EXPECT_EQ(DocCount(footer, "\\cellx"), 2u) << footer;
  EXPECT_EQ(DocCount(footer, "  \\cell"), 2u) << footer;
  EXPECT_NE(footer.find(" <fod>  \\cell"), std::string::npos) << footer;
  EXPECT_EQ(rtf.find("skjult"), std::string::npos);
}

// Each statement on its own page also in LibreOffice: a page break after a table row, after a
// row printed only on paper and after an RTF text; the document has as many pages as breaks + 1.
TEST(RtfDocument, LibreOfficeBreaksThePagesWhereThePrintoutBreaksThem) {
  TTempDir dir;
  TDoc d;
  d.Def("L", 2, {5.0, 3.0});
  d.Hi.AddSectionTo(ot_Both, sk_Body, "L", {"Indkomstopgørelse", "1.000"})->PageBreakAfter = 1;
  d.Hi.AddSectionTo(ot_Both, sk_Body, "L", {"Formueopgørelse", "2.000"});
  d.Hi.AddSection(sk_Body, "L", {"kun på papir"})->PageBreakAfter = 1;
  d.Hi.AddRTFSection("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Tekst\\par}", dir.File("Tekst.rtf"))->PageBreakAfter = 1;
  d.Hi.AddSectionTo(ot_Both, sk_Body, "L", {"Kapitalforklaring", "3.000"});
  const std::string folder = dir.File("ud");
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(d.Hi.SaveRTF(folder + "/sider.rtf", false));
  OfficeConvert(folder, "sider.rtf", "pdf", "pdf");
  const std::string pdf = folder + "/sider.pdf";
  ASSERT_EQ(PdfPageCount(pdf), 4) << "soffice's PDF of the RTF";
  const char* const firsts[] = {"Indkomstopgørelse", "Formueopgørelse", "Tekst", "Kapitalforklaring"};
  for (int p = 1; p <= 4; ++p) EXPECT_NE(PdfText(pdf, p).find(firsts[p - 1]), std::string::npos) << "page " << p;
}

TEST(RtfDocument, RtfTextStandsInTheDocumentAndItsFileBesideIt) {
  TTempDir dir;
  TDoc d;
  d.Def("L", 1, {5.0});
  d.Hi.AddSectionTo(ot_Both, sk_Body, "L", {"før"});
  const std::string text =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss\\fcharset0 Arial;}}"
      "{\\colortbl;\\red255\\green0\\blue0;}\\paperw5000\\margl99 {\\header hoved}\\pard\\f1\\cf1 r\\'f8d\\par}";
  const std::string file = dir.File("Tekst.rtf");
  d.Hi.AddRTFSection(text, file)->PageBreakAfter = 1;
  const std::string rtf = d.Hi.GetRTF();
  EXPECT_EQ(ReadFileBytes(file), text + "\r\n");
  EXPECT_NE(rtf.find("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil Times New Roman}{\\f1\\fswiss\\fcharset0 Arial}}"
                     "{\\*\\filetbl{\\file\\fid0\\fvaliddos " + EscapeRtf(file) + "}}"
                     "{\\colortbl;\\red255\\green0\\blue0;}\\paperw11906"),
            std::string::npos)
      << rtf;
  EXPECT_NE(rtf.find(std::string("\\cell\\row\\pard\\par{\\f0 \\pard \\f1 \\cf1 r\\'f8d\\par }") + RtfPageBreak + RtfTinyParagraph + "\\par}"),
            std::string::npos)
      << rtf;
  EXPECT_EQ(rtf.find("hoved"), std::string::npos);
  EXPECT_EQ(rtf.find("5000"), std::string::npos);
}

TEST(RtfDocument, BookmarkSectionsNameTheTemporaryFileThatHoldsTheirText) {
  TTempDir dir;
  for (const std::string& name : {std::string(), dir.File("Tekst.rtf")}) {
    SCOPED_TRACE(name);
    TDoc d;
    d.Hi.RTFSectionsAsBookmarks = true;
    auto section = std::make_unique<TRTFSection>();
    section->RTFText = "{\\rtf1 tekst}";
    section->FileName = name;
    d.Hi.BodySections.Add(std::move(section));
    const std::string rtf = d.Hi.GetRTF();
    std::smatch m;
    ASSERT_TRUE(std::regex_search(rtf, m, std::regex(R"(\{\\\*\\bkmkstart (KV_\w+)\} \{\\\*\\bkmkend (\w+)\}\\pard\\pard)")))
        << rtf;
    EXPECT_EQ(m[1].str(), m[2].str());
    EXPECT_EQ(ReadFileBytes(GetTempDir() + m[1].str() + ".rtf"), "{\\rtf1 tekst}\r\n");
    EXPECT_FALSE(std::filesystem::exists(GetTempDir() + m[1].str() + ".tmp"));
    EXPECT_NE(rtf.find("{\\*\\filetbl}"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.File("Tekst.rtf")));
  }
}

TEST(RtfDocument, RtfSectionsAreAddedForTheRtfDocumentAloneAndCopiedWhole) {
  THiPrintNT src;
  src.StartBlockProtect();
  TRTFSection* s = src.AddRTFSection("{\\rtf1 x}", "/tmp/a.rtf");
  EXPECT_EQ(s->OutputTarget, ot_Rtf);
  EXPECT_TRUE(s->BlockMarks.empty());
  EXPECT_EQ(src.PendingBlockMarks, std::vector<uint8_t>{1});
  ASSERT_EQ(src.BodySections.GetCount(), 1);  // no leading gap
  try {
    src.AddRTFSection("{\\rtf1 y}", "a*b.rtf");
    ADD_FAILURE();
  } catch (const EHiPrintNT& e) {
    EXPECT_EQ(e.Message(), "Ugyldigt filnavn : a*b.rtf");
  }
  EXPECT_EQ(src.BodySections.GetCount(), 1);
  THiPrintNT into;
  into.AppendSections(sk_Body, src);
  const auto* copy = dynamic_cast<const TRTFSection*>(into.BodySections.GetItem(0));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->RTFText, "{\\rtf1 x}");
  EXPECT_EQ(copy->FileName, "/tmp/a.rtf");
  EXPECT_EQ(copy->OutputTarget, ot_Rtf);
}

TEST(RtfDocument, Errors) {
  THiPrintNT hi;
  for (const auto& call : std::vector<std::function<void()>>{[&] { hi.GetRTF(); }, [&] { hi.DoneRTF(); }}) {
    try {
      call();
      ADD_FAILURE();
    } catch (const ERTFWriter& e) {
      EXPECT_EQ(e.Message(), "Udskrift til RTF er ikke initialiseret");
    }
  }
  TDoc d;
  d.Def("Top", 1, {3.0});
  d.Hi.AddSection(sk_PageHeader, "Top", {"x"});
  d.Hi.ClearSectionDefs();
  d.Hi.OnRTFPageHeader = [](TObjBase*, uint8_t, std::string&) {};
  try {
    d.Hi.GetRTF();
    ADD_FAILURE();
  } catch (const ERTFWriter& e) {
    EXPECT_EQ(e.Message(), "Ugyldigt sektionsdefinitionsnavn: TOP");
  }
  d.Hi.DoneRTF();
  EXPECT_THROW(d.Hi.DoneRTF(), ERTFWriter);
}

TEST(RtfDocument, SaveRefusesAndWritesNothing) {
  TTempDir dir;
  const std::string existing = dir.File("findes.rtf");
  std::ofstream(existing) << "gammel";
  struct TCase {
    const char* Name;
    std::string File;
    bool Ask;
    std::vector<TModalResult> Answers;
    bool Saved;
  };
  const TCase cases[] = {
      {"a name without a folder", "kvtest-uden-mappe.rtf", false, {}, false},
      {"a missing folder", dir.File("mangler/ny.rtf"), false, {}, false},
      {"an invalid name", dir.File("a*b.rtf"), false, {}, false},
      {"overwrite answered No", existing, true, {TModalResult::mrNo}, false},
      {"no question asked", existing, false, {}, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDocPrompt prompt;
    prompt.Script->Answers.assign(c.Answers.begin(), c.Answers.end());
    TDoc d;
    const size_t before = dir.EntryCount();
    EXPECT_EQ(d.Hi.SaveRTF(c.File, c.Ask), c.Saved);
    EXPECT_EQ(dir.EntryCount(), before);
    EXPECT_FALSE(std::filesystem::exists(c.File) && !c.Saved && c.File != existing);
    EXPECT_EQ(ReadFileBytes(existing).rfind("{\\rtf1", 0) == 0, c.Saved);
    if (c.Ask) {
      EXPECT_EQ(prompt.Script->Questions,
                std::vector<std::string>{"Filen \"" + existing + "\" findes i forvejen.\rØnsker du at overskrive filen ?"});
    }
  }
}

TEST(RtfDocument, FailedWriteLeavesTheOldFileByteForByte) {
  TTempDir dir;
  const std::string file = dir.File("udskrift.rtf");
  std::ofstream(file, std::ios::binary) << std::string(1500, 'g');
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // No file may grow beyond 2000 bytes in this child: the document cannot be written.
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{2000, 2000};
    setrlimit(RLIMIT_FSIZE, &lim);
    TDoc d;
    d.Def("L", 1, {5.0});
    for (int i = 0; i < 100; ++i) d.Hi.AddSectionTo(ot_Both, sk_Body, "L", {"Række " + std::to_string(i)});
    try {
      d.Hi.SaveRTF(file, false);
    } catch (const ERTFWriter& e) {
      _exit(e.Message().find("kunne ikke skrives") != std::string::npos ? 0 : 3);
    } catch (...) {
      _exit(2);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadFileBytes(file), std::string(1500, 'g'));
  EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(RtfPlacing, TextsStandAsOneGroupWithTheDocumentsNumbers) {
  struct TCase {
    const char* Name;
    const char* Text;
    const char* Placed;
  };
  const TCase cases[] = {
      {"fonts by name whatever their case, colours by value",
       "{\\rtf1{\\fonttbl{\\f5 TIMES NEW ROMAN;}{\\f7\\fmodern Courier;}}"
       "{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\\f7 a\\f5 b\\cf2 c\\highlight1 d\\par}",
       "{\\f1 a\\f0 b\\cf1 c\\highlight2 d\\par }"},
      {"the head, the page set-up and the text's own headers are left out",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s1 x;}}{\\info{\\title t}}"
       "{\\*\\generator g;}\\paperw100\\margl5\\sectd\\pgwsxn9\\sbknone{\\header h}{\\footerf f}\\pard a\\sect b\\par}",
       "{\\f1 \\pard a\\par b\\par }"},
      {"plain takes the text's default font", "{\\rtf1\\deff1{\\fonttbl{\\f1 Arial;}}\\plain x\\par}",
       "{\\f1 \\plain\\f1 x\\par }"},
      {"an open last paragraph is ended", "{\\rtf1 a}", "{a\\par }"},
      {"a cut table row is ended", "{\\rtf1\\trowd\\cellx100\\intbl a\\cell", "{\\trowd \\cellx100 \\intbl a\\cell \\row }"},
      {"braces that close nothing, and groups left open", "}}{\\rtf1{\\b a}}}{", "{{\\b a}\\par }"},
      {"a group left open", "{\\rtf1{\\b a", "{{\\b a}\\par }"},
      {"no RTF at all", "a{b}c}", "{a{b}c\\par }"},
      {"huge and unknown font numbers",
       "{\\rtf1{\\fonttbl{\\f99999999999 Big;}}\\f99999999999 x\\f-5 y\\par}", "{\\f1 xy\\par }"},
      {"a colour beyond the table is automatic", "{\\rtf1\\cf9 x\\par}", "{\\cf0 x\\par }"},
      {"binary data keeps its braces", "{\\rtf1{\\pict\\bin4 }{}{}a\\par}", "{{\\pict \\bin4 }{}{}a\\par }"},
      {"binary data cut short", "{\\rtf1\\bin9 ab", "{\\bin2 ab}"},
      {"a cut hex escape", "{\\rtf1 a\\'e", "{a\\par }"},
      {"a word left out does not join the text after it", "{\\rtf1\\pard\\margl5x\\par}", "{\\pard x\\par }"},
      {"a bookmark alone opens no paragraph", "{\\rtf1{\\*\\bkmkstart b}}", "{{\\*\\bkmkstart b}}"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRtfTables tables;
    tables.FontNumber("Times New Roman");
    EXPECT_EQ(PlaceRtfText(c.Text, tables), c.Placed);
  }
  TRtfTables tables;
  tables.FontNumber("Times New Roman");
  PlaceRtfText(cases[0].Text, tables);
  EXPECT_EQ(tables.FontTableRtf(), "{\\fonttbl{\\f0\\fnil Times New Roman}{\\f1\\fmodern Courier}}");
  EXPECT_EQ(tables.ColorTableRtf(), "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}");
  EXPECT_EQ(TRtfTables().ColorTableRtf(), "");
}

// A text the word processor wrote, with two fonts, a colour and Danish letters, placed in a
// document with a first-page header and a header for the other pages, read back by it.
TEST(RtfDocument, PlacedTextAndHeadersReadBackByTheWordProcessor) {
  TTempDir dir;
  const std::string folder = dir.Path.string();
  std::ofstream(dir.File("kilde.fodt"), std::ios::binary) << R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls>
  <style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'" style:font-family-generic="roman"/>
  <style:font-face style:name="Liberation Mono" svg:font-family="'Liberation Mono'" style:font-family-generic="modern"/>
 </office:font-face-decls>
 <office:automatic-styles>
  <style:style style:name="P1" style:family="paragraph"><style:text-properties style:font-name="Liberation Serif"/></style:style>
  <style:style style:name="P2" style:family="paragraph"><style:text-properties style:font-name="Liberation Mono" fo:color="#ff0000"/></style:style>
 </office:automatic-styles>
 <office:body><office:text>
  <text:p text:style-name="P1">Første afsnit æøå</text:p>
  <text:p text:style-name="P2">Andet afsnit i rødt</text:p>
 </office:text></office:body>
</office:document>
)";
  const std::string text = OfficeConvert(folder, "kilde.fodt", "rtf", "rtf");
  ASSERT_FALSE(text.empty()) << "soffice wrote no RTF";
  EXPECT_NE(text.find("\\colortbl"), std::string::npos);

  TDoc d;
  d.Def("Linje", 2, {8.0, 4.0});
  d.Def("Top", 1, {12.0});
  d.Hi.AddSection(sk_FormHeader, "Top", {"Forside top"});
  d.Hi.AddSection(sk_PageHeader, "Top", {"Side top"});
  auto asRtf = [](TObjBase*, uint8_t, std::string& t) { t = EscapeRtf(t); };
  d.Hi.OnRTFFirstPageHeader = asRtf;
  d.Hi.OnRTFPageHeader = asRtf;
  d.Hi.AddSectionTo(ot_Both, sk_Body, "Linje", {"Række før", "1.234,50"});
  d.Hi.AddRTFSection(text, dir.File("Tekst.rtf"));
  d.Hi.NewPage();
  d.Hi.AddSectionTo(ot_Both, sk_Body, "Linje", {"Række efter", "æøå"});
  ASSERT_TRUE(d.Hi.SaveRTF(dir.File("dokument.rtf"), false));

  const std::vector<std::string> lines =
      OfficeTextLines(OfficeConvert(folder, "dokument.rtf", "txt:Text (encoded):UTF8", "txt"));
  const std::vector<std::string> expected = {"Række før", "1.234,50", "Første afsnit æøå", "Andet afsnit i rødt",
                                             "Række efter", "æøå"};
  std::vector<std::string> seen;
  for (const std::string& l : lines)
    if (std::find(expected.begin(), expected.end(), l) != expected.end()) seen.push_back(l);
  EXPECT_EQ(seen, expected) << ::testing::PrintToString(lines);

  const std::string flat = OfficeConvert(folder, "dokument.rtf", "fodt", "fodt");
  ASSERT_FALSE(flat.empty()) << "soffice wrote no flat document";
  const size_t masters = flat.find("<office:master-styles");
  ASSERT_NE(masters, std::string::npos);
  const std::string pages = flat.substr(masters);
  EXPECT_NE(pages.find("Forside top"), std::string::npos) << pages;
  EXPECT_NE(pages.find("Side top"), std::string::npos) << pages;
  // The text's fonts and colour reach the document's tables.
  EXPECT_NE(flat.find("Liberation Mono"), std::string::npos);
  EXPECT_NE(flat.find("#ff0000"), std::string::npos);
}

}  // namespace
