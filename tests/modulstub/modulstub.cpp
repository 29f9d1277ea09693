// A stand-in for the modules the tax module starts on the open customer (accounts module,
// business module, securities program, another year's tax module). It runs the steps the test
// names in KV_MODULSTUB_TRIN (separated by ";", arguments by blanks) and records what happens
// in the file KV_MODULSTUB_LOG, one line each:
//   args                 records the arguments, one line each
//   check                the started module's start check; a refusal records its text and ends
//                        with its exit code (the accounts module's refusal posts 678 first)
//   connect              connects to the tax module, which must be the parent
//   lock                 the customer's lock must name the parent; else ends with 3
//   send NAME W          sends and records "answer N" or "noanswer"; messages that arrive
//                        meanwhile are recorded as "got NAME W"
//   post NAME W          posts
//   wait MS              handles messages for MS milliseconds
//   felt NR P AMOUNT [C] writes the amount into column C (1 when left out) of the tax field for
//                        person P
//   flag3 V              writes the business hand-back byte; flag1 V the disposal-made byte;
//                        afh V the business-module dependence
//   copy DEST            copies the customer file to DEST
//   anlaeg A1 A2 ...     writes the securities program's hand-over block (version 101) with
//                        the amounts in its order, the rest 0
//   send2 NAME W         sends on two connections at once, the second a moment after the first
//   exit N               ends with N
// NAME "calc" is the computation message, "vis" the show message.
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/modulstart.h"
#include "base/progpaths.h"
#include "data/aabnkunde.h"
#include "data/anlaeg.h"
#include "base/prompt.h"
#include "data/gemkunde.h"
#include "data/kundeloaders.h"
#include "data/privdata.h"
#include "data/prvdstrm.h"
#include "data/kundelock.h"
#include "data/kundesession.h"
#include "data/zedikunde.h"
#include "platform/modulkanal.h"

