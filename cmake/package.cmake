# Installation. Every program is installed into bin/ by orb_suite_executable
# (they start one another from the directory of the running executable);
# the README and the guides go under share/doc/<package>/, the guides
# in docs/ as the README's links expect. The Debian packages are built from
# debian/ (dpkg-buildpackage), which adds the copyright and the changelog.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs PATTERN man EXCLUDE)
include(${CMAKE_CURRENT_LIST_DIR}/man_pages.cmake)
