// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuse_drive.h"

#include "child_process.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/loop.h>
#include <sched.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace trackloom::testing {

namespace {

// Prefixes the child's output when setting up the drive was refused; runOnFuseDrive checks for it
// and strips it, leaving the reason.
constexpr std::string_view refusedMark = "\x01refused: ";

struct Recipe {
    // Makes the image; %s is its path.
    const char* make;
    // Mounts it; the first %s is the image or its loop device, the second the mount point.
    const char* mount;
    // Run as root, exfat-fuse asks for a block device: the image goes behind a loop device.
    bool needsLoopDevice;
};

// Each make command creates the image with truncate and then formats it; filledTwice puts the
// image path into both %s. Exfat and Ntfs images are 16M and Fat images are 32M. A value outside
// the enum throws.
Recipe recipeOf(FuseDriver driver) {
    switch (driver) {
    case FuseDriver::Exfat:
        return {"truncate -s 16M %s && mkfs.exfat %s", "mount.exfat-fuse %s %s", true};
    case FuseDriver::Ntfs:
        return {"truncate -s 16M %s && mkntfs -F -q -f %s", "ntfs-3g %s %s", false};
    case FuseDriver::Fat:
        return {"truncate -s 32M %s && mkfs.fat %s", "fusefat -o rw+ %s %s", false};
    }
    throw std::logic_error("unknown driver");
}

// Replaces the first %s with first and the next with second. It stops when the pattern runs out of
// %s. For example, "ntfs-3g %s %s" with "/t/image" and "/t/drive" gives "ntfs-3g /t/image
// /t/drive".
std::string filled(const char* pattern, const std::string& first, const std::string& second) {
    std::string text = pattern;
    for (const std::string* value : {&first, &second}) {
        const auto at = text.find("%s");
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, *value);
    }
    return text;
}

std::string filledTwice(const char* pattern, const std::string& value) {
    return filled(pattern, value, value);
}

// Runs the command through the shell with all output discarded. It is true only when std::system
// reports status 0.
bool quietly(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// A loop device for the image that the kernel detaches by itself once the driver, its last
// user, closes it: a crashed test leaves no device behind. Empty when none could be had.
std::string attachLoopDevice(const std::string& image, int& deviceFd) {
    // If either open fails, the loop condition stops the loop before its first pass and an empty
    // device name is returned.
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    const int backing = ::open(image.c_str(), O_RDWR | O_CLOEXEC);
    std::string device;
    // At most 20 tries, ending as soon as a device is attached.
    for (int attempt = 0; control >= 0 && backing >= 0 && attempt < 20 && device.empty();
         ++attempt) {
        // Asks the control device for the number of a free loop device; a negative answer ends the
        // tries.
        const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
        if (number < 0) {
            break;
        }
        const std::string path = "/dev/loop" + std::to_string(number);
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        // LOOP_CONFIGURE binds the backing file to the device in one call. LO_FLAGS_AUTOCLEAR
        // gives the detach-on-last-close behaviour described above.
        loop_config config{};
        config.fd = static_cast<__u32>(backing);
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        // Another test may have taken the same free device first.
        if (::ioctl(fd, LOOP_CONFIGURE, &config) == 0) {
            device = path;
            // The device's descriptor stays open for the caller, which holds it until the mount
            // has been tried.
            deviceFd = fd;
        } else {
            ::close(fd);
        }
    }
    if (control >= 0) {
        ::close(control);
    }
    // The backing descriptor can be closed here because a configured loop device holds its own
    // reference to the file.
    if (backing >= 0) {
        ::close(backing);
    }
    return device;
}

// Unmounts the point when it goes out of scope. Copying is deleted so one mount point is unmounted
// only once. The result of umount2 is ignored.
class Unmount {
  public:
    explicit Unmount(std::string point) : point_(std::move(point)) {}
    Unmount(const Unmount&) = delete;
    Unmount& operator=(const Unmount&) = delete;
    ~Unmount() { ::umount2(point_.c_str(), 0); }

  private:
    std::string point_;
};

std::string mountAndRun(FuseDriver driver, const std::string& folder,
                        const std::function<std::string(const std::string& root)>& work) {
    const Recipe recipe = recipeOf(driver);
    const std::string image = folder + "/image";
    const std::string point = folder + "/drive";
    // The new mount namespace comes first, so the mount stays inside the child. Making /
    // recursively private stops mounts from propagating back to the parent's namespace.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return std::string(refusedMark) + "a private mount namespace was refused";
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        return std::string(refusedMark) + "/dev/fuse cannot be opened";
    }
    if (!quietly(filledTwice(recipe.make, image))) {
        return std::string(refusedMark) + "cannot make the image: " + recipe.make;
    }
    // This overload of create_directory throws on failure instead of reporting it.
    std::filesystem::create_directory(point);
    int deviceFd = -1;
    std::string source = image;
    if (recipe.needsLoopDevice) {
        source = attachLoopDevice(image, deviceFd);
        if (source.empty()) {
            return std::string(refusedMark) + "no loop device could be attached";
        }
    }
    const bool mounted = quietly(filled(recipe.mount, source, point));
    // Closing the descriptor after mounting lets autoclear detach the device once the driver
    // closes it. If mounting failed and nothing else holds the device, it detaches at once.
    if (deviceFd >= 0) {
        ::close(deviceFd);
    }
    if (!mounted) {
        return std::string(refusedMark) + "mounting was refused: " + recipe.mount;
    }
    // unmount is declared after the mount succeeded, so it only exists for a real mount. Its
    // destructor runs as the function returns, after work has built its result.
    const Unmount unmount(point);
    // The root is passed with a trailing separator, as the header promises.
    return work(point + "/");
}

} // namespace

// The names match the mount commands in recipeOf; a value outside the enum gives an empty string.
const char* driverName(FuseDriver driver) {
    switch (driver) {
    case FuseDriver::Exfat:
        return "exfat-fuse";
    case FuseDriver::Ntfs:
        return "ntfs-3g";
    case FuseDriver::Fat:
        return "fusefat";
    }
    return "";
}

DriveRun runOnFuseDrive(FuseDriver driver,
                        const std::function<std::string(const std::string& root)>& work) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "trackloom-drive-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which works because the string's buffer is writable.
    if (!::mkdtemp(folder.data())) {
        throw std::runtime_error("cannot make a folder for the drive");
    }
    const ChildOutcome outcome = runInChild([&] { return mountAndRun(driver, folder, work); });
    std::error_code ignored;
    // The folder is removed before the outcome is checked, so a failed child leaves none behind;
    // removal errors are ignored.
    std::filesystem::remove_all(folder, ignored);
    // Throws when the child did not exit normally or exited with a nonzero status. A refusal is
    // reported through output, not as a failure.
    if (!outcome.exited || outcome.status != 0) {
        throw std::runtime_error("the child process on the drive failed");
    }
    if (outcome.output.starts_with(refusedMark)) {
        return {true, outcome.output.substr(refusedMark.size())};
    }
    return {false, outcome.output};
}

} // namespace trackloom::testing
