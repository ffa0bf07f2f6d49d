# Fails when a test's name is longer than NAJVECA characters, so that every line of
# CTest's output (counter, name, dots, outcome, time) fits in 120 columns.
#   cmake -DDIREKTORIJ=<build dir> -DNAJVECA=<n> -P imena_testova.cmake
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} -N --test-dir ${DIREKTORIJ}
  OUTPUT_VARIABLE popis RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest -N failed: ${popis}")
endif()
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]*" redovi "${popis}")
set(predugi "")
foreach(red IN LISTS redovi)
  string(REGEX REPLACE "^Test +#[0-9]+: " "" ime "${red}")
  string(LENGTH "${ime}" duzina)
  if(duzina GREATER NAJVECA)
    string(APPEND predugi "\n  ${ime} (${duzina})")
  endif()
endforeach()
if(predugi)
  message(FATAL_ERROR "test names longer than ${NAJVECA} characters; shorten the row or test name:${predugi}")
endif()
