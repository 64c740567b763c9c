# Testing the Windows builds on this Linux machine. Only the 64-bit build can run here (the kernel runs no 32-bit
# code): with KOUSUAN_WINE_TESTS its programs run under 64-bit Wine, through the cross-compiling emulator, in a
# prefix of the build's own (tests/wine/wine_prefix.sh) that the wine_prefix fixture keeps one wineserver alive
# for. Without it (the 32-bit build) tests are only compiled, and what runs is the check of every program's
# imports.
option(KOUSUAN_WINE_TESTS "Run the Windows programs' tests under 64-bit Wine" OFF)
# The 32-bit build can run after all under Debian's 32-bit Wine, every process of it in qemu-i386
# (tests/wine/wine32_qemu.sh); only on request, since that downloads and prepares about 140 MB once and Wine's
# helper processes are not dependable there.
option(KOUSUAN_QEMU_WINE_TESTS "Run the 32-bit window's Generate under 32-bit Wine through qemu-i386" OFF)

set(KOUSUAN_WINE_FOLDER ${CMAKE_BINARY_DIR}/wine)
set(KOUSUAN_WINE_SCRIPT ${CMAKE_SOURCE_DIR}/tests/wine/wine_prefix.sh)

if(KOUSUAN_WINE_TESTS)
  # `wine/run program.exe [arguments]` runs a program of this build in the test prefix, for tests, benchmarks and
  # a look by hand alike.
  file(WRITE ${KOUSUAN_WINE_FOLDER}/run "#!/bin/sh\nexec '${KOUSUAN_WINE_SCRIPT}' run '${KOUSUAN_WINE_FOLDER}' \"$@\"\n")
  file(CHMOD ${KOUSUAN_WINE_FOLDER}/run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                    WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KOUSUAN_WINE_FOLDER}/run)
endif()

# The private print spooler of the print tests (tests/print/cups_fixture.sh), here with a queue that takes the
# PostScript that Wine's printer driver sends. Its folder sits in the build tree, unless that path would be too
# long for the socket's name.
set(KOUSUAN_WINE_SPOOLER ${KOUSUAN_WINE_FOLDER}/spooler)
string(LENGTH "${KOUSUAN_WINE_SPOOLER}/run/cups.sock" socket_length)
if(socket_length GREATER 100)
  string(MD5 build_hash "${CMAKE_BINARY_DIR}")
  string(SUBSTRING "${build_hash}" 0 12 build_hash)
  set(KOUSUAN_WINE_SPOOLER /tmp/kousuan-wine-spooler-${build_hash})
endif()

# Tests under Wine take turns on what a prefix holds for them: its display, on which a test's windows take the
# focus and the foreground, and its list of printers, which every program that loads the spooler's library rewrites
# from the print spooler it is shown (the print tests' private one, or none). Such a test holds the lock named after
# its prefix (wine_prefix, wine_prefix_<dpi>dpi), so `ctest -j` is safe; a program that opens no window and does not
# print (KEEPS_TO_ITSELF) shares only the prefix's server and runs beside them.

# Adds a test that runs under Wine: COMMAND names a program target of this build (the emulator runs it) or a
# script that calls `${KOUSUAN_WINE_FOLDER}/run` itself. The test shares the prefix and its kept-alive server.
# Does nothing in a build whose programs cannot run here.
#   kousuan_add_wine_test(<name> [KEEPS_TO_ITSELF] COMMAND ...)
function(kousuan_add_wine_test name)
  if(NOT KOUSUAN_WINE_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "KEEPS_TO_ITSELF" "" "")
  add_test(NAME ${name} ${arg_UNPARSED_ARGUMENTS})
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
  if(NOT arg_KEEPS_TO_ITSELF)
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK wine_prefix)
  endif()
endfunction()

# The folder of a copy of the prefix whose screen has <dpi> dots per inch (Windows' display scaling: 144 is 150 %,
# 192 is 200 %), with a server and display of its own, made and started for the tests that need it (the fixture
# wine_prefix_<dpi>dpi); <folder>/run runs a program there, for tests and by hand.
function(kousuan_wine_folder_at_dpi dpi out_folder)
  set(folder ${KOUSUAN_WINE_FOLDER}-${dpi}dpi)
  set(${out_folder} ${folder} PARENT_SCOPE)
  get_property(fixture_added GLOBAL PROPERTY kousuan_wine_${dpi}dpi)
  if(fixture_added OR NOT KOUSUAN_WINE_TESTS)
    return()
  endif()
  set_property(GLOBAL PROPERTY kousuan_wine_${dpi}dpi ON)
  file(WRITE ${folder}/run "#!/bin/sh\nexec '${KOUSUAN_WINE_SCRIPT}' run '${folder}' \"$@\"\n")
  file(CHMOD ${folder}/run PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                       WORLD_EXECUTE)
  add_test(NAME wine_prefix_${dpi}dpi_start COMMAND ${KOUSUAN_WINE_SCRIPT} start ${folder} ${dpi} ${KOUSUAN_WINE_FOLDER})
  add_test(NAME wine_prefix_${dpi}dpi_stop COMMAND ${KOUSUAN_WINE_SCRIPT} stop ${folder})
  # The copy is made from the prefix while no test uses it.
  set_tests_properties(wine_prefix_${dpi}dpi_start PROPERTIES FIXTURES_SETUP wine_prefix_${dpi}dpi TIMEOUT 300
                                                              RESOURCE_LOCK wine_prefix)
  set_tests_properties(wine_prefix_${dpi}dpi_stop PROPERTIES FIXTURES_CLEANUP wine_prefix_${dpi}dpi)
