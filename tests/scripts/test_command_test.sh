#!/usr/bin/env bash
# scripts/test on a tiny stand-in project: the terminal gets a line and
# CTest's summary per build tree while everything else goes to the tree's
# test.log; a step that takes long says how far it has come every so often;
# a failing test or a broken build prints its part of the log and ends the
# command with a non-zero status before the next tree, as does a tree
# without tests. It also shares a build tree made by a plain
# `cmake -S . -B build` (Makefiles).
#
#   test_command_test.sh SOURCE_DIR
set -u
source_dir=${1:?usage: test_command_test.sh SOURCE_DIR}
source "$(dirname "$0")/../support/scratch.sh"
show=out
has() { grep -qF -- "$1" "$work/out"; }

mkdir "$work/scripts"
cp "$source_dir/scripts/test" "$source_dir/scripts/configure" "$work/scripts/"
printf '#!/bin/sh\n' >"$work/scripts/bootstrap"
chmod +x "$work/scripts/bootstrap"
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(StandIn NONE)
enable_testing()
add_custom_target(chatter ALL COMMAND ${CMAKE_COMMAND} -E echo "building the stand-in")
if(DEFINED ENV{STAND_IN_BREAK_BUILD})
  add_custom_target(broken ALL COMMAND ${CMAKE_COMMAND} -E echo "broken.cpp:1:1: error: stand-in fault"
                            COMMAND false)
endif()
if(DEFINED ENV{STAND_IN_SLOW})
  add_custom_target(slow ALL COMMAND sleep 3 DEPENDS chatter)
  add_test(NAME slow COMMAND sleep 3)
  set_tests_properties(slow PROPERTIES TIMEOUT 10)
endif()
if(DEFINED ENV{STAND_IN_NO_TESTS})
  return()
endif()
add_test(NAME passes COMMAND sh -c "echo passing-test-output")
add_test(NAME skipped COMMAND sh -c "exit 77")
set_tests_properties(passes skipped PROPERTIES TIMEOUT 10 SKIP_RETURN_CODE 77)
if(DEFINED ENV{STAND_IN_FAIL_TEST})
  add_test(NAME fails COMMAND sh -c "echo 'expected 1, got 2'; exit 1")
  set_tests_properties(fails PROPERTIES TIMEOUT 10)
endif()
CMAKE

# A tree made by hand first: the script must keep its generator.
cmake -S "$work" -B "$work/build" >/dev/null 2>&1 || fail "the plain configure failed"

"$work/scripts/test" >"$work/out" 2>&1 || fail "a passing suite exited $?"
[ "$(grep -c '^== ' "$work/out")" = 3 ] || fail "not one line per build tree"
[ "$(grep -cF '100% tests passed, 0 tests failed out of 2' "$work/out")" = 3 ] ||
  fail "not CTest's summary line for each tree"
has 'skipped (Skipped)' || fail "the skipped test is not named"
! has passing-test-output || fail "a passing test's output reached the terminal"
! has 'building the stand-in' || fail "build output reached the terminal"
[ "$(wc -l <"$work/out")" -le 30 ] || fail "too many lines"
for dir in build build-asan build-fuzz; do
  grep -qF 'building the stand-in' "$work/$dir/test.log" || fail "$dir/test.log lacks the build output"
done
grep -q 'CMAKE_GENERATOR:INTERNAL=Unix Makefiles' "$work/build/CMakeCache.txt" ||
  fail "the hand-made tree lost its generator"

# Slow steps say how far they have come, on the terminal only; every line
# names its tree, what it does and the count so far.
STAND_IN_SLOW=1 RIVO_PROGRESS_SECONDS=1 "$work/scripts/test" >"$work/out" 2>&1 ||
  fail "a slow suite exited $?"
grep -qE '^   build-asan: building, \[[0-9]+/[0-9]+\] after [0-9]+ s$' "$work/out" ||
  fail "no progress line with the step count while building"
grep -qE '^   build-asan: testing, [0-9]+ tests run after [0-9]+ s$' "$work/out" ||
  fail "no progress line with the tests run so far while testing"
[ "$(grep -cF '100% tests passed, 0 tests failed out of 3' "$work/out")" = 3 ] ||
  fail "the slow suite lost its summary lines"
! grep -q ' after [0-9]* s$' "$work/build-asan/test.log" || fail "progress lines reached the log"

STAND_IN_FAIL_TEST=1 "$work/scripts/test" >"$work/out" 2>&1 && fail "a failing test exited 0"
has 'expected 1, got 2' || fail "the failing test's output is not shown"
has 'tests failed out of 3' || fail "no CTest summary line"
has 'fails (Failed)' || fail "the failed test is not named"
! has passing-test-output || fail "a passing test's output reached the terminal"
! has '== build-asan' || fail "the command went on after a failing tree"

STAND_IN_BREAK_BUILD=1 "$work/scripts/test" >"$work/out" 2>&1 && fail "a broken build exited 0"
has 'error: stand-in fault' || fail "the build error is not shown"
! has 'tests passed' || fail "tests ran after a broken build"
# A tree without tests would print no summary line: that fails too.
STAND_IN_NO_TESTS=1 "$work/scripts/test" >"$work/out" 2>&1 && fail "a suite without tests exited 0"
has 'No tests were found' || fail "the missing tests are not reported"
echo "test command: ok"
