#include "fix/sheet/pdf_document.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <mutex>

#include "fix/sheet/pdf_writer/pdf_writer.h"

namespace orbfix {
namespace {

// The writer's entry point, opened at the first PDF and kept for the
// program's life; or why it could not be opened.
struct Writer {
  orbfix_pdf_from_svg_pages_fn* entry = nullptr;
  orbfix_pdf_from_text_pages_fn* text_entry = nullptr;
  std::string refusal;
};

const Writer& writer() {
  static std::once_flag once;
  static Writer w;
  std::call_once(once, [] {
    std::string path;
    if (const char* named = std::getenv("ORBFIX_PDF_MODULE")) {
      path = named;
    } else {
      std::array<char, 4096> exe{};
      const ssize_t n = ::readlink("/proc/self/exe", exe.data(), exe.size() - 1);
      std::string dir = n > 0 ? std::string(exe.data(), static_cast<std::size_t>(n)) : std::string();
      dir = dir.substr(0, dir.find_last_of('/') == std::string::npos ? 0 : dir.find_last_of('/'));
      path = dir + "/" ORBFIX_PDF_MODULE_FROM_BIN;
    }
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      const char* why = ::dlerror();
      w.refusal = "the PDF writer could not be loaded (" + (why ? std::string(why) : path) + ")";
      return;
    }
    w.entry = reinterpret_cast<orbfix_pdf_from_svg_pages_fn*>(::dlsym(module, ORBFIX_PDF_ENTRY));
    w.text_entry = reinterpret_cast<orbfix_pdf_from_text_pages_fn*>(::dlsym(module, ORBFIX_PDF_TEXT_ENTRY));
    if (w.entry == nullptr || w.text_entry == nullptr) {
      w.refusal =
          "the PDF writer " + path + " has no " + (w.entry == nullptr ? ORBFIX_PDF_ENTRY : ORBFIX_PDF_TEXT_ENTRY);
      w.entry = nullptr;
    }
  });
  return w;
}

// The writer, for `page_count` pages; none, with `error`, where there is no
// page to write or the writer could not be loaded.
const Writer* ready_writer(std::size_t page_count, std::string& error) {
  if (page_count == 0) {
    error = "no page to write";
    return nullptr;
  }
  const Writer& w = writer();
  if (w.entry == nullptr) {
    error = w.refusal;
    return nullptr;
  }
  return &w;
}

// The bytes a writer's entry point answers (`call` passing it the three
// places for its answer), or no value with `error`; its memory freed.
template <typename Call>
std::optional<std::string> answer(const Call& call, std::string& error) {
  char* pdf = nullptr;
  char* why = nullptr;
  std::size_t size = 0;
  const int status = call(&pdf, &size, &why);
  std::optional<std::string> out;
  if (status == 0) {
    out.emplace(pdf, size);
  } else {
    error = why != nullptr ? why : "the PDF could not be made";
  }
  std::free(pdf);
  std::free(why);
  return out;
}

}  // namespace

std::optional<std::string> pdf_from_svg_pages(const std::vector<std::string>& svg_pages, PageSize page,
                                              std::string& error) {
  const Writer* const w = ready_writer(svg_pages.size(), error);
  if (w == nullptr) return std::nullopt;
  std::vector<const char*> pages;
  std::vector<std::size_t> sizes;
  for (const std::string& svg : svg_pages) {
    pages.push_back(svg.data());
    sizes.push_back(svg.size());
  }
  return answer(
      [&](char** pdf, std::size_t* size, char** why) {
        return w->entry(pages.data(), sizes.data(), pages.size(), page.width_pt, page.height_pt, pdf, size, why);
      },
      error);
}

std::optional<std::string> pdf_from_text_pages(const std::vector<TextPage>& pages, const TextStyle& style,
                                               PageSize page, std::string& error) {
  const Writer* const w = ready_writer(pages.size(), error);
  if (w == nullptr) return std::nullopt;
  std::vector<orbfix_pdf_item> items;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    for (const TextLine& l : pages[p].lines)
      items.push_back({p, l.x_mm, l.y_mm, l.x_mm, l.bold ? 1 : 0, l.text.c_str()});
    for (const Rule& r : pages[p].rules) items.push_back({p, r.x0_mm, r.y_mm, r.x1_mm, 0, nullptr});
  }
  const orbfix_pdf_text_style drawn{style.family.c_str(), style.font_mm, style.rule_mm};
  return answer(
      [&](char** pdf, std::size_t* size, char** why) {
        return w->text_entry(items.data(), items.size(), pages.size(), pages.front().width_mm, pages.front().height_mm,
                             &drawn, page.width_pt, page.height_pt, pdf, size, why);
      },
      error);
}

}  // namespace orbfix
