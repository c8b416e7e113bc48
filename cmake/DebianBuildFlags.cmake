# SCREWJACK_DEBIAN_BUILD_FLAGS: compile and link with Debian's build flags, the ones
# dpkg-buildflags gives with the DEB_BUILD_MAINT_OPTIONS of debian/rules (hardening=+all: PIE,
# BIND_NOW, the stack protector, fortified functions). The presets release and package turn it
# on, so the test run's build is the one its packages are made from, hardened as
# dpkg-buildpackage hardens the source package's. dpkg-buildpackage passes these flags in the
# environment itself, so debian/rules leaves the option off.
option(SCREWJACK_DEBIAN_BUILD_FLAGS "Build with dpkg-buildflags' flags (debian/rules' hardening)" OFF)
if(NOT SCREWJACK_DEBIAN_BUILD_FLAGS)
    return()
endif()

set(rules ${PROJECT_SOURCE_DIR}/debian/rules)
if(NOT EXISTS ${rules})
    message(FATAL_ERROR "SCREWJACK_DEBIAN_BUILD_FLAGS needs debian/rules, which this tree lacks")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${rules})
file(STRINGS ${rules} maint_options REGEX "^export DEB_BUILD_MAINT_OPTIONS *:?= *")
string(REGEX REPLACE "^export DEB_BUILD_MAINT_OPTIONS *:?= *" "" maint_options "${maint_options}")
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
# From the source folder, as dpkg-buildpackage runs it: the file-prefix map makes the source's
# paths relative in the debug information, so the programs do not depend on where it was built.
foreach(flags CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=${maint_options}
                ${DPKG_BUILDFLAGS} --get ${flags}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE debian_${flags} OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "Debian's build flags (${maint_options}): ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
# CMake takes no CPPFLAGS: the preprocessor's (_FORTIFY_SOURCE) go with the compiler's, as
# debhelper passes them.
string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${debian_LDFLAGS}")
endforeach()
