#include "platform/officepackage.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/atomicfile.h"

namespace {

constexpr const char* cContentTypes = "[Content_Types].xml";

struct TZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};

const char* const cNotAPackage = "Filen er ikke et gyldigt dokument (zip-pakke)";

}  // namespace

const std::string* TOfficePackage::Find(const std::string& name) const {
  for (const auto& [n, b] : Parts)
    if (n == name) return &b;
  return nullptr;
}

void TOfficePackage::Set(const std::string& name, std::string bytes) {
  for (auto& [n, b] : Parts)
    if (n == name) {
      b = std::move(bytes);
      return;
    }
  Parts.emplace_back(name, std::move(bytes));
}

void TOfficePackage::Remove(const std::string& name) {
  std::erase_if(Parts, [&](const auto& p) { return p.first == name; });
}

bool TOfficePackage::LoadBytes(std::string_view bytes, std::string& error) {
  Parts.clear();
  // An empty file would open as an empty zip; no document is that.
  if (bytes.empty()) {
    error = cNotAPackage;
    return false;
  }
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &ze);
  if (!src) {
    zip_error_fini(&ze);
    error = cNotAPackage;
    return false;
  }
  std::unique_ptr<zip_t, TZipCloser> zip(zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &ze));
  zip_error_fini(&ze);
  if (!zip) {
    zip_source_free(src);
    error = cNotAPackage;
    return false;
  }
  const zip_int64_t n = zip_get_num_entries(zip.get(), 0);
  if (n <= 0 || static_cast<std::size_t>(n) > MaxParts) {
    error = cNotAPackage;
    return false;
  }
  std::size_t total = 0;
  std::vector<std::pair<std::string, std::string>> parts;
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE)) {
      error = cNotAPackage;
      return false;
    }
    const std::string name = st.name;
    if (name.empty() || name.back() == '/') continue;  // a folder entry
    if (st.size > MaxBytes - total) {
      error = "Dokumentet er for stort";
      return false;
    }
    std::string data(static_cast<std::size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen_index(zip.get(), static_cast<zip_uint64_t>(i), 0);
    if (!f) {
      error = cNotAPackage;
      return false;
    }
    // The stored size is the zip's word: read one byte more to catch a part that holds more.
    std::string extra(1, '\0');
    const zip_int64_t got = data.empty() ? 0 : zip_fread(f, data.data(), data.size());
    const zip_int64_t more = zip_fread(f, extra.data(), 1);
    zip_fclose(f);
    if (got != static_cast<zip_int64_t>(data.size()) || more != 0) {
      error = "Dokumentets del \"" + name + "\" er beskadiget";
      return false;
    }
    total += data.size();
    parts.emplace_back(name, std::move(data));
  }
  Parts = std::move(parts);
  return true;
}

bool TOfficePackage::Load(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Parts.clear();
    error = "Filen \"" + file + "\" kunne ikke åbnes";
    return false;
  }
  std::string bytes;
  char buf[65536];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    if (bytes.size() + static_cast<std::size_t>(in.gcount()) > MaxBytes) {
      Parts.clear();
      error = "Dokumentet er for stort";
      return false;
    }
    bytes.append(buf, static_cast<std::size_t>(in.gcount()));
  }
  return LoadBytes(bytes, error);
}

std::string TOfficePackage::SaveBytes() const {
  zip_error_t ze;
  zip_error_init(&ze);
  zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &ze);
  zip_t* zip = src ? zip_open_from_source(src, ZIP_TRUNCATE, &ze) : nullptr;
  zip_error_fini(&ze);
  if (!zip) {
    if (src) zip_source_free(src);
    return {};
  }
  // Kept past the close, which writes the zip into it.
  zip_source_keep(src);
  std::vector<const std::pair<std::string, std::string>*> order;
  for (const auto& p : Parts) order.push_back(&p);
  std::stable_partition(order.begin(), order.end(), [](const auto* p) { return p->first == cContentTypes; });
  bool ok = true;
  for (const auto* p : order) {
    zip_source_t* part = zip_source_buffer(zip, p->second.data(), p->second.size(), 0);
    if (!part || zip_file_add(zip, p->first.c_str(), part, ZIP_FL_ENC_UTF_8) < 0) {
      if (part) zip_source_free(part);
      ok = false;
      break;
    }
  }
  std::string out;
  if (!ok || zip_close(zip) != 0) {
    zip_discard(zip);
  } else if (zip_source_open(src) == 0) {
    char buf[65536];
    for (zip_int64_t n; (n = zip_source_read(src, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    zip_source_close(src);
  }
  zip_source_free(src);
  return out;
}

bool TOfficePackage::Save(const std::string& file, int* err) const {
  const std::string bytes = SaveBytes();
  if (bytes.empty()) {
    if (err) *err = EIO;
    return false;
  }
  return AtomicWriteFile(file, bytes, err);
}
