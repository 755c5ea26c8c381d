// Permission bits that bind the running thread even when it runs as root.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tolvix::test {

// While it lives, the calling thread sets aside the capabilities that let root read and write
// files whatever their permission bits say, so a read-only file or folder refuses it as it
// refuses its owner; they come back with the object. An ordinary user has none to set aside.
// The capabilities stay permitted throughout, which is what lets them be taken back.
class PermissionsBind {
  public:
    PermissionsBind() {
        if (::syscall(SYS_capget, &header_, saved_) != 0) {
            return;
        }
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        for (const unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            lowered[cap / 32].effective &= ~(1U << (cap % 32));
        }
        held_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~PermissionsBind() {
        if (held_) {
            ::syscall(SYS_capset, &header_, saved_);
        }
    }
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;

    // Whether the permission bits now bind this thread.
    bool Held() const { return held_; }

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool held_ = false;
};

} // namespace tolvix::test
