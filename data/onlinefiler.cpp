#include "data/onlinefiler.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdlib>

namespace {

constexpr int cMaxDepth = 32;

void ReadChildren(const pugi::xml_node& parent, std::vector<TOnlineLink>& out, int depth) {
  for (pugi::xml_node child : parent.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string name = child.name();
    if (name == "link") {
      TOnlineLink l;
      l.Tekst = child.attribute("tekst").value();
      l.Url = child.attribute("url").value();
      out.push_back(l);
    } else if (name == "gruppe" && depth < cMaxDepth) {
      TOnlineLink g;
      g.Gruppe = true;
      g.Tekst = child.attribute("tekst").value();
      ReadChildren(child, g.Children, depth + 1);
      out.push_back(std::move(g));
    }
  }
}

std::vector<long long> Parts(const std::string& version) {
  std::vector<long long> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    // Digits only, and no more than a long long holds: anything else counts as 0.
    long long v = 0;
    const bool digits = !part.empty() && part.find_first_not_of("0123456789") == std::string::npos;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    parts.push_back(digits && ec == std::errc() && end == part.data() + part.size() ? v : 0);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts;
}

}  // namespace

TOnlineLinksFile ParseOnlineLinks(const std::string& xml) {
  TOnlineLinksFile file;
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return file;
  const pugi::xml_node root = doc.document_element();
  if (!root) return file;
  file.Parsed = true;
  file.Version = root.attribute("version").value();
  for (pugi::xml_node p : root.children("program")) {
    TOnlineLinksProgram program;
    program.Navn = p.attribute("navn").value();
    ReadChildren(p, program.Links, 0);
    file.Programs.push_back(std::move(program));
  }
  return file;
}

bool IsNewerVersion(const std::string& installed, const std::string& offered) {
  const std::vector<long long> a = Parts(installed), b = Parts(offered);
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return b[i] > a[i];
  return b.size() > a.size();
}

bool IsNewerLinksFile(const TOnlineLinksFile& local, const TOnlineLinksFile& offered) {
  const bool offeredHas = offered.Parsed && !offered.Version.empty();
  const bool localHas = local.Parsed && !local.Version.empty();
  if (!offeredHas) return false;
  if (!localHas) return true;
  return IsNewerVersion(local.Version, offered.Version);
}

std::string ReadVersionFile(const std::string& xml, const std::string& id) {
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) throw Exception(std::string("Versionsfilen kan ikke læses: ") + parsed.description());
  for (pugi::xml_node p : doc.document_element().children("Program")) {
    if (id != p.attribute("Id").value()) continue;
    const pugi::xml_attribute version = p.attribute("Version");
    if (!version) throw Exception("Program Id '" + id + "' har ingen version i versionsfilen");
    return version.value();
  }
  throw UnknownIdException(id);
}
