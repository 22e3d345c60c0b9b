#include "fix/text/shortened_path.hpp"

namespace orbfix {

std::string shortened_path(const std::string& path, std::size_t most) {
  if (path.size() <= most) return path;
  const std::string dots = "...";
  if (most <= dots.size()) return dots.substr(0, most);
  const std::size_t room = most - dots.size();
  const std::size_t slash = path.rfind('/');
  // The file name with its slash, kept whole with as much of the folders'
  // beginning as the room holds.
  const std::size_t tail = slash == std::string::npos ? path.size() : path.size() - slash;
  if (tail <= room) return path.substr(0, room - tail) + dots + path.substr(slash);
  // A name too long for the room: its beginning and its end.
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return name.substr(0, room - room / 2) + dots + name.substr(name.size() - room / 2);
}

}  // namespace orbfix
