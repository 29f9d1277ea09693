// The whole RTF document of a sectioned printout: the head with its font, file and colour
// tables and page set-up, the header and footer groups, the body rows and the RTF sections.
#include <cstdio>

#include "base/fileutil.h"
#include "base/osutil.h"
#include "base/prompt.h"
#include "base/tpstring.h"
#include "platform/atomicfile.h"
#include "print/hiprntnt.h"

namespace {

const char* const NotInitialised = "Udskrift til RTF er ikke initialiseret";

std::string CannotWrite(const std::string& file, int err) {
  return "Filen \"" + file + "\" kunne ikke skrives (fejl " + std::to_string(err) + ")";
}

void WriteTextFile(const std::string& file, const std::string& text) {
  int err = 0;
  if (!AtomicWriteFile(file, text + "\r\n", &err)) throw ERTFWriter(CannotWrite(file, err));
}

// A new file "KV_….rtf" of its own in the private temporary folder. The name is taken with an
// exclusive create, so an earlier section's file is never written over.
std::string NewSectionFile() {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string reserved = MakeTempFileName("KV_");
    const std::string file = StripAfterLastDot(reserved) + ".rtf";
    FILE* f = std::fopen(file.c_str(), "wbx");
    std::remove(reserved.c_str());
    if (f) {
      std::fclose(f);
      return file;
    }
  }
  throw ERTFWriter("Der kunne ikke oprettes en midlertidig RTF-fil");
}

// The name without folder, up to its first ".".
std::string Stem(const std::string& file) {
  const std::string name = JustFilename(file);
  return name.substr(0, name.find('.'));
}

}  // namespace

std::string TRTFSection::GetRtf(THiPrintNT& hi, const TSectionDef*) const {
  if (!hi.RTFFonts) throw ERTFWriter(NotInitialised);
  const std::string file = FileName.empty() || hi.RTFSectionsAsBookmarks ? NewSectionFile() : FileName;
  WriteTextFile(file, RTFText);
  std::string r;
  if (hi.RTFSectionsAsBookmarks) {
    const std::string n = Stem(file);
    r = "{\\*\\bkmkstart " + n + "} {\\*\\bkmkend " + n + "}\\pard";
  } else {
    // No reader here follows a subdocument reference: the text stands in the document, and its
    // file stays listed in the file table.
    hi.RTFFiles.push_back(file);
    r = "\\pard\\par" + PlaceRtfText(RTFText, *hi.RTFFonts);
  }
  if (PageBreakAfter) r += RtfPageBreak;
  return r;
}

void THiPrintNT::RequireRTF() const {
  if (!RTFInitialised) throw ERTFWriter(NotInitialised);
}

void THiPrintNT::InitRTF(bool landscape, double paperHeight, double paperWidth, double leftMargin,
                         double rightMargin, double topMargin, double bottomMargin, double headerY, double footerY) {
  RTFLandscape = landscape;
  RTFPaperHeight = CmToTwips(paperHeight);
  PageWidthTw = CmToTwips(paperWidth);
  LeftMarginTw = CmToTwips(leftMargin + 0.5);
  RightMarginTw = CmToTwips(rightMargin + 0.5);
  RTFMarginTop = CmToTwips(topMargin + 0.5);
  RTFMarginBottom = CmToTwips(bottomMargin + 0.5);
  RTFHeaderY = CmToTwips(headerY);
  RTFFooterY = CmToTwips(footerY);
  ClearRTFDocument();
  RTFInitialised = true;
}

void THiPrintNT::ClearRTFDocument() {
  RTFHead.clear();
  RTFHeadersFooters.clear();
  RTFBody.clear();
  RTFFonts = std::make_unique<TRtfTables>();
  FontTable = RTFFonts.get();
  RTFFiles.clear();
  KeepNext = false;
  RTFBlockDepth = 0;
  RTFBlockEndsAfterRow = false;
}

void THiPrintNT::DoneRTF() {
  RequireRTF();
  RTFInitialised = false;
  if (FontTable == RTFFonts.get()) FontTable = nullptr;
  RTFFonts.reset();
  RTFFiles.clear();
}

