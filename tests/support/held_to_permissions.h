#pragma once

#include <array>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace duskhold {

/// While it lives, this thread is held to the files' permissions as anyone else is, even when it runs as root.
class HeldToPermissions {
public:
    HeldToPermissions() {
        syscall(SYS_capget, &header_, usual_.data());
        auto humble = usual_;
        humble[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, humble.data());
    }

    ~HeldToPermissions() { syscall(SYS_capset, &header_, usual_.data()); }

    HeldToPermissions(const HeldToPermissions&) = delete;
    HeldToPermissions& operator=(const HeldToPermissions&) = delete;

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> usual_{};
};

} // namespace duskhold
