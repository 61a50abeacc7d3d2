# Each folder under src/ builds <folder>_core from core/ (QtCore and QtSql only, so that no
# widget can creep into a domain operation) and <folder>_ui from ui/ (windows, dialogs,
# report layouts). Sources are picked up from the two folders.
#
# Qt's headers are precompiled once for all core libraries and once for all window libraries,
# so that a build on two cores stays short as the suite grows: a precompiled header is a few
# hundred megabytes, and one for each library cost every build minutes and gigabytes of disk.
add_library(tolvane_pch_core STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
target_link_libraries(tolvane_pch_core PUBLIC Qt6::Core Qt6::Sql)
target_precompile_headers(tolvane_pch_core PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_core.h)
add_library(tolvane_pch_ui STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_host.cpp)
target_link_libraries(tolvane_pch_ui PUBLIC Qt6::Sql Qt6::Widgets Qt6::PrintSupport)
target_precompile_headers(tolvane_pch_ui PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_ui.h)

function(tolvane_folder folder)
    cmake_parse_arguments(ARG "" "" "CORE_LIBS;UI_LIBS" ${ARGN})
    file(GLOB core_sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/core/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/core/*.h)
    add_library(${folder}_core STATIC ${core_sources})
    target_include_directories(${folder}_core PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${folder}_core PUBLIC Qt6::Core Qt6::Sql ${ARG_CORE_LIBS})
    target_precompile_headers(${folder}_core REUSE_FROM tolvane_pch_core)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/ui)
        file(GLOB ui_sources CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h
             ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.qrc)
        add_library(${folder}_ui STATIC ${ui_sources})
        target_link_libraries(${folder}_ui PUBLIC ${folder}_core Qt6::Widgets Qt6::PrintSupport
                              ${ARG_UI_LIBS})
        target_precompile_headers(${folder}_ui REUSE_FROM tolvane_pch_ui)
    endif()
endfunction()

# One test executable per folder under tests/; CTest sees each test of it on its own, with a
# time-out, so that a test that waits for a dialog fails instead of holding up the suite.
set(TOLVANE_TEST_TIMEOUT 60 CACHE STRING "Seconds one test may take before CTest fails it")
function(tolvane_tests folder)
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    add_executable(test_${folder} ${test_sources})
    target_link_libraries(test_${folder} PRIVATE test_support ${ARGN})
    # Each test program has its own: Qt's test library defines its build folder as a macro,
    # which differs from one test program to the next.
    target_precompile_headers(test_${folder} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch_test.h)
    gtest_discover_tests(test_${folder}
                         DISCOVERY_MODE PRE_TEST
                         TEST_PREFIX "${folder}."
                         PROPERTIES TIMEOUT ${TOLVANE_TEST_TIMEOUT}
                                    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