void THiPrintNT::CollectRTFFonts() {
  RequireRTF();
  for (int32_t i = 0; i < SectionDefs.GetCount(); ++i)
    for (const TFontDesc& f : static_cast<const TSectionDef*>(SectionDefs.GetItem(i))->Fonts)
      RTFFonts->FontNumber(f.Name);
}

void THiPrintNT::BuildRTFBody() {
  RequireRTF();
  for (int32_t i = 0; i < BodySections.GetCount(); ++i) {
    const auto& s = *static_cast<const TSectionBase*>(BodySections.GetItem(i));
    const auto* section = dynamic_cast<const TSection*>(&s);
    const TSectionDef* def = section ? FindSectionDef(section->SectionDefName) : nullptr;
    // The gap before a heading is the low paragraph: LibreOffice reads "\\fs0" as the standard
    // size, and the gap of a line then pushed a statement's last row onto a page of its own.
    if (s.IsHeading && s.GroupPosition < 2 && (s.OutputTarget == ot_Rtf || s.OutputTarget == ot_Both))
      RTFBody += RtfTinyParagraph + "\\par";
    if (s.IsRtfRow()) {
      // The marks up to the next row tell whether this row is its block's last; the body's end
      // ends every block.
      int32_t depth = BlockDepthAfter(RTFBlockDepth, s.BlockMarks, nullptr), lowest = depth;
      bool nextRow = false;
      for (int32_t j = i + 1; j < BodySections.GetCount() && !nextRow; ++j) {
        const auto& next = *static_cast<const TSectionBase*>(BodySections.GetItem(j));
        depth = BlockDepthAfter(depth, next.BlockMarks, &lowest);
        nextRow = next.IsRtfRow();
      }
      RTFBlockEndsAfterRow = !nextRow || lowest == 0;
    } else {
      // A row of the printout alone still opens and closes its blocks.
      RTFBlockDepth = BlockDepthAfter(RTFBlockDepth, s.BlockMarks, nullptr);
    }
    RTFBody += s.GetRtf(*this, def);
  }
  // The header and footer rows lie in no block of the body.
  RTFBlockDepth = 0;
  RTFBlockEndsAfterRow = false;
  KeepNext = false;
}

// Which: 0 first-page header, 1 page header, 2 first-page footer, 3 page footer.
std::string THiPrintNT::BuildRTFHeaderFooter(const TObjList& sections, int which) {
  if (sections.GetCount() == 0) return {};
  const struct {
    const char* Opening;
    const TRTFGetHeaderFooterEvent& Event;
    int Which;
  } groups[] = {{"{\\headerf", OnRTFFirstPageHeader, 0}, {"{\\header", OnRTFPageHeader, 1},
                {"{\\headerl", OnRTFLeftPageHeader, 1},  {"{\\headerr", OnRTFRightPageHeader, 1},
                {"{\\footerf", OnRTFFirstPageFooter, 2}, {"{\\footer", OnRTFPageFooter, 3},
                {"{\\footerl", OnRTFLeftPageFooter, 3},  {"{\\footerr", OnRTFRightPageFooter, 3}};
  std::string out;
  for (const auto& g : groups) {
    if (!g.Event || g.Which != which) continue;
    // Every header group that is written takes the margin text, so that the page has it
    // whichever of the groups the reader uses; a footer keeps its cells.
    const bool marginHere = HeaderCellInMargin && which <= 1;
    bool taken = false;
    std::string rows, margin;
    int32_t row = 0;
    for (int32_t i = 0; i < sections.GetCount(); ++i) {
      const auto* item = sections.GetItem(i);
      if (const auto* s = dynamic_cast<const TSection*>(item)) {
        const TSectionDef* def = FindSectionDef(s->SectionDefName);
        if (!def) throw ERTFWriter("Ugyldigt sektionsdefinitionsnavn: " + UpperStr(s->SectionDefName));
        rows += RowDefinitionRtf(*def, *this);
        const int32_t n = s->CellTexts.GetCount();
        for (int32_t k = 0; k < n && k < def->CellCount; ++k) {
          // A hidden cell has no place in the row definition, as it has none in the print.
          if (def->IsHidden(k)) continue;
          const std::string paragraph = CellParagraphRtf(*this, k, *def);
          std::string text = s->CellTexts.GetString(k);
          g.Event(this, static_cast<uint8_t>(row * n + k + 1), text);
          const std::string rtf = CellTextToRtf(text, '_', true, false);
          if (marginHere && !taken) {
            margin = paragraph + " " + rtf;
            taken = true;
            rows += paragraph + "   \\cell";
          } else {
            rows += paragraph + " " + rtf + "  \\cell";
          }
        }
        rows += "\\row";
        ++row;
      } else if (const auto* blank = dynamic_cast<const TBlankSection*>(item)) {
        rows += blank->GetRtf(*this, nullptr);
      }
    }
    out += g.Opening;
    if (taken) {
      // The margin paragraph stands in the group it belongs to: a reader loses a group that
      // stands inside another.
      margin = ReplaceAllStr("\\intbl\\ql", "", margin);
      if (margin.rfind("\\intbl", 0) == 0) margin.erase(0, 6);
      out += "\\pard\\fi-500 " + margin + "\\par\\pard";
    }
    out += rows + "}";
  }
  return out;
}

