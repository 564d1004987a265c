# nlohmann/json for a cross build. The library is headers only, so Debian's copy on the build
# machine (package nlohmann-json3-dev) serves any target; only its own folder is copied into
# the build tree, so that none of the build machine's other headers reach the target's compiler.
find_path(nlohmann_json_BUILD_MACHINE_INCLUDE nlohmann/json.hpp
  PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(nlohmann_json REQUIRED_VARS nlohmann_json_BUILD_MACHINE_INCLUDE)

if(nlohmann_json_FOUND AND NOT TARGET nlohmann_json::nlohmann_json)
  set(headers ${CMAKE_BINARY_DIR}/build-machine-headers)
  file(COPY ${nlohmann_json_BUILD_MACHINE_INCLUDE}/nlohmann DESTINATION ${headers})
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${headers})
endif()
