# Every outside library the engine layer builds on. Game code never links these directly.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(Freetype REQUIRED)
find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(pugixml REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)
# Unicode case mapping (upper-cased banners in every language).
pkg_check_modules(ICU_UC REQUIRED IMPORTED_TARGET icu-uc)
# Desktop notifications; without the library they are only written to the log.
pkg_check_modules(LIBNOTIFY IMPORTED_TARGET libnotify)

# stb is header-only for our purposes (stb_image, stb_image_write); the .c glue lives in platform.
set(STB_INCLUDE_DIR /usr/include/stb)

# Dear ImGui ships as a static library without backends; the SDL2 and OpenGL 3 backends are
# compiled from the package's example sources.
find_library(IMGUI_LIBRARY NAMES imgui REQUIRED)
set(IMGUI_INCLUDE_DIR /usr/include/imgui)
set(IMGUI_BACKEND_DIR /usr/share/doc/libimgui-dev/examples/backends)
