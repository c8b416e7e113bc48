# The version of the installed package, as its own version file gives it.
include(/usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
