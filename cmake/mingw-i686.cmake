# 32-bit Windows, which every Windows PC runs.
set(CMAKE_SYSTEM_PROCESSOR i686)
# The oldest Windows the program runs on, which tests/windows checks its imports against.
set(KOUSUAN_OLDEST_WINDOWS xp)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
