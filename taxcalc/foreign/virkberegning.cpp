// Load, store and merge of the foreign-income components record.
#include "taxcalc/foreign/virkberegning.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "data/sbemobj.h"

static_assert(cUdlandRecSize == cUdlandKompRecSize);

namespace {

bool HarRecord(const TPrvdZediKundeObj& zedi) {
  return zedi.UdlandActive && zedi.UdlandObj != nullptr;
}

template <class B>
void KopierBytes(const B& fra, B& til, std::size_t ofs, std::size_t len) {
  std::memcpy(til.Data + ofs, fra.Data + ofs, len);
}

template <class B>
void FletGruppe(const B& fra, B& til, std::size_t ofs, int s) {
  for (int c = 1; c <= 2; ++c) til.SetBel(ofs, s, c, fra.Bel(ofs, 1, c) + fra.Bel(ofs, 2, c));
}

template <class B>
void FletGrupper(const B& fra, B& til, std::size_t ofs, int antal, int s) {
  for (int k = 0; k < antal; ++k) FletGruppe(fra, til, ofs + cGruppeSize * k, s);
}

}  // namespace

namespace {

// The stored record's bytes when a load takes them (the marker then set to 1), else nullptr.
const uint8_t* GemtRecord(int32_t marker, const TPrvdZediKundeObj& zedi, TKundeRec& kunde) {
  if (marker == 0 || !HarRecord(zedi)) return nullptr;
  const std::vector<uint8_t>& rec = zedi.UdlandObj->Record;
  KV_REQUIRE(rec.size() == cUdlandKompRecSize, "the stored components record has the wrong size");
  kunde.SetKomponentMark(1);
  return rec.data();
}

}  // namespace

bool LoadVirkBeregningRecord(TUdlandKompRec& buf, int32_t marker, const TPrvdZediKundeObj& zedi, TKundeRec& kunde) {
  const uint8_t* rec = GemtRecord(marker, zedi, kunde);
  if (!rec) return false;
  std::memcpy(&buf, rec, cUdlandKompRecSize);
  return true;
}

TUdlandKompRec* StoredVirkBeregningRecord(int32_t marker, TPrvdZediKundeObj& zedi, TKundeRec& kunde) {
  // The record is bytes only (packed, byte-aligned), so the stored bytes are one.
  static_assert(alignof(TUdlandKompRec) == 1 && std::is_trivially_copyable_v<TUdlandKompRec>);
  if (!GemtRecord(marker, zedi, kunde)) return nullptr;
  return reinterpret_cast<TUdlandKompRec*>(zedi.UdlandObj->Record.data());
}

void StoreVirkBeregningRecord(const TUdlandKompRec& buf, TPrvdZediKundeObj& zedi, TKundeRec& kunde) {
  if (!HarRecord(zedi)) {
    zedi.SetHarUdland(false);
    zedi.SetHarUdland(true);
  }
  std::vector<uint8_t>& rec = zedi.UdlandObj->Record;
  rec.resize(cUdlandKompRecSize);
  kunde.SetKomponentMark(1);
  std::memcpy(rec.data(), &buf, cUdlandKompRecSize);
}

void MergeVirkBeregningPersoner(int s, TUdlandKompRec& rec) {
  if (s < 1 || s > 2) throw ERangeError("Efterlevende person uden for 1..2: " + std::to_string(s));
  auto n = std::make_unique<TUdlandKompRec>();
  std::memset(n.get(), 0, sizeof *n);
  const TUdlandKompRec& r = rec;

  // Section 20 too: its amounts are merged, and without its switch the survivor would lose
  // the reverse credit.
  for (int k = 1; k <= cUdlandSektioner; ++k)
    n->SetSektionFlag(k, s, (r.SektionFlag(k, 1) != 0 || r.SektionFlag(k, 2) != 0) ? 1 : 0);
  std::memcpy(n->Hoved + 38, r.Hoved + 38, 458 - 38);

  for (int b = 0; b < 2; ++b) {
    const T33ABlok& f = r.Blok33A[b];
    T33ABlok& t = n->Blok33A[b];
    KopierBytes(f, t, 0, 49);  // text and periods
    for (std::size_t o : {49, 481, 485, 487}) KopierBytes(f, t, o, 2);
    FletGrupper(f, t, T33ABlok::OfsGrupper1, T33ABlok::AntalGrupper1, s);
    FletGrupper(f, t, T33ABlok::OfsGrupper2, T33ABlok::AntalGrupper2, s);
  }

  for (int b = 0; b < 16; ++b) {
    const TLandBlok& f = r.LandBlok[b];
    TLandBlok& t = n->LandBlok[b];
    KopierBytes(f, t, 0, 66);  // periods, country name and code, relief kind, rates
    for (std::size_t o : {66, 1648, 1652, 1654}) KopierBytes(f, t, o, 2);
    KopierBytes(f, t, 227 + s, 1);
    KopierBytes(f, t, 218 + 12 * s, 12);
    // The dividend-credit method entered for the survivor, which the relief reads for the credit.
    KopierBytes(f, t, TLandBlok::OfsPersonByte1246 - 1 + s, 1);
    FletGrupper(f, t, TLandBlok::OfsGrupper68, TLandBlok::AntalGrupper68, s);
    FletGrupper(f, t, TLandBlok::OfsGrupper254, TLandBlok::AntalGrupper254, s);
    FletGrupper(f, t, TLandBlok::OfsGrupper1248, TLandBlok::AntalGrupper1248, s);
    FletGrupper(f, t, TLandBlok::OfsGrupper1672, TLandBlok::AntalGrupper1672, s);
  }

  FletGrupper(r.Hale3, n->Hale3, 0, cHale3Grupper, s);
  FletGrupper(r.Hale20, n->Hale20, 0, cHale20Grupper, s);
  std::memcpy(&rec, n.get(), sizeof rec);
}
