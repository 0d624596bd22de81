# The fuzz targets, fuzz/<name>.cpp, each defining the entry function LLVMFuzzerTestOneInput,
# and the support they all link. Included by fuzz/ (the libFuzzer programs) and by
# tests/fuzz_replay/ (the same entry functions over the kept inputs, in every test run).
set(mv_fuzz_targets cfg_image print_properties status_reply user_data_files driver_data_calls
  preset_text pic_calls)
set(mv_fuzz_dir ${CMAKE_CURRENT_LIST_DIR})

if(NOT TARGET mv_fuzz_support)
  add_library(mv_fuzz_support STATIC ${mv_fuzz_dir}/support/driver_calls.cpp
    ${mv_fuzz_dir}/support/sample_machine.cpp)
  target_include_directories(mv_fuzz_support PUBLIC ${mv_fuzz_dir})
  target_link_libraries(mv_fuzz_support PUBLIC mv_instance mv_sample_simulated)
endif()
