# 32-bit x86 Linux, built with the host's multilib GCC (-m32). The tests run through qemu-i386, since the kernel
# here runs no 32-bit code itself: this is how the core's and the window description's code is seen working with
# 32-bit pointers, size_t and long, as in the 32-bit Windows program.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -m32)

find_program(KOUSUAN_QEMU_I386 qemu-i386 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${KOUSUAN_QEMU_I386})

# The pointer width that the tests check their programs really run with.
set(KOUSUAN_TARGET_POINTER_BITS 32)
