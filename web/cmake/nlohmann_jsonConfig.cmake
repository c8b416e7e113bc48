# Debian's nlohmann-json for the WebAssembly build. The header-only library is used as the
# package installs it, but through a folder of its own: adding /usr/include itself would put the
# system's C library headers in front of emscripten's.
if(NOT TARGET nlohmann_json::nlohmann_json)
    set(_screwjack_json_include "${CMAKE_BINARY_DIR}/nlohmann-json-include")
    file(MAKE_DIRECTORY "${_screwjack_json_include}")
    file(CREATE_LINK /usr/include/nlohmann "${_screwjack_json_include}/nlohmann" SYMBOLIC)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${_screwjack_json_include}"
        INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${_screwjack_json_include}")
endif()
