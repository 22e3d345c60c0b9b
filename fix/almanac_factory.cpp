#include "fix/almanac_factory.hpp"

#include "fix/series_almanac.hpp"

namespace orbfix {

std::unique_ptr<Almanac> make_almanac(std::string_view name) {
  if (name == "series" || name == "precise") return std::make_unique<SeriesAlmanac>();
  return nullptr;
}

std::string_view default_almanac_name() { return "precise"; }

}  // namespace orbfix
