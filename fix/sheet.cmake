# The plotting sheet of a fix: its layout and projection, the SVG page and
# the plot in the text screen.
add_library(orbfix_sheet STATIC
  ${CMAKE_CURRENT_LIST_DIR}/sheet_projection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_svg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_screen.cpp)
target_link_libraries(orbfix_sheet PUBLIC orb_common)

if(ORB_TESTS)
  file(GLOB orbfix_sheet_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/tests/sheet_*_test.cpp)
  add_executable(orbfix_sheet_tests ${orbfix_sheet_test_sources})
  target_link_libraries(orbfix_sheet_tests PRIVATE orbfix_sheet GTest::gtest_main)
  # The tests read the drawn sheet back with python3 (XML parser, PNG
  # decoder) and render it with rsvg-convert.
  target_compile_definitions(orbfix_sheet_tests PRIVATE
    ORBFIX_SHEET_PROBE="${CMAKE_CURRENT_LIST_DIR}/tests/sheet_probe.py")
  gtest_discover_tests(orbfix_sheet_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endif()
