// The book's tests run with a Qt application (Qt SQL loads its driver as a plug-in) and, where
// they may, in a mount namespace of their own: the read-only and the full file systems a test
// mounts vanish with the process, whatever becomes of it.

#include <QCoreApplication>

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {
void UseOwnMountNamespace() {
#if defined(__linux__)
    if (geteuid() == 0 && unshare(CLONE_NEWNS) == 0) {
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
    }
#endif
}
} // namespace

int main(int argc, char* argv[]) {
    UseOwnMountNamespace();
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
