# velmora_add_test(<name> SOURCES ... LIBS ... [GUI])
# GUI tests run on the offscreen platform so CI needs no display.
function(velmora_add_test name)
    cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    target_compile_definitions(${name} PRIVATE VELMORA_TEST_DIR="${CMAKE_SOURCE_DIR}/tests"
                               VELMORA_CORPUS_DIR="${CMAKE_SOURCE_DIR}/../shared/corpus")
    add_test(NAME ${name} COMMAND ${name})
    if(T_GUI)
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
endfunction()
