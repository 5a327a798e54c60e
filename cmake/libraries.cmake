find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET sdl2 libpng freetype2 harfbuzz vorbisfile libnotify)
find_path(FONT_FOLDER Mplus2-ExtraBold.otf REQUIRED PATH_SUFFIXES share/fonts/opentype/mplus DOC "M PLUS 2's folder")

# What any file may include.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt glm::glm tsl::ordered_map)

# What only the engine and the platform layer may.
add_library(system_libraries INTERFACE)
target_link_libraries(system_libraries INTERFACE PkgConfig::SYSTEM nlohmann_json::nlohmann_json)
target_compile_definitions(system_libraries INTERFACE PANTORO_FONT_FOLDER="${FONT_FOLDER}")
