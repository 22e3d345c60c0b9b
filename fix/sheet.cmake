# The plotting sheet of a fix: its layout and projection, the SVG page and
# the plot in the text screen.
set(orbfix_sheet_sources
  ${CMAKE_CURRENT_LIST_DIR}/sheet_projection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_svg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_screen.cpp)
add_library(orbfix_sheet STATIC ${orbfix_sheet_sources})
# The sheet writes with the core's times, great circles and degrees and
# minutes (a cycle of static libraries, which CMake links as a group).
target_link_libraries(orbfix_sheet PUBLIC orb_common orbfix_core)
