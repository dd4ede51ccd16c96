#pragma once

#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

/// Takes from this thread, as long as it lives, the power to read and write what the permissions forbid.
class AsAnyUser {
 public:
  AsAnyUser() {
    if (syscall(SYS_capget, &header, saved) != 0) return;
    __user_cap_data_struct reduced[2] = {saved[0], saved[1]};
    reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH | 1u << CAP_FOWNER);
    syscall(SYS_capset, &header, reduced);
  }
  ~AsAnyUser() { syscall(SYS_capset, &header, saved); }

 private:
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved[2]{};
};

/// No file may grow past a few bytes, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_IGN);
    const rlimit tiny{16, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &saved); }

 private:
  rlimit saved{};
};

/// Makes the whole process, every thread of it, act as a user who may read the data folder but not write to it.
class AsAnotherUser {
 public:
  AsAnotherUser() {
    constexpr uid_t kNobody = 65534;
    (void)!seteuid(kNobody);
  }
  ~AsAnotherUser() { (void)!seteuid(saved); }

 private:
  uid_t saved = geteuid();
};
