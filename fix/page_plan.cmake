# The daily almanac page and the sight planner: a library over the precise
# almanac, the command `orbfix_page_plan` (the same arguments as ORBFIX's
# --page and --plan), its tests, and the oracle script run against PyEphem.
find_package(nlohmann_json REQUIRED)

set(ORB_PAGE_PLAN_DIR ${CMAKE_CURRENT_LIST_DIR})
add_library(orbfix_page_plan STATIC
  ${ORB_PAGE_PLAN_DIR}/almanac_page.cpp
  ${ORB_PAGE_PLAN_DIR}/almanac_page_format.cpp
  ${ORB_PAGE_PLAN_DIR}/arc_text.cpp
  ${ORB_PAGE_PLAN_DIR}/page_plan_command.cpp
  ${ORB_PAGE_PLAN_DIR}/page_plan_time.cpp
  ${ORB_PAGE_PLAN_DIR}/planet_magnitude.cpp
  ${ORB_PAGE_PLAN_DIR}/sight_planner.cpp
  ${ORB_PAGE_PLAN_DIR}/sight_planner_format.cpp
  ${ORB_PAGE_PLAN_DIR}/sun_events.cpp)
target_link_libraries(orbfix_page_plan PUBLIC orbfix_precise nlohmann_json::nlohmann_json)

add_executable(orbfix_page_plan_command ${ORB_PAGE_PLAN_DIR}/page_plan_main.cpp)
target_link_libraries(orbfix_page_plan_command PRIVATE orbfix_page_plan)
set_target_properties(orbfix_page_plan_command PROPERTIES OUTPUT_NAME orbfix_page_plan)

if(ORB_TESTS)
  file(GLOB ORB_PAGE_PLAN_TESTS CONFIGURE_DEPENDS ${ORB_PAGE_PLAN_DIR}/tests/page_*.cpp
       ${ORB_PAGE_PLAN_DIR}/tests/plan_*.cpp)
  add_executable(orbfix_page_plan_tests ${ORB_PAGE_PLAN_TESTS})
  target_link_libraries(orbfix_page_plan_tests PRIVATE orbfix_page_plan GTest::gtest_main)
  gtest_discover_tests(orbfix_page_plan_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  add_test(NAME page_plan_oracle
           COMMAND python3 ${ORB_PAGE_PLAN_DIR}/tests/page_plan_oracle.py $<TARGET_FILE:orbfix_page_plan_command>)
  set_tests_properties(page_plan_oracle PROPERTIES TIMEOUT 300)
endif()

if(ORB_BENCHMARKS)
  find_package(benchmark REQUIRED)
  add_executable(orbfix_page_plan_bench ${PROJECT_SOURCE_DIR}/bench/page_plan_bench.cpp)
  target_link_libraries(orbfix_page_plan_bench PRIVATE orbfix_page_plan benchmark::benchmark_main)
endif()
