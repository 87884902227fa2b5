// SPDX-License-Identifier: MIT
#include "alias_folder.h"

#include "owner_lock.h"
#include "readable_path.h"

#include "posix/descriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace kernel32 {

namespace {

// Room kept after the folder's path for "/", an owner's token and a name.
constexpr size_t kRoomForName = 40;
constexpr size_t kLongestPath = 255;

using posix::Descriptor;

// The user's own folder, entered by nobody else.
bool privateFolder(int fd)
{
    struct stat info = {};
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
        (info.st_mode & 07777) == 0700;
}

// A folder in which nobody but its owner may rename or remove what the user
// puts there: not writable by others, or sticky.
bool steadyParent(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode))
        return false;
    const bool othersWrite = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return (info.st_uid == ::geteuid() || info.st_uid == 0) && (!othersWrite || (info.st_mode & S_ISVTX));
}

// The folder `name` in `parent`, made if missing; nothing unless private.
Descriptor privateChild(int parent, const char* name)
{
    ::mkdirat(parent, name, 0700);
    Descriptor child(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return child && privateFolder(child.get()) ? std::move(child) : Descriptor();
}

struct Folder {
    Descriptor descriptor;
    std::string path;
    std::string chosenFor;  // the XDG_RUNTIME_DIR it was chosen under
    pid_t freshFor = 0;     // the process whose fresh folder it is, if it is one
    dev_t device = 0;
    ino_t inode = 0;
    std::optional<OwnerLock> owner;  // the process's claim on it
};

bool usable(Folder& folder)
{
    struct stat info = {};
    if (!folder.descriptor || !readable(folder.path) || folder.path.size() + kRoomForName > kLongestPath ||
        ::fstat(folder.descriptor.get(), &info) != 0)
        return false;
    folder.device = info.st_dev;
    folder.inode = info.st_ino;
    return true;
}

// The path still leads to the folder we hold.
bool stillThere(const Folder& folder)
{
    struct stat info = {};
    return folder.descriptor && ::lstat(folder.path.c_str(), &info) == 0 && info.st_dev == folder.device &&
        info.st_ino == folder.inode;
}

std::string runtimeSetting()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime == '/' ? std::string(runtime) : std::string();
}

Folder usualFolder(const std::string& runtime)
{
    const std::string parent = runtime.empty() ? std::string("/tmp") : runtime;
    const std::string top = runtime.empty() ? "mado-" + std::to_string(::geteuid()) : std::string("mado");
    Folder folder;
    folder.path = parent + "/" + top + "/short";
    const Descriptor above(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!above || !steadyParent(above.get()))
        return folder;
    const Descriptor ours = privateChild(above.get(), top.c_str());
    if (ours)
        folder.descriptor = privateChild(ours.get(), "short");
    return folder;
}

const std::string& freshPrefix()
{
    static const std::string prefix = "mado-" + std::to_string(::geteuid()) + "-";
    return prefix;
}

// A folder of a fresh name in /tmp, for this process alone. Made and then
// found unusable (no descriptor left to open it with), it is removed, so
// that trying again does not leave one behind each time.
Folder freshFolder()
{
    std::string path = "/tmp/" + freshPrefix() + "XXXXXX";
    Folder folder;
    if (!::mkdtemp(path.data()))
        return folder;
    folder.path = path;
    folder.freshFor = ::getpid();
    folder.descriptor = Descriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.descriptor && !privateFolder(folder.descriptor.get()))
        folder.descriptor = Descriptor();
    if (!folder.descriptor)
        ::rmdir(path.c_str());
    return folder;
}

// The owner's token a link's name starts with; empty when it has none.
std::string tokenOf(const std::string& name)
{
    const size_t dash = name.find('-');
    return dash == std::string::npos ? std::string() : name.substr(0, dash);
}

// What a sweep found of the folder's owners.
struct Owners {
    bool seen = false;  // a lock file was there
    bool left = false;  // one of them is held
};

// Removes the links of owners that are gone (owner_lock.h) with their lock
// files, and the links to files that are gone. Only links and lock files:
// whatever else is there was not put there by us.
Owners sweep(int folder)
{
    Owners owners;
    DIR* listing = ::fdopendir(::dup(folder));
    if (!listing)
        return {.seen = true, .left = true};
    std::map<std::string, Owner> known;
    const auto ownerOnce = [&](const std::string& token) {
        if (token.empty())
            return Owner::none;
        const auto [at, fresh] = known.try_emplace(token, Owner::none);
        if (fresh)
            at->second = ownerOf(folder, token);
        return at->second;
    };
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        struct stat info = {};
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISREG(info.st_mode) && name.size() > kLockSuffix.size() && name.ends_with(kLockSuffix)) {
            ownerOnce(name.substr(0, name.size() - kLockSuffix.size()));
        } else if (S_ISLNK(info.st_mode)) {
            const bool dangling = ::fstatat(folder, name.c_str(), &info, 0) != 0;
            if (dangling || ownerOnce(tokenOf(name)) != Owner::living)
                ::unlinkat(folder, name.c_str(), 0);
        }
    }
    for (const auto& [token, owner] : known) {
        owners.seen = owners.seen || owner != Owner::none;
        owners.left = owners.left || owner == Owner::living;
    }
    ::closedir(listing);
    return owners;
}

