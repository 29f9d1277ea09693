// The 2008 and 2007 field maps, as the runs of the records' field areas, and the field copy.
#include "data/aarsfeltmap.h"

#include <cstring>

#include "base/cp1252.h"
#include "base/exception.h"
#include "base/objlist.h"
#include "data/feltcelle.h"
#include "data/sindobj.h"

namespace glaar {

namespace {

// Runs both years have alike.
constexpr std::string_view kBelob0353Til1021 =
    "0353 1357 2357 3357 4357 5357 9357 1358 2358 3358 4358 5358 9358 0360 0361 0364 0365 0411 0412 "
    "1412 0413 0414 0415 0416 0417 0418 0419 0422 0424 0425 0427 0431 0432 0433 0434 0435 0438 0439 "
    "1439 2439 3439 0440 0445 0449 0450 0453 0454 0455 0464 0467 0472 0473 5473 6473 7473 0477 0481 "
    "0483 0485 1485 0488 0489 3490 0493 0495 0496 0501 0502 0505 0506 0508 0519 0530 0531 0532 0533 "
    "0537 0538 0539 0540 0546 0547 0551 0552 0553 0559 0560 0568 0569 0570 0576 0586 0593 0595 0598 "
    "0624 0698 0717 0720 0741 0743 0753 0754 0818 0819 0820 0821 0835 0874 0890 1890 2890 3890 0891 "
    "1891 2891 3891 0892 1892 2892 3892 0893 1893 2893 3893 0917 0918 0919 0923 1001 1003 1004 1005 "
    "1009 1010 1011 1012 1013 1014 1015 1016 1020 1021";
constexpr std::string_view kBelob1101Til0051 =
    "1101 1102 1103 1104 1105 1106 1107 1109 1110 1111 1112 1113 1115 1116 1127 1128 1130 1131 1133 "
    "1134 1172 2001 2003 2004 2005 2007 2020 2021 2022 2082 2083 2084 2085 2088 3004 9101 9107 9110 "
    "9111 9172 9301 9307 9310 9311 9372 0001 0011 0012 0013 0021 0022 0023 0024 0031 0032 0033 0041 "
    "0042 0043 0051";
constexpr std::string_view kBelob0071Til0121 = "0071 0101 0102 0103 0104 0105 0106 0107 0108 0121";
constexpr std::string_view kBelob1117Til9161 = "1117 1118/1119 9143 9160 9144 9161";
constexpr std::string_view kFlag0142TilT210 =
    "0142 0155 0343 2101 2102 2106 2107 2108 2109 2111 2113 2114 2116 T201 T207 T311 T210";

constexpr TFeltRun kRuns2008[] = {
    {TFeltArt::Belob,
    "0200 0201 1201 2201 3201 4201 5201 7201 8201 0202 5202 1202 0203 6204 7204 0205 0206 0207 1207 "
    "2207 3207 4207 5207 0208 1208 0209 0210 1210 2210 3210 4210 5210 7210 9210 0211 0212 0213 0214 "
    "0215 0216 0217 0218 0220 1220 0221 1221 0225 1225 4225 0226 0227 0228 0229 0230 0241 1230 0233 "
    "0236 0237 1247 0239 0243 1243 4243 7243 0246 0247 0249 0250 0253 0254 0256 7256 0257 0258 0259 "
    "0260 1260 4260 7260 0261 4261 5261 0266 4266 5266 6266 7266 8266 0267 0269 0270 0271 4271 5271 "
    "0272 4272 5272 0274 0275 0276 0277 0278 0280 0281 4281 5281 0282 4282 5282 0283 0285 0286 4286 "
    "5286 0287 4287 5287 0288 4288 5288 0289 0290 0291 0292 0293 0294 4294 5294 0295 0296 0297 0298 "
    "0299 4299 5299 0302 0303 0304 1304 2304 5304 0305 0306 0309 0310 0311 1311 2311 3311 4311 5311 "
    "0312 0315 0316 0317 0341 1341 0342"},
    {TFeltArt::Reserve, {}, 48},
    {TFeltArt::Belob, kBelob0353Til1021},
    {TFeltArt::Reserve, {}, 48},
    {TFeltArt::Belob, kBelob1101Til0051},
    {TFeltArt::Flag, "0061"},
    {TFeltArt::Belob, kBelob0071Til0121},
    {TFeltArt::Reserve, {}, 48},
    {TFeltArt::Belob, kBelob1117Til9161},
    {TFeltArt::Reserve, {}, 48},
    {TFeltArt::Belob,
    "0828 0895 0849 1849 2849 3849 0825 0931 0945 1006 1007 1017 1018 0355 0356 0352 0331 0232 1023 "
    "0475 0334 4334 5334 0335 0336 4336 5336 0337 0338 4338 5338 0339 4339 5339 1334 1335 1336 9334 "
    "9336 8334 8336 7336 6357 7357 8357 6358 7358 8358 1135 1136 1137"},
    {TFeltArt::Reserve, {}, 4416},
    {TFeltArt::Flag, kFlag0142TilT210},
    {TFeltArt::Reserve, {}, 30},
    {TFeltArt::Toggle, "0184 2901 2902 2903 0727"},
    {TFeltArt::Reserve, {}, 16},
    {TFeltArt::Byte, "0340"},
    {TFeltArt::Reserve, {}, 20},
    {TFeltArt::Dato, "0366 2910 2911"},
};

constexpr TFeltRun kRuns2007[] = {
    {TFeltArt::Belob,
    "0200 0201 1201 2201 3201 4201 5201 7201 8201 0202 5202 1202 6204 7204 0206 0207 1207 2207 3207 "
    "4207 5207 0208 1208 0210 1210 2210 3210 4210 5210 7210 9210 0211 0212 0213 0214 0215 0216 0217 "
    "0218 0220 1220 0221 1221 0225 1225 4225 0226 0227 0228 0229 0230 0241 1230 0233 0237 1247 0239 "
    "0243 1243 4243 7243 0246 0247 0249 0250 0253 0254 0256 7256 0257 0258 0259 0260 1260 4260 7260 "
    "0261 4261 5261 0266 4266 5266 6266 7266 8266 0267 0269 0270 0271 4271 5271 0272 4272 5272 0274 "
    "0275 0276 0277 0278 0280 0281 4281 5281 0282 4282 5282 0283 0285 0286 4286 5286 0287 4287 5287 "
    "0288 4288 5288 0289 0290 0291 0292 0293 0294 4294 5294 0295 0296 0297 0298 0299 4299 5299 0302 "
    "0303 0304 1304 2304 5304 0305 0306 0309 0310 0311 1311 2311 3311 4311 5311 0312 0315 0316 0317 "
    "0341 1341 0342"},
    {TFeltArt::Reserve, {}, 48},
    {TFeltArt::Belob, kBelob0353Til1021},
    {TFeltArt::Reserve, {}, 48},
    {TFeltArt::Belob, kBelob1101Til0051},
    {TFeltArt::Flag, "0061"},
    {TFeltArt::Belob, kBelob0071Til0121},
    {TFeltArt::Reserve, {}, 48},
    {TFeltArt::Belob, kBelob1117Til9161},
    {TFeltArt::Reserve, {}, 48},
    {TFeltArt::Belob, "0828 0895 0849 1849 2849 3849 0825 0931 0945 1006 1007 1017 1018 0331 0232 1023 0475"},
    {TFeltArt::Reserve, {}, 6048},
    {TFeltArt::Flag, kFlag0142TilT210},
    {TFeltArt::Reserve, {}, 30},
    {TFeltArt::Toggle, "0184 2901 2902 2903"},
    {TFeltArt::Reserve, {}, 18},
    {TFeltArt::Byte, "0340"},
    {TFeltArt::Reserve, {}, 20},
    {TFeltArt::Dato, "0366 2910 2911"},
};

constexpr std::size_t cAntal2008 = AntalFelter(kRuns2008);
constexpr std::size_t cAntal2007 = AntalFelter(kRuns2007);
constexpr auto kMap2008 = UdfoldRuns<cAntal2008>(kRuns2008);
constexpr auto kMap2007 = UdfoldRuns<cAntal2007>(kRuns2007);

static_assert(cAntal2008 == 457 && cAntal2007 == 418);
static_assert(OmraadeBytes(kRuns2008) == 25326 && OmraadeBytes(kRuns2007) == 25134);
static_assert(cFeltOmraadeOfs + OmraadeBytes(kRuns2008) + 1182 == 27087);
static_assert(cFeltOmraadeOfs + OmraadeBytes(kRuns2007) + 1182 == 26895);

template <class T>
T& As(TSFeltObj& f, const char* nr) {
  auto* p = dynamic_cast<T*>(&f);
  if (!p) throw EFeltTypeError("Felt " + std::string(nr) + " er af en anden art (" + f.ClassName() + ") end feltkortet angiver");
  return *p;
}

TSFeltObj* Find(TObjList& felter, const char* nr) {
  for (int i = 0; i < felter.GetCount(); ++i) {
    auto* f = dynamic_cast<TSFeltObj*>(felter.GetItem(i));
    if (f && f->FeltNr.GetBytes() == nr) return f;
  }
  return nullptr;
}

}  // namespace

std::span<const TAarFeltSted> FeltMap(int year) {
  if (year == 2008) return kMap2008;
  if (year == 2007) return kMap2007;
  throw ERangeError("Intet feltkort for " + std::to_string(year));
}

const TAarFeltSted* FindAarFelt(int year, std::string_view nr) {
  for (const TAarFeltSted& f : FeltMap(year))
    if (nr == f.Nr) return &f;
  return nullptr;
}

uint32_t FeltOmraadeSize(int year) {
  if (year == 2008) return OmraadeBytes(kRuns2008);
  if (year == 2007) return OmraadeBytes(kRuns2007);
  throw ERangeError("Intet feltkort for " + std::to_string(year));
}

void TransferIndFelter(TObjList& felter, uint8_t* omraade, int year, bool harUdland) {
  for (const TAarFeltSted& sted : FeltMap(year)) {
    uint8_t* plads = omraade + sted.Ofs;
    if (harUdland && std::string_view(sted.Nr) == "2088") {
      const int32_t en = 1;
      std::memcpy(plads + offsetof(TBelCelle, Mark), &en, sizeof en);
    }
    TSFeltObj* f = Find(felter, sted.Nr);
    if (!f) {
      auto ny = NewFeltObj(sted.Art, sted.Nr);
      f = ny.get();
      felter.Add(ny.release());
    }
    switch (sted.Art) {
      case TFeltArt::Belob: {
        auto& df = As<TSDoubFeltObj>(*f, sted.Nr);
        for (int p = 1; p <= 2; ++p)
          for (int k = 1; k <= 2; ++k) {
            const double v = df.GetValue(p, k).Amount;
            std::memcpy(plads + ((p - 1) * 2 + (k - 1)) * sizeof(TBelCelle), &v, sizeof v);
          }
        break;
      }
      case TFeltArt::Flag:
      case TFeltArt::Toggle:
      case TFeltArt::Byte: {
        TSByteValFeltObj* bf = nullptr;
        if (sted.Art == TFeltArt::Flag) bf = &As<TSBoolFeltObj>(*f, sted.Nr);
        else if (sted.Art == TFeltArt::Toggle) bf = &As<TSToggFeltObj>(*f, sted.Nr);
        else bf = &As<TSByteFeltObj>(*f, sted.Nr);
        plads[0] = bf->GetRaw(1);
        plads[1] = bf->GetRaw(2);
        break;
      }
      case TFeltArt::Dato: {
        auto& d = As<TSDateFeltObj>(*f, sted.Nr);
        for (int p = 1; p <= 2; ++p) {
          const uint16_t v = d.GetValue(p);
          std::memcpy(plads + (p - 1) * 2, &v, sizeof v);
        }
        break;
      }
      case TFeltArt::Tekst:
      case TFeltArt::Reserve: break;
    }
  }
}

}  // namespace glaar