namespace {

std::ofstream Log;

std::mutex LogLaas;

void Note(const std::string& line) {
  std::lock_guard<std::mutex> laas(LogLaas);
  Log << line << "\n";
  Log.flush();
}

std::string BeskedNavn(const std::string& n) {
  if (n == "calc") return cBeregningBesked;
  if (n == "vis") return cVisBesked;
  return n;
}

std::string Basename(const std::string& p) {
  const auto s = p.find_last_of('/');
  return s == std::string::npos ? p : p.substr(s + 1);
}

std::string KundeSti(const RTParamRec& params) {
  return params.KundeSti + "/" + params.KundeFil;
}

// Changes the customer's tax data as the module would and writes them back.
bool Skriv(const RTParamRec& params, const std::function<void(TKundeSession&)>& aendring) {
  TKundeSession s;
  s.AllocGlobalRecords();
  try {
    LoadKundeFil(s, KundeSti(params), nullptr);
  } catch (const std::exception& e) {
    Note(std::string("load failed ") + e.what());
    return false;
  }
  aendring(s);
  if (!SaveZediKunde(s, KundeSti(params), s.Kunde())) return false;
  // As the real modules do: the file left is reported to the tax module.
  RapporterKundeFil(AabenKundeFil(KundeSti(params)));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CreateLoaderList();
  RegisterKundeLoaders();
  SetPrompt(std::make_shared<TUnattendedPrompt>());
  const char* logFile = std::getenv("KV_MODULSTUB_LOG");
  if (logFile) Log.open(logFile, std::ios::app);
  const char* trinText = std::getenv("KV_MODULSTUB_TRIN");
  const std::vector<std::string> args(argv + 1, argv + argc);
  RTParamRec params;
  TRunValues values;
  ParseCommandLine(args, params, values);
  const std::string navn = Basename(argv[0]);
  TModulKanal kanal;
  kanal.OnBesked = [](const TModulBesked& b) {
    Note("got " + b.Navn + " " + std::to_string(b.WParam));
    return 0u;
  };
  std::stringstream trin(trinText ? trinText : "");
  std::string linje;
  while (std::getline(trin, linje, ';')) {
    std::istringstream in(linje);
    std::string cmd;
    in >> cmd;
    if (cmd == "args") {
      for (const std::string& a : args) Note("arg " + a);
    } else if (cmd == "check") {
      std::string op;
      const bool regnskab = navn == "kvPr09";
      const TModulStartUdfald u = ModulStartCheck(regnskab ? TStartetModul::Regnskab : TStartetModul::Virksomhed,
                                                  navn, params, values, op);
      if (u.ExitCode) {
        Note("refused " + u.Besked);
        if (u.MeldTilSkattemodul && kanal.Forbind({}, false)) kanal.Post(cBeregningBesked, 678);
        return u.ExitCode;
      }
      Note("file " + params.KundeSti + "|" + params.KundeFil + "|" + values.FirmaNavn);
    } else if (cmd == "connect") {
      Note(kanal.Forbind() ? "connected" : "not connected");
    } else if (cmd == "lock") {
      if (!LockHeldByParent(KundeSti(params))) {
        Note("lock refused");
        return 3;
      }
      Note("lock ok");
    } else if (cmd == "send" || cmd == "post") {
      std::string n;
      uint32_t w = 0;
      in >> n >> w;
      if (cmd == "post") {
        kanal.Post(BeskedNavn(n), w);
        continue;
      }
      uint32_t svar = 0;
      Note(kanal.Send(BeskedNavn(n), w, &svar) ? "answer " + std::to_string(svar) : std::string("noanswer"));
    } else if (cmd == "wait") {
      int ms = 0;
      in >> ms;
      const auto slut = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
      while (std::chrono::steady_clock::now() < slut)
        if (!kanal.Behandl(20) && !kanal.Forbundet()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else if (cmd == "felt") {
      std::string nr;
      int p = 1;
      double v = 0;
      int k = 1;
      in >> nr >> p >> v;
      if (!(in >> k)) k = 1;
      Note(Skriv(params, [&](TKundeSession& s) { s.Kunde().RecInd.Belob(nr).SetBel(p, k, v); }) ? "written"
                                                                                             : "not written");
    } else if (cmd == "flag1" || cmd == "flag3" || cmd == "afh") {
      int v = 0;
      in >> v;
      const bool ok = Skriv(params, [&](TKundeSession& s) {
        TSKundeObj& k = *s.ZediKunde().KundeObj;
        (cmd == "flag1" ? k.HeaderFlag1 : cmd == "afh" ? k.AfhVirksomhedsmodul : k.HeaderFlag3) = v != 0;
      });
      Note(ok ? "written" : "not written");
    } else if (cmd == "copy") {
      std::string dest;
      in >> dest;
      std::filesystem::copy_file(KundeSti(params), dest, std::filesystem::copy_options::overwrite_existing);
    } else if (cmd == "anlaeg") {
      TASData2SkObj blok;
      double v = 0;
      for (std::size_t i = 0; i < blok.Beloeb.size() && in >> v; ++i) blok.Beloeb[i] = v;
      TStrmBookMarkHeader header;
      header.Version = 101;
      TPrvdStrmObj strm;
      Note(strm.UpdateBookMarkExt(KundeSti(params), "ANLAEG2SK", &header, blok) ? "written" : "not written");
      RapporterKundeFil(PlatformFileIdentity(KundeSti(params)));
    } else if (cmd == "send2") {
      std::string n;
      uint32_t w = 0;
      in >> n >> w;
      TModulKanal anden;
      anden.OnBesked = kanal.OnBesked;
      if (!anden.Forbind()) Note("second not connected");
      uint32_t svar1 = 0, svar2 = 0;
      bool ok1 = false, ok2 = false;
      std::thread foerste([&] { ok1 = kanal.Send(BeskedNavn(n), w, &svar1); });
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      ok2 = anden.Send(BeskedNavn(n), w, &svar2);
      foerste.join();
      Note(std::string("answers ") + (ok1 ? "yes" : "no") + " " + (ok2 ? "yes" : "no"));
    } else if (cmd == "exit") {
      int n = 0;
      in >> n;
      return n;
    }
  }
  return 0;
}
