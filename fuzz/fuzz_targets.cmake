# One libFuzzer program per target, each over the data layer it reads.
file(GLOB fuzz_targets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
foreach(source ${fuzz_targets})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source} ${CMAKE_SOURCE_DIR}/fuzz/fuzz_input.cpp)
  target_link_libraries(${name} PRIVATE quorbit_data quorbit_terminal)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endforeach()
