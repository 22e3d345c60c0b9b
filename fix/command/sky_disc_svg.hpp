// The sky of a sight plan drawn as a star finder's disc (fix/command/
// sky_disc.hpp), one A4 portrait page of SVG in millimetres: the horizon
// with true azimuths every 10 degrees (three figures every 30), altitude
// rings every 15 degrees, every navigational star above 10 degrees as a
// dot sized by its magnitude with its name, the planets and the Moon with
// its phase, the plan's best three and four ringed and joined to the
// zenith, the Sun's bearing on the rim, and the time, the date, the DR and
// the twilight in the title.
//
// Elements carry ids and classes for the programs that read it: "horizon",
// "alt15" .. "alt75" (class "alt-ring"), "az-tick" and "az-label", the
// bodies as groups "star-NAME" (class "star"), "planet-NAME" (class
// "planet") and "moon" with a "body-dot" or the Moon's "moon-disc" and
// "moon-lit" and a "body-name", "best-NAME" lines of class "best-line"
// with "best3" and/or "best4", "sun" with its "sun-mark", "title" and
// "legend". NAME is the catalogue's name with every character other than
// a letter or a figure written as "-".
#pragma once

#include <string>

#include "fix/days_work/sight_planner.hpp"

namespace orbfix {

std::string render_sky_disc_svg(const PlanData& plan);

// The disc's page as a one-page A4 PDF (pdf_document.hpp), or no value
// with `error` saying why.
std::optional<std::string> sky_disc_pdf(const PlanData& plan, std::string& error);

// The id part of a body's name: "AL NA'IR" is "AL-NA-IR".
std::string disc_id(const std::string& name);

}  // namespace orbfix
