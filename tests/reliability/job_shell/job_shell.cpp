// Test-only stand-in for a job-control shell: runs one program as the
// foreground job of its terminal, the way a shell does, so that Ctrl-Z can
// stop it (the kernel does not stop a process group without a parent in
// its session). Waits through stops; ends as the program ended.
//
//   ORB_JOB_PROGRAM=path ORB_JOB_PID_FILE=file orb_job_shell
// The program's pid is written to the file once it runs.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
  const char* program = std::getenv("ORB_JOB_PROGRAM");
  const char* pid_file = std::getenv("ORB_JOB_PID_FILE");
  if (program == nullptr || pid_file == nullptr) return 2;
  const std::string path = program, pids = pid_file;
  ::unsetenv("ORB_JOB_PROGRAM");
  ::unsetenv("ORB_JOB_PID_FILE");
  for (int s : {SIGTTOU, SIGTTIN, SIGTSTP, SIGINT, SIGQUIT}) ::signal(s, SIG_IGN);

  const pid_t pid = ::fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    ::setpgid(0, 0);
    ::tcsetpgrp(0, ::getpid());
    for (int s : {SIGTTOU, SIGTTIN, SIGTSTP, SIGINT, SIGQUIT}) ::signal(s, SIG_DFL);
    const std::string name = path.substr(path.rfind('/') + 1);
    ::execl(path.c_str(), name.c_str(), nullptr);
    ::_exit(127);
  }
  ::setpgid(pid, pid);
  ::tcsetpgrp(0, pid);
  if (std::FILE* f = std::fopen(pids.c_str(), "w")) {
    std::fprintf(f, "%d\n", static_cast<int>(pid));
    std::fclose(f);
  }
  for (;;) {
    int status = 0;
    if (::waitpid(pid, &status, WUNTRACED) != pid) return 2;
    if (WIFSTOPPED(status)) continue;  // a shell would show its prompt here
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    const int sig = WTERMSIG(status);
    ::signal(sig, SIG_DFL);
    ::kill(::getpid(), sig);
    return 128 + sig;
  }
}
