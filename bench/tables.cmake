# bench_tables: the batch's three hash tables on their own (Google Benchmark).
find_package(benchmark REQUIRED)
add_executable(bench_tables ${CMAKE_CURRENT_LIST_DIR}/bench_tables.cpp)
target_link_libraries(bench_tables PRIVATE morvane_batch Qt6::Core benchmark::benchmark)
