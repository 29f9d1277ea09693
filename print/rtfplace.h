// RTF texts from elsewhere (a word processor's file, a customer's text) placed inside an RTF
// document of this system: their fonts and colours join the document's tables, their own head
// (tables, style sheet, information, page set-up, headers) is left out, and their body stands
// as one group, so nothing of their formatting reaches the rows around it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The RTF font number of a font name.
class TRtfFontTable {
public:
  virtual ~TRtfFontTable() = default;
  virtual int32_t FontNumber(const std::string& fontName) = 0;
};

// The font and colour tables of a document being written. Fonts are numbered in the order they
// are first asked for, their names compared without regard to case. Colour 0 is the reader's
// automatic colour; the others are numbered from 1 in the order they are first asked for.
class TRtfTables : public TRtfFontTable {
public:
  struct TFont {
    std::string Name;    // UTF-8
    std::string Family;  // the font's family and character set words, "\fnil" when not known
  };

  int32_t FontNumber(const std::string& fontName) override { return FontNumber(fontName, "\\fnil"); }
  // Family is taken only by a font that is new to the table.
  int32_t FontNumber(const std::string& fontName, const std::string& family);
  // Rgb as a Windows colour value (red in the low byte).
  int32_t ColorNumber(int32_t rgb);

  // "{\fonttbl{\f0\fnil Arial}...}".
  std::string FontTableRtf() const;
  // "{\colortbl;\red..\green..\blue..;...}", or nothing while no colour has been asked for.
  std::string ColorTableRtf() const;

  std::vector<TFont> Fonts;
  std::vector<int32_t> Colors;

private:
  // The numbers by upper-cased name and by colour: a text may bring many.
  std::map<std::string, int32_t> FontIndex;
  std::map<int32_t, int32_t> ColorIndex;
};

// The body of the RTF text Rtf as one group, its font and colour numbers rewritten to Tables'
// (fonts by name, colours by value). A last paragraph or table row left open is closed, and the
// group is balanced whatever Rtf holds, so the text can never end the document's group early.
std::string PlaceRtfText(const std::string& rtf, TRtfTables& tables);

// ---- A document of this system being filled in ----

// The document's font and colour tables as Tables, numbered as the document numbers them; false
// when the document numbers its fonts other than 0, 1, 2, ... or its colours have a gap or a
// repeat, so that a text placed in it could not keep the document's own numbers.
bool ReadRtfTables(const std::string& document, TRtfTables& tables);
// The document with its font and colour tables replaced by Tables' (the colour table added after
// the font table when it had none).
std::string ReplaceRtfTables(const std::string& document, const TRtfTables& tables);

// A bookmark of an RTF document: the spans of its "{\*\bkmkstart Name}" and
// "{\*\bkmkend Name}" groups. End is Start's span when the document has no end of the name.
struct TRtfBookmark {
  std::string Name;
  size_t StartBegin = 0, StartEnd = 0;
  size_t EndBegin = 0, EndEnd = 0;
};
// The document's first bookmark; false when it has none.
bool FirstRtfBookmark(const std::string& document, TRtfBookmark& bookmark);
