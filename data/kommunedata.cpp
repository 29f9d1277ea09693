// The run's municipality and postcode data and their loader.
#include "data/kommunedata.h"

#include <chrono>

#include "base/cp1252.h"

namespace {

// Written only on the main thread; the loader thread builds its own and hands it over.
std::unique_ptr<TKommuneLinks>& RunLinks() {
  static std::unique_ptr<TKommuneLinks> links;
  return links;
}

TKommuneLinks& Need() {
  auto& links = RunLinks();
  if (!links) throw Exception("Kommunedata er ikke indlæst");
  return *links;
}

}  // namespace

std::string KommuneDataFil(const std::string& folder) { return folder + "pbk2007.xml"; }

std::unique_ptr<TKommuneLinks> ReadKommuneLinks(const std::string& folder, uint16_t year) {
  auto links = std::make_unique<TKommuneLinks>();
  links->KomLinkAar = std::make_unique<TPostByKomLink>();
  links->KomLinkAar->SetXMLFile(KommuneDataFil(folder));
  links->KomLinkAar->SetAppYear(year);
  links->KomLinkAar->ActivateLink();
  links->KomLinkAar->SetKomLinkToPostBy(false);

  links->KomLinkAar2 = std::make_unique<TPostByKomLink>();
  links->KomLinkAar2->Assign(*links->KomLinkAar);

  links->KomLinkForrigeAar = std::make_unique<TPostByKomLink>();
  if (year == 2007) {
    links->KomLinkForrigeAar->SetXMLFile(folder + "pbkdata.xml");
    links->KomLinkForrigeAar->SetAppYear(2006);
    links->KomLinkForrigeAar->ActivateLink();
    links->KomLinkForrigeAar->SetKomLinkToPostBy(false);
  } else {
    // The same file read for the year before: its entries copied, not parsed again.
    links->KomLinkForrigeAar->Assign(*links->KomLinkAar);
    links->KomLinkForrigeAar->SetAppYear(static_cast<uint16_t>(year - 1));
  }
  return links;
}

void LoadKommuneData(const std::string& folder, uint16_t year) {
  RunLinks() = ReadKommuneLinks(folder, year);
}

bool KommuneDataLoaded() { return RunLinks() != nullptr; }
TPostByKomLink& KomLinkAar() { return *Need().KomLinkAar; }
TPostByKomLink& KomLinkAar2() { return *Need().KomLinkAar2; }
TPostByKomLink& KomLinkForrigeAar() { return *Need().KomLinkForrigeAar; }

TKommuneDataLoader::~TKommuneDataLoader() {
  if (Thread.joinable()) Thread.join();
}

void TKommuneDataLoader::Start(const std::string& folder, uint16_t year,
                               std::function<void()> onFinished) {
  if (Thread.joinable()) throw Exception("TKommuneDataLoader.Start: a load is running");
  std::promise<std::unique_ptr<TKommuneLinks>> promise;
  Result = promise.get_future();
  Thread = std::thread([folder, year, onFinished = std::move(onFinished),
                        promise = std::move(promise)]() mutable {
    try {
      promise.set_value(ReadKommuneLinks(folder, year));
    } catch (...) {
      promise.set_exception(std::current_exception());
    }
    if (onFinished) onFinished();
  });
}

bool TKommuneDataLoader::Finished() const {
  return Result.valid() && Result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TKommuneDataLoader::Wait() {
  if (!Result.valid()) throw Exception("TKommuneDataLoader.Wait: no load was started");
  if (Thread.joinable()) Thread.join();
  RunLinks() = Result.get();
}

TKommuneDataOverride::TKommuneDataOverride(std::unique_ptr<TKommuneLinks> links)
    : Previous(std::move(RunLinks())) {
  RunLinks() = std::move(links);
}

TKommuneDataOverride::~TKommuneDataOverride() { RunLinks() = std::move(Previous); }

void GetKommuneSatser(uint16_t komNr, uint16_t& nytKomNr, std::string& komNavn, double& komPct,
                      double& kirkePct, double& amtPct) {
  komPct = 24.58;
  kirkePct = 0.74;
  amtPct = 0;
  const TPostByKomLink& link = KomLinkAar();
  komNavn = Cp1252Truncate(link.GetKommuneNavn(komNr), 128);
  const int16_t nr = link.GetKommuneNr(komNavn);
  nytKomNr = nr < 0 ? 65535 : static_cast<uint16_t>(nr);
  // A municipality the data know but give no rates for raises: average rates would be a wrong
  // computation that nobody is told of.
  if (const TSatserObj* s = link.GetSatser(nytKomNr, link.GetAppYear())) {
    komPct = s->KomPct;
    kirkePct = s->KirkePct;
    amtPct = s->AmtPct;
  }
}
