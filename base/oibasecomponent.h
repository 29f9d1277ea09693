// The root of the kit's non-visual components: who made it, when, which version, and a short
// usage note that the component's descendants fill in.
#pragma once

#include <string>
#include <vector>

class TOIBaseComponent {
public:
  TOIBaseComponent();
  virtual ~TOIBaseComponent() = default;
  TOIBaseComponent(const TOIBaseComponent&) = delete;
  TOIBaseComponent& operator=(const TOIBaseComponent&) = delete;

  virtual const char* ClassName() const { return "TOIBaseComponent"; }

  std::string Author;
  std::string Date;
  std::string Version;
  std::vector<std::string> Description;
};