// Removes the fresh folders of the user's processes that are gone: those
// whose owners have all gone, once their links are swept.
void sweepFreshFolders()
{
    const Descriptor tmp(::open("/tmp", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* listing = tmp ? ::fdopendir(::dup(tmp.get())) : nullptr;
    if (!listing)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        if (!std::string_view(entry->d_name).starts_with(freshPrefix()))
            continue;
        const Descriptor folder(::openat(tmp.get(), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder || !privateFolder(folder.get()))
            continue;
        const Owners owners = sweep(folder.get());
        if (owners.seen && !owners.left)
            ::unlinkat(tmp.get(), entry->d_name, AT_REMOVEDIR);
    }
    ::closedir(listing);
}

std::string readLink(int folder, const std::string& name)
{
    std::string text(4096, '\0');
    const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return text;
}

class Aliases {
public:
    ~Aliases()
    {
        std::unique_lock lock(mutex_, std::try_to_lock);
        if (lock)
            release();
    }

    std::optional<std::string> linkTo(const std::string& target, const std::string& name)
    {
        std::lock_guard lock(mutex_);
        if (owner_ != ::getpid()) {
            owner_ = ::getpid();
            made_.clear();
            // The claim of the process this one was forked from stays its own.
            if (folder_.owner)
                folder_.owner->abandon();
            folder_.owner.reset();
        }
        if (!choose())
            return std::nullopt;
        if (std::optional<std::string> made = linkIn(target, name))
            return made;
        // No room for a link where the folder is (a full disk): a fresh
        // folder, elsewhere, may have it.
        if (folder_.freshFor == owner_ || !take(freshFolder(), folder_.chosenFor))
            return std::nullopt;
        return linkIn(target, name);
    }

private:
    // The link named `name` to `target` in the folder held, made or found.
    std::optional<std::string> linkIn(const std::string& target, const std::string& name)
    {
        const int folder = folder_.descriptor.get();
        const std::string prefix = folder_.owner->token() + "-";
        const std::string link = prefix + name;
        const std::string path = folder_.path + "/" + link;
        if (readLink(folder, link) == target) {
            remember(link);
            return path;
        }
        // Made beside it and renamed over it, so that a link of that name
        // is never missing while it is remade.
        const std::string fresh = prefix + "new";
        ::unlinkat(folder, fresh.c_str(), 0);
        if (::symlinkat(target.c_str(), folder, fresh.c_str()) != 0)
            return std::nullopt;
        if (::renameat(folder, fresh.c_str(), folder, link.c_str()) != 0) {
            ::unlinkat(folder, fresh.c_str(), 0);
            return std::nullopt;
        }
        remember(link);
        return path;
    }

    // Holds a usable folder, claimed: the one held, while its path still
    // leads there and the setting it was chosen under stands, else the
    // usual one, else a fresh one.
    bool choose()
    {
        const std::string runtime = runtimeSetting();
        if (stillThere(folder_) && folder_.chosenFor == runtime &&
            (folder_.owner || (folder_.owner = OwnerLock::claim(folder_.descriptor.get()))))
            return true;
        release();
        sweepFreshFolders();
        return take(usualFolder(runtime), runtime) || take(freshFolder(), runtime);
    }

    // Holds `folder`, chosen under the setting `runtime`, when it is usable
    // and can be claimed, and sweeps it.
    bool take(Folder folder, const std::string& runtime)
    {
        release();
        folder_ = std::move(folder);
        if (!usable(folder_) || !(folder_.owner = OwnerLock::claim(folder_.descriptor.get()))) {
            release();
            folder_ = Folder();
            return false;
        }
        folder_.chosenFor = runtime;
        sweep(folder_.descriptor.get());
        return true;
    }

    // Removes the process's links and its claim from the folder held, and
    // the folder itself when it is the process's fresh one.
    void release()
    {
        if (folder_.descriptor && owner_ == ::getpid()) {
            for (const std::string& name : made_)
                ::unlinkat(folder_.descriptor.get(), name.c_str(), 0);
            if (folder_.owner)
                folder_.owner->release(folder_.descriptor.get());
        }
        made_.clear();
        folder_.owner.reset();
        if (folder_.freshFor == ::getpid() && stillThere(folder_))
            ::rmdir(folder_.path.c_str());
    }

    // Keeps the process's links to the last few: the oldest goes.
    void remember(const std::string& link)
    {
        for (auto it = made_.begin(); it != made_.end(); ++it)
            if (*it == link) {
                made_.erase(it);
                break;
            }
        made_.push_back(link);
        if (made_.size() > kLinksPerProcess) {
            ::unlinkat(folder_.descriptor.get(), made_.front().c_str(), 0);
            made_.pop_front();
        }
    }

    std::mutex mutex_;
    Folder folder_;
    pid_t owner_ = 0;
    std::deque<std::string> made_;
};

Aliases& aliases()
{
    static Aliases value;
    return value;
}

}  // namespace

std::optional<std::string> linkTo(const std::string& target, const std::string& name)
{
    return aliases().linkTo(target, name);
}

}  // namespace kernel32
