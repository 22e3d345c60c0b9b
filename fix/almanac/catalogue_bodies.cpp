#include "fix/almanac/catalogue_bodies.hpp"

#include "fix/almanac/precise/precise_almanac.hpp"

namespace orbfix {

std::vector<std::string> catalogue_bodies() { return precise::catalogue_body_names(); }

}  // namespace orbfix
