/* Loaded into every Wine process that qemu-i386 runs (tests/wine/wine32_qemu.sh). It does two things that Wine
   needs and qemu-i386 7.2 does not give:
   - Wine's preloader cannot run under qemu, and without it Wine reserves its address ranges by halving them down
     to 64 KiB blocks, each try a slow search inside qemu: minutes for every process. Here the ranges are reserved
     in a few large blocks and handed to Wine as the preloader would.
   - qemu leaves the trap number of a fault's signal context at -1, and Wine takes every such fault, even one it
     would handle (a guard page), for an illegal instruction. Faults that qemu delivers as SIGSEGV are page
     faults; their error code is right. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stddef.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <ucontext.h>

struct preload_info {
  void* addr;
  size_t size;
};

static struct preload_info reserved[8];

static void reserve(unsigned long start, unsigned long end, int* count) {
  while (end - start >= 0x100000) {
    const size_t size = end - start;
    void* got = mmap((void*)start, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (got == (void*)start) {
      reserved[(*count)++] = (struct preload_info){got, size};
      return;
    }
    if (got != MAP_FAILED) munmap(got, size);
    end = start + ((size / 2) & ~0xffffUL);
  }
}

__attribute__((constructor)) static void reserve_wine_ranges(void) {
  struct preload_info** wine_slot = dlsym(RTLD_DEFAULT, "wine_main_preload_info");
  int count = 0;
  unsetenv("LD_PRELOAD"); /* the host's own programs that Wine starts (its loader script) must not see it */
  if (!wine_slot) return;
  reserve(0x00010000, 0x00110000, &count); /* DOS area */
  reserve(0x00110000, 0x30000000, &count); /* low memory, below where qemu puts the libraries and stack */
  reserve(0x7f000000, 0xffff0000, &count); /* Wine's own heaps and the large-address-aware space */
  *wine_slot = reserved;
}

static void (*wine_fault_handler)(int, siginfo_t*, void*);

static void fault_with_trap_number(int signal, siginfo_t* info, void* context) {
  ucontext_t* uc = context;
  if (uc->uc_mcontext.gregs[REG_TRAPNO] == -1) uc->uc_mcontext.gregs[REG_TRAPNO] = 14; /* page fault */
  wine_fault_handler(signal, info, context);
}

int sigaction(int signal, const struct sigaction* action, struct sigaction* old) {
  static int (*real_sigaction)(int, const struct sigaction*, struct sigaction*);
  if (!real_sigaction) real_sigaction = dlsym(RTLD_NEXT, "sigaction");
  if (signal == SIGSEGV && action && (action->sa_flags & SA_SIGINFO)) {
    struct sigaction wrapped = *action;
    wine_fault_handler = action->sa_sigaction;
    wrapped.sa_sigaction = fault_with_trap_number;
    return real_sigaction(signal, &wrapped, old);
  }
  return real_sigaction(signal, action, old);
}