endfunction()

# Adds a test like kousuan_add_wine_test that runs in the copy of the prefix whose screen has <dpi> dots per inch:
#   kousuan_add_wine_test_at_dpi(<dpi> <name> [KEEPS_TO_ITSELF] COMMAND <program target or .exe, or script> ...)
# A program is run there; a script calls `<folder>/run` itself (kousuan_wine_folder_at_dpi).
function(kousuan_add_wine_test_at_dpi dpi name)
  if(NOT KOUSUAN_WINE_TESTS)
    return()
  endif()
  kousuan_wine_folder_at_dpi(${dpi} folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "KEEPS_TO_ITSELF" "" "COMMAND")
  list(POP_FRONT arg_COMMAND program)
  if(TARGET ${program})
    set(program ${folder}/run $<TARGET_FILE:${program}>)
  elseif(program MATCHES "\\.exe$")
    set(program ${folder}/run ${program})
  endif()
  add_test(NAME ${name} COMMAND ${program} ${arg_COMMAND})
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix_${dpi}dpi)
  if(NOT arg_KEEPS_TO_ITSELF)
    set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK wine_prefix_${dpi}dpi)
  endif()
endfunction()

# Adds a test like kousuan_add_wine_test (or, with DPI, like kousuan_add_wine_test_at_dpi) whose Windows programs
# print on the private spooler's queue "capture", Wine's default printer there. The jobs land in the folder that
# KOUSUAN_PRINT_JOBS names, each as <job>.ps with <job>.title beside it; tests/wine/print_jobs.sh reads them.
# Print tests take turns on the spooler.
#   kousuan_add_wine_print_test(<name> [DPI <dpi>] COMMAND ...)
function(kousuan_add_wine_print_test name)
  if(NOT KOUSUAN_WINE_TESTS)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DPI" "")
  if(arg_DPI)
    kousuan_add_wine_test_at_dpi(${arg_DPI} ${name} ${arg_UNPARSED_ARGUMENTS})
  else()
    kousuan_add_wine_test(${name} ${arg_UNPARSED_ARGUMENTS})
  endif()
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED print_spooler)
  set_property(TEST ${name} APPEND PROPERTY RESOURCE_LOCK print_spooler)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
               "CUPS_SERVER=${KOUSUAN_WINE_SPOOLER}/run/cups.sock" "CUPS_SERVERROOT=${KOUSUAN_WINE_SPOOLER}/client"
               "KOUSUAN_PRINT_JOBS=${KOUSUAN_WINE_SPOOLER}/jobs")
endfunction()

# Registers each GoogleTest case of a test program as its own test, run under Wine; further arguments go to
# gtest_discover_tests (PROPERTIES last). The cases are listed when the tests run rather than at build time, so
# that the build itself never starts Wine.
#   kousuan_add_wine_gtests(<target> [KEEPS_TO_ITSELF] ...)
function(kousuan_add_wine_gtests target)
  if(NOT KOUSUAN_WINE_TESTS)
    return()
  endif()
  include(GoogleTest)
  cmake_parse_arguments(PARSE_ARGV 1 arg "KEEPS_TO_ITSELF" "" "PROPERTIES")
  set(lock RESOURCE_LOCK wine_prefix)
  if(arg_KEEPS_TO_ITSELF)
    set(lock)
  endif()
  gtest_discover_tests(${target} ${arg_UNPARSED_ARGUMENTS} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 300
                       PROPERTIES FIXTURES_REQUIRED wine_prefix ${lock} ${arg_PROPERTIES})
endfunction()

# Checks that a program imports nothing but DLLs that every Windows has (the C++ runtime is linked in), and, with
# SUBSYSTEM gui or console, that it is built for that subsystem.
function(kousuan_check_imports target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUBSYSTEM" "")
  add_test(NAME ${target}_imports
           COMMAND ${CMAKE_SOURCE_DIR}/tests/windows/check_imports.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:${target}>
                   ${arg_SUBSYSTEM})
endfunction()
