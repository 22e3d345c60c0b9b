#include "fix/text/columns.hpp"

#include <algorithm>

namespace orbfix {

std::size_t text_columns(std::string_view text) {
  std::size_t shown = 0;
  for (const char c : text) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return shown;
}

std::string left_in(std::string text, std::size_t width) {
  const std::size_t shown = text_columns(text);
  if (shown < width) text.append(width - shown, ' ');
  return text;
}

std::string right_in(std::string text, std::size_t width) {
  const std::size_t shown = text_columns(text);
  return shown < width ? std::string(width - shown, ' ') + text : text;
}

TextTable::TextTable(std::vector<Column> columns, std::string indent)
    : columns_(std::move(columns)), indent_(std::move(indent)) {}

void TextTable::add(std::vector<std::string> cells) {
  cells.resize(columns_.size());
  rows_.push_back(std::move(cells));
}

std::string TextTable::line(const std::vector<std::string>& cells, bool titles) const {
  std::string out = indent_;
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    const Column& column = columns_[c];
    std::size_t widest = text_columns(column.title);
    for (const auto& row : rows_) widest = std::max(widest, text_columns(row[c]));
    const std::string& cell = titles ? column.title : cells[c];
    const std::string set = column.align == Column::Align::right ? right_in(cell, widest) : cell;
    if (c + 1 == columns_.size()) {
      out += set;
    } else {
      out += left_in(set, std::max(column.least_width, widest + column.gap));
    }
  }
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

std::string TextTable::header() const { return line({}, true); }

std::vector<std::string> TextTable::rows() const {
  std::vector<std::string> out;
  out.reserve(rows_.size());
  for (const auto& row : rows_) out.push_back(line(row, false));
  return out;
}

}  // namespace orbfix