void THiPrintNT::BuildRTFHeadersFooters() {
  RTFHeadersFooters.clear();
  if (OnRTFFirstPageHeader || OnRTFFirstPageFooter) RTFHeadersFooters += "\\titlepg";
  if (OnRTFLeftPageHeader || OnRTFRightPageHeader || OnRTFLeftPageFooter || OnRTFRightPageFooter)
    RTFHeadersFooters += "\\facingp";
  RTFHeadersFooters += BuildRTFHeaderFooter(FormHeaderSections, 0);
  RTFHeadersFooters += BuildRTFHeaderFooter(PageHeaderSections, 1);
  RTFHeadersFooters += BuildRTFHeaderFooter(FormFooterSections, 2);
  RTFHeadersFooters += BuildRTFHeaderFooter(PageFooterSections, 3);
}

void THiPrintNT::BuildRTFHead() {
  RTFHead = "\\rtf1\\ansi" + RTFFonts->FontTableRtf() + "{\\*\\filetbl";
  for (size_t i = 0; i < RTFFiles.size(); ++i)
    RTFHead += "{\\file\\fid" + std::to_string(i) + "\\fvaliddos " + EscapeRtf(RTFFiles[i]) + "}";
  RTFHead += "}" + RTFFonts->ColorTableRtf();
  if (RTFLandscape) RTFHead += "\\landscape";
  RTFHead += "\\paperw" + std::to_string(PageWidthTw) + "\\paperh" + std::to_string(RTFPaperHeight) + "\\margl" +
             std::to_string(LeftMarginTw) + "\\margr" + std::to_string(RightMarginTw) + "\\margt" +
             std::to_string(RTFMarginTop) + "\\margb" + std::to_string(RTFMarginBottom) + "\\headery" +
             std::to_string(RTFHeaderY) + "\\footery" + std::to_string(RTFFooterY) + RTFHeadersFooters;
}

std::string THiPrintNT::GetRTF() {
  RequireRTF();
  ClearRTFDocument();
  CollectRTFFonts();
  BuildRTFBody();
  BuildRTFHeadersFooters();
  BuildRTFHead();
  // A reader ends a body that ends in a table with a paragraph of the standard size, which alone
  // made a full page one more: the last paragraph is the low one.
  return "{" + RTFHead + RTFBody + (RTFBody.empty() ? "" : RtfTinyParagraph + "\\par") + "}";
}

bool THiPrintNT::SaveRTF(const std::string& fileName, bool askOverwrite) {
  if (!IsValidFileName(fileName)) return false;
  const std::string folder = JustPathname(fileName);
  std::string found;
  if (folder.empty() || !FindPathNoCase(folder, found) || !IsFolder(found)) return false;
  if (askOverwrite && PathExists(fileName) &&
      Prompt().Ask("Filen \"" + fileName + "\" findes i forvejen.\rØnsker du at overskrive filen ?",
                   TMsgKind::Confirmation, TMsgButtons::YesNo, TModalResult::mrYes) != TModalResult::mrYes)
    return false;
  // The whole document first: a failure while building it leaves an earlier file as it was.
  const std::string rtf = GetRTF();
  WriteTextFile(AddBackSlash(found) + JustFilename(fileName), rtf);
  return true;
}
