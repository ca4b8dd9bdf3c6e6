/*
 * Runs vdrender as a child process and hands back its exit status and its output. Both output
 * streams go to a log file, which is read and removed after the child has ended. Unlike a pipe, a
 * file cannot fill up and block the child while the parent sits in waitpid.
 */
#include "vdrender_run.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace snapshots {

std::string tempFile(const std::string& name) {
    return ::testing::TempDir() + "vdr_" + std::to_string(getpid()) + "_" + name;
}

int runVdrender(const std::vector<std::string>& args, std::string* output) {
    std::string program = std::string(LPX_BIN_DIR) + "/vdrender";
    std::string log = tempFile("run.log");
    // argv wants writable char pointers, so they point into this copy, which must stay unchanged
    // until the spawn.
    std::vector<std::string> words = args;
    std::vector<char*> argv = {program.data()};
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The actions run in order: standard error becomes a copy of descriptor 1 once that is the
    // log.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    if (output) {
        std::ifstream in(log, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        *output = text.str();
    }
    std::remove(log.c_str());
    // A child ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace snapshots
