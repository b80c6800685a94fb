# bench_media: renaming 10,000 HEIC and 10,000 MP4 files by the date taken,
# Morvane's unattended run beside a floor using the same readers, and exiftool.
add_executable(bench_media ${CMAKE_CURRENT_LIST_DIR}/bench_media.cpp)
target_include_directories(bench_media PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(bench_media PRIVATE morvane_metadata_linked Qt6::Core PkgConfig::EXIV2)
target_compile_definitions(bench_media PRIVATE MORVANE_BINARY="$<TARGET_FILE:morvane>"
  MORVANE_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
add_dependencies(bench_media morvane)
