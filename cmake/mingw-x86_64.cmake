# 64-bit Windows.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
# The oldest Windows the program runs on, which tests/windows checks its imports against: the thread library's
# GetTickCount64 came with Vista.
set(KOUSUAN_OLDEST_WINDOWS vista)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
